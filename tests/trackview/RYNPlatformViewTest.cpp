/*
 * Tests the platform view that sits in the node tree, from incoming mouse, key, timer, focus and
 * drag events to the calls its overlays and trackers receive. A logging overlay hands out logging
 * trackers, and a Script that both hold by reference decides their answers, so a test can change
 * behaviour in the middle of an event sequence. Overlay, trackers and message listener write to
 * one log, which fixes the order of begin, message, end and destruction. The first fixture places
 * the view directly in a root at scale 2, and the second puts it in a scroll view. Input capture
 * lives in a shared node manager and has to be ended before the next test.
 */
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/trackview/TrackerChangeMessage.h"
#include "zyl/trackview/TrackerDragAndDropInterface.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/InputCapture.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/OS_Event.h"
#include "rynui/ui/OS_ReceiveData.h"
#include "rynui/ui/OS_SendData.h"
#include "rynui/ui/ThemeFonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::IntRect;
using rynui::ui::MouseEvent;
using zyl::trackview::RYNPlatformView;
using zyl::trackview::TrackView;
using zyl::trackview::Tracker;
using zyl::trackview::TrackerChangeMessage;
using zyl::trackview::TrackerDragAndDropInterface;
using Log = std::vector<std::string>;

// Prints at most six significant digits, which keeps the expected texts short but hides small
// rounding differences; a test that needs those compares the float itself.
std::string Text(const FloatPoint& inPoint)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(inPoint.x), static_cast<double>(inPoint.y));
    return text;
}

std::string Text(const FloatRect& inRect)
{
    return Text(FloatPoint(inRect.x, inRect.y)) + "," + Text(FloatPoint(inRect.width, inRect.height));
}

// What the test overlay answers and does.
struct Script
{
    // With these defaults a press gets a tracker, while hovering and drags do not.
    bool pressTracker = true;
    bool hoverTracker = false;
    bool dragTracker = false;
    bool doubleClick = false;
    bool keyAnswer = true;
    bool throwOnBegin = false;
    bool throwOnEnd = false;
    bool askSendData = false;
    std::int32_t dropEffect = 0;
};

// A tracker that logs its calls with their data points; in a drag it reads the dragged text
// and reports the script's drop effect.
class LogTracker : public Tracker
{
public:
    // inDrag is null unless the tracker was asked for by a drag and drop, and it is not owned.
    LogTracker(TrackView* inView, Log& ioLog, const Script& inScript, TrackerDragAndDropInterface* inDrag)
        : Tracker(inView, false, false), mLog(ioLog), mScript(inScript), mDrag(inDrag)
    {
    }
    // A drag tracker may look at its interface to the last: the interface must outlive it.
    ~LogTracker() override
    {
        if (mDrag != nullptr)
            static_cast<void>(mDrag->GetReceiveData());
        mLog.push_back("~tracker");
    }

    void BeginTracking(ryncore::utility::ModifierFlags, const FloatPoint& inPoint, bool inHover) override
    {
        // Logged before the throw below, so a begin that fails still leaves its entry.
        mLog.push_back("Begin " + Text(inPoint) + (inHover ? " hover" : "") + DragText());
        if (mScript.askSendData)
            mLog.push_back(SendDataText());
        if (mScript.throwOnBegin)
            throw std::runtime_error("begin");
    }
    void ContinueTracking(ryncore::utility::ModifierFlags, const FloatPoint& inPoint) override
    {
        mLog.push_back("Continue " + Text(inPoint) + DragText());
    }
    void EndTracking(ryncore::utility::ModifierFlags, const FloatPoint& inPoint, bool inCompleted) override
    {
        mLog.push_back("End " + Text(inPoint) + (inCompleted ? " done" : " abandoned") + DragText());
        if (mScript.throwOnEnd)
            throw std::runtime_error("end");
    }

private:
    // What a drag out of the view started now would carry: the window message of the event.
    std::string SendDataText()
    {
        // Asked from inside BeginTracking, since the view has an event to offer only while it is
        // dispatching one.
        const std::unique_ptr<rynui::ui::OS_SendDataBase> data = mTrackView->GetPlatformView().GetSendData();
        const auto* send = dynamic_cast<const rynui::ui::OS_SendData*>(data.get());
        return send == nullptr ? "send none" : "send " + std::to_string(send->GetEvent()->GetMsg());
    }

    std::string DragText()
    {
        if (mDrag == nullptr)
            return "";
        // Begin, continue and end all come through here, so each of them reports the script's
        // current effect to the interface.
        mDrag->SetDropEffect(mScript.dropEffect);
        const rynui::ui::OS_ReceiveData* data = mDrag->GetReceiveData();
        // Narrows the text character by character, which is enough for the plain ASCII the tests
        // send. The form [none] means a drag whose data is already gone, as in a leave.
        return data == nullptr ? " [none]" : " [" + std::string(data->GetText().begin(), data->GetText().end()) + "]";
    }

    Log& mLog;
    const Script& mScript;
    TrackerDragAndDropInterface* mDrag;
};

class LogOverlay : public zyl::trackview::Overlay
{
public:
    LogOverlay(TrackView& inView, Log& ioLog, const Script& inScript)
        : Overlay(LayerType(1), kShownEnabled), mView(inView), mLog(ioLog), mScript(inScript)
    {
    }
    ~LogOverlay() override { mLog.push_back("~overlay"); }

