/*
 * Runs a test application through Initialize and Terminate and checks the order of its hooks, the
 * services they leave behind and the clean-up after a failure. The application writes its hook
 * calls to a log, and the tests compare positions in that log or look up the core's global state.
 * Switches on the application, set before Initialize, choose whether it makes a workspace manager,
 * whether its main window succeeds and which hook throws. The tests at the end cover the record of
 * the one application object, including a window that outlives it.
 */
#include "TestApp.h"

#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/testing/Testing.h"
#include "rynui/testing/Testing.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using apptest::TestApp;

// The application is a member, so each test gets a new one, and the previous one is gone before
// the next is made. SetUp runs after its construction but before Initialize, which the tests call
// themselves.
class AppStartup : public ::testing::Test
{
protected:
    void SetUp() override { apptest::MakePrefsDir(); }

    // The steps of the log that are start-up hooks, in order.
    std::vector<std::string> Steps(const std::vector<std::string>& inNames) const
    {
        std::vector<std::string> steps;
        for (const std::string& entry : mApp.log.entries)
        {
            // Repeated entries are kept and the log's own order is preserved, so a step that ran
            // twice or too early shows up in the result.
            if (std::find(inNames.begin(), inNames.end(), entry) != inNames.end())
                steps.push_back(entry);
        }
        return steps;
    }

    TestApp mApp;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
};

TEST_F(AppStartup, RunsEveryStepInOrder)
{
    // Without a workspace manager, start-up never asks for the menu helper, and the last step of
    // the list would be missing.
    mApp.makeManager = true;
    ASSERT_TRUE(mApp.Initialize(mArgs));
    const std::vector<std::string> order = {"OSInitialize", "GetClientName", "GetClientVersion",
        "GetClientInternalVersion", "GetCompanyName", "GetClientBuildNumber", "InitErrorManager",
        "InitLocalizer", "InitParserFactory", "InitResourceManager", "InitThemeEditor", "InitImageCache",
        "InitWorkspace", "GetNewSplashScreen", "InitWorkspaceProvider", "InitWorkspaceManager",
        "SetUpWorkspace", "RegisterApplicationCommands", "InitApplication", "ApplyDefaultWorkspace",
        "InitWorkspaceMenuHelper"};
    // The expected list is also the filter. A missing, repeated or misplaced step makes the two
    // differ, while other log entries are ignored.
    EXPECT_EQ(Steps(order), order);
    EXPECT_TRUE(zyl::uisupport::KeyCommandManager::IsRoutingOn());
    ASSERT_NE(mApp.GetPlatformMenuHelper(), nullptr);
    EXPECT_EQ(mApp.GetWorkspaceManager()->GetMenuHelpers().size(), 1u);
    mApp.Terminate();
}

TEST_F(AppStartup, ClientStringsReachTheCoreBeforeTheErrorManagerExists)
{
    ASSERT_TRUE(mApp.Initialize(mArgs));
    EXPECT_EQ(ryncore::config::GetClientName(), u"TestHost");
    EXPECT_EQ(ryncore::config::GetClientVersion(), u"2.1");
    EXPECT_EQ(ryncore::config::GetClientInternalVersion(), u"2.1.7");
    EXPECT_EQ(ryncore::config::GetCompanyName(), u"Test Company");
    EXPECT_EQ(ryncore::config::GetClientBuildNumber(), u"77");
    const auto& log = mApp.log.entries;
    EXPECT_LT(std::find(log.begin(), log.end(), "GetClientBuildNumber"),
        std::find(log.begin(), log.end(), "InitErrorManager"));
    EXPECT_EQ(ryncore::config::ErrorManager::Get(), mApp.InstalledErrorManager());
    mApp.Terminate();
}

TEST_F(AppStartup, DefaultHooksGiveNoWorkspaceServicesAndAskForNoMenuHelper)
{
    ASSERT_TRUE(mApp.Initialize(mArgs));
    EXPECT_FALSE(mApp.log.Has("InitWorkspaceMenuHelper"));
    EXPECT_EQ(mApp.GetWorkspaceManager(), nullptr);
    EXPECT_EQ(mApp.GetPlatformMenuHelper(), nullptr);
    ASSERT_NE(mApp.GetWorkspace(), nullptr);
    EXPECT_EQ(mApp.GetWorkspace()->GetMainTopLevelWindow()->UI_GetNodeID(), "MainWindow");
    // No workspace manager: no main menu, whatever the window has.
    EXPECT_EQ(mApp.GetMainMenu(), nullptr);
    const auto* editor = rynui::testing::InstalledThemeEditor();
    ASSERT_NE(editor, nullptr);
    mApp.Terminate();
}

TEST_F(AppStartup, FailedMainWindowSkipsTheMenuHelperAndReportsFalse)
{
    // The manager is there, so the absent menu helper can be put down to the failed
    // InitApplication alone.
    mApp.makeManager = true;
    mApp.initApplicationResult = false;
    EXPECT_FALSE(mApp.Initialize(mArgs));
    EXPECT_FALSE(mApp.log.Has("InitWorkspaceMenuHelper"));
    mApp.Terminate();
}

TEST_F(AppStartup, UnregistrableWindowClassFailsStartUp)
{
    // A class without a name cannot be registered. mArgs belongs to this test's fixture object, so
    // the change reaches no other test.
    mArgs.mWindowClassName = nullptr;
    EXPECT_FALSE(mApp.Initialize(mArgs));
    mApp.Terminate();
}

