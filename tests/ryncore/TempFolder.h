/*
 * Gives tests a scratch directory, whole-file reading and writing, and portable changes to
 * environment variables. TempFolder creates its directory on construction and deletes it on
 * destruction, so what Path, Child and Full name exists only while the object lives. Path suits
 * std::filesystem calls; Child and Full give the same place as UTF-16.
 */
#pragma once

// A fresh folder for one test, removed with everything in it when the test ends.

#include "ryncore/utility/UTFString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace ryncore::testsupport {

class TempFolder
{
public:
    TempFolder()
    {
        // The pointer is null outside a running test, hence the fallback name. The random number
        // keeps simultaneous runs of one test apart.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("zyl-") + (test != nullptr ? test->name() : "test") + "-"
            + std::to_string(std::random_device()());
        mPath = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder()
    {
        // With an error_code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    // The path of an entry of the folder, as the library takes it.
    UTF16String Child(const std::string& inName) const { return utility::UTF8to16((mPath / inName).u8string()); }
    UTF16String Full() const { return utility::UTF8to16(mPath.u8string()); }

    // The names of what the folder holds, sorted.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mPath))
            names.push_back(entry.path().filename().u8string());
        // directory_iterator promises no order, so sorting makes the result comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path mPath;
};

inline std::string ReadAll(const std::filesystem::path& inPath)
{
    std::ifstream stream(inPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& inPath, const std::string& inText)
{
    std::ofstream(inPath, std::ios::binary) << inText;
}

inline void SetEnvironment(const char* inName, const std::string& inValue)
{
#if defined(_WIN32)
    _putenv_s(inName, inValue.c_str());
#else
    setenv(inName, inValue.c_str(), 1);
#endif
}

inline void ClearEnvironment(const char* inName)
{
#if defined(_WIN32)
    // On Windows an empty value removes the variable.
    _putenv_s(inName, "");
#else
    unsetenv(inName);
#endif
}

} // namespace ryncore::testsupport
