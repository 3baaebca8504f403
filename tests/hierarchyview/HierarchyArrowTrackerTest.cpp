/*
 * Presses, drags and hovers over a tree of ten rows, r1 to r10, and checks the selection, the
 * focus item, node states and drag outs that result. Where the press lands decides what happens: a
 * twisty toggles its node, an entry selects or starts a drag out, and a press elsewhere clears the
 * selection and may begin a marquee. Preselect sets selection and focus item before a gesture, and
 * the focus item left by one shift click is the starting point of the next.
 */
#include "hierarchyview/TrackerTestSupport.h"

#include "zyl/hierarchyview/HierarchyArrowTracker.h"

#include "rynui/testing/Testing.h"
#include "rynui/ui/InputCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace trackertest;

using ArrowTrackerTest = TrackerFixture;

TEST_F(ArrowTrackerTest, TwistyPressesExpandAndCollapseWithoutSelecting)
{
    AddClickEntry(*Row(3), "child");
    Row(3)->SetNodeState(kCollapsed);
    mTree.ResizeHierarchy();
    // Taken once ResizeHierarchy has accounted for the collapsed child, so the 19 units gained
    // below are the height of that one row.
    const float collapsedHeight = mViews.mTrack->DataSize().y;

    Click(Twisty(Row(3)));
    EXPECT_EQ(Row(3)->GetNodeState(), kExpanded);
    EXPECT_EQ(mViews.mTrack->DataSize().y, collapsedHeight + 19.0f);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Focus(), "null");

    Click(Twisty(Row(3)));
    EXPECT_EQ(Row(3)->GetNodeState(), kCollapsed);
    EXPECT_EQ(mViews.mTrack->DataSize().y, collapsedHeight);
    EXPECT_EQ(Selected(), "");
}

TEST_F(ArrowTrackerTest, TheTwistyAreaOfALeafStartsAMarqueeOnlyInAMultiSelectTree)
{
    ClickEntry* leaf = AddClickEntry(*mRoot, "leaf", false);
    Preselect({2}, 2);
    // A press and a move to the same point are enough, since the marquee clears the selection at
    // the press.
    Drag(Twisty(leaf), {Twisty(leaf)});
    // The marquee's press cleared the selection.
    EXPECT_EQ(Selected(), "");

    Preselect({2}, 2);
    mTree.SetIsSingleSelect(true);
    // A marquee reaching row 9 would have changed the selection. That r2 stays shows that none
    // began, and the unchanged node state shows that a leaf is not toggled either.
    Drag(Twisty(leaf), {OverIcon(9)});
    EXPECT_EQ(Selected(), "r2");
    EXPECT_EQ(leaf->GetNodeState(), kExpanded);
}

TEST_F(ArrowTrackerTest, ClicksOnEntriesSelectPlainToggleWithCommandAndIgnoreKeysInSingleSelect)
{
    struct Case
    {
        bool singleSelect;
        std::initializer_list<int> selected;
        int clicked;
        unsigned char modifiers;
        const char* expected;
        const char* focus;
    };
    // Command on r4 takes it out of the selection but still makes it the focus item. In a
    // single-select tree both modifiers are ignored, so r5 simply replaces r2. The lists' backing
    // arrays live as long as this array, because each list is initialised in place from braces.
    const Case cases[] = {
        {false, {2, 4}, 3, 0, "r3", "r3"},
        {false, {2, 4}, 4, 0, "r4", "r4"},
        {false, {2, 4}, 3, kCommand, "r2 r3 r4", "r3"},
        {false, {2, 4}, 4, kCommand, "r2", "r4"},
        {true, {2}, 5, kCommand, "r5", "r5"},
        {true, {2}, 5, kShift, "r5", "r5"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.clicked) + " with " + std::to_string(test.modifiers));
        mTree.SetIsSingleSelect(test.singleSelect);
        // The first row listed becomes the focus item, so each case has to select at least one
        // row.
        Preselect(test.selected, *test.selected.begin());
        Click(Label(test.clicked), test.modifiers);
        EXPECT_EQ(Selected(), test.expected);
        EXPECT_EQ(Focus(), test.focus);
    }
}

