#include "TestApp.h"

#include "ryncore/testing/Testing.h"
#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
#include "win32/Testing.h"

#include <gtest/gtest.h>

namespace {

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

class EventLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apptest::MakePrefsDir();
        mApp.makeManager = true;
        ASSERT_TRUE(mApp.Initialize(mArgs));
        mWindow = mApp.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
        mApp.log.entries.clear();
    }

    void TearDown() override
    {
        win32testing::SetQueueDriver({});
        mApp.Terminate();
    }

    // Runs the loop; the driver is asked each time the queue is empty and answers false
    // when the script is over, which ends the loop as a quit would.
    void Run(std::vector<std::function<void()>> inScript)
    {
        std::size_t next = 0;
        win32testing::SetQueueDriver([&]() {
            if (next == inScript.size())
                return false;
            inScript[next++]();
            return true;
        });
        mApp.RunEventLoop();
        win32testing::SetQueueDriver({});
    }

    LRESULT Send(UINT inMessage, WPARAM inWParam = 0, LPARAM inLParam = 0)
    {
        return SendMessageW(mWindow, inMessage, inWParam, inLParam);
    }

    TestApp mApp;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
    HWND mWindow = nullptr;
};

TEST_F(EventLoop, MainWindowIsTheClassNamedShownSixHundredByThreeHundredTwenty)
{
    const auto state = win32testing::FindWindowState(mWindow);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->className, u"ZylTestHost");
    EXPECT_EQ(state->title, u"ZylTestHost");
    EXPECT_EQ(state->style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(state->visible);
    EXPECT_EQ(state->rect.right - state->rect.left, 600);
    EXPECT_EQ(state->rect.bottom - state->rect.top, 320);
    EXPECT_EQ(state->rect.left, win32testing::DefaultWindowRect().left);
}

TEST_F(EventLoop, IdleRunsOnceEachTimeTheQueueEmptiesAndNeverBetweenMessages)
{
    Run({[&] {
             PostMessageW(mWindow, WM_COMMAND, 1, 0);
             PostMessageW(mWindow, WM_COMMAND, 2, 0);
         },
        [&] { PostMessageW(mWindow, WM_COMMAND, 3, 0); }});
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
    int idles = 0;
    mApp.onIdle = [&] {
        if (++idles == 1)
            throw std::runtime_error("idle failed");
    };
    mApp.onCommand = [](std::int32_t) -> bool { throw std::runtime_error("command failed"); };
    Run({[&] { PostMessageW(mWindow, WM_COMMAND, 5, 0); }, [&] { PostMessageW(mWindow, WM_COMMAND, 6, 0); }});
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
    Run({[&] { PostQuitMessage(0); }});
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

TEST_F(EventLoop, FailedFetchLeavesTheLoopInsteadOfDispatching)
{
    PostMessageW(mWindow, WM_COMMAND, 9, 0);
    win32testing::FailNextGetMessage();
    Run({});
    EXPECT_FALSE(mApp.log.Has("command 9"));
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
