// The framework's own resource manager and image cache, and resource managers reading the
// resources compiled into the test program (see tests/CMakeLists.txt).

#include "zyl/utility/ResourceAccess.h"

#include "ryncore/config/Error.h"
#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

using rynui::utility::OS_ResourceManager;

// Has to match the compiled-in resource byte for byte, including the line break at the end.
const std::string kSample = "<layout name=\"sample\"/>\n";
// The explicit length keeps the zero bytes: without it the string would end before the first one,
// after two bytes. The last byte is zero too, so a reader that trims or stops at zeros is caught.
const std::string kBinary("\x89\x50\x00\x0d\x0a\x1a\x0a\xff\x00", 9);

// Finds the module whose code or data contains the address; null if there is none.
HMODULE ModuleAt(const void* inAddress)
{
    HMODULE module = nullptr;
    // The first flag makes the call read its second argument as an address instead of a module
    // name. The other leaves the reference count alone, so the handle needs no FreeLibrary.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(inAddress), &module);
    return module;
}

TEST(ResourceAccess, TheLibrarysManagerIsMadeOnceOnItsOwnModule)
{
    const auto* manager = zyl::utility::GetResourceManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(zyl::utility::GetResourceManager(), manager);

    const auto* onModule = dynamic_cast<const OS_ResourceManager*>(manager);
    ASSERT_NE(onModule, nullptr);
    const HMODULE library = ModuleAt(reinterpret_cast<const void*>(&zyl::utility::GetResourceManager));
    EXPECT_EQ(onModule->GetModule(), library);
    // A null name yields the program's own module, so this holds only while the library is a
    // separate module and not linked into the test program.
    EXPECT_NE(onModule->GetModule(), GetModuleHandleW(nullptr));
}

TEST(ResourceAccess, TheLibrarysImageCacheExistsAndStaysTheSame)
{
    const auto* cache = zyl::utility::GetPictorImageCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(zyl::utility::GetPictorImageCache(), cache);
}

TEST(ResourceAccess, TheLibrarysManagerDoesNotServeTheProgramsResources)
{
    const OS_ResourceManager program(GetModuleHandleW(nullptr));
    // Shows first that the program does have this resource; otherwise the throw below could just
    // mean that it exists nowhere.
    ASSERT_EQ(program.GetBinary(u"Access_Sample", "xml"), kSample);
    EXPECT_THROW(zyl::utility::GetResourceManager()->GetBinary(u"Access_Sample", "xml"), ryncore::Error);
}

struct Binary
{
    const char16_t* name;
    const char* type;
    std::string bytes;
};

TEST(ResourceManager, GetBinaryGivesTheWholeResourceWithoutRegardToCase)
{
    const Binary cases[] = {
        {u"Access_Sample", "xml", kSample},
        {u"ACCESS_SAMPLE", "XML", kSample},
        {u"access_binary", "png", kBinary},
        {u"Access_Binary", "PNG", kBinary},
    };
    const OS_ResourceManager manager(GetModuleHandleW(nullptr));
    // Comparing as std::string covers the length and the bytes after a zero as well.
    for (const Binary& binary : cases)
        EXPECT_EQ(manager.GetBinary(binary.name, binary.type), binary.bytes)
            << std::string(binary.type);
}

TEST(ResourceManager, NullModuleIsTheProgram)
{
    EXPECT_EQ(OS_ResourceManager(nullptr).GetBinary(u"Access_Sample", "xml"), kSample);
}

TEST(ResourceManager, MissingResourceThrowsNamingIt)
{
    const struct
    {
        const char16_t* name;
        // The second case has a name that exists, but only under another type: name and type must
        // match together. The third has an empty name.
        const char* type;
    } cases[] = {{u"Access_Missing", "xml"}, {u"Access_Sample", "png"}, {u"", "xml"}};
    const OS_ResourceManager manager(GetModuleHandleW(nullptr));
    for (const auto& missing : cases)
    {
        try
        {
            manager.GetBinary(missing.name, missing.type);
            // Reached only when GetBinary returns. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << missing.type;
        }
        catch (const ryncore::Error& inError)
        {
            EXPECT_EQ(inError.GetNumber1(), rynui::utility::kResourceErrorNumber);
            EXPECT_EQ(inError.GetNumber2(), rynui::utility::kResourceNotFound);
            // The error carries the name as its first value and the type as its second, both as
            // UTF-16 and spelled as the caller passed them.
            EXPECT_EQ(inError.GetValues()[0].GetText(), missing.name);
            EXPECT_EQ(inError.GetValues()[1].GetText(), ryncore::utility::AsciiToUTF16(missing.type));
        }
    }
}

} // namespace
