/*
 * Checks how Dir and File take paths apart and join them, how they create and delete on disk, and
 * where Dir::PrefDir finds the preferences folder. Path tests use made-up absolute paths and touch
 * nothing on disk, while the others work inside a temporary folder. Failures go through
 * FileErrorText, which checks the kind of the error and hands back its text, so that a test can
 * look for the path in it. The preferences tests depend on environment variables and on the
 * company and client names, which their fixture sets up anew each time.
 */
#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/Error.h"
#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/filesupport/FileErrors.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using ryncore::Error;
using ryncore::UTF16String;
using ryncore::filesupport::Dir;
using ryncore::filesupport::File;
using ryncore::testsupport::TempFolder;
using ryncore::utility::UTF16to8;

// A name is joined to its folder with the system's own separator (a backslash on Windows).
const UTF16String kSeparator(1, static_cast<char16_t>(fs::path::preferred_separator));

// Runs the operation, expects a file error of that kind and answers its text.
template <class Operation>
std::string FileErrorText(Operation inOperation, std::int32_t inKind)
{
    try
    {
        // Exceptions of other types are not caught here, so they end the test as a failure.
        inOperation();
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetLevel(), 1);
        EXPECT_EQ(error.GetNumber1(), ryncore::filesupport::kFileErrorNumber);
        EXPECT_EQ(error.GetNumber2(), inKind);
        return error.what();
    }
    // ADD_FAILURE is used because FAIL returns without a value, which a function that answers a
    // string cannot do.
    ADD_FAILURE() << "no error was thrown";
    return {};
}

TEST(Dir, PathsNamesAndParents)
{
    // The separator at the end is dropped, otherwise the name would come out empty.
    const Dir folder(u"/data/projects/");
    EXPECT_EQ(folder.FullPath(), u"/data/projects");
    EXPECT_EQ(folder.GetName(), u"projects");
    EXPECT_EQ(folder.Parent().FullPath(), u"/data");
    EXPECT_EQ(Dir(folder, u"mix").FullPath(), u"/data/projects" + kSeparator + u"mix");
    EXPECT_EQ(Dir(Dir(u"/"), u"etc").FullPath(), u"/etc");
    // The root is its own parent, so a loop that climbs parents must stop there by itself.
    EXPECT_EQ(Dir(u"/").Parent(), Dir(u"/"));
    EXPECT_EQ(Dir(u"/").GetName(), u"");
}

TEST(Dir, EqualityIgnoresRedundantSeparatorsAndDots)
{
    EXPECT_EQ(Dir(u"/a/b"), Dir(u"/a//b/"));
    EXPECT_EQ(Dir(u"/a/b"), Dir(u"/a/./b"));
    EXPECT_EQ(Dir(Dir(u"/a"), u"b"), Dir(u"/a/b"));
    EXPECT_NE(Dir(u"/a/b"), Dir(u"/a/c"));
}

TEST(Dir, CreateMakesParentsAndReportsAFileInTheWay)
{
    TempFolder temp;
    // Neither "one" nor "two" exists yet, so a single Create has to make both.
    const Dir deep(Dir(Dir(temp.Full()), u"one"), u"two");
    EXPECT_FALSE(deep.Exists());
    deep.Create();
    EXPECT_TRUE(deep.Exists());
    deep.Create(); // an existing folder is left alone

    ryncore::testsupport::WriteAll(temp.Path() / "plain", "x");
    const Dir blocked(temp.Child("plain"));
    // Exists asks for a folder, so a plain file at the path does not count, yet it still blocks
    // Create.
    EXPECT_FALSE(blocked.Exists());
    const std::string text = FileErrorText([&] { blocked.Create(); }, ryncore::filesupport::kCannotCreateFolder);
    EXPECT_NE(text.find(UTF16to8(blocked.FullPath())), std::string::npos) << text;
}

// A path and the parts expected from it: the title is the name without its extension, and the
// extension has no dot.
struct NameCase
{
    const char16_t* path;
    const char16_t* name;
    const char16_t* title;
    const char16_t* extension;
};

// The last dot divides the name, so "archive.tar.gz" gives "archive.tar" and "gz". A dot at the
// very start divides nothing: ".profile" is all title. The case of the extension is kept.
TEST(File, NameTitleAndExtension)
{
    const NameCase cases[] = {
        {u"/d/notes.txt", u"notes.txt", u"notes", u"txt"},
        {u"/d/archive.tar.gz", u"archive.tar.gz", u"archive.tar", u"gz"},
        {u"/d/.profile", u".profile", u".profile", u""},
        {u"/d/README", u"README", u"README", u""},
        {u"/d/Shortcuts.XML", u"Shortcuts.XML", u"Shortcuts", u"XML"},
        {u"/d/Gr\u00F6\u00DFe.wav", u"Gr\u00F6\u00DFe.wav", u"Gr\u00F6\u00DFe", u"wav"},
    };
    for (const NameCase& c : cases)
    {
        const File file(c.path);
        SCOPED_TRACE(UTF16to8(c.path));
        EXPECT_EQ(file.GetName(), c.name);
        EXPECT_EQ(file.GetTitle(), c.title);
        EXPECT_EQ(file.GetExtension(), c.extension);
        // With true the dot comes along, but only when there is an extension: "txt" gives ".txt",
        // while "README" still gives an empty text.
        EXPECT_EQ(file.GetExtension(true), UTF16String(*c.extension != 0 ? u"." : u"") + c.extension);
        EXPECT_EQ(file.Parent(), Dir(u"/d"));
    }
}

