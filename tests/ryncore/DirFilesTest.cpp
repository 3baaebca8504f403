#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ryncore::filesupport::Dir;
using ryncore::filesupport::File;

std::vector<std::string> Names(const Dir& inFolder, bool inAllFiles)
{
    std::vector<std::string> names;
    for (auto file = inFolder.BeginFiles(inAllFiles); file != inFolder.EndFiles(); ++file)
        names.push_back(ryncore::utility::UTF16to8(File(*file).GetName()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DirFilesTest, ListsEachFileOnceWithoutSubFolders)
{
    ryncore::testsupport::TempFolder temp;
    for (const char* name : {"b.xml", "a.txt", ".hidden"})
        ryncore::testsupport::WriteAll(temp.Path() / name, "x");
    std::filesystem::create_directories(temp.Path() / "sub.xml");
    ryncore::testsupport::WriteAll(temp.Path() / "sub.xml" / "inner.xml", "x");

    const Dir folder(temp.Full());
    EXPECT_EQ(Names(folder, true), (std::vector<std::string>{".hidden", "a.txt", "b.xml"}));
    EXPECT_EQ(Names(folder, false), (std::vector<std::string>{"a.txt", "b.xml"}));
    EXPECT_TRUE(Names(Dir(temp.Child("missing")), true).empty());
}

} // namespace
