/*
 * Drives the trackers that a column header hands out and checks their effect through three
 * records: the list's log, the view's log and the process-wide list of cursor calls. Where a press
 * lands, and whether the pointer then moves, decides between a resize, a column move and a click.
 * A test builds a rig from column widths, presses, moves and releases; Make must come before
 * Press, and Press before MoveTo and Release, since each uses the object the step before created.
 * The drop tests also paint the header into a recording pictor and read the marker back from it.
 */
#include "ColumnHeaderTestSupport.h"

#include "zyl/utility/ResourceAccess.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/InputCapture.h"
#include "rynui/utility/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace columnheadertest;

const rynui::utility::ResourceManager* StandardCursors()
{
    return rynui::ui::UI_NodeManager::Get()->GetResourceManager();
}

// Writes each recorded call as manager, colon, id and a space, then clears the record, so a second
// use in one test lists only what came since the first. A manager that is neither of the two known
// ones becomes "?", so a matching id alone cannot satisfy a test.
std::string Cursors()
{
    std::string text;
    for (const rynui::testing::CursorCall& call : rynui::testing::CursorCalls())
    {
        const char* manager = call.manager == StandardCursors() ? "ui"
            : call.manager == zyl::utility::GetResourceManager() ? "own" : "?";
        text += std::string(manager) + ":" + std::to_string(call.id) + " ";
    }
    rynui::testing::ClearCursorCalls();
    return text;
}

// One press on the header, driven as the platform view drives trackers.
class ColumnHeaderTrackerTest : public ::testing::Test
{
protected:
    // The record of cursor calls outlives a single test, so calls left by an earlier one would
    // otherwise be counted here.
    ColumnHeaderTrackerTest() { rynui::testing::ClearCursorCalls(); }

    void Make(const std::vector<float>& inWidths) { mRig = std::make_unique<HeaderRig<>>(inWidths); }

    void Press(float inX)
    {
        // The false marks a press; the hover test passes true at the same place.
        mTracker = mRig->mHeader->DoAcquireTracker(FloatPoint(inX, 5.0f), false, nullptr);
        ASSERT_NE(nullptr, mTracker);
        mTracker->BeginTracking({}, FloatPoint(inX, 5.0f), false);
    }
    void MoveTo(float inX) { mTracker->ContinueTracking({}, FloatPoint(inX, 5.0f)); }
    // A move starts where the first movement ended; the title then follows by inDx.
    void StartMoveAndDrag(float inPress, float inDx)
    {
        Press(inPress);
        MoveTo(inPress + 1.0f);
        MoveTo(inPress + 1.0f + inDx);
    }
    void Release(float inX)
    {
        mTracker->EndTracking({}, FloatPoint(inX, 5.0f), true);
        // A tracker serves one press. Dropping it here lets a test press again on the same rig.
        mTracker.reset();
    }
    Log& ListLog() { return mRig->mList.mLog; }
    // The drop marker the header draws, or "".
    std::string Marker() const
    {
        // A fresh pictor holds the calls of this one paint, of which the first that begins with
        // FillRect is returned.
        rynui::pictor::Pictor pictor;
        mRig->mHeader->DoImageRect(FloatRect(0.0f, 0.0f, 400.0f, 20.0f), pictor);
        for (const std::string& call : pictor.GetRecordedCalls())
        {
            if (call.rfind("FillRect", 0) == 0)
                return call;
        }
        return {};
    }

    std::unique_ptr<HeaderRig<>> mRig;
    // Declared after mRig and so destroyed before it: a tracker still held when a test ends does
    // not outlive the header it came from.
    std::unique_ptr<zyl::trackview::Tracker> mTracker;
};

TEST_F(ColumnHeaderTrackerTest, HoverShowsTheResizeCursorOverHandlesOnly)
{
    Make({100.0f, 50.0f});
    // The columns end at 100 and 150. So 95 lies in the handle of column 0, 50 in the middle of
    // its title and 160 to the right of all columns.
    for (const float x : {95.0f, 50.0f, 160.0f})
    {
        auto tracker = mRig->mHeader->DoAcquireTracker(FloatPoint(x, 5.0f), true, nullptr);
        tracker->BeginTracking({}, FloatPoint(x, 5.0f), true);
    }
    EXPECT_EQ("ui:15 ui:0 ui:0 ", Cursors());
    EXPECT_TRUE(ListLog().empty());
}

