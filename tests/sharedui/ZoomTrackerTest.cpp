/*
 * Drives the zoom overlay's trackers through a real track view and checks the scale, the centre
 * and the feedback rectangle they leave. A tracker comes from AcquireTracker and is then given a
 * begin, moves and an end in that order, as the mouse would do it. The overlay's calls and the
 * view's invalidations go into one log, so the tests can compare their order as well as their
 * content. SetScale empties that log, and tests that compare it exactly clear it again after the
 * press.
 */
#include "sharedui/SharedUITestSupport.h"

#include "zyl/sharedui/ZoomOverlay.h"
#include "zyl/sharedui/ZoomTracker.h"

#include <gtest/gtest.h>

namespace {

using namespace shareduitest;
using ryncore::geom::MakeRectFromPoints;
using ryncore::utility::ModifierFlags;
using zyl::sharedui::ZoomOverlay;
using zyl::trackview::Overlay;
using zyl::trackview::Tracker;
using zyl::trackview::TrackView;

const ModifierFlags kNone;
const ModifierFlags kAlt(ryncore::utility::modifiers::kAlt);

// Logs what its tracker does to the feedback rectangle into the view's log.
class LoggingZoomOverlay : public ZoomOverlay
{
public:
    // Keeps a reference to the log, so the log must outlive the overlay; in the fixture both
    // belong to mPair.
    LoggingZoomOverlay(TrackView* inView, Log& ioLog)
        : ZoomOverlay(inView, LayerType(0), kShownEnabled), mLog(ioLog)
    {
    }
    void SetFeedbackRect(const FloatRect& inRect) override
    {
        // Logged before the base call, so this entry stands ahead of the invalidations that the
        // change brings.
        mLog.push_back("Feedback " + Text(inRect));
        ZoomOverlay::SetFeedbackRect(inRect);
    }
    void ClearFeedbackRect() override
    {
        mLog.push_back("Clear");
        ZoomOverlay::ClearFeedbackRect();
    }

private:
    Log& mLog;
};

// A view of 100 by 100 visible data units, scale range [0.1, 8], with the zoom overlay.
struct ZoomTrackerTest : ::testing::Test
{
    // Install takes ownership of the overlay and hands back a plain pointer, which stays usable as
    // long as mPair does.
    ZoomTrackerTest() : mOverlay(mPair.Install(std::make_unique<LoggingZoomOverlay>(mPair.mTrack, mPair.mView.mLog)))
    {
    }

    void SetScale(float inScale)
    {
        // The scale change may log on its own account, so the log is emptied after it and not
        // before.
        mPair.mTrack->SetCoordScale(inScale, false, FloatPoint(-1.0f, -1.0f));
        mPair.mView.mLog.clear();
    }

    std::unique_ptr<Tracker> Press(const FloatPoint& inPoint, ModifierFlags inModifiers = kNone)
    {
        // The null argument means that no drag and drop is going on. The tracker is returned
        // already begun, and the caller has to continue and end it.
        std::unique_ptr<Tracker> tracker = mPair.mTrack->AcquireTracker(inPoint, false, nullptr);
        tracker->BeginTracking(inModifiers, inPoint, false);
        return tracker;
    }

    // Press, moves and release, all with inModifiers.
    void Drag(const std::vector<FloatPoint>& inPoints, ModifierFlags inModifiers = kNone)
    {
        // The press point is also sent as the first move, so a drag starts with a move of zero
        // distance. The list must not be empty, because front() and back() are read unchecked.
        const std::unique_ptr<Tracker> tracker = Press(inPoints.front(), inModifiers);
        for (const FloatPoint& point : inPoints)
            tracker->ContinueTracking(inModifiers, point);
        tracker->EndTracking(inModifiers, inPoints.back(), true);
    }

    float Scale() const { return mPair.mTrack->GetCoordScale(); }
    // The data point at the middle of the visible area.
    FloatPoint Centre() const { return FloatPoint(mPair.mView.mPos.x + 50.0f, mPair.mView.mPos.y + 50.0f); }
    bool ShowedFeedback() const
    {
        for (const std::string& entry : mPair.mView.mLog)
        {
            // Searching backwards from position 0 can match only at the start of the entry, which
            // makes this a prefix test.
            if (entry.rfind("Feedback", 0) == 0)
                return true;
        }
        return false;
    }

