// Resources compiled into the test program (see tests/CMakeLists.txt) through Win32 alone:
// these tests pass on Windows as well, where windres compiled the same files in.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace win32tests;

// Compared byte for byte with the compiled-in file, so the final line feed belongs to it.
const std::string kText = "Resource text of the test program.\n";

std::string AllBytes()
{
    // Contains a zero byte at the very start, so a reader that stops at a terminator would return
    // nothing. The counter is an int, as an 8-bit one could never reach 256.
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// What a program reads through the four calls; nothing when FindResourceW fails.
std::optional<std::string> Read(HMODULE inModule, LPCWSTR inName, LPCWSTR inType)
{
    const HRSRC found = FindResourceW(inModule, inName, inType);
    if (found == nullptr)
        return std::nullopt;
    // The handle means something only together with the module it was found in, so the same
    // inModule goes to LoadResource and SizeofResource.
    const HGLOBAL loaded = LoadResource(inModule, found);
    const void* bytes = LockResource(loaded);
    // Kept apart from nullopt: the resource was found, but its bytes could not be reached.
    if (bytes == nullptr)
        return std::string("<not loaded>");
    // The size is passed explicitly since resources carry no terminator and may contain zeros. The
    // string is a copy, and the locked resource needs no release.
    return std::string(static_cast<const char*>(bytes), SizeofResource(inModule, found));
}

HMODULE ModuleAt(const void* inAddress)
{
    // Stays null when no module holds the address, so callers can compare the result without a
    // separate success flag.
    HMODULE module = nullptr;
    // With the address flag the name parameter is taken as a plain address, hence the cast. The
    // second flag leaves the module's reference count alone, so no FreeLibrary has to follow.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(inAddress), &module);
    return module;
}

struct Found
{
    const char* label;
    LPCWSTR name;
    LPCWSTR type;
    std::string bytes;
};

TEST(Resource, FoundByNameAndTypeWithoutRegardToCase)
{
    // MAKEINTRESOURCEW puts a number in place of the name pointer, so names and types can each be
    // text or number. The empty file must give an empty string, not nullopt: it is found and has
    // size 0.
    const Found cases[] = {
        {"as given", Wide(u"Sample_Text"), Wide(u"xml"), kText},
        {"upper case", Wide(u"SAMPLE_TEXT"), Wide(u"XML"), kText},
        {"mixed case", Wide(u"sample_TEXT"), Wide(u"Xml"), kText},
        {"numbered type", Wide(u"All_Bytes"), RT_RCDATA, AllBytes()},
        {"numbered name", MAKEINTRESOURCEW(101), Wide(u"Custom"), kText},
        {"numbered name and type", MAKEINTRESOURCEW(102), RT_RCDATA, AllBytes()},
        {"empty file", Wide(u"Empty"), Wide(u"xml"), ""},
    };
    for (const Found& found : cases)
        EXPECT_EQ(Read(GetModuleHandleW(nullptr), found.name, found.type), found.bytes) << found.label;
}

struct Missing
{
    const char* label;
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
};

TEST(Resource, MissingNameOrTypeIsReported)
{
    // The type decides the error first: a known name under an unknown type reports the type, and
    // only within a known type is the name reported. The text "101" does not match the resource
    // numbered 101.
    const Missing cases[] = {
        {"unknown type", Wide(u"Sample_Text"), Wide(u"png"), ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"unknown numbered type", Wide(u"Sample_Text"), MAKEINTRESOURCEW(77), ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"unknown name", Wide(u"Missing"), Wide(u"xml"), ERROR_RESOURCE_NAME_NOT_FOUND},
        {"name of another type", Wide(u"Sample_Text"), RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"prefix of a name", Wide(u"Sample_Tex"), Wide(u"xml"), ERROR_RESOURCE_NAME_NOT_FOUND},
        {"longer than a name", Wide(u"Sample_Texts"), Wide(u"xml"), ERROR_RESOURCE_NAME_NOT_FOUND},
        {"number written as text", Wide(u"101"), Wide(u"Custom"), ERROR_RESOURCE_NAME_NOT_FOUND},
        {"unknown number", MAKEINTRESOURCEW(103), Wide(u"Custom"), ERROR_RESOURCE_NAME_NOT_FOUND},
    };
    for (const Missing& missing : cases)
    {
        // Resets the error so that a code left by the previous row cannot pass for this one's.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(FindResourceW(GetModuleHandleW(nullptr), missing.name, missing.type), nullptr) << missing.label;
        EXPECT_EQ(GetLastError(), missing.error) << missing.label;
    }
}

TEST(Resource, NullModuleIsTheProgram)
{
    const HRSRC viaNull = FindResourceW(nullptr, Wide(u"Sample_Text"), Wide(u"xml"));
    ASSERT_NE(viaNull, nullptr);
    // Compares the handles themselves, so both calls must find the same entry and not merely equal
    // bytes.
    EXPECT_EQ(viaNull, FindResourceW(GetModuleHandleW(nullptr), Wide(u"Sample_Text"), Wide(u"xml")));
    EXPECT_EQ(Read(nullptr, Wide(u"All_Bytes"), RT_RCDATA), AllBytes());
}

TEST(Resource, ALibraryDoesNotServeTheProgramsResources)
{
    // The address of a Win32 function leads to the library that holds it, a module other than the
    // program.
    const HMODULE library = ModuleAt(reinterpret_cast<const void*>(&FindResourceW));
    ASSERT_NE(library, nullptr);
    // Without this the lookup below could be searching the program itself and would say nothing
    // about libraries.
    ASSERT_NE(library, GetModuleHandleW(nullptr));
    EXPECT_EQ(FindResourceW(library, Wide(u"Sample_Text"), Wide(u"xml")), nullptr);
}

// A constant with static storage lies inside the program's own image, which gives the next test an
// address that belongs to the module.
const int kInThisProgram = 0;

TEST(Resource, ModuleOfAnAddress)
{
    EXPECT_EQ(ModuleAt(&kInThisProgram), GetModuleHandleW(nullptr));

    // A null name means the program itself, and the address flag does not change that by treating
    // null as an address.
    for (DWORD flags : {DWORD{0}, DWORD{GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS}})
    {
        HMODULE program = nullptr;
        EXPECT_TRUE(GetModuleHandleExW(flags, nullptr, &program)) << flags;
        EXPECT_EQ(program, GetModuleHandleW(nullptr)) << flags;
    }

    const auto onTheHeap = std::make_unique<int>(0);
    // Starts as a valid handle on purpose: the check below then proves that the failing call
    // itself wrote the null.
    HMODULE none = GetModuleHandleW(nullptr);
    EXPECT_FALSE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
        reinterpret_cast<LPCWSTR>(onTheHeap.get()), &none));
    EXPECT_EQ(none, nullptr);
}

} // namespace