TEST_F(ColumnHeaderTrackerTest, ResizeStopsAtTheMinimumAndResumesOnlyPastWhereItStopped)
{
    Make({100.0f, 50.0f, 80.0f});
    // 148 is in the handle of column 1, which ends at 150. Ten units to the right make its width
    // 50 + 10 = 60 and the data width 100 + 60 + 80 = 240.
    Press(148.0f);
    MoveTo(158.0f);
    EXPECT_EQ((Log{"SetColumnWidth 1 60"}), ListLog());
    EXPECT_EQ(240.0f, mRig->mTrack->DataSize().x);
    MoveTo(58.0f);  // running width -40
    MoveTo(108.0f); // running width 10: still below the minimum of 20
    MoveTo(128.0f); // running width 30
    MoveTo(128.0f);
    Release(128.0f);
    // The running width itself is not clamped, only the width passed on: -40 and 10 both arrive as
    // 20, and 30 is the first to get through again. The second move to 128 changes nothing and
    // adds no call.
    EXPECT_EQ((Log{"SetColumnWidth 1 60", "SetColumnWidth 1 20", "SetColumnWidth 1 20", "SetColumnWidth 1 30"}),
        ListLog());
    EXPECT_EQ("own:10 own:10 own:10 own:10 own:10 ", Cursors());
}

TEST_F(ColumnHeaderTrackerTest, ResizeTellsFollowersAndRepaintsFromTheColumnsLeftEdge)
{
    Make({100.0f, 50.0f, 80.0f});
    mRig->mView.mPos = FloatPoint(0.0f, 0.0f);
    Press(148.0f);
    mRig->mView.mLog.clear();
    MoveTo(150.0f);
    // The position may be logged anywhere, but the repaint has to be the last entry. It starts at
    // 100, the left edge of column 1, because nothing left of that edge has changed.
    EXPECT_TRUE(std::find(mRig->mView.mLog.begin(), mRig->mView.mLog.end(), "DataPos 0,0 1") != mRig->mView.mLog.end());
    EXPECT_EQ("Invalidate 100,0,400,20", mRig->mView.mLog.back());
}

TEST_F(ColumnHeaderTrackerTest, DragOnColumnZeroNeverMovesAndItsReleaseIsAClick)
{
    Make({100.0f, 50.0f, 80.0f});
    // With the list sorted by column 2 beforehand, the click on column 0 shows as a change of the
    // sort column.
    mRig->mList.mSortColumn = 2;
    Press(40.0f);
    MoveTo(140.0f);
    MoveTo(200.0f);
    Release(200.0f);
    EXPECT_EQ((Log{"SetSortColumn 0"}), ListLog());
    EXPECT_EQ("ui:2 ui:0 ", Cursors());
}

TEST_F(ColumnHeaderTrackerTest, TwoColumnsHaveNoMovesSoADragEndsAsAClick)
{
    Make({100.0f, 50.0f});
    // Column 1 covers 100 to 150. The drag ends over column 0, yet the click counts for the column
    // that was pressed.
    Press(120.0f);
    MoveTo(20.0f);
    Release(20.0f);
    EXPECT_EQ((Log{"SetSortColumn 1"}), ListLog());
}

TEST_F(ColumnHeaderTrackerTest, AnyMovementStartsAMoveThatDropsNowhereWithoutANewBoundary)
{
    Make({100.0f, 50.0f, 80.0f});
    // Column 2 covers 150 to 230. The move starts at 200.25, so at 210 the title has followed by
    // 9.75 and spans 159.75 to 239.75. The one edge it overlaps is its own at 230, so the list
    // gets no call.
    Press(200.0f);
    MoveTo(200.25f);
    EXPECT_EQ("ui:13 ui:13 ", Cursors());
    MoveTo(210.0f);
    Release(210.0f);
    EXPECT_TRUE(ListLog().empty());
    // The release ends the move; it is no click.
    EXPECT_EQ("ui:13 ", Cursors());
}

TEST_F(ColumnHeaderTrackerTest, PressRightOfTheLastColumnDoesNothingUnlessInItsHandle)
{
    Make({100.0f, 50.0f});
    // The columns end at 150, so 151 is in no title and no handle, while 150 itself still belongs
    // to the last handle.
    Press(151.0f);
    Release(151.0f);
    EXPECT_TRUE(ListLog().empty());

    // The last handle ends at the edge; a press on it resizes and is no click.
    Press(150.0f);
    MoveTo(160.0f);
    Release(160.0f);
    EXPECT_EQ((Log{"SetColumnWidth 1 60"}), ListLog());
}

TEST_F(ColumnHeaderTrackerTest, PressOnAListWithoutColumnsIsNoClick)
{
    Make({});
    // Even here the header has to hand out a tracker, as Press asserts.
    Press(0.0f);
    Release(0.0f);
    EXPECT_TRUE(ListLog().empty());
}

TEST(ColumnHeaderCursorTest, LibraryCarriesTheResizeCursorUnderItsGroupId)
{
    // The cast gives access to the module in which the resource is looked up. Id 10 is the one the
    // resize test sees as "own:10"; Windows finds a cursor through its group resource, hence
    // RT_GROUP_CURSOR.
    const auto* manager = dynamic_cast<const rynui::utility::OS_ResourceManager*>(zyl::utility::GetResourceManager());
    ASSERT_NE(nullptr, manager);
    EXPECT_NE(nullptr, FindResourceW(manager->GetModule(), MAKEINTRESOURCEW(10), RT_GROUP_CURSOR));
}

