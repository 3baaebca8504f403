/*
 * Drives the tracker that the pan overlay gives out through press, moves and release, and reads
 * the resulting scrolling from the view's log. Mouse points are handed over in data coordinates,
 * which shift whenever the view scrolls. They are therefore worked out afresh from the view's
 * position before every move in the fixture's tests. The last test does without the fixture,
 * because it must destroy the view while the tracker lives on.
 */
#include "sharedui/SharedUITestSupport.h"

#include "zyl/sharedui/PanOverlay.h"
#include "zyl/sharedui/PanTracker.h"

#include <gtest/gtest.h>

namespace {

using namespace shareduitest;
using ryncore::utility::ModifierFlags;
using zyl::sharedui::PanOverlay;
using zyl::trackview::Overlay;
using zyl::trackview::Tracker;

struct PanTrackerTest : ::testing::Test
{
    PanTrackerTest()
    {
        mPair.Install(std::make_unique<PanOverlay>(mPair.mTrack, Overlay::LayerType(0), Overlay::kShownEnabled));
    }

    // The data point under the mouse at inScreen (relative to the visible area's top-left)
    // at scale 1, as the platform view gives it.
    FloatPoint Under(float inX, float inY) const
    {
        return FloatPoint(mPair.mView.mPos.x + inX, mPair.mView.mPos.y + inY);
    }

    // Acquires and begins at the same point, then clears the log so that a test sees only what
    // follows. The caller owns the tracker. The overlay must grant one, as the result is used
    // without a null check.
    std::unique_ptr<Tracker> Press(float inX, float inY)
    {
        std::unique_ptr<Tracker> tracker = mPair.mTrack->AcquireTracker(Under(inX, inY), false, nullptr);
        tracker->BeginTracking(ModifierFlags(), Under(inX, inY), false);
        mPair.mView.mLog.clear();
        return tracker;
    }

    SurfaceViewPair mPair;
};

TEST_F(PanTrackerTest, TheGrabbedPointFollowsTheMouse)
{
    mPair.mView.DataPos(FloatPoint(100, 200), false);
    const std::unique_ptr<Tracker> tracker = Press(50, 50);
    const FloatPoint grabbed = Under(50, 50);

    struct Move
    {
        float x, y;
        Log scrolled;
    };
    // The grabbed point is 100+50, 200+50, so 150,250. With the mouse at 40,45 the view must stand
    // at 150-40, 250-45, so 110,205. Repeating the same place scrolls nothing.
    const Move moves[] = {
        {40, 45, {"DataPos 110,205 1"}},
        {40, 45, {}},
        {30, 60, {"DataPos 120,190 1"}},
        {70, 70, {"DataPos 80,180 1"}},
    };
    for (const Move& move : moves)
    {
        mPair.mView.mLog.clear();
        tracker->ContinueTracking(ModifierFlags(), Under(move.x, move.y));
        EXPECT_EQ(mPair.mView.mLog, move.scrolled) << move.x << "," << move.y;
        // Exact comparison works because all positions here are whole numbers that a float holds
        // exactly.
        EXPECT_EQ(Under(move.x, move.y), grabbed);
    }
}

TEST_F(PanTrackerTest, TheReleaseAddsNoMovement)
{
    const std::unique_ptr<Tracker> tracker = Press(50, 50);
    tracker->ContinueTracking(ModifierFlags(), Under(40, 40));
    mPair.mView.mLog.clear();

    // The release is 30 units away from the last move in both directions, so treating it as one
    // more move would log a scroll.
    tracker->EndTracking(ModifierFlags(), Under(10, 10), true);

    EXPECT_TRUE(mPair.mView.mLog.empty());
}

TEST_F(PanTrackerTest, EveryPressPansButAPassingDragDoesNot)
{
    PassingDrag drag;
    // Far outside the visible 100 by 100 units, yet the overlay still gives a tracker.
    EXPECT_NE(mPair.mTrack->AcquireTracker(FloatPoint(-500, 1e6f), false, nullptr), nullptr);
    EXPECT_NE(mPair.mTrack->AcquireTracker(FloatPoint(5, 5), true, nullptr), nullptr);
    EXPECT_EQ(mPair.mTrack->AcquireTracker(FloatPoint(5, 5), false, &drag), nullptr);
}

TEST(PanTrackerLifetime, OutlivingItsViewIsHarmless)
{
    auto pair = std::make_unique<SurfaceViewPair>();
    pair->Install(std::make_unique<PanOverlay>(pair->mTrack, Overlay::LayerType(0), Overlay::kShownEnabled));
    const std::unique_ptr<Tracker> tracker = pair->mTrack->AcquireTracker(FloatPoint(5, 5), false, nullptr);
    tracker->BeginTracking(ModifierFlags(), FloatPoint(5, 5), false);
    // Destroys the view, the track view and its overlay while the test still owns the tracker. The
    // calls below have nothing to assert; the test passes if they return normally.
    pair.reset();

    tracker->ContinueTracking(ModifierFlags(), FloatPoint(20, 20));
    tracker->EndTracking(ModifierFlags(), FloatPoint(20, 20), true);
}

} // namespace