    // Must stay declared before mOverlay, whose initialiser installs into it and reads its view's
    // log.
    SurfaceViewPair mPair;
    LoggingZoomOverlay* mOverlay;
};

// The release modifiers choose the direction, not those of the press: pressed plain and released
// with Alt, 3 goes to 2. Above 1 the step is one whole unit, and below it the scale doubles or
// halves, so 1 goes up to 2 but down to 0.5.
TEST_F(ZoomTrackerTest, AClickZoomsOneStepAroundTheReleasePoint)
{
    struct Case
    {
        float from;
        ModifierFlags press;
        ModifierFlags release;
        float to;
    };
    const Case cases[] = {
        {3.0f, kNone, kNone, 4.0f},
        {1.0f, kNone, kNone, 2.0f},
        {0.5f, kNone, kNone, 1.0f},
        {3.0f, kAlt, kAlt, 2.0f},
        {1.0f, kAlt, kAlt, 0.5f},
        {0.5f, kAlt, kAlt, 0.25f},
        {3.0f, kNone, kAlt, 2.0f},
        {3.0f, kAlt, kNone, 4.0f},
    };
    for (const Case& test : cases)
    {
        SetScale(test.from);
        const std::unique_ptr<Tracker> tracker = Press(FloatPoint(40, 60), test.press);
        // One unit on each axis stays inside the dead zone, so the release still counts as a click
        // and no feedback may appear.
        tracker->ContinueTracking(test.press, FloatPoint(41, 61));
        tracker->EndTracking(test.release, FloatPoint(41, 61), true);
        EXPECT_FLOAT_EQ(Scale(), test.to) << "from " << test.from << ", release " << int(test.release.Get());
        // The release point (41, 61) becomes the centre, not the press point (40, 60).
        EXPECT_EQ(Centre(), FloatPoint(41, 61));
        EXPECT_FALSE(ShowedFeedback());
    }
}

TEST_F(ZoomTrackerTest, TheDeadZoneIsHalfOpenAndAnAltPressNeverLeavesIt)
{
    struct Case
    {
        FloatPoint to;
        ModifierFlags modifiers;
        bool drags;
    };
    // From a press at 50 the zone on each axis runs from 47 inclusive to 53 exclusive: 47.0 and
    // 52.9 stay inside, while 53.0 and 46.9 leave it. Leaving on one axis is enough.
    const Case cases[] = {
        {FloatPoint(52.9f, 47.0f), kNone, false},
        {FloatPoint(47.0f, 47.0f), kNone, false},
        {FloatPoint(53.0f, 50.0f), kNone, true},
        {FloatPoint(50.0f, 46.9f), kNone, true},
        {FloatPoint(90.0f, 90.0f), kAlt, false},
    };
    for (const Case& test : cases)
    {
        // ShowedFeedback searches the whole log, so an entry left from the previous case would
        // count for this one.
        mPair.mView.mLog.clear();
        const std::unique_ptr<Tracker> tracker = Press(FloatPoint(50, 50), test.modifiers);
        tracker->ContinueTracking(test.modifiers, test.to);
        EXPECT_EQ(ShowedFeedback(), test.drags) << Text(test.to);
    }
}

TEST_F(ZoomTrackerTest, ADragShowsTheRectangleAndInvalidatesOldAndNew)
{
    // The rectangle is spanned from the press point and normalised: (50, 50) to (60, 40) gives
    // 50,40,10,10.
    const std::unique_ptr<Tracker> tracker = Press(FloatPoint(50, 50));
    mPair.mView.mLog.clear();
    tracker->ContinueTracking(kNone, FloatPoint(60, 40));
    tracker->ContinueTracking(kNone, FloatPoint(60, 40));
    tracker->ContinueTracking(kNone, FloatPoint(30, 70));

    // Each change invalidates the previous rectangle before the new one. At the first move the
    // previous one is the empty rectangle at the press point, and the repeated move adds no entry
    // at all.
    const Log expected = {
        "Feedback 50,40,10,10", "Invalidate 50,50,0,0", "Invalidate 50,40,10,10",
        "Feedback 30,50,20,20", "Invalidate 50,40,10,10", "Invalidate 30,50,20,20",
    };
    EXPECT_EQ(mPair.mView.mLog, expected) << "a repeated point changes nothing";
}

TEST_F(ZoomTrackerTest, AThinRectangleZoomsAsAClick)
{
    SetScale(2.0f);
    // The rectangle is 70 wide but only 0.5 high. Fitting it is given up in favour of one click
    // step, 2 to 3, around the release point.
    Drag({FloatPoint(10, 50), FloatPoint(80, 50.5f)});
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
    EXPECT_EQ(Centre(), FloatPoint(80, 50.5f));
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 100, 100)).empty()) << "the feedback is gone";
}