    std::unique_ptr<Tracker> DoAcquireTracker(const FloatPoint&, bool inHover,
        TrackerDragAndDropInterface* inDrag) override
    {
        // A drag is decided by dragTracker alone, whatever inHover says; after that hovering goes
        // before a press.
        const bool give = inDrag != nullptr ? mScript.dragTracker : inHover ? mScript.hoverTracker : mScript.pressTracker;
        if (!give)
            return nullptr;
        return std::make_unique<LogTracker>(&mView, mLog, mScript, inDrag);
    }
    bool DoDoubleClick(ryncore::utility::ModifierFlags, const FloatPoint& inPoint) override
    {
        mLog.push_back("DoubleClick " + Text(inPoint));
        return mScript.doubleClick;
    }
    bool DoContextMenu(const FloatPoint& inPoint, rynui::ui::UI_Node&) override
    {
        mLog.push_back("ContextMenu " + Text(inPoint));
        // Reports the menu as handled, which lets a test show that the view's own answer to the
        // event does not depend on it.
        return true;
    }
    bool DoKeyEvent(const rynui::ui::KeyboardEvent&) override
    {
        mLog.push_back("Key");
        return mScript.keyAnswer;
    }
    void DoTimerEvent(std::uint32_t inId) override { mLog.push_back("Timer " + std::to_string(inId)); }
    void DoViewActivation() override { mLog.push_back("Activation"); }
    void DoViewPortResized() override { mLog.push_back("ViewPort"); }
    void MouseExitEvent() override { mLog.push_back("Exit"); }
    bool DoWantsDragDropEvents() const override { return true; }
    void DoImageRect(const FloatRect& inRect, rynui::pictor::Pictor& ioPictor) const override
    {
        // Records the rectangle as it arrives, so a paint test sees the data coordinates that the
        // view worked out.
        ioPictor.Record("Image " + Text(inRect));
    }

private:
    TrackView& mView;
    Log& mLog;
    const Script& mScript;
};

class MessageLog : public zyl::messaging::Listener<TrackerChangeMessage>
{
public:
    explicit MessageLog(Log& ioLog) : mLog(ioLog) {}
    void ListenToMessage(TrackerChangeMessage inMessage) override
    {
        // In the expected logs state 0 follows a begin, 1 a continue and 2 an end.
        mLog.push_back("message " + std::to_string(inMessage.GetTrackState()));
    }

private:
    Log& mLog;
};

// A window-like root with a platform view at (10, 20), 200 × 100, whose track view maps data
// to local coordinates at scale 2, and one logging overlay.
class RYNPlatformViewTest : public ::testing::Test
{
protected:
    // The frame and scale are set before the overlay is installed, so their notifications are not
    // logged and a test starts with an empty log.
    RYNPlatformViewTest()
    {
        mRoot->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 400.0f, 300.0f));
        mRoot->ChildPushBack(mView);
        mView->UI_SetLocalRectF(FloatRect(10.0f, 20.0f, 200.0f, 100.0f));
        std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*mView, false, 0.5f, 4.0f);
        mTrack = track.get();
        mView->SetTrackView(track);
        mTrack->SetCoordScale(2.0f, false, FloatPoint(-1.0f, -1.0f));
        // The overlay gets references to mLog and mScript, so later changes to the script apply to
        // its next call.
        std::unique_ptr<zyl::trackview::Overlay> overlay = std::make_unique<LogOverlay>(*mTrack, mLog, mScript);
        mTrack->InstallOverlay(overlay, true);
        mTrack->GetTrackerBroadcaster()->AddListener(&mMessages);
    }
    // A capture left open would keep the view alive beyond the test. It is ended here, in the
    // destructor body, because ending it can still write to mLog, which must exist at that point.
    ~RYNPlatformViewTest() override { rynui::ui::UI_NodeManager::Get()->EndInputCapture(true); }

    // A mouse event at a window position.
    bool Mouse(MouseEvent::Action inAction, float inX, float inY,
        MouseEvent::Button inButton = MouseEvent::kLeftButton, std::uint8_t inClicks = 1)
    {
        // Goes in at the root, so the position is in window units and the root or the capture
        // decides who receives the event.
        return rynui::testing::DeliverMouseEvent(mRoot.get(), MouseEvent(inAction, inButton, FloatPoint(inX, inY), {}, inClicks));
    }
    static bool Capturing() { return rynui::ui::UI_NodeManager::Get()->GetInputCapture() != nullptr; }

    // The log, script and listener are declared before the view and therefore destroyed after it,
    // since the overlay and the broadcaster refer to them to the end.
    Log mLog;
    Script mScript;
    MessageLog mMessages{mLog};
    boost::intrusive_ptr<rynui::ui::UI_SubView> mRoot{new rynui::ui::UI_SubView};
    boost::intrusive_ptr<RYNPlatformView> mView{new RYNPlatformView};
    TrackView* mTrack = nullptr;
};

TEST_F(RYNPlatformViewTest, LeftDragBeginsContinuesAndEndsTheTrackerWithMessages)
{
    EXPECT_EQ(mView->UI_GetNodeID(), "PlatformScrollView");
    EXPECT_TRUE(Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f));
    EXPECT_TRUE(mView->IsTracking());
    EXPECT_TRUE(Capturing());
    EXPECT_TRUE(Mouse(MouseEvent::kMove, 50.0f, 60.0f));
    EXPECT_TRUE(Mouse(MouseEvent::kMove, 70.0f, 80.0f));
    // Each message follows the tracker call it reports, and the tracker is deleted only after the
    // message about its end.
    EXPECT_TRUE(Mouse(MouseEvent::kButtonUp, 90.0f, 100.0f));
    // Local is the window point less (10, 20); data is local halved.
    // The press takes the focus first, which activates the overlays.
    EXPECT_EQ(mLog, (Log{"Activation", "Begin 10,10", "message 0", "Continue 20,20", "message 1", "Continue 30,30",
                        "message 1", "End 40,40 done", "message 2", "~tracker"}));
    EXPECT_FALSE(mView->IsTracking());
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), mView.get());
}

