// The stand-in's user workspaces as the Workspace menu drives them: creating, deleting,
// the per-workspace menu ids, and the delete dialog's queued answers.

#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"
#include "rynworkspace/workspace/Workspace.h"
#include "rynworkspace/workspaceutils/WorkspaceNameForDelete.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using rynworkspace::workspace::ManagerBase;
using rynworkspace::workspace::PlatformMenuHelperBase;
using Names = std::vector<UTF16String>;

namespace fs = std::filesystem;

// Gives each test an empty preferences directory of its own and points the managers at it through
// the environment, so a saved workspace can't leak from one test into the next.
class WorkspaceCommandsTest : public ::testing::Test
{
protected:
    // The directory name ends in the test's name, so tests of this fixture don't share one.
    // Clearing it first drops whatever an aborted run left behind. All this precedes the test
    // body, and so the first manager.
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        mPrefs = fs::temp_directory_path() / (std::string("rynworkspace-commands-") + test->name());
        fs::remove_all(mPrefs);
        fs::create_directories(mPrefs);
#if defined(_WIN32)
        _putenv_s("ZYL_PREFS_DIR", mPrefs.string().c_str());
#else
        setenv("ZYL_PREFS_DIR", mPrefs.string().c_str(), 1);
#endif
    }

    // Only the directory goes; the environment variable keeps its value until the next SetUp
    // replaces it.
    void TearDown() override { fs::remove_all(mPrefs); }

    fs::path mPrefs;
};

TEST_F(WorkspaceCommandsTest, CreatingAndDeletingUserWorkspaces)
{
    ManagerBase manager;
    // Of the four names two are taken: "../Mix" counts as an ordinary name, while the empty one
    // and the second "Edit" are ignored. The repeated "Edit" doesn't become current either, so
    // "../Mix" stays so.
    manager.CreateUserWorkspace(u"Edit");
    manager.CreateUserWorkspace(u"../Mix");
    manager.CreateUserWorkspace(u"");
    manager.CreateUserWorkspace(u"Edit");
    EXPECT_EQ(manager.GetWorkspaces(), (Names{u"Edit", u"../Mix"}));
    EXPECT_EQ(manager.GetNumberWorkspaces(), 2);
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"../Mix");

    // Deleting a workspace that isn't current leaves the current one alone, and an unknown name is
    // ignored. Deleting the current one, here also the last, leaves none current.
    manager.DeleteUserWorkspace(u"Edit");
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"../Mix");
    manager.DeleteUserWorkspace(u"Unknown");
    manager.DeleteUserWorkspace(u"../Mix");
    EXPECT_TRUE(manager.GetWorkspaces().empty());
    EXPECT_FALSE(manager.HasCurrentWorkspace());

    manager.CreateUserWorkspace(u"Master");
    manager.RevertWorkspace(u"Master");
    EXPECT_EQ(manager.GetWorkspaces(), Names{u"Master"});
    // The next line builds a fresh manager, which can know "Master" only from what was written
    // here.
    ASSERT_TRUE(manager.FlushManagerSettings());
    EXPECT_EQ(ManagerBase().GetWorkspaces(), Names{u"Master"});
    // The walk visits directories as well as files, so a folder named after a workspace would fail
    // too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mPrefs))
        EXPECT_EQ(entry.path().filename(), "Workspaces.xml") << "a name became a path";
}

TEST_F(WorkspaceCommandsTest, EachWorkspaceHasAMenuIdThatSwitchesToIt)
{
    ManagerBase manager;
    PlatformMenuHelperBase helper(manager);
    manager.SaveWorkspace(u"Edit");
    manager.SaveWorkspace(u"Mix");
    const std::int32_t first = PlatformMenuHelperBase::kFirstWorkspaceCommandID;
    EXPECT_EQ(helper.CommandForWorkspace(u"Edit"), first);
    EXPECT_EQ(helper.CommandForWorkspace(u"Mix"), first + 1);
    EXPECT_EQ(helper.CommandForWorkspace(u"Unknown"), 0);

    // An empty name marks an id that belongs to no workspace, and the loop derives both
    // expectations from it. With two workspaces the valid ids are first and first + 1.
    const struct
    {
        std::int32_t id;
        UTF16String name;
    } cases[] = {{first, u"Edit"}, {first + 1, u"Mix"}, {first + 2, u""}, {first - 1, u""}, {INT32_MIN, u""}};
    for (const auto& test : cases)
    {
        EXPECT_EQ(helper.WorkspaceNameForCmd(test.id), test.name) << test.id;
        EXPECT_EQ(helper.IsWorkspaceCommand(test.id), !test.name.empty()) << test.id;
    }

    EXPECT_TRUE(helper.HandleCommand(first + 1));
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"Mix");
    EXPECT_FALSE(helper.HandleCommand(first + 2));
    EXPECT_EQ(manager.GetCurrentWorkspace(), u"Mix");
}

TEST(WorkspaceNameForDelete, OnlyAnOfferedNameIsChosen)
{
    const boost::intrusive_ptr<rynworkspace::workspace::Workspace> workspace(
        new rynworkspace::workspace::Workspace(true));
    rynworkspace::testing::QueueDeleteDialogAnswer(u"Mix");
    rynworkspace::testing::QueueDeleteDialogAnswer(u"Elsewhere");

    UTF16String chosen = u"unchanged";
    EXPECT_TRUE(rynworkspace::workspaceutils::GetWorkspaceNameForDelete(*workspace, {u"Edit", u"Mix"}, chosen));
    EXPECT_EQ(chosen, u"Mix");
    chosen = u"unchanged";
    // The queue gives one answer per dialog. "Mix" served the first call; here "Elsewhere" comes
    // back but wasn't offered, and the third call finds the queue empty. Both fail and leave the
    // name untouched.
    EXPECT_FALSE(rynworkspace::workspaceutils::GetWorkspaceNameForDelete(*workspace, {u"Edit"}, chosen));
    EXPECT_FALSE(rynworkspace::workspaceutils::GetWorkspaceNameForDelete(*workspace, {u"Edit"}, chosen));
    EXPECT_EQ(chosen, u"unchanged");
    // Each call showed its dialog, also the one without a queued answer.
    EXPECT_EQ(rynworkspace::testing::DeleteDialogOffers(), (std::vector<Names>{{u"Edit", u"Mix"}, {u"Edit"}, {u"Edit"}}));
}

} // namespace
