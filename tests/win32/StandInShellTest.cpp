// The stand-in's volumes and special folders, served from the table that tests set: off
// Windows only.

#include "Win32TestSupport.h"

#include "win32/Testing.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace win32tests;

// GetVolumeInformationW of a root, asking for the name only: the name, or the error.
struct VolumeAnswer
{
    bool read = false;
    std::u16string name;
    // The last error after the call; AskVolume clears it first, so an older error cannot show up
    // here.
    DWORD error = 0;
};

// inNameSize is only the capacity told to the call. The buffer itself stays at MAX_PATH + 1
// characters, so a test may pass less to provoke a failure but must not pass more.
VolumeAnswer AskVolume(const char16_t* inRoot, DWORD inNameSize = MAX_PATH + 1)
{
    // Filled with a question mark first, so that a call that succeeds without writing a name is
    // noticed.
    WCHAR name[MAX_PATH + 1] = {u'?'};
    VolumeAnswer answer;
    SetLastError(0);
    answer.read = GetVolumeInformationW(Wide(inRoot), name, inNameSize, nullptr, nullptr, nullptr, nullptr, 0) != FALSE;
    answer.name = answer.read ? Utf16(name) : u"";
    answer.error = GetLastError();
    return answer;
}

TEST(StandInShell, DriveStringsListEachRootWithABackslashAndTellTheSizeTheyNeed)
{
    win32testing::SetVolumes({{u"/", u""}, {u"/media/disk", u"Backup"}});
    // The length is given because the text holds nulls that would otherwise end it: 3 characters
    // for the first root and 13 for the second, each counted with its backslash and null, make 16.
    const std::u16string expected(u"/\\\0/media/disk\\\0", 16);
    EXPECT_EQ(GetLogicalDriveStringsW(0, nullptr), expected.size() + 1);
    WCHAR small[4];
    // A buffer that is too small gets the same answer as none: 17, which counts the closing null.
    // A successful call answers 16, without it.
    EXPECT_EQ(GetLogicalDriveStringsW(4, small), expected.size() + 1);
    WCHAR buffer[32];
    ASSERT_EQ(GetLogicalDriveStringsW(32, buffer), expected.size());
    EXPECT_EQ(std::u16string(buffer, expected.size() + 1), expected + u'\0');
}

TEST(StandInShell, VolumeNamesAsWin32GivesThem)
{
    // std::nullopt stands for a drive without a medium, which is not the same as a volume without
    // a name.
    win32testing::SetVolumes({{u"/", u""}, {u"/media/disk", u"Backup"}, {u"/media/cdrom", std::nullopt}});
    const VolumeAnswer unnamed = AskVolume(u"/\\");
    EXPECT_TRUE(unnamed.read);
    EXPECT_EQ(unnamed.name, u"");
    EXPECT_EQ(AskVolume(u"/media/disk\\").name, u"Backup");

    struct Failure
    {
        const char16_t* root;
        DWORD error;
    };
    const Failure failures[] = {
        {u"/media/cdrom\\", ERROR_NOT_READY},     // no medium
        {u"/media/disk", ERROR_INVALID_NAME},     // a root ends in a backslash
        {u"/media/disk\\\\", ERROR_PATH_NOT_FOUND}, // and in one only
        {u"/nothing\\", ERROR_PATH_NOT_FOUND},
    };
    for (const Failure& failure : failures)
    {
        const VolumeAnswer answer = AskVolume(failure.root);
        EXPECT_FALSE(answer.read);
        EXPECT_EQ(answer.error, failure.error);
    }
    // "Backup" needs 7 characters with its null, so a capacity of 6 is one short.
    const VolumeAnswer cramped = AskVolume(u"/media/disk\\", 6);
    EXPECT_FALSE(cramped.read);
    EXPECT_EQ(cramped.error, static_cast<DWORD>(ERROR_BAD_LENGTH));
}

TEST(StandInShell, CsidlValuesAreWin32s)
{
    EXPECT_EQ(CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_CREATE, 0x8010);
    EXPECT_EQ(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, 0x8005);
    // Failure is told by the sign of an HRESULT, so E_FAIL has to be a negative number and not a
    // large positive one.
    EXPECT_LT(E_FAIL, 0);
}

// Gives each test a fresh temporary directory, so that folders can be missing, made or blocked
// without touching the user's own.
class StandInSpecialFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix keeps runs at the same time out of each other's directory.
        mTemp = fs::temp_directory_path() / ("zyl-shell-" + std::to_string(std::random_device()()));
        fs::create_directories(mTemp);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failed cleanup there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(mTemp, ignored);
    }

    // SHGetFolderPathW as the file-system tree asks: no window, no token, the current path.
    HRESULT Ask(int inFolder, std::u16string& outPath)
    {
        // Zeroed, so that outPath is well defined even when the call fails without writing.
        WCHAR path[MAX_PATH] = {};
        const HRESULT result = SHGetFolderPathW(nullptr, inFolder, nullptr, SHGFP_TYPE_CURRENT, path);
        outPath = Utf16(path);
        return result;
    }

    std::u16string Under(const char* inName) const { return (mTemp / inName).u16string(); }

    fs::path mTemp;
};

TEST_F(StandInSpecialFolders, AFolderNotSetIsAbsent)
{
    std::u16string path;
    EXPECT_EQ(Ask(CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_CREATE, path), E_FAIL);
    win32testing::SetSpecialFolder(CSIDL_PERSONAL, Under("Docs"));
    // This replaces the folder set just before, and the ask then fails even with the create flag.
    win32testing::SetSpecialFolder(CSIDL_PERSONAL, u"");
    EXPECT_EQ(Ask(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, path), E_FAIL);
}

TEST_F(StandInSpecialFolders, AMissingFolderIsMadeOnlyWhenAskedFor)
{
    const std::u16string desktop = Under("Schreibtisch \u00E4");
    win32testing::SetSpecialFolder(CSIDL_DESKTOPDIRECTORY, desktop);
    std::u16string path;
    // Three ways to ask for the same missing folder: plainly it fails, unverified it gives the
    // path and leaves the disk alone, and with the create flag it makes the folder. After that the
    // plain ask succeeds as well.
    EXPECT_EQ(Ask(CSIDL_DESKTOPDIRECTORY, path), E_FAIL);
    EXPECT_EQ(Ask(CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_DONT_VERIFY, path), S_OK);
    EXPECT_EQ(path, desktop);
    EXPECT_FALSE(fs::exists(mTemp / "Schreibtisch \u00E4"));

    EXPECT_EQ(Ask(CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_CREATE, path), S_OK);
    EXPECT_EQ(path, desktop);
    EXPECT_TRUE(fs::is_directory(fs::path(desktop)));
    EXPECT_EQ(Ask(CSIDL_DESKTOPDIRECTORY, path), S_OK);
}

TEST_F(StandInSpecialFolders, AFolderThatCannotBeMadeIsAbsent)
{
    // A plain file takes the name, so no directory can be made there. The temporary stream closes
    // at the end of the statement, so the file is in place before the ask.
    std::ofstream(mTemp / "plain") << "x";
    win32testing::SetSpecialFolder(CSIDL_PERSONAL, Under("plain"));
    std::u16string path;
    EXPECT_EQ(Ask(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, path), E_FAIL);
    EXPECT_EQ(path, u"");
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, nullptr), E_INVALIDARG);
}

} // namespace