TEST_F(RYNPlatformViewTest, RightClickOpensTheMenuAfterTheTrackerEndsOnlyWhenItStayedWithin4Units)
{
    struct Case
    {
        float dx;
        float dy;
        bool menu;
    };
    // Takes the focus beforehand, so the first press does not log an activation that would shift
    // the indexes used below.
    mView->UI_GainKeyboardFocus();
    // The limit holds for each axis by itself and includes 4: (4, 4) opens the menu although it is
    // about 5.7 units away in a straight line. It is measured in window units, not in halved data
    // units.
    for (const Case& c : {Case{4.0f, 4.0f, true}, Case{-4.0f, 0.0f, true}, Case{4.5f, 0.0f, false},
             Case{0.0f, -4.5f, false}})
    {
        mLog.clear();
        Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f, MouseEvent::kRightButton);
        EXPECT_TRUE(Mouse(MouseEvent::kButtonUp, 30.0f + c.dx, 40.0f + c.dy, MouseEvent::kRightButton));
        // Guards the indexing below. With no move in between, the log is begin, message 0, end,
        // message 2, the deleted tracker and perhaps the menu.
        ASSERT_GE(mLog.size(), 4u) << c.dx << "," << c.dy;
        EXPECT_EQ(mLog[2].rfind("End ", 0), 0u);
        EXPECT_EQ(mLog[3], "message 2");
        EXPECT_EQ(mLog.size(), c.menu ? 6u : 5u) << c.dx << "," << c.dy;
        if (c.menu)
        {
            // The menu comes last, after the tracker has been deleted, and gets the local point
            // without dividing by the scale: 30 - 10 and 40 - 20 give 20, plus the offset.
            EXPECT_EQ(mLog.back(), "ContextMenu " + Text(FloatPoint(20.0f + c.dx, 20.0f + c.dy)));
        }
        EXPECT_FALSE(Capturing());
    }
}

TEST_F(RYNPlatformViewTest, DoubleClickTakenByAnOverlayStartsNothingElseGoesOnAsAPress)
{
    // The accepted case runs first and must leave neither a tracker nor a capture. The refused one
    // goes on like an ordinary press.
    for (const bool taken : {true, false})
    {
        mLog.clear();
        mScript.doubleClick = taken;
        EXPECT_TRUE(Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f, MouseEvent::kLeftButton, 2));
        EXPECT_EQ(mView->IsTracking(), !taken);
        EXPECT_EQ(Capturing(), !taken);
        // The overlays are asked about the double click before anything else is logged, be it the
        // activation or a tracker's begin.
        EXPECT_EQ(mLog.front(), "DoubleClick 10,10");
        if (!taken)
        {
            EXPECT_EQ(mView->GetClickCount(), 2);
        }
        // Ends the capture that the refused case leaves behind.
        rynui::ui::UI_NodeManager::Get()->EndInputCapture(false);
    }
}

TEST_F(RYNPlatformViewTest, OtherButtonsDuringTheCaptureAreNotHandledAndDoNotEndIt)
{
    Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f);
    // While the left button holds the capture, other buttons are answered as not handled. They
    // neither end the tracker nor begin a second one.
    EXPECT_FALSE(Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f, MouseEvent::kRightButton));
    EXPECT_FALSE(Mouse(MouseEvent::kButtonUp, 30.0f, 40.0f, MouseEvent::kMiddleButton));
    EXPECT_TRUE(Capturing());
    EXPECT_TRUE(mView->IsTracking());
    // Leaving the view is passed on to the overlays even during a capture.
    EXPECT_TRUE(Mouse(MouseEvent::kExit, 0.0f, 0.0f));
    EXPECT_EQ(mLog.back(), "Exit");
}

TEST_F(RYNPlatformViewTest, MovesWithoutATrackerHoverAndAnnounceNothing)
{
    mScript.hoverTracker = true;
    EXPECT_TRUE(Mouse(MouseEvent::kMove, 30.0f, 40.0f));
    mScript.pressTracker = false;
    Mouse(MouseEvent::kButtonDown, 50.0f, 60.0f);
    EXPECT_TRUE(Capturing());
    Mouse(MouseEvent::kMove, 70.0f, 80.0f);
    Mouse(MouseEvent::kButtonUp, 70.0f, 80.0f);
    // A hover tracker lives for a single move: it is begun and deleted without an end, and no
    // message is sent. A press that got no tracker still captures, and the move during it hovers
    // at ((70 - 10) / 2, (80 - 20) / 2) = (30, 30).
    EXPECT_EQ(mLog, (Log{"Begin 10,10 hover", "~tracker", "Activation", "Begin 30,30 hover", "~tracker"}));
    EXPECT_FALSE(mView->IsTracking());
}

