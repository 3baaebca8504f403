#include "EventLoopFixture.h"

#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

namespace {

using apptest::EventLoop;
using apptest::TestApp;

class ActivationRecorder : public zyl::app::AppActivationListener
{
public:
    void ListenToMessage(zyl::app::AppActivationMessage const& inMessage) override
    {
        statuses.push_back(inMessage.GetActivateStatus());
    }
    std::vector<std::int32_t> statuses;
};

TEST_F(EventLoop, MainWindowIsTheClassNamedShownSixHundredByThreeHundredTwenty)
{
    EXPECT_EQ(WindowText(GetClassNameW), u"ZylTestHost");
    EXPECT_EQ(WindowText(GetWindowTextW), u"ZylTestHost");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(mWindow, GWL_STYLE));
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(IsWindowVisible(mWindow));
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(mWindow, &rect));
    EXPECT_EQ(rect.right - rect.left, 600);
    EXPECT_EQ(rect.bottom - rect.top, 320);
}

TEST_F(EventLoop, IdleRunsOnceEachTimeTheQueueEmptiesAndNeverBetweenMessages)
{
    Run({[&] {
             PostMessageW(mWindow, WM_COMMAND, 1, 0);
             PostMessageW(mWindow, WM_COMMAND, 2, 0);
         },
        [&] { PostMessageW(mWindow, WM_COMMAND, 3, 0); }});
    // The third idle turn posted the quit message.
    const std::vector<std::string> expected = {"idle", "command 1", "command 2", "idle", "command 3", "idle"};
    std::vector<std::string> seen;
    for (const auto& entry : mApp.log.entries)
    {
        if (entry == "idle" || entry.rfind("command", 0) == 0)
            seen.push_back(entry);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(EventLoop, ThrowingIdleWorkAndCommandsNeverLeaveTheLoop)
{
    mApp.onCommand = [](std::int32_t) -> bool { throw std::runtime_error("command failed"); };
    // Each step posts something, as the real GetMessageW would otherwise wait.
    Run({[&] {
             PostMessageW(mWindow, WM_NULL, 0, 0);
             throw std::runtime_error("idle failed");
         }, [&] { PostMessageW(mWindow, WM_COMMAND, 5, 0); },
        [&] { PostMessageW(mWindow, WM_COMMAND, 6, 0); }});
    EXPECT_TRUE(mApp.log.Has("error: idle failed"));
    EXPECT_EQ(mApp.log.Count("error: command failed"), 2);
    EXPECT_TRUE(mApp.log.Has("command 6"));
}

TEST_F(EventLoop, CommandsCarryTheLowSixteenBitsOfTheFirstParameter)
{
    EXPECT_EQ(Send(WM_COMMAND, (WPARAM(1) << 16) | 0x1234), 0);
    EXPECT_TRUE(mApp.log.Has("command " + std::to_string(0x1234)));
}

TEST_F(EventLoop, RefusedCloseKeepsTheWindowAcceptedCloseEndsTheLoopAfterOneSave)
{
    mApp.canQuit = false;
    EXPECT_EQ(Send(WM_CLOSE), 0);
    EXPECT_TRUE(IsWindow(mWindow));
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 0);
    mApp.canQuit = true;
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 1);
    mApp.log.entries.clear();
    Run({[&] { PostMessageW(mWindow, WM_CLOSE, 0, 0); }});
    EXPECT_FALSE(IsWindow(mWindow));
    EXPECT_TRUE(mApp.IsEventLoopEnded());
    // The main window's removal saved; the end of the loop saves nothing more.
    EXPECT_EQ(mApp.log.Count("SaveDefaultWorkSpace"), 1);
    EXPECT_EQ(mApp.GetWorkspace()->GetMainTopLevelWindow(), nullptr);
}