// At the maximum scale the step changes nothing, so only the erasing repaints the rectangle.
TEST_F(ZoomTrackerTest, AThinRectangleAtTheMaximumIsErased)
{
    SetScale(8.0f);
    const std::unique_ptr<Tracker> tracker = Press(FloatPoint(10, 50));
    tracker->ContinueTracking(kNone, FloatPoint(80, 70));
    mPair.mView.mLog.clear();
    // The release makes the rectangle 0.5 high, yet the area erased is the 70 by 20 one from the
    // last move, since that is what is on screen.
    tracker->EndTracking(kNone, FloatPoint(80, 50.5f), true);
    EXPECT_FLOAT_EQ(Scale(), 8.0f);
    EXPECT_EQ(mPair.mView.mLog, (Log{"Clear", "Invalidate 10,50,70,20"})) << "the rectangle drawn last";
}

TEST_F(ZoomTrackerTest, ARectangleIsZoomedToFillTheView)
{
    struct Case
    {
        const char* what;
        float from;
        FloatPoint start;
        FloatPoint end;
        float to;
        FloatPoint centre;
    };
    // With 100 units visible, a 50 by 25 rectangle has the ratios 2 and 4, and 4 is taken. The 5
    // by 5 one asks for 20 and is held to 8. The last one has ratio 1 and would leave the scale at
    // 2, so it takes the click step to 3.
    const Case cases[] = {
        {"the larger ratio wins", 1.0f, FloatPoint(10, 20), FloatPoint(60, 45), 4.0f, FloatPoint(35, 32.5f)},
        {"clamped to the maximum", 1.0f, FloatPoint(10, 10), FloatPoint(15, 15), 8.0f, FloatPoint(12.5f, 12.5f)},
        {"the same scale goes one step further", 2.0f, FloatPoint(0, 0), FloatPoint(100, 100), 3.0f,
            FloatPoint(50, 50)},
    };
    for (const Case& test : cases)
    {
        SetScale(test.from);
        Drag({test.start, test.end});
        EXPECT_FLOAT_EQ(Scale(), test.to) << test.what;
        EXPECT_EQ(Centre(), test.centre) << test.what;
    }
}

// The rectangle larger than the view at the minimum scale needs scrolling to draw.
TEST_F(ZoomTrackerTest, ARectangleAtTheScaleLimitOnlyErasesTheFeedback)
{
    struct Case
    {
        const char* what;
        float scale;
        FloatPoint end;
    };
    // At 8 the 10 by 10 rectangle asks for 80, and at 0.1 the 140 by 140 one asks for about 0.07.
    // Both are clamped back to the scale they started from, so no zoom repaints the view.
    const Case cases[] = {
        {"at the maximum, zooming in", 8.0f, FloatPoint(20, 20)},
        {"at the minimum, zooming out", 0.1f, FloatPoint(150, 150)},
    };
    for (const Case& test : cases)
    {
        SetScale(test.scale);
        Drag({FloatPoint(10, 10), test.end});
        EXPECT_FLOAT_EQ(Scale(), test.scale) << test.what;
        // Stops the test here if nothing was logged, because back() on an empty log is undefined.
        ASSERT_FALSE(mPair.mView.mLog.empty());
        EXPECT_EQ(mPair.mView.mLog.back(), "Invalidate " + Text(MakeRectFromPoints(FloatPoint(10, 10), test.end)))
            << test.what;
        EXPECT_TRUE(mPair.Paint(FloatRect(-1000, -1000, 3000, 3000)).empty()) << test.what;
    }
}