TEST_F(RYNPlatformViewTest, SystemKeysAreNotOfferedToTheOverlays)
{
    struct Case
    {
        UINT message;
        bool asked;
    };
    // The key event is the same kind in all three cases and only the system message behind it
    // differs, so the view has to look at that message to decide.
    for (const Case& c : {Case{0x104, false}, Case{0x106, false}, Case{0x100, true}})
    {
        mLog.clear();
        // The key event is given only this object's address, so it must stay alive until the
        // dispatch below is over.
        const rynui::ui::OS_Event os(nullptr, c.message, 0, 0);
        rynui::ui::KeyboardEvent key(rynui::ui::KeyboardEvent::kKeyDown, rynui::ui::KeyboardCode(0x41), {}, false);
        key.SetOSEvent(&os);
        EXPECT_EQ(mView->UI_DoKeyboardEvent(mView.get(), key), c.asked) << c.message;
        EXPECT_EQ(mLog.size(), c.asked ? 1u : 0u) << c.message;
    }
}

TEST_F(RYNPlatformViewTest, InvalidationEnclosesTheLocalRectangle)
{
    struct Case
    {
        FloatRect data;
        IntRect local;
    };
    // Scaled by 2, the first case spans 2.5 to 8.5 in x, which is widened to 2 and 9 and so 7
    // wide. In the second, -0.6 goes down to -1 and not towards 0, or the left part would be
    // missed. A rectangle without width invalidates nothing.
    for (const Case& c : {Case{FloatRect(1.25f, 2.0f, 3.0f, 0.5f), IntRect(2, 4, 7, 1)},
             Case{FloatRect(-0.3f, 0.2f, 0.1f, 0.1f), IntRect(-1, 0, 1, 1)},
             Case{FloatRect(5.0f, 5.0f, 0.0f, 3.0f), IntRect(0, 0, 0, 0)}})
    {
        // Setting up the view and the previous case have left rectangles of their own, which must
        // not be counted.
        rynui::testing::ClearInvalidatedRects(*mView);
        mView->InvalidateDataRect(c.data);
        const std::vector<IntRect> rects = rynui::testing::InvalidatedRects(*mView);
        // A zero width in the table marks the case where no rectangle is expected.
        if (c.local.width == 0)
        {
            EXPECT_TRUE(rects.empty());
            continue;
        }
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].x, c.local.x);
        EXPECT_EQ(rects[0].y, c.local.y);
        EXPECT_EQ(rects[0].width, c.local.width);
        EXPECT_EQ(rects[0].height, c.local.height);
    }
}

TEST_F(RYNPlatformViewTest, OverlayTimersFireThroughTheViewUntilStopped)
{
    zyl::trackview::Overlay* overlay = mTrack->GetOverlays().front();
    const std::uint32_t id = mTrack->StartTimerForOverlay(overlay, 0.5f);
    // A timer of 0.5 seconds is due at 0.5 and 1.0 within the 1.2 that pass, hence two entries.
    rynui::testing::AdvanceClock(1.2);
    EXPECT_EQ(mLog, (Log{"Timer " + std::to_string(id), "Timer " + std::to_string(id)}));
    mTrack->StopTimerForOverlay(overlay, id);
    // Four more intervals pass after the stop, and the log must not grow.
    rynui::testing::AdvanceClock(2.0);
    EXPECT_EQ(mLog.size(), 2u);
}

TEST_F(RYNPlatformViewTest, GainingTheFocusActivatesTheOverlays)
{
    mView->UI_GainKeyboardFocusFromAdvance();
    EXPECT_EQ(mLog, (Log{"Activation"}));
    EXPECT_TRUE(mView->UI_HasKeyboardFocus(true));
}

// At scale 2 the overlapping part is halved, so (10, 20, 40, 40) reaches the overlay as
// 5,10,20,20.
TEST_F(RYNPlatformViewTest, DrawingHandsTheOverlaysThePaintedPartInDataCoordinates)
{
    // The frame (10, 20, 200, 100) meets the painted (0, 0, 50, 60) in (10, 20, 40, 40).
    EXPECT_EQ(rynui::testing::Paint(*mView, IntRect(0, 0, 50, 60)), (std::vector<std::string>{"Image 5,10,20,20"}));
}

TEST_F(RYNPlatformViewTest, SendDataExistsOnlyDuringADispatch)
{
    EXPECT_EQ(mView->GetSendData(), nullptr);
    const rynui::ui::OS_Event os(nullptr, 0x201, 0, 0);
    const MouseEvent press(MouseEvent::kButtonDown, MouseEvent::kLeftButton, FloatPoint(5.0f, 5.0f), {}, 1, &os);
    mScript.pressTracker = false;
    // Dispatched straight to the view, so the point is already local. Once the call returns, both
    // the current event and the send data must be gone again.
    mView->UI_DoMouseEvent(mView.get(), press);
    EXPECT_EQ(mView->GetCurrentMouseEvent(), nullptr);
    EXPECT_EQ(mView->GetSendData(), nullptr);
}

TEST_F(RYNPlatformViewTest, ABeginThatThrowsLeavesTheViewNotTracking)
{
    mScript.throwOnBegin = true;
    // The exception passes through the dispatch to the caller. On its way the view has to drop the
    // tracker, take no capture and forget the current event, whose object ends with this call.
    EXPECT_THROW(Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f), std::runtime_error);
    EXPECT_FALSE(mView->IsTracking());
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(mView->GetCurrentMouseEvent(), nullptr);
}

