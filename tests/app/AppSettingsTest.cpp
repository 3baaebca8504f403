#include "TestApp.h"

#include "ryncore/proplist/PropListXML.h"
#include "ryncore/testing/Testing.h"
#include "ryncore/utility/UTFString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using ryncore::UTF16String;

// A host whose settings file, default workspace and private settings the test steers.
class SettingsHost : public apptest::TestApp
{
public:
    UTF16String settingsFileName = u"AppPrefs.xml";
    UTF16String defaultWorkspace;

    using TestApp::ApplyDefaultWorkspace;
    using TestApp::GetZylPrivateSettings;
    using TestApp::SaveDefaultWorkSpace;

private:
    UTF16String GetAppSettingsFileName() const override { return settingsFileName; }
    UTF16String GetDefaultWorkspaceName() const override { return defaultWorkspace; }
};

class AppSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPrefsDir = apptest::MakePrefsDir();
        mApp.makeManager = true;
    }

    UTF16String PrefsFile(const char* inName = "AppPrefs.xml") const
    {
        return ryncore::utility::UTF8to16((mPrefsDir / inName).string());
    }

    // The workspaces the manager finds when the application starts; the last is current.
    void SaveWorkspaces(std::initializer_list<const char16_t*> inNames) const
    {
        rynworkspace::workspace::ManagerBase manager;
        for (const char16_t* name : inNames)
            manager.CreateUserWorkspace(name);
        ASSERT_TRUE(manager.FlushManagerSettings());
    }

    void SavePrefs(const UTF16String& inLastWorkspace, const char* inName = "AppPrefs.xml") const
    {
        ryncore::proplist::PropList prefs;
        prefs.SetValue("HostKey", u"kept");
        prefs.NewSubList("__zYlPrivateData__").SetValue("sLastSetWorkspace", inLastWorkspace);
        ryncore::proplist::utils::SavePropList(PrefsFile(inName), prefs);
    }

    ryncore::proplist::PropList SavedPrefs(const char* inName = "AppPrefs.xml") const
    {
        ryncore::proplist::PropList saved;
        ryncore::proplist::utils::LoadPropList(PrefsFile(inName), saved);
        return saved;
    }

    UTF16String Current() const { return mApp.GetWorkspaceManager()->GetCurrentWorkspace(); }

    std::filesystem::path mPrefsDir;
    SettingsHost mApp;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
};

TEST_F(AppSettings, TheLastWorkspaceIsAppliedAtStartUp)
{
    SaveWorkspaces({u"Alpha", u"Beta"});
    SavePrefs(u"Alpha");
    ASSERT_TRUE(mApp.Initialize(mArgs));
    EXPECT_EQ(Current(), u"Alpha");
    UTF16String hostValue;
    EXPECT_TRUE(mApp.GetAppSettings().GetValue("HostKey", hostValue));
    EXPECT_EQ(hostValue, u"kept");
    mApp.Terminate();
}

// Which workspace start-up makes current, from the recorded one, the host's default and
// whether the application remembers its last workspace; "Beta" is current before.
TEST_F(AppSettings, AStaleOrForgottenLastWorkspaceFallsBackToTheHostsDefault)
{
    SaveWorkspaces({u"Alpha", u"Gamma", u"Beta"});
    ASSERT_TRUE(mApp.Initialize(mArgs));
    struct Case
    {
        const char16_t* last;
        const char16_t* hostDefault;
        bool remember;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"Alpha", u"Gamma", true, u"Alpha"},
        {u"Gone", u"Gamma", true, u"Gamma"},
        {u"", u"Gamma", true, u"Gamma"},
        {u"Gone", u"AlsoGone", true, u"Beta"},
        {u"Alpha", u"Gamma", false, u"Beta"},
    };
    for (const Case& test : cases)
    {
        mApp.GetWorkspaceManager()->SetCurrentWorkspace(u"Beta");
        mApp.GetZylPrivateSettings().SetValue("sLastSetWorkspace", test.last);
        mApp.defaultWorkspace = test.hostDefault;
        mApp.SaveRestoreLastWorkspace(test.remember);
        mApp.ApplyDefaultWorkspace();
        EXPECT_EQ(Current(), test.expected) << ryncore::utility::UTF16to8(test.last) << " " << test.remember;
    }
    mApp.Terminate();
}

TEST_F(AppSettings, SavingRecordsTheCurrentWorkspaceOnlyWhileItIsRemembered)
{
    SaveWorkspaces({u"Alpha", u"Beta"});
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.SaveDefaultWorkSpace();
    UTF16String recorded;
    EXPECT_TRUE(mApp.GetZylPrivateSettings().GetValue("sLastSetWorkspace", recorded));
    EXPECT_EQ(recorded, u"Beta");

    mApp.GetWorkspaceManager()->SetCurrentWorkspace(u"Alpha");
    mApp.SaveRestoreLastWorkspace(false);
    const auto savesBefore = mApp.log.Count("SaveWorkspace");
    mApp.SaveDefaultWorkSpace();
    EXPECT_EQ(mApp.log.Count("SaveWorkspace"), savesBefore + 1);
    EXPECT_TRUE(mApp.GetZylPrivateSettings().GetValue("sLastSetWorkspace", recorded));
    EXPECT_EQ(recorded, u"Beta");
    mApp.Terminate();
}

