/*
 * Checks when a Tracker scrolls its view and when it judges that the pointer has left. Table rows
 * run on a fresh ViewPair through begin, continue and end with the same point, then compare the
 * platform view's log and the exit flag. Two short tests cover a tracker without a view and the
 * copying of change messages.
 */
#include "trackview/TrackViewTestSupport.h"

#include "zyl/trackview/TrackerChangeMessage.h"

#include <gtest/gtest.h>

namespace {

using namespace trackviewtest;
using zyl::trackview::Tracker;
using zyl::trackview::TrackView;

// A tracker whose options the test sets and whose exit flag it reads.
class OptionTracker : public Tracker
{
public:
    OptionTracker(TrackView* inView, bool inAutoScroll, bool inRevealOption, bool inExitCheck)
        : Tracker(inView, inAutoScroll, inRevealOption)
    {
        mExitCheck = inExitCheck;
    }
    bool Exited() const { return mExited; }
};

// The visible area is (0, 0, 100, 100), grown to (-15, -15, 130, 130) for the exit test.
TEST(TrackerTest, ContinueTrackingScrollsOrChecksAsConfigured)
{
    struct Case
    {
        bool autoScroll;
        bool revealOption;
        bool exitCheck;
        FloatPoint point;
        Log scrolled;
        bool exited;
    };
    // The grown area spans x from -15 up to, but not including, -15 + 130 = 115, so 114.9 is
    // inside and 115 is out. Scrolling moves just far enough: x = 150 in a view 100 wide gives
    // position 50. The last digit of the entry follows revealOption.
    const Case cases[] = {
        {false, false, false, {500, 500}, {}, false},
        {false, false, true, {-10, 50}, {}, false},
        {false, false, true, {-20, 50}, {}, true},
        {false, false, true, {114.9f, 50}, {}, false},
        {false, false, true, {115, 50}, {}, true},  // the grown area's far edge is outside
        {false, false, true, {50, -15}, {}, false},
        {true, true, false, {150, 50}, {"DataPos 50,0 1"}, false},
        {true, false, false, {50, 50}, {}, false},
        // The exit is judged before the view scrolls to the point.
        {true, false, true, {120, 50}, {"DataPos 20,0 0"}, true},
    };
    for (const Case& c : cases)
    {
        ViewPair pair;
        OptionTracker tracker(pair.mTrack, c.autoScroll, c.revealOption, c.exitCheck);
        tracker.BeginTracking({}, c.point, false);
        tracker.ContinueTracking({}, c.point);
        tracker.EndTracking({}, c.point, true);
        // The log covers all three calls, so a single expected entry also says that beginning and
        // ending add no scroll of their own.
        EXPECT_EQ(pair.mView.mLog, c.scrolled) << Text(c.point) << " auto " << c.autoScroll << " check " << c.exitCheck;
        EXPECT_EQ(tracker.Exited(), c.exited) << Text(c.point) << " auto " << c.autoScroll << " check " << c.exitCheck;
    }
}

TEST(TrackerTest, ATrackerWithoutAViewDoesNothing)
{
    // All options are on and the point lies far outside, so only the null view can explain the
    // unset flag.
    OptionTracker tracker(nullptr, true, true, true);
    tracker.ContinueTracking({}, FloatPoint(500.0f, 500.0f));
    EXPECT_FALSE(tracker.Exited());
}

TEST(TrackerTest, ChangeMessagesCarryTheirStateByValue)
{
    using zyl::trackview::TrackerChangeMessage;
    TrackerChangeMessage message(TrackerChangeMessage::kContinueTracking);
    const TrackerChangeMessage copy = message;
    // Overwriting the source shows that the copy shares no state with it.
    message = TrackerChangeMessage(TrackerChangeMessage::kEndTracking);
    EXPECT_EQ(copy.GetTrackState(), TrackerChangeMessage::kContinueTracking);
    EXPECT_EQ(message.GetTrackState(), 2);
}

} // namespace