TEST_F(RYNPlatformViewTest, TheCaptureOutlivesTheViewLeavingTheTree)
{
    Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f);
    mRoot->ChildRemove(mView.get());
    // Gives up the last reference held by the test. From here on the events reach the view through
    // the capture alone.
    mView.reset();
    EXPECT_TRUE(Mouse(MouseEvent::kMove, 50.0f, 60.0f));
    EXPECT_TRUE(Mouse(MouseEvent::kButtonUp, 50.0f, 60.0f));
    EXPECT_FALSE(Capturing());
    // The view, kept alive by the capture alone, goes when the capture is released.
    EXPECT_EQ(mLog, (Log{"Activation", "Begin 10,10", "message 0", "Continue 20,20", "message 1", "End 20,20 done",
                        "message 2", "~tracker", "~overlay"}));
}

TEST_F(RYNPlatformViewTest, ReplacingTheTrackViewDuringACaptureStillEndsTheTracker)
{
    Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f);
    std::unique_ptr<TrackView> fresh = std::make_unique<TrackView>(*mView, false, 1.0f, 1.0f);
    // The tracker was made for the track view that is replaced here and is still running. mTrack
    // keeps the old address, so the rest of the test goes through mView.
    mView->SetTrackView(fresh);
    EXPECT_TRUE(Mouse(MouseEvent::kButtonUp, 30.0f, 40.0f));
    EXPECT_FALSE(mView->IsTracking());
    EXPECT_EQ(mLog.back(), "~tracker");
}

TEST_F(RYNPlatformViewTest, DragEnterOverAndDropOrLeave)
{
    rynui::ui::OS_ReceiveData data(u"file");
    std::int32_t effect = -1;
    // No enter came before, so over and drop are refused. The enter is refused as well because the
    // script gives no tracker, and in all three cases the caller's effect keeps its -1.
    EXPECT_FALSE(mView->UI_HandleDragOver(FloatPoint(2.0f, 2.0f), &data, effect));
    EXPECT_FALSE(mView->UI_HandleDrop(FloatPoint(2.0f, 2.0f), &data, effect));
    EXPECT_FALSE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 2.0f), &data, effect));
    EXPECT_EQ(effect, -1);
    // A leave without a drag must do nothing; the log compared at the end has no entry for it.
    mView->UI_HandleDragLeave();

    mScript.dragTracker = true;
    mScript.dropEffect = 1;
    EXPECT_TRUE(mView->UI_WantsDragDropEvents());
    EXPECT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &data, effect));
    EXPECT_EQ(effect, 1);
    // The effect is changed before each step, which shows that it is read afresh from the tracker
    // every time and not kept from the enter.
    mScript.dropEffect = 2;
    EXPECT_TRUE(mView->UI_HandleDragOver(FloatPoint(6.0f, 8.0f), &data, effect));
    EXPECT_EQ(effect, 2);
    mScript.dropEffect = 3;
    EXPECT_TRUE(mView->UI_HandleDrop(FloatPoint(10.0f, 12.0f), &data, effect));
    EXPECT_EQ(effect, 3);
    // The drop has ended the drag, so another over finds no tracker until the next enter.
    EXPECT_FALSE(mView->UI_HandleDragOver(FloatPoint(6.0f, 8.0f), &data, effect));

    EXPECT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &data, effect));
    mView->UI_HandleDragLeave();
    // The points are halved by the scale, (2, 4) giving 1,2. A leave has neither a point nor data,
    // so its end is reported at 0,0 as abandoned and without text.
    EXPECT_EQ(mLog, (Log{"Begin 1,2 [file]", "Continue 3,4 [file]", "End 5,6 done [file]", "~tracker",
                        "Begin 1,2 [file]", "End 0,0 abandoned [none]", "~tracker"}));
}

TEST_F(RYNPlatformViewTest, ARightReleaseOutsideACaptureAsksForTheMenuAndIsLeftUnhandled)
{
    const MouseEvent release(MouseEvent::kButtonUp, MouseEvent::kRightButton, FloatPoint(6.0f, 8.0f));
    // The overlay answers that it took the menu, yet the event is still returned as not handled.
    EXPECT_FALSE(mView->UI_DoMouseEvent(mView.get(), release));
    // The menu gets the local point as it came.
    EXPECT_EQ(mLog, (Log{"ContextMenu 6,8"}));
    const MouseEvent left(MouseEvent::kButtonUp, MouseEvent::kLeftButton, FloatPoint(6.0f, 8.0f));
    EXPECT_FALSE(mView->UI_DoMouseEvent(mView.get(), left));
    // The same release sent for another node than the view asks for no menu, and neither does the
    // left button above.
    EXPECT_FALSE(mView->UI_DoMouseEvent(mRoot.get(), release));
    EXPECT_EQ(mLog.size(), 1u);
    EXPECT_TRUE(mView->UI_DoCursor(mView.get(), FloatPoint(6.0f, 8.0f), {}));
}