TEST_F(AppSettings, AFileThatCannotBeParsedDoesNotStopStartUp)
{
    std::ofstream(mPrefsDir / "AppPrefs.xml") << "<plist><dict><key>broken";
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.Terminate();
    EXPECT_NE(SavedPrefs().GetSubList("__zYlPrivateData__"), nullptr);
}

// The private sub-list is made by its first access, a read included, and saved even empty.
TEST_F(AppSettings, AHostsOwnFileNameServesReadingAndWriting)
{
    mApp.makeManager = false;
    mApp.settingsFileName = u"HostPrefs.xml";
    SavePrefs(u"Alpha", "HostPrefs.xml");
    ASSERT_TRUE(mApp.Initialize(mArgs));
    UTF16String hostValue;
    EXPECT_TRUE(mApp.GetAppSettings().GetValue("HostKey", hostValue));
    mApp.GetAppSettings().RemoveValue("__zYlPrivateData__");
    mApp.GetZylPrivateSettings();
    mApp.Terminate();

    EXPECT_FALSE(std::filesystem::exists(mPrefsDir / "AppPrefs.xml"));
    const ryncore::proplist::PropList saved = SavedPrefs("HostPrefs.xml");
    ASSERT_NE(saved.GetSubList("__zYlPrivateData__"), nullptr);
    EXPECT_EQ(saved.GetSubList("__zYlPrivateData__")->Size(), 0u);
}

// A first save that fails part way leaves no file: an empty or cut one would be read back
// as a broken file at the next start. (Over an old file, the old one stays as it was.)
TEST_F(AppSettings, AFailedFirstSaveLeavesNoFile)
{
    mApp.makeManager = false;
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.GetAppSettings().SetValue("HostKey", u"changed");
    ryncore::testing::FailFileWritesAfter(10);
    mApp.Terminate();
    ryncore::testing::StopFailingFileWrites();
    EXPECT_FALSE(std::filesystem::exists(mPrefsDir / "AppPrefs.xml"));
    EXPECT_TRUE(std::filesystem::is_empty(mPrefsDir));
}

std::ptrdiff_t ErrorsReported(const apptest::Log& inLog)
{
    return std::count_if(inLog.entries.begin(), inLog.entries.end(),
        [](const std::string& inEntry) { return inEntry.rfind("error: ", 0) == 0; });
}

// One bad number at the top of a long preferences file: the run goes on with what could be
// read, and the file is kept beside the new one and reported once, never overwritten.
TEST_F(AppSettings, AFileThatCannotBeReadWholeIsKeptAsideAndReportedOnce)
{
    mApp.makeManager = false;
    ryncore::proplist::PropList full;
    for (int i = 0; i < 100; ++i)
        full.SetValue("setting " + std::to_string(i), i);
    ryncore::UTF8String damaged;
    ryncore::proplist::utils::WritePropListToBuffer(full, damaged);
    damaged.replace(damaged.find(">0<"), 3, ">zero<");
    std::ofstream(mPrefsDir / "AppPrefs.xml", std::ios::binary) << damaged;

    ASSERT_TRUE(mApp.Initialize(mArgs));
    EXPECT_EQ(ErrorsReported(mApp.log), 1);
    mApp.Terminate();
    EXPECT_EQ(ErrorsReported(mApp.log), 1);
    std::ifstream aside(mPrefsDir / "AppPrefs.xml.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    // The next start finds a sound file.
    EXPECT_TRUE(std::filesystem::exists(mPrefsDir / "AppPrefs.xml"));
    EXPECT_NO_THROW(SavedPrefs());
}

// A value XML cannot carry is left out of the save instead of blocking it at every
// shut-down; a save that fails is reported.
TEST_F(AppSettings, AnUnwritableValueIsLeftOutAndAFailedSaveIsReported)
{
    mApp.makeManager = false;
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.GetAppSettings().SetValue("HostKey", u"kept");
    mApp.GetAppSettings().SetValue("Escape", u"\u001B[0m");
    mApp.GetZylPrivateSettings().SetValue("sLastSetWorkspace", u"lone \xD800");
    mApp.Terminate();
    EXPECT_EQ(ErrorsReported(mApp.log), 0);
    const ryncore::proplist::PropList saved = SavedPrefs();
    UTF16String value;
    EXPECT_TRUE(saved.GetValue("HostKey", value));
    EXPECT_FALSE(saved.HasKey("Escape"));
    ASSERT_NE(saved.GetSubList("__zYlPrivateData__"), nullptr);
    EXPECT_FALSE(saved.GetSubList("__zYlPrivateData__")->HasKey("sLastSetWorkspace"));
}

TEST_F(AppSettings, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    mApp.makeManager = false;
    SavePrefs(u"Alpha");
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.GetAppSettings().SetValue("HostKey", u"changed");
    ryncore::testing::FailFileStep(ryncore::testing::FileStep::kFlush, ryncore::testing::FileFault::kDiskFull);
    mApp.Terminate();
    ryncore::testing::StopFailingFileWrites();
    EXPECT_EQ(ErrorsReported(mApp.log), 1);
    UTF16String value;
    EXPECT_TRUE(SavedPrefs().GetValue("HostKey", value));
    EXPECT_EQ(value, u"kept");
}

} // namespace
