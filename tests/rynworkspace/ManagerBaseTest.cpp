#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using rynworkspace::workspace::ManagerBase;
using rynworkspace::workspace::PlatformMenuHelperBase;

namespace fs = std::filesystem;

void SetEnvironment(const char* inName, const std::string& inValue)
{
#if defined(_WIN32)
    _putenv_s(inName, inValue.c_str());
#else
    setenv(inName, inValue.c_str(), 1);
#endif
}

// Each test gets a preferences folder of its own.
class ManagerBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        mPrefs = fs::temp_directory_path() / (std::string("rynworkspace-") + test->name());
        fs::remove_all(mPrefs);
        fs::create_directories(mPrefs);
        SetEnvironment("ZYL_PREFS_DIR", mPrefs.string());
    }

    void TearDown() override
    {
        ryncore::testing::StopFailingFileWrites();
        fs::remove_all(mPrefs);
    }

    std::vector<std::string> FilesInPrefs() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mPrefs))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path mPrefs;
};

// Names that must stay names: none of them may reach the file system as a path.
const std::vector<UTF16String> kAwkwardNames = {
    u"Default",
    u"../../escaped",
    u"a/b\\c:d",
    u"<&\"'>",
    u"Mischpult \u00fc \u2713 \U0001F3B9",
    u"  spaced  ",
};

TEST_F(ManagerBaseTest, NamedWorkspacesAndTheCurrentOneSurviveAFlushAndReload)
{
    {
        ManagerBase manager;
        for (const UTF16String& name : kAwkwardNames)
            manager.SaveWorkspace(name);
        manager.SaveWorkspace(u"Default");
        manager.SetCurrentWorkspace(u"../../escaped");
        ASSERT_TRUE(manager.FlushManagerSettings());
    }
    EXPECT_EQ(FilesInPrefs(), std::vector<std::string>{"Workspaces.xml"});

    ManagerBase reloaded;
    EXPECT_EQ(reloaded.GetWorkspaceNames(), kAwkwardNames);
    for (const UTF16String& name : kAwkwardNames)
        EXPECT_TRUE(reloaded.HasNamedWorkspace(name)) << ryncore::utility::UTF16to8(name);
    EXPECT_FALSE(reloaded.HasNamedWorkspace(u"default"));
    EXPECT_TRUE(reloaded.HasCurrentWorkspace());
    EXPECT_EQ(reloaded.GetCurrentWorkspace(), u"../../escaped");
}

TEST_F(ManagerBaseTest, OnlySavedWorkspacesCanBecomeCurrentAndAnEmptyNameIsNone)
{
    ManagerBase manager;
    EXPECT_FALSE(manager.HasCurrentWorkspace());
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"");

    manager.SaveWorkspace(u"");
    manager.SetCurrentWorkspace(u"");
    manager.SetCurrentWorkspace(u"Unknown");
    EXPECT_FALSE(manager.HasNamedWorkspace(u""));
    EXPECT_FALSE(manager.HasCurrentWorkspace());
    EXPECT_TRUE(manager.GetWorkspaceNames().empty());

    manager.SaveWorkspace(u"Mixing");
    manager.SetCurrentWorkspace(u"Mixing");
    manager.SetCurrentWorkspace(u"Unknown");
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"Mixing");
}

TEST_F(ManagerBaseTest, AnUnreadableFileGivesNoWorkspacesAndTheNextFlushReplacesIt)
{
    const std::vector<std::string> badFiles = {
        "<?xml version='1.0'?><prop.map version='4'><prop.list><prop.pair>",
        "not xml at all",
        "<?xml version='1.0'?><other/>",
    };
    for (const std::string& contents : badFiles)
    {
        std::ofstream(mPrefs / "Workspaces.xml", std::ios::binary) << contents;
        ManagerBase manager;
        EXPECT_TRUE(manager.GetWorkspaceNames().empty()) << contents;
        EXPECT_FALSE(manager.HasCurrentWorkspace()) << contents;

        manager.SaveWorkspace(u"Fresh");
        ASSERT_TRUE(manager.FlushManagerSettings());
        EXPECT_TRUE(ManagerBase().HasNamedWorkspace(u"Fresh")) << contents;
    }
}

TEST_F(ManagerBaseTest, AFailedFlushSaysSoAndLeavesTheOldFileWhole)
{
    ManagerBase manager;
    manager.SaveWorkspace(u"Kept");
    ASSERT_TRUE(manager.FlushManagerSettings());
    const std::string before = rynworkspace::testing::ManagerFileContents();

    manager.SaveWorkspace(u"Lost");
    ryncore::testing::FailFileWritesAfter(10);
    EXPECT_FALSE(manager.FlushManagerSettings());
    ryncore::testing::StopFailingFileWrites();

    EXPECT_EQ(rynworkspace::testing::ManagerFileContents(), before);
    EXPECT_EQ(FilesInPrefs(), std::vector<std::string>{"Workspaces.xml"});
    EXPECT_FALSE(ManagerBase().HasNamedWorkspace(u"Lost"));
}

// Records what reaches the error manager.
class ReportedErrors : public ryncore::config::ErrorManager
{
public:
    ReportedErrors() { Set(this); }
    ~ReportedErrors() override { Set(nullptr); }
    std::vector<std::string> texts;

private:
    void DoHandleError(const std::exception* inError) override { texts.push_back(inError->what()); }
};