TEST_F(RYNPlatformViewTest, TrackersCanStartADragOutWithTheEventBeingDispatched)
{
    mScript.askSendData = true;
    const rynui::ui::OS_Event os(nullptr, 0x201, 0, 0);
    const MouseEvent press(MouseEvent::kButtonDown, MouseEvent::kLeftButton, FloatPoint(4.0f, 4.0f), {}, 1, &os);
    EXPECT_TRUE(mView->UI_DoMouseEvent(mView.get(), press));
    const rynui::ui::OS_Event moveOS(nullptr, 0x200, 0, 0);
    mScript.hoverTracker = true;
    // Ends the press, which adds its end, message and deletion to the log. Otherwise the move
    // below would continue that tracker and not hover.
    rynui::ui::UI_NodeManager::Get()->EndInputCapture(false);
    const MouseEvent move(MouseEvent::kMove, MouseEvent::kNoButton, FloatPoint(4.0f, 4.0f), {}, 1, &moveOS);
    mView->UI_DoMouseEvent(mView.get(), move);
    // The message numbers are those of the two system events, 0x201 being 513 and 0x200 being 512,
    // so each tracker saw the event that was being dispatched at its own begin.
    EXPECT_EQ(mLog, (Log{"Activation", "Begin 2,2", "send 513", "message 0", "End 2,2 done", "message 2", "~tracker",
                        "Begin 2,2 hover", "send 512", "~tracker"}));
    EXPECT_EQ(mView->GetSendData(), nullptr);
}

TEST_F(RYNPlatformViewTest, FrameChangesReachTheOverlaysAndFocusOnlyWhenGained)
{
    // Only the width changes, from 200 to 250, and that is enough to tell the overlays.
    mView->UI_SetLocalRectF(FloatRect(10.0f, 20.0f, 250.0f, 100.0f));
    EXPECT_EQ(mLog, (Log{"ViewPort"}));
    mView->UI_GainKeyboardFocus();
    boost::intrusive_ptr<RYNPlatformView> other(new RYNPlatformView);
    mRoot->ChildPushBack(other);
    // The focus moves from mView to the other view. Losing it must not log a second activation.
    other->UI_GainKeyboardFocusFromAdvance();
    EXPECT_EQ(mLog, (Log{"ViewPort", "Activation"}));
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), other.get());
    // Nor does a view without a track view mind any of it.
    other->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 50.0f, 50.0f));
    // Timer, drag and mouse calls all have to cope with a null track view, and the drag calls
    // leave the effect as it was.
    other->UI_DoTimerNotify(1);
    std::int32_t effect = -1;
    EXPECT_FALSE(other->UI_HandleDragEnter(FloatPoint(1.0f, 1.0f), nullptr, effect));
    EXPECT_FALSE(other->UI_HandleDragOver(FloatPoint(1.0f, 1.0f), nullptr, effect));
    EXPECT_FALSE(other->UI_HandleDrop(FloatPoint(1.0f, 1.0f), nullptr, effect));
    EXPECT_FALSE(other->UI_WantsDragDropEvents());
    EXPECT_EQ(effect, -1);
    // The point lies in the frames of both views. The answer false shows that mView, which would
    // have taken a press, did not handle it either.
    EXPECT_FALSE(rynui::testing::DeliverMouseEvent(mRoot.get(),
        MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, FloatPoint(12.0f, 22.0f))));
}

TEST_F(RYNPlatformViewTest, NonMouseTrackingReplaysHoverAtTheLastPointWhenAllowed)
{
    mScript.hoverTracker = true;
    Mouse(MouseEvent::kMove, 30.0f, 40.0f);
    mLog.clear();
    // Replays the last mouse position, window (30, 40), as a hover at data (10, 10), for use when
    // the content changes under a mouse that is at rest.
    mView->DoNonMouseTrack(true);
    EXPECT_EQ(mLog, (Log{"Begin 10,10 hover", "~tracker"}));

    // Out of the visible area (data 0..100 by 0..50) only an unconditional replay hovers.
    const MouseEvent outside(MouseEvent::kMove, MouseEvent::kNoButton, FloatPoint(240.0f, 20.0f));
    // Local (240, 20) is data (120, 10), beyond the visible width of 100. The view still remembers
    // it as the last point.
    mView->UI_DoMouseEvent(mView.get(), outside);
    mLog.clear();
    mView->DoNonMouseTrack(true);
    EXPECT_TRUE(mLog.empty());
    mView->DoNonMouseTrack(false);
    EXPECT_EQ(mLog, (Log{"Begin 120,10 hover", "~tracker"}));

    mLog.clear();
    Mouse(MouseEvent::kButtonDown, 30.0f, 40.0f);
    mLog.clear();
    // While a button's tracker is running there is no replay, even an unconditional one, since a
    // hover would get in its way.
    mView->DoNonMouseTrack(false);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(RYNPlatformViewTest, UpdateNowRepaintsWithEveryUpdateFlag)
{
    mView->UpdateNow();
    // Exactly one call is made, with all 32 bits set.
    EXPECT_EQ(rynui::testing::UpdateNowCalls(*mView), (std::vector<std::uint32_t>{0xFFFFFFFFu}));
}

TEST_F(RYNPlatformViewTest, ADropWhoseTrackerThrowsStillEndsTheDrag)
{
    rynui::ui::OS_ReceiveData data(u"file");
    std::int32_t effect = 0;
    mScript.dragTracker = true;
    mScript.throwOnEnd = true;
    ASSERT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &data, effect));
    // The exception reaches the caller, but the tracker is deleted and the drag is over, so the
    // following over is refused.
    EXPECT_THROW(mView->UI_HandleDrop(FloatPoint(2.0f, 4.0f), &data, effect), std::runtime_error);
    EXPECT_EQ(mLog.back(), "~tracker");
    EXPECT_FALSE(mView->UI_HandleDragOver(FloatPoint(2.0f, 4.0f), &data, effect));
    // A new drag can start after the failure. It is ended by a leave this time, which must clean
    // up in the same way when the tracker throws.
    ASSERT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &data, effect));
    EXPECT_THROW(mView->UI_HandleDragLeave(), std::runtime_error);
    EXPECT_EQ(mLog.back(), "~tracker");
    EXPECT_FALSE(mView->UI_HandleDrop(FloatPoint(2.0f, 4.0f), &data, effect));
}