struct DropCase
{
    const char* name;
    std::uint16_t column;
    float dx;
    // The attributes in column order after the release, starting from 10, 20, 30, 40.
    std::vector<std::uint32_t> order;
    // The marker's left edge as text, or empty when the drop changes nothing.
    const char* marker;
};

class ColumnHeaderDropTest : public ColumnHeaderTrackerTest, public ::testing::WithParamInterface<DropCase>
{
};

// Four columns of 100; the title is pressed at its middle and dragged by dx.
TEST_P(ColumnHeaderDropTest, TitleDropsAfterTheBoundaryItOverlaps)
{
    const DropCase& test = GetParam();
    Make({100.0f, 100.0f, 100.0f, 100.0f});
    // Column 1 is pressed at 150. The first step of 1 only starts the move, so the title shifts by
    // dx alone, and the release below repeats the last point, 151 + dx.
    const float press = 100.0f * test.column + 50.0f;
    StartMoveAndDrag(press, test.dx);
    // This has to be read before the release, because the end of the move takes the marker away.
    const std::string marker = Marker();
    EXPECT_EQ(std::string(test.marker).empty() ? "" : "FillRect(" + std::string(test.marker) + ",0,3,20, color(0.1,0.1,0.1,0.9))", marker);
    Release(press + 1.0f + test.dx);
    EXPECT_EQ(test.order, mRig->mList.Attributes());
    const bool moved = std::any_of(ListLog().begin(), ListLog().end(),
        [](const std::string& inCall) { return inCall.rfind("MoveColumn", 0) == 0; });
    // Marker and MoveColumn go together: a drop that showed no marker must not reach the list.
    EXPECT_EQ(std::string(test.marker).empty(), !moved);
}

// Column 1 starts at 100 to 200. Moved by 100 it reaches the edge at 300, so the marker, 3 wide,
// sits at 297 and 20 lands behind 30. Moved by -10 it overlaps the edge at 100, behind which it
// already stands. Moved by -110 it spans -10 to 90 and overlaps no edge. Column 3 moved by -105
// spans 195 to 295 and takes the edge at 200. Moved by 260, column 1 spans 360 to 460 and takes
// the last edge, 400.
INSTANTIATE_TEST_SUITE_P(Drops, ColumnHeaderDropTest,
    ::testing::Values(DropCase{"OverTheNextHandle", 1, 100.0f, {10, 30, 20, 40}, "297"},
        DropCase{"OverItsOwnHandle", 1, 5.0f, {10, 20, 30, 40}, ""},
        DropCase{"OverTheLeftNeighboursHandle", 1, -10.0f, {10, 20, 30, 40}, ""},
        DropCase{"LeftOfEveryHandle", 1, -110.0f, {10, 20, 30, 40}, ""},
        DropCase{"LeftOverAnEarlierHandle", 3, -105.0f, {10, 20, 40, 30}, "197"},
        DropCase{"BeyondTheLastColumn", 1, 260.0f, {10, 30, 40, 20}, "397"}),
    [](const ::testing::TestParamInfo<DropCase>& inInfo) { return std::string(inInfo.param.name); });

TEST_F(ColumnHeaderTrackerTest, MoveShowsTheTitleAndTheDropMarkerAndClearsThemAtTheEnd)
{
    Make({100.0f, 100.0f, 100.0f, 100.0f});
    Press(150.0f);
    MoveTo(151.0f);
    mRig->mView.mLog.clear();
    MoveTo(251.0f);
    // The title's old area (100 to 200) and new area (200 to 300) are repainted first, then the
    // whole header.
    EXPECT_EQ((Log{"Invalidate 100,0,100,20", "Invalidate 200,0,100,20", "Invalidate 0,0,400,20",
                  "Invalidate 0,0,400,20"}),
        mRig->mView.mLog);
    rynui::pictor::Pictor pictor;
    mRig->mHeader->DoImageRect(FloatRect(0.0f, 0.0f, 400.0f, 20.0f), pictor);
    // The title is drawn at its dragged position, one unit narrower and lower than its column of
    // 100 by 20.
    EXPECT_NE(pictor.GetRecordedCalls().end(), std::find(pictor.GetRecordedCalls().begin(), pictor.GetRecordedCalls().end(),
        "FillPath(path(roundedrect(200,0,99,19,5)), brush(0.52,0.52,0.52,0.5))"));
    mRig->mView.mLog.clear();
    Release(251.0f);
    EXPECT_EQ("", Marker());
    EXPECT_EQ((Log{"Invalidate 0,0,400,20", "Invalidate 0,0,400,20", "Invalidate 200,0,100,20",
                  "Invalidate 0,0,400,20", "Invalidate 0,0,400,20"}),
        mRig->mView.mLog);
    // The target 3 counts in the order before the move: column 1 goes in front of old column 3 and
    // so ends up at index 2.
    EXPECT_EQ((Log{"MoveColumn 1 3"}), ListLog());
}

} // namespace
