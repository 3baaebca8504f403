/*
 * Checks what the marquee overlay asks the view to repaint and what it draws. Changes of the
 * rectangle are read from the view's log of calls, and painting from the calls recorded by the
 * drawing surface. The two are tested apart, so a move is judged by its invalidated areas alone.
 */
#include "sharedui/SharedUITestSupport.h"

#include "zyl/sharedui/MarqeeOverlay.h"

#include <gtest/gtest.h>

namespace {

using namespace shareduitest;
using zyl::sharedui::MarqeeOverlay;
using zyl::trackview::Overlay;

struct MarqeeOverlayTest : ::testing::Test
{
    // Drops whatever installing the overlay has logged, so that tests start from an empty log.
    MarqeeOverlayTest()
        : mOverlay(mPair.Install(std::make_unique<MarqeeOverlay>(mPair.mTrack, Overlay::LayerType(0),
              Overlay::kShownEnabled)))
    {
        mPair.mView.mLog.clear();
    }

    // Must stay declared before mOverlay, whose initialiser already uses the pair and its track
    // view.
    SurfaceViewPair mPair;
    // Not owned: the track view in mPair owns the overlay.
    MarqeeOverlay* mOverlay;
};

// The old rectangle is invalidated with 20 units more on each side: 10,20,30,40 becomes -10,0 with
// size 30+40 by 40+40, so 70,80. The new one is invalidated as it is, and a rectangle with no
// width or a negative height counts as none.
TEST_F(MarqeeOverlayTest, MovingTheMarqueeErasesTheOldOneWithAMarginAndShowsTheNewOne)
{
    struct Case
    {
        const char* what;
        FloatRect from;
        FloatRect to;
        Log invalidated;
    };
    const Case cases[] = {
        {"from nothing", FloatRect(), FloatRect(10, 20, 30, 40), {"Invalidate 10,20,30,40"}},
        {"to another", FloatRect(10, 20, 30, 40), FloatRect(50, 60, 5, 6),
            {"Invalidate -10,0,70,80", "Invalidate 50,60,5,6"}},
        {"to the same", FloatRect(10, 20, 30, 40), FloatRect(10, 20, 30, 40),
            {"Invalidate -10,0,70,80", "Invalidate 10,20,30,40"}},
        {"to no width", FloatRect(10, 20, 30, 40), FloatRect(10, 20, 0, 40), {"Invalidate -10,0,70,80"}},
        {"to no height", FloatRect(10, 20, 30, 40), FloatRect(10, 20, 30, -1), {"Invalidate -10,0,70,80"}},
        {"empty to empty", FloatRect(1, 1, 0, 5), FloatRect(), {}},
    };
    for (const Case& test : cases)
    {
        // Sets the starting state; its own invalidations are then cleared, so only the second call
        // is judged.
        mOverlay->SetMarqueeRect(test.from);
        mPair.mView.mLog.clear();
        mOverlay->SetMarqueeRect(test.to);
        EXPECT_EQ(mPair.mView.mLog, test.invalidated) << test.what;
    }
}

TEST_F(MarqeeOverlayTest, DrawsARoundedRectangleInLocalCoordinates)
{
    // At scale 2 the marquee 10,20,30,40 is drawn at 20,40,60,80. The fill comes first, so the
    // outline lies on top of it.
    mPair.mTrack->SetCoordScale(2.0f, false, FloatPoint(-1.0f, -1.0f));
    mOverlay->SetMarqueeRect(FloatRect(10, 20, 30, 40));
    const Log expected = {
        "FillPath(path(roundedrect(20,40,60,80,5)), brush(0.52,0.52,0.52,0.5))",
        "StrokePath(path(roundedrect(20,40,60,80,5)), pen(0.84,0.84,0.84,0.5,3))",
    };
    EXPECT_EQ(mPair.Paint(FloatRect(0, 0, 1, 1)), expected) << "the update need not meet the marquee";
}

TEST_F(MarqeeOverlayTest, DrawsNothingWithoutMarqueeUpdateAreaOrSurface)
{
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 100, 100)).empty()) << "no marquee yet";

    // The marquee stays set from here on, so the next two paints are empty only for the reason
    // each one names.
    mOverlay->SetMarqueeRect(FloatRect(10, 20, 30, 40));
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 0, 100)).empty()) << "empty update area";

    mPair.mView.mHasSurface = false;
    EXPECT_TRUE(mPair.Paint(FloatRect(0, 0, 100, 100)).empty()) << "no surface";
}

} // namespace