TEST_F(RYNPlatformViewTest, ASecondEnterWithoutALeaveDropsTheFirstDragsTracker)
{
    rynui::ui::OS_ReceiveData first(u"first");
    rynui::ui::OS_ReceiveData second(u"second");
    std::int32_t effect = 0;
    mScript.dragTracker = true;
    ASSERT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &first, effect));
    // The first tracker is deleted before the second one begins, and it gets no end call.
    ASSERT_TRUE(mView->UI_HandleDragEnter(FloatPoint(4.0f, 4.0f), &second, effect));
    mScript.dragTracker = false;
    // An enter that gets no tracker still drops the one from the drag before, so the over that
    // follows has nobody to go to.
    EXPECT_FALSE(mView->UI_HandleDragEnter(FloatPoint(4.0f, 4.0f), &second, effect));
    EXPECT_FALSE(mView->UI_HandleDragOver(FloatPoint(4.0f, 4.0f), &second, effect));
    EXPECT_EQ(mLog, (Log{"Begin 1,2 [first]", "~tracker", "Begin 2,2 [second]", "~tracker"}));
}

TEST_F(RYNPlatformViewTest, DestroyingTheViewInADragDeletesTheDragTrackerBeforeTheOverlays)
{
    rynui::ui::OS_ReceiveData data(u"file");
    std::int32_t effect = 0;
    mScript.dragTracker = true;
    ASSERT_TRUE(mView->UI_HandleDragEnter(FloatPoint(2.0f, 4.0f), &data, effect));
    mRoot->ChildRemove(mView.get());
    // The view goes in the middle of the drag. The tracker must be deleted first, because its
    // destructor still asks the drag interface for its data.
    mView.reset();
    EXPECT_EQ(mLog, (Log{"Begin 1,2 [file]", "~tracker", "~overlay"}));
}

// A view whose measuring is reachable.
class MeasuringView : public RYNPlatformView
{
public:
    using RYNPlatformView::MeasureStringWidth;
};

TEST(RYNPlatformViewMeasureTest, MeasuresWithTheSuppliersFontOrAnswers0WithoutOne)
{
    boost::intrusive_ptr<MeasuringView> view(new MeasuringView);
    // Without a supplier there is no font to measure with, and the answer is 0 instead of a
    // failure.
    EXPECT_EQ(view->MeasureStringWidth(u"abcd", 4, nullptr, -1.0f), 0.0f);
    rynui::pictor::RecordingSupplier supplier;
    view->UI_SetDrawSupplier(&supplier);
    // The recording supplier counts 0.6 of the font size for a character, so 4 characters at size
    // 10 give 24.
    EXPECT_FLOAT_EQ(view->MeasureStringWidth(u"abcd", 4, nullptr, 10.0f), 24.0f);
    // The length argument limits the measuring to 2 of the 4 characters, and a negative size
    // stands for the theme's font size.
    EXPECT_FLOAT_EQ(view->MeasureStringWidth(u"abcd", 2, u"Arial", -1.0f), 0.6f * rynui::ui::GetFontSize() * 2.0f);
}

// A platform view inside a 300 × 200 scroll view.
class RYNPlatformViewScrollTest : public ::testing::Test
{
protected:
    // The scale range is 1 to 1, so data and local units are the same here until a test widens the
    // range.
    RYNPlatformViewScrollTest()
    {
        mScroll->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
        std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*mView, false, 1.0f, 1.0f);
        mTrack = track.get();
        mView->SetTrackView(track);
    }

    Log mLog;
    Script mScript;
    // Declared before mScroll, whose initialiser takes it as content.
    boost::intrusive_ptr<RYNPlatformView> mView{new RYNPlatformView};
    boost::intrusive_ptr<rynui::controls::UI_ScrollView> mScroll{new rynui::controls::UI_ScrollView(mView)};
    TrackView* mTrack = nullptr;
};

TEST_F(RYNPlatformViewScrollTest, DataSizeLeavesOutOnlyTheShownBars)
{
    mTrack->ResizeDataSize(FloatPoint(100.0f, 100.0f), false);
    EXPECT_EQ(Text(mView->DataSize()), "300,200");
    // The height of 500 needs the vertical bar, which takes 16 from the width: 300 becomes 284.
    // When both bars are shown, the height loses 16 too.
    mTrack->ResizeDataSize(FloatPoint(100.0f, 500.0f), false);
    EXPECT_EQ(Text(mView->DataSize()), "284,200");
    mTrack->ResizeDataSize(FloatPoint(500.0f, 500.0f), false);
    EXPECT_EQ(Text(mView->DataSize()), "284,184");
}

TEST_F(RYNPlatformViewScrollTest, DataSizeDividesByTheFactorAndScaleRoundedToFloat)
{
    // Small enough to fit at the factor and scale set below, so no bar appears and the full width
    // of 300 is divided.
    mTrack->ResizeDataSize(FloatPoint(10.0f, 10.0f), false);
    // Has to come before the scale, which the initial range of 1 to 1 would hold at 1.
    mTrack->SetCoordScaleRange(1.0f, 4.0f);
    mTrack->SetCoordScale(3.0f, false, FloatPoint(-1.0f, -1.0f));
    mTrack->SetCoordFactor(FloatPoint(0.1f, 1.0f), false, FloatPoint(-1.0f, -1.0f));
    // 0.1f × 3 rounds up to 0.3f; dividing by the unrounded product would give 1000.
    EXPECT_EQ(mView->DataSize().x, 999.99993896484375f);
}