TEST_F(ArrowTrackerTest, ShiftClicksSelectFromTheFocusItemAndKeepTheBlockBeyondIt)
{
    Preselect({5}, 5);
    Click(Label(8), kShift);
    EXPECT_EQ(Selected(), "r5 r6 r7 r8");
    EXPECT_EQ(Focus(), "r8");

    // r5 to r7 continued the selection above the focus item.
    Click(Label(10), kShift);
    EXPECT_EQ(Selected(), "r5 r6 r7 r8 r9 r10");
    EXPECT_EQ(Focus(), "r10");

    // The focus item is r10 by now, so the range runs upwards from there to r2 and takes in the
    // rows selected before.
    Click(Label(2), kShift);
    EXPECT_EQ(Selected(), "r2 r3 r4 r5 r6 r7 r8 r9 r10");
    EXPECT_EQ(Focus(), "r2");
}

TEST_F(ArrowTrackerTest, ShiftClicksExtendOnlyOverAWholeBlockOfTheSelection)
{
    struct Case
    {
        std::initializer_list<int> selected;
        int focus;
        int clicked;
        const char* expected;
    };
    // Each case selects three rows, so the block is three rows counted from the focus item away
    // from the click. With focus r5 and a click on r2 these are r5, r6 and r7; r9 in place of r7
    // breaks the block, and only the range r2 to r5 is left. With focus r5 and a click on r8 they
    // are r5, r4 and r3, so {2, 4, 5} fails for want of r3.
    const Case cases[] = {
        // r6 and r7 are not both selected.
        {{5, 6, 9}, 5, 2, "r2 r3 r4 r5"},
        {{5, 6, 7}, 5, 2, "r2 r3 r4 r5 r6 r7"},
        {{3, 4, 5}, 5, 8, "r3 r4 r5 r6 r7 r8"},
        {{2, 4, 5}, 5, 8, "r5 r6 r7 r8"},
        // Fewer rows than the block beyond the focus item.
        {{9, 10, 2}, 10, 8, "r8 r9 r10"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.expected);
        Preselect(test.selected, test.focus);
        Click(Label(test.clicked), kShift);
        EXPECT_EQ(Selected(), test.expected);
        EXPECT_EQ(Focus(), "r" + std::to_string(test.clicked));
    }
}

TEST_F(ArrowTrackerTest, DrawnRowsAreFoundThroughTheRowCache)
{
    // Painting puts the rows into the cache. The assertion guards the premise: the selections
    // below could come out the same without a cached row.
    Paint();
    ASSERT_EQ(NameOf(*mTree.FindEntryInCache(Label(5))), "r5");
    Click(Label(5));
    Click(Label(8), kShift);
    EXPECT_EQ(Selected(), "r5 r6 r7 r8");
    // The marquee catches r3 and r4, neither of them selected, and Command flips both on while r5
    // to r8 stay.
    Drag(Beside(3), {OverIcon(4)}, kCommand);
    EXPECT_EQ(Selected(), "r3 r4 r5 r6 r7 r8");
    EXPECT_EQ(Focus(), "r4");
}

TEST_F(ArrowTrackerTest, ShiftClicksWithoutASelectionAFocusItemOrOnTheFocusItemChangeNothing)
{
    Preselect({}, 5);
    Click(Label(8), kShift);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Focus(), "r5");

    // Here rows are selected but there is no focus item to start a range from.
    Preselect({5, 7}, 0);
    Click(Label(8), kShift);
    EXPECT_EQ(Selected(), "r5 r7");

    // A range from the focus item to itself is no range: r7 stays selected, although a plain click
    // would drop it.
    Preselect({5, 7}, 5);
    Click(Label(5), kShift);
    EXPECT_EQ(Selected(), "r5 r7");
    EXPECT_EQ(Focus(), "r5");
}

TEST_F(ArrowTrackerTest, ARangeTakesTheNestedRowsBetweenTheFocusItemAndTheClickedRow)
{
    AddClickEntry(*Row(3), "r3.1");
    AddClickEntry(*Row(3), "r3.2");
    // The range follows the rows as they are shown, so the children of r3 come between r3 and r4.
    // It includes them whether it runs down, as here, or up, as below.
    Preselect({2}, 2);
    Click(Label(4), kShift);
    EXPECT_EQ(Selected(), "r2 r3 r3.1 r3.2 r4");

    Preselect({5}, 5);
    Click(Label(3), kShift);
    EXPECT_EQ(Selected(), "r3 r3.1 r3.2 r4 r5");
}

