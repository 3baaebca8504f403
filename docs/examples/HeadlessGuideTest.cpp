// The guide's headless-platform example: a host's own test driving the loop, boxes,
// dialogs, the clock and drawing through the stand-ins' testing headers.

#include "GuideHost.h"

#include "zyl/uisupport/Alert.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/ui/UI_SubView.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

// [testing-includes]
#include "ryncore/testing/Testing.h"
#include "rynui/testing/DialogTesting.h"
#include "rynui/testing/Testing.h"
#include "win32/Testing.h"
// [testing-includes end]

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::int32_t kCmdPing = 4001;

class PingHost : public guide::HostApp<>
{
public:
    int pings = 0;

private:
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdPing)
            return false;
        ++pings;
        return true;
    }
};

// A node that blinks: a timer flips it, and it draws a filled rectangle when lit.
class BlinkView : public rynui::ui::UI_SubView
{
public:
    bool lit = false;

    void UI_DoTimerNotify(std::int32_t) override { lit = !lit; }
    void UI_Draw(rynui::pictor::Pictor& ioPictor) override
    {
        if (lit)
            ioPictor.FillRect(ryncore::geom::FloatRect(0, 0, 10, 10), rynui::pictor::ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
    }
};

TEST(HeadlessGuide, ATestEndsTheLoopItself)
{
    guide::UseScratchPreferences();
    PingHost host;
    ASSERT_TRUE(guide::Start(host));
    HWND mainWindow = host.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);

    // [portable-loop]
    // What the user does, posted before the loop runs; closing the window ends it, here as
    // on Windows.
    PostMessageW(mainWindow, WM_COMMAND, kCmdPing, 0);
    PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    host.RunEventLoop();
    // [portable-loop end]
    EXPECT_EQ(host.pings, 1);
    host.Terminate();
}

#if !defined(_WIN32)
TEST(HeadlessGuide, AQueueDriverFeedsTheLoop)
{
    guide::UseScratchPreferences();
    PingHost host;
    ASSERT_TRUE(guide::Start(host));
    HWND mainWindow = host.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);

    // [queue-driver]
    // The headless GetMessageW never waits: with the queue empty it asks the driver, which
    // posts what a user would do; when the driver has nothing more (or there is none) the
    // loop ends as on a quit message.
    int pingsToSend = 3;
    win32testing::SetQueueDriver([&] {
        if (pingsToSend == 0)
            return false;
        --pingsToSend;
        PostMessageW(mainWindow, WM_COMMAND, kCmdPing, 0);
        return true;
    });
    host.RunEventLoop();
    win32testing::SetQueueDriver({});
    // [queue-driver end]
    EXPECT_EQ(host.pings, 3);
    host.Terminate();
}
#endif

TEST(HeadlessGuide, BoxesTheClockAndTheDrawingAnswerATest)
{
    guide::UseScratchPreferences();
    PingHost host;
    ASSERT_TRUE(guide::Start(host));

    // [message-box]
    // Message boxes answer at once with the queued button (IDYES...), and are recorded.
    win32testing::QueueMessageBoxAnswer(IDNO);
    const auto answer = zyl::uisupport::Alert::Show(zyl::uisupport::Alert::Type::kYesNo,
        zyl::uisupport::Alert::Icon::kCaution, u"Guide", u"Replace the take?", nullptr);
    // answer is Alert::Response::kNo; win32testing::MessageBoxCalls() lists the box
    // [message-box end]
    EXPECT_EQ(answer, zyl::uisupport::Alert::Response::kNo);
    EXPECT_EQ(win32testing::MessageBoxCalls().back().text, u"Replace the take?");

    // [clock-and-drawing]
    // Timers run on a manual clock; drawing goes to a recording surface whose calls come
    // back as text.
    boost::intrusive_ptr<BlinkView> blink(new BlinkView);
    rynui::pictor::RecordingSupplier supplier;
    blink->UI_SetDrawSupplier(&supplier);
    blink->UI_SetLocalRectF(ryncore::geom::FloatRect(0, 0, 10, 10));
    blink->UI_InstallTimer(0.5f, 1);
    rynui::testing::AdvanceClock(0.5); // the timer fires once
    const std::vector<std::string> calls = rynui::testing::Paint(*blink, ryncore::geom::IntRect(0, 0, 10, 10));
    blink->UI_RemoveTimer(1);
    // [clock-and-drawing end]
    EXPECT_TRUE(blink->lit);
    EXPECT_FALSE(calls.empty());

    host.Terminate();
}

} // namespace
