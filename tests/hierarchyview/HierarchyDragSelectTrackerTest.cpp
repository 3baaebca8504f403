/*
 * Drags a marquee from beside the rows and checks which rows it selects, where the focus item ends
 * and what the view repaints. Each move works the selection out anew from the one held at the
 * press and the rows now caught, so a rectangle can give rows back as well as take them. A plain
 * press starts from an empty selection, while Shift and Command keep the old one and flip the
 * caught rows in it.
 */
#include "hierarchyview/TrackerTestSupport.h"

#include "zyl/hierarchyview/HierarchyDragSelectTracker.h"

#include <gtest/gtest.h>

namespace {

using namespace trackertest;

// Marquees start beside the rows (off every entry) and reach over the rows' icons.
class DragSelectTrackerTest : public TrackerFixture
{
protected:
    std::size_t Deselections() const { return mTree.mCalls.size(); }
    trackviewtest::Log Invalidations() const { return Calls(mViews.mView.mLog, "Invalidate"); }
};

TEST_F(DragSelectTrackerTest, APressWithoutMovingClearsTheSelectionAndLeavesNoFocus)
{
    Preselect({2, 4}, 4);
    // A click here is a marquee that never gets a size; the press alone clears both.
    Click(Beside(3));
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Focus(), "null");
}

TEST_F(DragSelectTrackerTest, TheSelectionFollowsTheRectangleAndTheFocusEndsOnTheLastRowCaught)
{
    Drag(Beside(3), {OverIcon(5), OverIcon(6)});
    EXPECT_EQ(Selected(), "r3 r4 r5 r6");
    EXPECT_EQ(Focus(), "r6");

    // Dragged upwards, the last row caught is the upper one, so the focus item is r3 and not the
    // bottom of the block.
    Drag(Beside(6), {OverIcon(3)});
    EXPECT_EQ(Selected(), "r3 r4 r5 r6");
    EXPECT_EQ(Focus(), "r3");
}

TEST_F(DragSelectTrackerTest, ShrinkingTheRectangleGivesRowsBack)
{
    // r5 and r6 are caught by the first move and lost again with the second, and the focus item
    // goes back to r4 with them.
    Drag(Beside(3), {OverIcon(6), OverIcon(4)});
    EXPECT_EQ(Selected(), "r3 r4");
    EXPECT_EQ(Focus(), "r4");
}

TEST_F(DragSelectTrackerTest, ShiftAndCommandFlipTheCaughtRowsOfTheSelectionAtThePress)
{
    for (const unsigned char modifiers : {kShift, kCommand})
    {
        SCOPED_TRACE(static_cast<int>(modifiers));
        Preselect({2, 4}, 4);
        Drag(Beside(3), {OverIcon(4)}, modifiers);
        // The marquee catches r3 and r4: r3 was off and goes on, r4 was on and goes off, and r2
        // lies outside and stays. r4 is still the last row caught, so it has the focus although it
        // is no longer selected.
        EXPECT_EQ(Selected(), "r2 r3");
        EXPECT_EQ(Focus(), "r4");
    }
}

TEST_F(DragSelectTrackerTest, ARectangleThatCatchesNothingLeavesThePressSelectionAndNoFocus)
{
    // At x = 8 the rectangle spans the rows from r3 to r6 in height but stays left of their icons,
    // so it catches none.
    const FloatPoint nowhere(8.0f, Label(6).y);
    Preselect({2, 4}, 4);
    Drag(Beside(3), {nowhere});
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Focus(), "null");

    Preselect({2, 4}, 4);
    Drag(Beside(3), {nowhere}, kShift);
    EXPECT_EQ(Selected(), "r2 r4");
    // The old selection comes back unchanged, but the focus item does not.
    EXPECT_EQ(Focus(), "null");
}

TEST_F(DragSelectTrackerTest, TheRootAndEntriesWithoutASelectionNodeAreNeverCaught)
{
    mRoot->AddChild(HierarchyEntryPtr(new PlainEntry("plain", mRoot)), false);
    AddClickEntry(*mRoot, "last");
    mTree.ResizeHierarchy();
    // The drag starts on the root's row and ends below the last one, so every row lies within its
    // height. The root and the plain entry are missing from the result all the same.
    Drag(FloatPoint(5.0f, 1.0f), {FloatPoint(35.0f, 500.0f)});
    EXPECT_EQ(Selected(), "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 last");
    EXPECT_FALSE(mRoot->Selected(mTree.mManager.get()));
    EXPECT_EQ(Focus(), "last");
}

TEST_F(DragSelectTrackerTest, TheRectangleShowsWhileDraggingAndAMoveToTheSamePointDoesNothing)
{
    const std::unique_ptr<zyl::trackview::Tracker> tracker = Press(FloatPoint(5.0f, 50.0f));
    tracker->ContinueTracking({}, FloatPoint(35.0f, 90.0f));
    EXPECT_EQ(Invalidations().back(), "Invalidate 5,50,30,40");
    // Both records are noted after the first move, so the repeated point has to add nothing to
    // either of them.
    const std::size_t deselections = Deselections();
    mViews.mView.mLog.clear();

    tracker->ContinueTracking({}, FloatPoint(35.0f, 90.0f));
    EXPECT_TRUE(mViews.mView.mLog.empty());
    EXPECT_EQ(Deselections(), deselections);

    tracker->EndTracking({}, FloatPoint(35.0f, 90.0f), true);
    // The marquee is hidden: its area, grown by 20, is redrawn.
    EXPECT_EQ(Invalidations().back(), "Invalidate -15,30,70,80");
    EXPECT_EQ(Selected(), "r2 r3 r4");
}

TEST_F(DragSelectTrackerTest, ADragSurvivesAListenerThatRebuildsTheTreeOnTheDeselection)
{
    Preselect({2, 4}, 4);
    HierarchyEntryPtr freshRoot(new ClickEntry("fresh", nullptr, true, nullptr));
    for (int row = 1; row <= 10; ++row)
        AddClickEntry(*freshRoot, "n" + std::to_string(row));
    // The points are taken while the old rows exist. The new tree has ten rows as well, so the
    // same points fall on the rows with the same numbers.
    const FloatPoint from = Beside(3);
    const FloatPoint first = OverIcon(4);
    const FloatPoint second = OverIcon(5);
    mRoot = nullptr;
    mRows.clear();
    // The first move deselects the rows listed at the press and the listener frees them.
    mTree.mOnDeselect = [this, freshRoot] {
        mTree.mNextRoot = freshRoot;
        mTree.BuildHierarchy();
    };
    Drag(from, {first, second}, kShift);
    EXPECT_EQ(mDestroyed, 11);
    // The drag goes on over the new rows.
    EXPECT_EQ(Selected(), "n3 n4 n5");
    EXPECT_EQ(Focus(), "n5");
}

} // namespace