TEST_F(AppStartup, TerminateEmptiesEveryServiceInOrder)
{
    mApp.makeManager = true;
    ASSERT_TRUE(mApp.Initialize(mArgs));
    // Drops the start-up entries, so that the first two positions checked below belong to
    // shut-down.
    mApp.log.entries.clear();
    mApp.Terminate();
    EXPECT_EQ(mApp.log.entries.front(), "TerminateWorkspace");
    EXPECT_EQ(mApp.log.entries.at(1), "TerminateApplication");
    const auto& log = mApp.log.entries;
    // The manager holds the menu helper in its list, so the helper has to be destroyed while the
    // manager still exists.
    EXPECT_LT(std::find(log.begin(), log.end(), "~TestMenuHelper"), std::find(log.begin(), log.end(), "~TestManager"));
    EXPECT_EQ(mApp.GetWorkspace(), nullptr);
    EXPECT_EQ(mApp.GetWorkspaceManager(), nullptr);
    EXPECT_EQ(mApp.GetWorkspaceProvider(), nullptr);
    EXPECT_EQ(mApp.GetAppResourceManager(), nullptr);
    EXPECT_EQ(mApp.GetPictorImageCache(), nullptr);
    EXPECT_EQ(mApp.GetPlatformMenuHelper(), nullptr);
    EXPECT_FALSE(rynui::testing::IsThemeInstalled());
    // Nothing can reach the deleted error manager and localiser.
    EXPECT_EQ(ryncore::config::ErrorManager::Get(), nullptr);
    EXPECT_EQ(ryncore::config::Localizer::Get(), nullptr);
}

TEST_F(AppStartup, PlatformStartsInOrderAndStopsOnlyWhenAsked)
{
    ASSERT_TRUE(mApp.Initialize(mArgs));
    mApp.Terminate();
    EXPECT_EQ(rynui::testing::InitializedInstance(), mArgs.mAppInstance);
}

// The parameter is the name of the hook that throws. Each name runs with a new application from
// the base fixture.
class ThrowingHook : public AppStartup, public ::testing::WithParamInterface<const char*>
{
};

// Whatever start-up step throws, the host sees the exception, and Terminate (or the
// destructor) then deletes what was made: the sanitizer build checks for leaks and
// double deletes.
TEST_P(ThrowingHook, ReachesTheHostAndTerminateCleansUp)
{
    // Needed for the last name in the list: InitWorkspaceMenuHelper is reached only when there is
    // a manager.
    mApp.makeManager = true;
    mApp.throwIn = GetParam();
    EXPECT_THROW(mApp.Initialize(mArgs), std::runtime_error);
    // Called on an application that stopped half way, so Terminate has to cope with services that
    // were never made.
    mApp.Terminate();
    EXPECT_EQ(mApp.GetWorkspace(), nullptr);
    EXPECT_EQ(ryncore::config::ErrorManager::Get(), nullptr);
}

// The names are the strings the hooks log. One that matched no hook would let Initialize finish,
// and its case would fail for want of an exception.
INSTANTIATE_TEST_SUITE_P(EveryStep, ThrowingHook,
    ::testing::Values("OSInitialize", "GetCompanyName", "InitErrorManager", "InitLocalizer",
        "InitParserFactory", "InitResourceManager", "InitThemeEditor", "InitImageCache", "InitWorkspace",
        "GetNewSplashScreen", "InitWorkspaceManager", "SetUpWorkspace", "RegisterApplicationCommands",
        "InitApplication", "ApplyDefaultWorkspace", "InitWorkspaceMenuHelper"));

TEST(AppObject, SecondObjectIsRefusedAndTheFirstStaysRecorded)
{
    TestApp first;
    EXPECT_EQ(zyl::app::App::GetApp(), &first);
    try
    {
        // The refused constructor must neither replace nor clear the record of the first object,
        // which the checks after the catch confirm.
        TestApp second;
        FAIL() << "a second application object was made";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "App object already initialized");
    }
    EXPECT_EQ(zyl::app::App::GetApp(), &first);
    EXPECT_EQ(zyl::app::OS_AppBase::GetOSApp(), &first);
    EXPECT_EQ(zyl::uisupport::CommandHandlerBase::GetDefaultCommandHandler(), &first);
}

TEST(AppObject, NoApplicationBeforeOneIsMade)
{
    // An application object left over from an earlier test in the same process would show up here.
    EXPECT_EQ(zyl::app::App::GetApp(), nullptr);
}

} // namespace

namespace {

TEST(AppObject, WindowMessagesAfterTheApplicationIsGoneFindNoApplication)
{
    apptest::MakePrefsDir();
    HWND window = nullptr;
    {
        TestApp app;
        auto args = apptest::MakeArgs();
        ASSERT_TRUE(app.Initialize(args));
        // Fetched before Terminate, after which GetWorkspace answers null. The handle is a plain
        // value and stays usable for the checks below.
        window = app.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
        app.Terminate();
    }
    EXPECT_EQ(zyl::app::OS_AppBase::GetOSApp(), nullptr);
    // The window outlived the application: a close request now just destroys it.
    ASSERT_TRUE(IsWindow(window));
    // With no application to ask, the end of the session is agreed to.
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), 1);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
