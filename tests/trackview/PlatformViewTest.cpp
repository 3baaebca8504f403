/*
 * Checks what a platform view does apart from any window system: running position callbacks,
 * following another view and owning its track view. The test view logs each position change it is
 * asked for, and the callbacks add to the same log, so one comparison covers both the move and the
 * notifications after it. Callbacks are shared pointers to functions, which lets a test empty one
 * from outside or count its owners.
 */
#include "trackview/TrackViewTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace trackviewtest;
using zyl::trackview::DataPosChangedCallback;
using zyl::trackview::Overlay;
using zyl::trackview::PlatformView;
using zyl::trackview::TrackView;

// A callback that logs its name and the view it was called for.
DataPosChangedCallback Callback(const std::string& inName, Log& ioLog, const PlatformView* inExpected)
{
    // The name is copied, but the log is held by reference and must outlive the callback. A call
    // with another view than expected shows up as a differing log entry.
    return DataPosChangedCallback(new boost::function<void(PlatformView*)>(
        [inName, &ioLog, inExpected](PlatformView* inView) {
            ioLog.push_back(inName + (inView == inExpected ? "" : " (wrong view)"));
        }));
}

TEST(PlatformViewTest, DataPosMovesThenRunsTheLiveCallbacks)
{
    TestPlatformView view;
    Log& log = view.mLog;
    DataPosChangedCallback silenced = Callback("silenced", log, &view);
    view.NotifyWhenDataPosChanged(silenced);
    view.NotifyWhenDataPosChanged(Callback("first", log, &view));
    // A null callback may be registered and is passed over in the run.
    view.NotifyWhenDataPosChanged(DataPosChangedCallback());
    // Emptying the function is how a client unsubscribes. The run skips it at once, while the list
    // keeps its pointer until the next addition: two owners before, one after.
    silenced->clear();
    EXPECT_EQ(silenced.use_count(), 2) << "emptied, but dropped only at the next addition";
    view.NotifyWhenDataPosChanged(Callback("second", log, &view));
    EXPECT_EQ(silenced.use_count(), 1);

    view.DataPos(FloatPoint(3.0f, 4.0f), true);
    EXPECT_EQ(log, Log({"DataPos 3,4 1", "first", "second"}));
}

TEST(PlatformViewTest, AThrowingCallbackEndsTheRunAndReachesTheCaller)
{
    TestPlatformView view;
    view.NotifyWhenDataPosChanged(Callback("first", view.mLog, &view));
    view.NotifyWhenDataPosChanged(DataPosChangedCallback(new boost::function<void(PlatformView*)>(
        [](PlatformView*) { throw std::runtime_error("callback failed"); })));
    view.NotifyWhenDataPosChanged(Callback("third", view.mLog, &view));
    // The position has already changed when the callbacks run, so the move is logged although the
    // call throws. The third callback is not reached.
    EXPECT_THROW(view.DataPos(FloatPoint(), false), std::runtime_error);
    EXPECT_EQ(view.mLog, Log({"DataPos 0,0 0", "first"}));
}

TEST(PlatformViewTest, ACallbackAddedDuringTheRunIsCalledFromTheNextChange)
{
    TestPlatformView view;
    int added = 0;
    view.NotifyWhenDataPosChanged(DataPosChangedCallback(new boost::function<void(PlatformView*)>(
        [&](PlatformView* inView) {
            // Enough additions to move the list's storage.
            for (int i = 0; i < 20; ++i)
                inView->NotifyWhenDataPosChanged(Callback("late", view.mLog, &view));
            // Reads the lambda's own captures after the list has grown, so the function being run
            // must survive the additions it makes.
            ++added;
        })));
    view.DataPos(FloatPoint(), false);
    EXPECT_EQ(view.mLog, Log({"DataPos 0,0 0"}));
    view.mLog.clear();
    view.DataPos(FloatPoint(), false);
    // One entry for the move and 20 from the callbacks added in the first run. The 20 added during
    // this second run stay silent, or there would be 41.
    EXPECT_EQ(view.mLog.size(), 21u);
    EXPECT_EQ(added, 2);
}