// The name is put behind the folder with one separator, whatever it begins with. Behind the root,
// which already ends in a separator, none is added.
TEST(File, ANameIsAppendedNeverResolved)
{
    // An absolute name does not replace the folder, as a path join would.
    EXPECT_EQ(File(Dir(u"/prefs"), u"/etc/passwd").FullPath(), u"/prefs" + kSeparator + u"/etc/passwd");
    EXPECT_EQ(File(Dir(u"/prefs"), u"AppPrefs.xml").FullPath(), u"/prefs" + kSeparator + u"AppPrefs.xml");
    EXPECT_EQ(File(Dir(u"/"), u"AppPrefs.xml").FullPath(), u"/AppPrefs.xml");
}

TEST(File, CreateMakesAnEmptyFileAndKeepsAnExistingOne)
{
    TempFolder temp;
    const File fresh(Dir(temp.Full()), u"AppPrefs.xml");
    EXPECT_FALSE(fresh.Exists());
    fresh.Create();
    EXPECT_TRUE(fresh.Exists());
    EXPECT_EQ(fs::file_size(temp.Path() / "AppPrefs.xml"), 0u);

    ryncore::testsupport::WriteAll(temp.Path() / "kept.txt", "content");
    File(temp.Child("kept.txt")).Create();
    EXPECT_EQ(ryncore::testsupport::ReadAll(temp.Path() / "kept.txt"), "content");
}

TEST(File, CreateFailuresNameTheFile)
{
    TempFolder temp;
    // Unlike Dir::Create, File::Create does not make missing parents.
    const File inMissingFolder(temp.Child("missing/prefs.xml"));
    std::string text = FileErrorText([&] { inMissingFolder.Create(); }, ryncore::filesupport::kCannotCreateFile);
    EXPECT_NE(text.find(UTF16to8(inMissingFolder.FullPath())), std::string::npos) << text;

    fs::create_directory(temp.Path() / "folder");
    const File folder(temp.Child("folder"));
    // A folder at the path does not count as an existing file, so Create tries to make one and
    // fails.
    EXPECT_FALSE(folder.Exists());
    text = FileErrorText([&] { folder.Create(); }, ryncore::filesupport::kCannotCreateFile);
    EXPECT_NE(text.find(UTF16to8(folder.FullPath())), std::string::npos) << text;
}

TEST(File, DeleteRemovesFilesOnly)
{
    TempFolder temp;
    ryncore::testsupport::WriteAll(temp.Path() / "old.xml", "x");
    const File file(temp.Child("old.xml"));
    file.Delete();
    EXPECT_FALSE(file.Exists());
    file.Delete(); // already gone: nothing to do

    // Delete must refuse a folder and leave its content alone, even though the path exists.
    fs::create_directories(temp.Path() / "keep" / "inner");
    const std::string text = FileErrorText([&] { File(temp.Child("keep")).Delete(); },
        ryncore::filesupport::kCannotDeleteFile);
    EXPECT_NE(text.find("keep"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_directory(temp.Path() / "keep" / "inner"));
}

class PrefDirTest : public ::testing::Test
{
protected:
    // Every variable these tests set is cleared first, so the settings of the machine or of an
    // earlier test cannot decide the result. Each test then sets only the ones it is about.
    void SetUp() override
    {
        for (const char* name : {"ZYL_PREFS_DIR", "XDG_CONFIG_HOME", "APPDATA", "HOME"})
            ryncore::testsupport::ClearEnvironment(name);
        ryncore::config::SetCompanyName(u"Acme");
        ryncore::config::SetClientName(u"Mixer");
    }

    TempFolder mTemp;
};

// Both variables are set to show which one wins. The folder from ZYL_PREFS_DIR is taken without
// the company and client names behind it.
TEST_F(PrefDirTest, TheEnvironmentsFolderIsUsedAsItIs)
{
    ryncore::testsupport::SetEnvironment("ZYL_PREFS_DIR", mTemp.Path().u8string());
    ryncore::testsupport::SetEnvironment("XDG_CONFIG_HOME", (mTemp.Path() / "config").u8string());
    EXPECT_EQ(Dir::PrefDir(), Dir(mTemp.Full()));
}

TEST_F(PrefDirTest, OtherwiseTheCompanyAndClientFolderInTheUsersConfigurationIsMade)
{
    ryncore::testsupport::SetEnvironment("XDG_CONFIG_HOME", mTemp.Path().u8string());
    const Dir prefs = Dir::PrefDir();
    EXPECT_EQ(prefs, Dir(Dir(Dir(mTemp.Full()), u"Acme"), u"Mixer"));
    // Asking for the folder is enough to create it, along with the company folder above it.
    EXPECT_TRUE(prefs.Exists());
}

TEST_F(PrefDirTest, HomeGivesTheConfigurationFolder)
{
    // XDG_CONFIG_HOME was cleared by the fixture, so the folder falls back to ".config" below
    // HOME.
    ryncore::testsupport::SetEnvironment("HOME", mTemp.Path().u8string());
    EXPECT_EQ(Dir::PrefDir(), Dir(mTemp.Child(".config/Acme/Mixer")));
}

TEST_F(PrefDirTest, NoPlaceAtAllIsAnError)
{
    // The returned text is not needed; the check of the error's kind happens inside the helper.
    FileErrorText([] { Dir::PrefDir(); }, ryncore::filesupport::kNoPreferencesFolder);
}

} // namespace