TEST_F(ZoomTrackerTest, AnAbandonedDragErasesTheFeedbackWithoutZooming)
{
    const std::unique_ptr<Tracker> tracker = Press(FloatPoint(10, 10));
    tracker->ContinueTracking(kNone, FloatPoint(30, 40));
    mPair.mView.mLog.clear();

    // An end that is not completed ignores its point: the erased rectangle is still the one from
    // (10, 10) to (30, 40), and the scale keeps its initial 1.
    tracker->EndTracking(kNone, FloatPoint(0, 0), false);

    EXPECT_EQ(mPair.mView.mLog, (Log{"Clear", "Invalidate 10,10,20,30"}));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ZoomTrackerTest, APassingDragGetsNoTracker)
{
    PassingDrag drag;
    EXPECT_EQ(mPair.mTrack->AcquireTracker(FloatPoint(5, 5), false, &drag), nullptr);
    // Without a drag even a point far outside the visible area gets a tracker, so the refusal
    // above comes from the drag and not from the position.
    EXPECT_NE(mPair.mTrack->AcquireTracker(FloatPoint(-1e6f, 5), false, nullptr), nullptr);
}

TEST_F(ZoomTrackerTest, TheOverlayDrawsTheFeedbackInsetWhereTheUpdateMeetsIt)
{
    mPair.mTrack->SetCoordScale(2.0f, false, FloatPoint(-1.0f, -1.0f));
    mOverlay->SetFeedbackRect(FloatRect(10, 20, 30, 40));
    // At scale 2 the feedback 10,20,30,40 becomes 20,40,60,80 in local units, and an inset of 2 on
    // each side leaves 22,42,56,76.
    const Log expected = {
        "StrokePath(path(rect(22,42,56,76)), pen(1,1,1,1,2))",
        "FillPath(path(rect(22,42,56,76)), brush(0.25,0.25,0.5,0.5))",
    };
    EXPECT_EQ(mPair.Paint(FloatRect(35, 55, 10, 10)), expected);
    // Paint takes data units. This update starts at x = 40, exactly the right edge of the feedback
    // (10 + 30), and a shared edge draws nothing.
    EXPECT_TRUE(mPair.Paint(FloatRect(40, 20, 10, 10)).empty()) << "touching is not meeting";

    // Two data units are 4 local ones, and the inset of 2 from both sides uses up the whole width.
    mOverlay->SetFeedbackRect(FloatRect(10, 20, 2, 30));
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 100, 100)).empty()) << "nothing is left once inset";
    mOverlay->ClearFeedbackRect();
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 100, 100)).empty());
}

TEST(ZoomTrackerLifetime, OutlivingItsViewAndOverlayIsHarmless)
{
    // Held on the heap and not in the fixture, so that the test can destroy it while the tracker
    // is in the middle of a drag.
    auto pair = std::make_unique<SurfaceViewPair>();
    pair->Install(std::make_unique<ZoomOverlay>(pair->mTrack, Overlay::LayerType(0), Overlay::kShownEnabled));
    const std::unique_ptr<Tracker> tracker = pair->mTrack->AcquireTracker(FloatPoint(5, 5), false, nullptr);
    tracker->BeginTracking(kNone, FloatPoint(5, 5), false);
    tracker->ContinueTracking(kNone, FloatPoint(20, 20));
    pair.reset();

    // Nothing is left to compare; the test passes when both calls return without reaching the
    // destroyed view or overlay.
    tracker->ContinueTracking(kNone, FloatPoint(30, 30));
    tracker->EndTracking(kNone, FloatPoint(30, 30), true);
}

} // namespace
