#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"

#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