// A cut file is kept aside, never overwritten, and what was read before the cut stays.
TEST_F(ManagerBaseTest, ACutFileIsKeptAsideAndReportedOnce)
{
    {
        ManagerBase manager;
        for (const char16_t* name : {u"Alpha", u"Beta", u"Gamma"})
            manager.SaveWorkspace(name);
        ASSERT_TRUE(manager.FlushManagerSettings());
    }
    const std::string whole = rynworkspace::testing::ManagerFileContents();
    const std::string cut = whole.substr(0, whole.find("Gamma"));
    std::ofstream(mPrefs / "Workspaces.xml", std::ios::binary) << cut;

    ReportedErrors reported;
    {
        ManagerBase manager;
        ASSERT_EQ(reported.texts.size(), 1u);
        EXPECT_NE(reported.texts[0].find("Workspaces.xml.damaged"), std::string::npos) << reported.texts[0];
        EXPECT_TRUE(manager.HasNamedWorkspace(u"Alpha"));
        manager.SaveWorkspace(u"Delta");
        ASSERT_TRUE(manager.FlushManagerSettings());
    }
    std::ifstream aside(mPrefs / "Workspaces.xml.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), cut);
    const ManagerBase reloaded;
    EXPECT_TRUE(reloaded.HasNamedWorkspace(u"Delta"));
    EXPECT_EQ(reported.texts.size(), 1u);
}

TEST_F(ManagerBaseTest, AnUnreadableFileThatCannotBeSetAsideIsNeverWritten)
{
    std::ofstream(mPrefs / "Workspaces.xml", std::ios::binary) << "not xml";
    ReportedErrors reported;
    ryncore::testing::FailFileStep(ryncore::testing::FileStep::kRename, ryncore::testing::FileFault::kAccessDenied);
    ManagerBase manager;
    ryncore::testing::StopFailingFileWrites();
    manager.SaveWorkspace(u"Fresh");
    EXPECT_FALSE(manager.FlushManagerSettings());
    EXPECT_EQ(rynworkspace::testing::ManagerFileContents(), "not xml");
    EXPECT_EQ(reported.texts.size(), 1u);
}

// A name XML cannot carry is left out of the file; the others are still saved, and a
// failed flush reaches the error manager with the system's reason.
TEST_F(ManagerBaseTest, AnUnwritableNameIsLeftOutAndAFailedFlushIsReported)
{
    ReportedErrors reported;
    {
        ManagerBase manager;
        manager.SaveWorkspace(u"Kept");
        manager.SaveWorkspace(u"esc \u001B");
        manager.SetCurrentWorkspace(u"esc \u001B");
        ASSERT_TRUE(manager.FlushManagerSettings());
    }
    ManagerBase reloaded;
    EXPECT_EQ(reloaded.GetWorkspaceNames(), std::vector<UTF16String>{u"Kept"});
    EXPECT_FALSE(reloaded.HasCurrentWorkspace());
    EXPECT_TRUE(reported.texts.empty());

    ryncore::testing::FailFileStep(ryncore::testing::FileStep::kWrite, ryncore::testing::FileFault::kDiskFull);
    EXPECT_FALSE(reloaded.FlushManagerSettings());
    ryncore::testing::StopFailingFileWrites();
    ASSERT_EQ(reported.texts.size(), 1u);
#if !defined(_WIN32)
    EXPECT_NE(reported.texts[0].find("No space left on device"), std::string::npos) << reported.texts[0];
#endif
}

TEST_F(ManagerBaseTest, MenuHelpersAreListedOnceAndNeverLeftDangling)
{
    auto manager = std::make_unique<ManagerBase>();
    auto first = std::make_unique<PlatformMenuHelperBase>(*manager);
    auto second = std::make_unique<PlatformMenuHelperBase>(*manager);
    EXPECT_EQ(&first->GetManager(), manager.get());

    manager->AddMenuHelper(first.get());
    manager->AddMenuHelper(first.get());
    manager->AddMenuHelper(second.get());
    EXPECT_EQ(manager->GetMenuHelpers(), (std::vector<PlatformMenuHelperBase*>{first.get(), second.get()}));

    manager->RemoveMenuHelper(first.get());
    manager->RemoveMenuHelper(first.get());
    EXPECT_EQ(manager->GetMenuHelpers(), std::vector<PlatformMenuHelperBase*>{second.get()});

    // A helper deleted while listed leaves the list; one that outlives its manager has
    // nothing left to leave.
    manager->AddMenuHelper(first.get());
    second.reset();
    EXPECT_EQ(manager->GetMenuHelpers(), std::vector<PlatformMenuHelperBase*>{first.get()});
    manager.reset();
    first.reset();
}

TEST_F(ManagerBaseTest, TheCallLogShowsTheCallsInOrder)
{
    ManagerBase manager;
    rynworkspace::testing::ClearCallLog();
    manager.SaveWorkspace(u"Default");
    manager.SetCurrentWorkspace(u"Default");
    manager.HasCurrentWorkspace();
    manager.FlushManagerSettings();
    EXPECT_EQ(rynworkspace::testing::CallLog(), (std::vector<std::string>{
        "ManagerBase::SaveWorkspace(Default)",
        "ManagerBase::SetCurrentWorkspace(Default)",
        "ManagerBase::HasCurrentWorkspace()",
        "ManagerBase::FlushManagerSettings()",
    }));
}

} // namespace