TEST_F(RYNPlatformViewScrollTest, ContentThatFitsPullsXBackAtEqualSizeButYOnlyWhenSmaller)
{
    // Content exactly as large as the frame on both axes: x is forced to 0, y is kept (and
    // then clamped by the scroll view to what it can show).
    mTrack->ResizeDataSize(FloatPoint(300.0f, 200.0f), false);
    // Nothing can scroll here, so the position is 0 on both axes.
    mView->DataPos(FloatPoint(0.0f, 0.0f), false);
    EXPECT_EQ(Text(mView->DataPos()), "0,0");
    mTrack->ResizeDataSize(FloatPoint(300.0f, 600.0f), false);
    mView->DataPos(FloatPoint(50.0f, 70.0f), false);
    // The content is as wide as the frame, so the 50 asked for becomes 0. With 600 units of height
    // in a frame of 200, y keeps its 70.
    EXPECT_EQ(Text(mView->DataPos()), "0,70");
    mTrack->ResizeDataSize(FloatPoint(600.0f, 600.0f), false);
    mView->DataPos(FloatPoint(50.4f, 70.6f), false);
    // Positions are rounded to whole units, 50.4 to 50 and 70.6 to 71.
    EXPECT_EQ(Text(mView->DataPos()), "50,71");
    EXPECT_EQ(Text(mView->LocalArea()), "50,71,284,184");
}

TEST_F(RYNPlatformViewScrollTest, WindowConversionsAddTheScrollPosition)
{
    mTrack->ResizeDataSize(FloatPoint(600.0f, 600.0f), false);
    mView->DataPos(FloatPoint(30.0f, 40.0f), false);
    FloatPoint point(5.4f, 6.6f);
    mView->GlobalToLocal(point);
    // The scroll position (30, 40) is added and the result rounded, 35.4 to 35 and 46.6 to 47.
    // Converting back gives (5, 7) and not the original point, so a round trip loses the fraction.
    EXPECT_EQ(Text(point), "35,47");
    mView->LocalToGlobal(point);
    EXPECT_EQ(Text(point), "5,7");
}

TEST_F(RYNPlatformViewScrollTest, DisplayResizedGivesTheScrollViewTheLocalSize)
{
    // The width of 500 needs the horizontal bar, which leaves a height of 200 - 16 = 184. The 150
    // units of content still fit there, so the vertical bar stays hidden.
    mTrack->ResizeDataSize(FloatPoint(500.0f, 150.0f), false);
    EXPECT_EQ(Text(mScroll->GetContentRect()), "0,0,500,150");
    EXPECT_TRUE(mScroll->GetScrollBarX()->UI_IsShown());
    EXPECT_FALSE(mScroll->GetScrollBarY()->UI_IsShown());
    // The content view's frame is what it shows through the scroll view.
    EXPECT_EQ(Text(mView->UI_GetLocalRectF()), "0,0,300,184");
}

TEST_F(RYNPlatformViewScrollTest, DrawingAndMiceWorkInContentCoordinates)
{
    std::unique_ptr<zyl::trackview::Overlay> overlay = std::make_unique<LogOverlay>(*mTrack, mLog, mScript);
    // Installed before the resize, which is why the log begins with the view port change that the
    // appearing bars cause.
    mTrack->InstallOverlay(overlay, true);
    mTrack->ResizeDataSize(FloatPoint(600.0f, 600.0f), false);
    mView->DataPos(FloatPoint(30.0f, 40.0f), false);
    // The visible part (30, 40, 284, 184) meets the painted (0, 0, 100, 100).
    EXPECT_EQ(rynui::testing::Paint(*mView, IntRect(0, 0, 100, 100)), (std::vector<std::string>{"Image 30,40,70,60"}));
    rynui::testing::DeliverMouseEvent(mScroll.get(),
        MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, FloatPoint(5.0f, 6.0f)));
    rynui::ui::UI_NodeManager::Get()->EndInputCapture(false);
    // The scroll position is added to the window point, (5, 6) plus (30, 40) giving 35,46. This
    // fixture adds no message listener, so the log has no message entries.
    EXPECT_EQ(mLog, (Log{"ViewPort", "Activation", "Begin 35,46", "End 35,46 done", "~tracker"}));
}

TEST_F(RYNPlatformViewScrollTest, AManualScrollViewKeepsTheAskedPositionWhenTheContentFits)
{
    boost::intrusive_ptr<RYNPlatformView> view(new RYNPlatformView);
    boost::intrusive_ptr<rynui::controls::UI_ManualScrollView> manual(new rynui::controls::UI_ManualScrollView(view));
    manual->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
    std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*view, false, 1.0f, 1.0f);
    TrackView* trackView = track.get();
    view->SetTrackView(track);
    // The same sizes give an x of 0 in an ordinary scroll view, so the kept 50 below comes from
    // the manual one alone.
    trackView->ResizeDataSize(FloatPoint(300.0f, 600.0f), false);
    view->DataPos(FloatPoint(50.0f, 70.0f), false);
    // Nor does the scroll view, which its host places: a header following a list that has
    // a vertical bar scrolls as far as the list.
    EXPECT_EQ(Text(view->DataPos()), "50,70");
}

} // namespace