// Only the main window's removal ends the loop; a further window has no id of ours.
TEST_F(EventLoop, AFurtherWindowsRemovalNeitherSavesNorEndsTheLoop)
{
    rynworkspace::workspace::Workspace& workspace = *mApp.GetWorkspace();
    const auto window = workspace.CreateTopLevelWindow(false, nullptr);
    EXPECT_EQ(window->UI_GetNodeID(), "");
    workspace.ChildPushBack(window);
    const std::size_t children = workspace.ChildSize();
    DestroyWindow(window->GetPlatformWindow(false));
    EXPECT_EQ(workspace.ChildSize(), children - 1);
    EXPECT_FALSE(mApp.IsEventLoopEnded());
    EXPECT_FALSE(mApp.log.Has("SaveDefaultWorkSpace"));
    EXPECT_TRUE(IsWindow(mWindow));
}

TEST_F(EventLoop, EndEventLoopSavesOnceAndPostsQuit)
{
    Run({[&] { mApp.EndEventLoop(); }});
    EXPECT_EQ(mApp.log.Count("SaveDefaultWorkSpace"), 1);
    EXPECT_FALSE(IsWindow(mWindow));
}

TEST_F(EventLoop, RefusedEndEventLoopChangesNothing)
{
    mApp.canQuit = false;
    mApp.EndEventLoop();
    EXPECT_TRUE(IsWindow(mWindow));
    EXPECT_FALSE(mApp.IsEventLoopEnded());
    EXPECT_FALSE(mApp.log.Has("SaveDefaultWorkSpace"));
}

TEST_F(EventLoop, QuitPostedByAnyoneElseSavesTheDefaultWorkspaceOnce)
{
    Run({});
    EXPECT_EQ(mApp.log.Count("SaveDefaultWorkSpace"), 1);
    EXPECT_TRUE(IsWindow(mWindow));
}

TEST_F(EventLoop, SessionEndSavesAndDestroysWithoutAskingOnlyWhenReallyEnding)
{
    EXPECT_EQ(Send(WM_ENDSESSION, 0), 0);
    EXPECT_TRUE(IsWindow(mWindow));
    EXPECT_FALSE(mApp.log.Has("SaveDefaultWorkSpace"));
    EXPECT_EQ(Send(WM_ENDSESSION, 1), 0);
    EXPECT_FALSE(IsWindow(mWindow));
    EXPECT_FALSE(mApp.log.Has("AppCanQuit"));
    EXPECT_EQ(mApp.log.Count("SaveDefaultWorkSpace"), 1);
    EXPECT_TRUE(mApp.IsEventLoopEnded());
}

TEST_F(EventLoop, FixedAnswersOfTheWindowProcedure)
{
    EXPECT_EQ(Send(WM_ERASEBKGND), 1);
    EXPECT_EQ(Send(WM_DISPLAYCHANGE), 0);
    EXPECT_EQ(Send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(CreateMenu())), 0);
}

TEST_F(EventLoop, ActivationIsBroadcastAsActiveOnlyForOne)
{
    ActivationRecorder recorder;
    zyl::app::AppBase::GetAppActivationNotifier().AddListener(&recorder);
    Send(WM_ACTIVATEAPP, 1);
    Send(WM_ACTIVATEAPP, 0);
    Send(WM_ACTIVATEAPP, 2);
    EXPECT_EQ(recorder.statuses, (std::vector<std::int32_t>{0, 1, 1}));
}

TEST_F(EventLoop, ModalPumpDispatchesWaitingMessagesAndKeepsAQuitForTheLoop)
{
    PostMessageW(mWindow, WM_COMMAND, 11, 0);
    PostQuitMessage(0);
    PostMessageW(mWindow, WM_COMMAND, 12, 0);
    mApp.ModalPumpEventQueue();
    EXPECT_TRUE(mApp.log.Has("command 11"));
    EXPECT_TRUE(mApp.log.Has("command 12"));
    EXPECT_FALSE(mApp.log.Has("idle"));
    // The real loop still sees the quit: it ends at once, without any idle turn's work
    // past the first.
    mApp.log.entries.clear();
    Run({});
    EXPECT_EQ(mApp.log.Count("SaveDefaultWorkSpace"), 1);
}

} // namespace