TEST_F(ArrowTrackerTest, ADragOfMoreThanFourUnitsFromAnEntryStartsOneDragOut)
{
    struct Case
    {
        float dx;
        float dy;
        std::size_t dragOuts;
    };
    // Each axis is compared by itself: (4, 4) is more than 5 units away in a straight line but
    // starts nothing, whereas 4.1 along one axis does. The sign does not matter.
    const Case cases[] = {{4.0f, 4.0f, 0}, {-4.0f, 0.0f, 0}, {4.1f, 0.0f, 1}, {0.0f, -4.1f, 1}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.dx) + "," + std::to_string(test.dy));
        mTree.mDragOuts.clear();
        const FloatPoint press = Label(3);
        const FloatPoint moved(press.x + test.dx, press.y + test.dy);
        // A second move beyond the threshold starts no second drag out.
        Drag(press, {moved, moved});
        ASSERT_EQ(mTree.mDragOuts.size(), test.dragOuts);
        if (test.dragOuts > 0)
        {
            // The drag out is reported at the point of the press, not at the point where the
            // threshold was passed.
            EXPECT_EQ(Text(mTree.mDragOuts[0]), Text(press));
        }
    }
}

TEST_F(ArrowTrackerTest, NoDragOutStartsOffEntriesDuringAMarquee)
{
    // The pointer moves far more than four units, but the press was beside the row. With rows of
    // 19 units and the root on top, y = 100 falls in r5 (95 to 114), so the marquee catches r3 to
    // r5.
    Drag(Beside(3), {FloatPoint(40.0f, 100.0f)});
    EXPECT_TRUE(mTree.mDragOuts.empty());
    EXPECT_EQ(Selected(), "r3 r4 r5");
}

// A control that keeps its entries.
class NoDragOutTest : public TrackerFixture
{
protected:
    NoDragOutTest() : TrackerFixture(false) {}
};

TEST_F(NoDragOutTest, ADragFromAnEntryStartsNoDragOut)
{
    Drag(Label(3), {FloatPoint(Label(3).x + 20.0f, Label(3).y)});
    EXPECT_TRUE(mTree.mDragOuts.empty());
    // Without a drag out the gesture still counts as a click on r3, although the pointer moved 20
    // units.
    EXPECT_EQ(Selected(), "r3");
}

TEST_F(ArrowTrackerTest, APressOffEveryEntryClearsTheSelectionAtOnce)
{
    for (const bool singleSelect : {false, true})
    {
        SCOPED_TRACE(singleSelect);
        mTree.SetIsSingleSelect(singleSelect);
        Preselect({2, 4}, 4);
        // Holding the tracker keeps the button down, so the checks that follow see the effect of
        // the press alone.
        const std::unique_ptr<zyl::trackview::Tracker> tracker = Press(FloatPoint(300.0f, Label(3).y));
        EXPECT_EQ(Selected(), "");
        EXPECT_EQ(Focus(), "null");
        tracker->EndTracking({}, FloatPoint(300.0f, Label(3).y), true);
        EXPECT_EQ(Selected(), "");
    }
}

TEST_F(ArrowTrackerTest, AHoverShowsTheStandardCursorAndChangesNothing)
{
    Preselect({2}, 2);
    // Cleared after the preparation, so the single call counted below belongs to the hover.
    rynui::testing::ClearCursorCalls();
    const std::unique_ptr<zyl::trackview::Tracker> tracker = mTree.DoAcquireTracker(Label(5), true, nullptr);
    tracker->BeginTracking({}, Label(5), true);
    const std::vector<rynui::testing::CursorCall> calls = rynui::testing::CursorCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 0);
    EXPECT_EQ(calls[0].manager, rynui::ui::UI_NodeManager::Get()->GetResourceManager());
    EXPECT_EQ(Selected(), "r2");
    EXPECT_EQ(Focus(), "r2");
}

TEST_F(ArrowTrackerTest, AShiftClickSurvivesAListenerThatRebuildsTheTreeOnTheDeselection)
{
    Preselect({5}, 5);
    HierarchyEntryPtr freshRoot(new ClickEntry("fresh", nullptr, true, nullptr));
    AddClickEntry(*freshRoot, "n1");
    mTree.mOnDeselect = [this, freshRoot] {
        mTree.mNextRoot = freshRoot;
        mTree.BuildHierarchy();
    };
    // The point is worked out first, because the rows it is taken from are let go next. With the
    // fixture's references dropped, the rebuild in the listener really frees the old entries while
    // the click is still being handled.
    const FloatPoint clicked = Label(8);
    mRoot = nullptr;
    mRows.clear();
    // The counter below stands for the old root and its ten rows.
    Click(clicked, kShift);
    // The old rows are gone and none of them was touched after.
    EXPECT_EQ(mDestroyed, 11);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Focus(), "null");
}

} // namespace