TEST(PlatformViewTest, FollowsAnotherViewOnTheChosenAxes)
{
    struct Case
    {
        bool followX;
        bool followY;
        std::string moved;
    };
    // The follower starts at (1, 2) and the leader goes to (7, 8), so an axis that is not followed
    // keeps its own value. With neither axis followed it still makes the move to where it is and
    // tells its callbacks.
    const Case cases[] = {
        {true, true, "DataPos 7,8 1"},
        {true, false, "DataPos 7,2 1"},
        {false, true, "DataPos 1,8 1"},
        {false, false, "DataPos 1,2 1"},
    };
    for (const Case& c : cases)
    {
        TestPlatformView leader;
        TestPlatformView follower;
        follower.mPos = FloatPoint(1.0f, 2.0f);
        follower.NotifyWhenDataPosChanged(Callback("told", follower.mLog, &follower));
        leader.NotifyWhenDataPosChanged(DataPosChangedCallback(new boost::function<void(PlatformView*)>(
            [&](PlatformView* inView) { follower.DependantDataPosChanged(inView, c.followX, c.followY); })));
        leader.DataPos(FloatPoint(7.0f, 8.0f), false);
        EXPECT_EQ(follower.mLog, Log({c.moved, "told"})) << c.followX << c.followY;
    }
}

TEST(PlatformViewTest, TwoViewsFollowingEachOtherStop)
{
    TestPlatformView a;
    TestPlatformView b;
    a.NotifyWhenDataPosChanged(DataPosChangedCallback(new boost::function<void(PlatformView*)>(
        [&](PlatformView* inView) { b.DependantDataPosChanged(inView, true, true); })));
    b.NotifyWhenDataPosChanged(DataPosChangedCallback(new boost::function<void(PlatformView*)>(
        [&](PlatformView* inView) { a.DependantDataPosChanged(inView, true, true); })));
    // Each view passes its move on to the other, which would go round for ever if nothing stopped
    // it. One entry in each log shows that b follows and a is not moved a second time.
    a.DataPos(FloatPoint(5.0f, 6.0f), false);
    EXPECT_EQ(a.mLog, Log({"DataPos 5,6 0"}));
    EXPECT_EQ(b.mLog, Log({"DataPos 5,6 1"}));
}

TEST(PlatformViewTest, OwnsItsTrackView)
{
    // Lives outside the block because the overlays write to it while the view is being destroyed.
    Log log;
    {
        TestPlatformView view;
        EXPECT_EQ(view.GetTrackView(), nullptr);
        std::unique_ptr<TrackView> first = std::make_unique<TrackView>(view, false, 1.0f, 1.0f);
        std::unique_ptr<Overlay> overlay = std::make_unique<LoggingOverlay>("first", 1, log);
        first->InstallOverlay(overlay, false);
        TrackView* held = first.get();
        view.SetTrackView(first);
        // SetTrackView takes its argument by reference and leaves it empty, so ownership has
        // passed to the view.
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(view.GetTrackView(), held);

        // For a moment two owners hold the same track view. Setting it again must neither delete
        // it nor leave it with the caller, or it would be destroyed twice; the empty log shows
        // that its overlay is still there.
        std::unique_ptr<TrackView> again(held);
        view.SetTrackView(again);
        EXPECT_EQ(again, nullptr) << "the caller gives up its pointer to the view already held";
        EXPECT_EQ(view.GetTrackView(), held);
        EXPECT_TRUE(log.empty());

        std::unique_ptr<TrackView> second = std::make_unique<TrackView>(view, false, 1.0f, 1.0f);
        overlay = std::make_unique<LoggingOverlay>("second", 1, log);
        second->InstallOverlay(overlay, false);
        view.SetTrackView(second);
        // Replacing a track view destroys the old one and its overlays at once, not when the
        // platform view ends.
        EXPECT_EQ(log, Log({"first:~"}));
    }
    EXPECT_EQ(log, Log({"first:~", "second:~"}));
}

TEST(PlatformViewTest, RoutesTheRightButtonOnRequest)
{
    TestPlatformView view;
    // Off by default.
    EXPECT_FALSE(view.RoutesRightButtonThroughTracker());
    view.RouteRightButtonThroughTracker(true);
    EXPECT_TRUE(view.RoutesRightButtonThroughTracker());
}

} // namespace
