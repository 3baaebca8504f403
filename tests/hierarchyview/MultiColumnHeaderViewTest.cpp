/*
 * Checks a column header against a recording list and platform view: hit testing, resizing
 * handles, clicks, the context menu and drawing. Most tests build a rig from column widths, call
 * the header directly or change the list, then compare the text logs of the list, the view or the
 * drawing calls. The list's changes reach the header, which updates the data width and repaints;
 * the header's clicks and menu commands go the other way and change the list. Since the logs
 * accumulate, some tests clear them after the set-up to leave only the calls of interest.
 */
#include "ColumnHeaderTestSupport.h"

#include "zyl/uisupport/PlatformMenu.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/ThemeFonts.h"
#include "rynui/ui/UI_Node.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace columnheadertest;
using zyl::hierarchyview::MultiColumnHeaderView;

bool Contains(const Log& inLog, const std::string& inEntry)
{
    // Matches a whole log entry, not a part of one.
    return std::find(inLog.begin(), inLog.end(), inEntry) != inLog.end();
}

TEST(MultiColumnHeaderViewTest, ResizeHandlesAreTheSevenUnitsEndingAtEachRightEdge)
{
    HeaderRig<> rig({100.0f, 50.0f});
    struct Case
    {
        float x;
        bool inHandle;
        std::uint16_t column;
    };
    // The first edge is at 100, so its handle runs from 93 to 100 with both ends included; the
    // second runs from 143 to 150. The y of 500 shows that height is not checked.
    for (const Case& test : {Case{93.0f, true, 0}, Case{100.0f, true, 0}, Case{143.0f, true, 1}, Case{150.0f, true, 1},
             Case{50.0f, false, 0}, Case{101.0f, false, 0}, Case{160.0f, false, 0}, Case{-1.0f, false, 0}})
    {
        // 99 is no column of the rig, so finding it unchanged proves that a miss leaves the output
        // alone.
        std::uint16_t column = 99;
        EXPECT_EQ(test.inHandle, rig.mHeader->PointInResizeHandle(FloatPoint(test.x, 500.0f), column)) << test.x;
        if (test.inHandle)
            EXPECT_EQ(test.column, column) << test.x;
        else
            EXPECT_EQ(99, column) << test.x;
    }
}

TEST(MultiColumnHeaderViewTest, ColumnRectanglesAndHitsFollowTheWidths)
{
    HeaderRig<> rig({100.0f, 50.0f});
    EXPECT_EQ("100,0,50,20", Text(rig.mHeader->GetColumnHeaderRect(1)));
    EXPECT_EQ("0,0,0,0", Text(rig.mHeader->GetColumnHeaderRect(2)));
    // A right edge belongs to the column on its left: 100 is column 0, 100.5 is column 1. A point
    // beyond the last column also gives 0, so the result alone does not tell a miss from a hit on
    // column 0.
    EXPECT_EQ(0, rig.mHeader->GetColIdxForPoint(FloatPoint(100.0f, 0.0f)));
    EXPECT_EQ(1, rig.mHeader->GetColIdxForPoint(FloatPoint(100.5f, 0.0f)));
    EXPECT_EQ(0, rig.mHeader->GetColIdxForPoint(FloatPoint(500.0f, 0.0f)));
    EXPECT_EQ("150,20", Text(rig.mHeader->DataViewSize().x) + "," + Text(rig.mHeader->DataViewSize().y));
}

TEST(MultiColumnHeaderViewTest, RectangleFindsTheFirstOverlappedHandleOrTheLastColumnBeyondTheEnd)
{
    HeaderRig<> rig({100.0f, 50.0f, 80.0f});
    struct Case
    {
        FloatRect rect;
        bool found;
        std::uint16_t column;
        std::string marker;
    };
    // The edges are 100, 150 and 230. The rectangle from 100 to 144 only touches the first handle,
    // which is no overlap, and reaches one unit into the second. Starting at 240 is beyond the end
    // and gives the last column, but starting exactly at 230 gives nothing. The marker is the last
    // 3 units before the edge, such as 97 to 100.
    for (const Case& test : {Case{FloatRect(90.0f, 0.0f, 100.0f, 20.0f), true, 0, "97,0,3,20"},
             Case{FloatRect(100.0f, 0.0f, 44.0f, 20.0f), true, 1, "147,0,3,20"},
             Case{FloatRect(240.0f, 0.0f, 1.0f, 1.0f), true, 2, "227,0,3,20"},
             Case{FloatRect(10.0f, 0.0f, 50.0f, 20.0f), false, 0, ""},
             Case{FloatRect(230.0f, 0.0f, 10.0f, 20.0f), false, 0, ""}})
    {
        // Preset to a value that no case expects.
        std::uint16_t column = 99;
        FloatRect marker;
        EXPECT_EQ(test.found, rig.mHeader->RectContainsResizeHandle(test.rect, column, marker)) << Text(test.rect);
        if (!test.found)
            continue;
        EXPECT_EQ(test.column, column) << Text(test.rect);
        EXPECT_EQ(test.marker, Text(marker)) << Text(test.rect);
    }
}

TEST(MultiColumnHeaderViewTest, HeightComesFromThePlatformViewNotFromTheStoredHeight)
{
    HeaderRig<> rig({100.0f, 50.0f});
    rig.mHeader->SetViewHeight(30.0f);
    EXPECT_EQ(20.0f, rig.mHeader->GetViewHeight());
    EXPECT_EQ("100,0,50,20", Text(rig.mHeader->GetColumnHeaderRect(1)));
    std::uint16_t column = 0;
    FloatRect marker;
    // The point at 160 lies past the total width of 150, so column 1 is found and its marker has
    // the platform view's height of 20, not the stored 30.
    ASSERT_TRUE(rig.mHeader->RectContainsResizeHandle(FloatRect(160.0f, 0.0f, 1.0f, 1.0f), column, marker));
    EXPECT_EQ("147,0,3,20", Text(marker));
}

TEST(MultiColumnHeaderViewTest, DataWidthFollowsInsertsWidthsAndRemovalsAndEveryChangeRepaints)
{
    HeaderRig<> rig({100.0f, 50.0f});
    EXPECT_EQ(150.0f, rig.mTrack->DataSize().x);
    EXPECT_EQ(1.0f, rig.mTrack->DataSize().y);
    // The new column goes to the end: 150 + 70 = 220. Shrinking column 0 from 100 to 10 gives 130,
    // and removing the new column at index 2 gives 60.
    rig.mList.InsertColumn(30, 70.0f, 10.0f, nullptr, {});
    EXPECT_EQ(220.0f, rig.mTrack->DataSize().x);
    rig.mList.SetColumnWidth(0, 10.0f);
    EXPECT_EQ(130.0f, rig.mTrack->DataSize().x);
    rig.mList.RemoveColumn(2);
    EXPECT_EQ(60.0f, rig.mTrack->DataSize().x);

    // Moves and sorts keep the width, though what the header shows changed.
    rig.mList.mColumns[1].width = 500.0f;
    rig.mView.mLog.clear();
    rig.mList.MoveColumn(0, 2);
    rig.mList.SetSortColumn(1);
    EXPECT_EQ(60.0f, rig.mTrack->DataSize().x);
    // Exactly two repaints of the whole view, one for the move and one for the sort.
    EXPECT_EQ(2, std::count(rig.mView.mLog.begin(), rig.mView.mLog.end(), "Invalidate 0,0,400,20"));

    // Removing index 0 twice empties the list, since the remaining column moves down after the
    // first removal. The width has to reach zero as well.
    rig.mList.RemoveColumn(0);
    rig.mList.RemoveColumn(0);
    EXPECT_EQ(0.0f, rig.mTrack->DataSize().x);
}

TEST(MultiColumnHeaderViewTest, ClickOnTheSortColumnReversesAndOnAnotherSortsByIt)
{
    HeaderRig<> rig({100.0f, 50.0f, 80.0f});
    // Set directly, so that the choice of the starting sort column is not logged.
    rig.mList.mSortColumn = 1;
    rig.mHeader->HandleClickInColumn(1);
    rig.mHeader->HandleClickInColumn(1);
    rig.mHeader->HandleClickInColumn(2);
    // Two clicks on the sort column flip the direction to descending and back without setting the
    // column again; only the click on column 2 does that.
    EXPECT_EQ((Log{"SortIsAscending 0", "SortIsAscending 1", "SetSortColumn 2"}), rig.mList.mLog);
    EXPECT_TRUE(Contains(rig.mView.mLog, "Invalidate 0,0,400,20"));

    // A column the list does not have is no sort column.
    rig.mList.mLog.clear();
    // There are three columns, so index 3 is the first one past the end.
    rig.mHeader->HandleClickInColumn(3);
    EXPECT_TRUE(rig.mList.mLog.empty());
}

TEST(MultiColumnHeaderViewTest, HeaderThatIsNotSortableIgnoresClicks)
{
    HeaderRig<> rig({100.0f, 50.0f}, false);
    // Column 1 would change the sort column and column 0 would reverse the direction; neither may
    // happen here, nor any repaint.
    rig.mHeader->HandleClickInColumn(1);
    rig.mHeader->HandleClickInColumn(0);
    EXPECT_TRUE(rig.mList.mLog.empty());
    EXPECT_TRUE(rig.mView.mLog.empty());
}

TEST(MultiColumnHeaderViewTest, DoubleClickOnAnEdgeSizesThatColumnToItsContent)
{
    HeaderRig<> rig({100.0f, 50.0f});
    // 147 lies in the handle of column 1, from 143 to 150. 120 is inside the same column but off
    // its handle, so the double click is left unhandled.
    EXPECT_TRUE(rig.mHeader->DoDoubleClick({}, FloatPoint(147.0f, 3.0f)));
    EXPECT_FALSE(rig.mHeader->DoDoubleClick({}, FloatPoint(120.0f, 3.0f)));
    EXPECT_EQ((Log{"SizeColumnToMaxStringLength 1"}), rig.mList.mLog);
}

TEST(MultiColumnHeaderViewTest, ViewPortResizeTakesOverTheListsHorizontalPosition)
{
    HeaderRig<> rig({100.0f, 50.0f});
    rig.mList.mTopLeft = FloatPoint(35.0f, 80.0f);
    rig.mHeader->DoViewPortResized();
    // Only x is taken from the list's position; its y of 80 is dropped because the header does not
    // scroll vertically with the rows.
    EXPECT_EQ((Log{"DataPos 35,0 1"}), rig.mView.mLog);
    // With the position unchanged, a second call must not scroll again, so the log keeps its
    // single entry.
    rig.mHeader->DoViewPortResized();
    EXPECT_EQ(1u, rig.mView.mLog.size());
}

TEST(MultiColumnHeaderViewTest, ListThatOutlivesItsHeaderNoLongerReachesIt)
{
    HeaderRig<> rig({100.0f, 50.0f});
    std::unique_ptr<zyl::trackview::TrackView> replacement =
        std::make_unique<zyl::trackview::TrackView>(rig.mView, false, 0.1f, 4.0f);
    rig.mView.SetTrackView(replacement);
    // Cleared after the exchange, so anything logged below could only come from the list still
    // notifying the old header.
    rig.mView.mLog.clear();
    rig.mList.InsertColumn(30, 70.0f, 10.0f, nullptr, {});
    rig.mList.SetSortColumn(1);
    EXPECT_TRUE(rig.mView.mLog.empty());
}

TEST(MultiColumnHeaderViewTest, HeaderWithoutAListAnswersNothing)
{
    HeaderPlatformView view;
    auto track = std::make_unique<zyl::trackview::TrackView>(view, false, 0.1f, 4.0f);
    MultiColumnHeaderView header(track.get(), true);
    rynui::ui::UI_NodeP node(new rynui::ui::UI_Node);
    // A filled column set rules out the empty set as the reason for showing no menu; the missing
    // list is what stops it.
    header.SetColumnSet({{10, u"C0"}});
    EXPECT_EQ(nullptr, header.DoAcquireTracker(FloatPoint(5.0f, 5.0f), false, nullptr));
    EXPECT_FALSE(header.DoDoubleClick({}, FloatPoint(0.0f, 0.0f)));
    EXPECT_FALSE(header.DoContextMenu(FloatPoint(0.0f, 0.0f), *node));
    rynui::pictor::Pictor pictor;
    header.DoImageRect(FloatRect(0.0f, 0.0f, 100.0f, 20.0f), pictor);
    // Not even the saving and restoring of the drawing state is recorded, so drawing ends before
    // its first call.
    EXPECT_TRUE(pictor.GetRecordedCalls().empty());
    EXPECT_EQ(0, rynui::testing::ContextMenuCount());
    view.SetTrackView(track);
}

// ---------------------------------------------------------------------------------------------
// Context menu

struct MenuItem
{
    std::string text;
    std::uint32_t id;
    bool enabled;
    bool checked;
};

// Reads the items of one menu level in position order. A submenu shows up as a single item and has
// to be passed in separately to see its contents.
std::vector<MenuItem> ItemsOf(HMENU inMenu)
{
    std::vector<MenuItem> items;
    const std::uint32_t count = zyl::uisupport::GetItemCount(inMenu);
    for (std::uint32_t position = 0; position < count; ++position)
    {
        ryncore::UTF16String text;
        std::uint32_t id = 0;
        zyl::uisupport::GetItem(inMenu, position, text, id);
        items.push_back(MenuItem{ryncore::utility::UTF16to8(text), id, zyl::uisupport::IsItemEnabled(inMenu, position),
            zyl::uisupport::IsItemChecked(inMenu, position)});
    }
    return items;
}

// Writes each item as text/id and adds a suffix only for the unusual state: "/off" when disabled,
// "/on" when checked. "Name/3/off/on;" is a checked item that cannot be chosen.
std::string Describe(const std::vector<MenuItem>& inItems)
{
    std::string text;
    for (const MenuItem& item : inItems)
        text += item.text + "/" + std::to_string(item.id) + (item.enabled ? "" : "/off") + (item.checked ? "/on" : "")
            + ";";
    return text;
}

// The rig's three columns have attributes 10, 20 and 30, while the column set offers 10, 20, 40
// and 50. So two entries are shown already, two can be added, and the column with 30 has no menu
// entry.
class MultiColumnHeaderMenuTest : public ::testing::Test
{
protected:
    MultiColumnHeaderMenuTest() : mRig({100.0f, 50.0f, 80.0f}), mNode(new rynui::ui::UI_Node)
    {
        mRig.mHeader->SetColumnSet({{10, u"Name"}, {20, u"Size"}, {40, u"Kind"}, {50, u"Date"}});
        // The pair is minimum width, then width. Only attribute 40 gets one, which leaves 50 to
        // the header's fallback.
        mRig.mHeader->SetDefaultNewColumnSizes({{40, {30.0f, 60.0f}}});
        // The texts are copied while the menu is being shown, so the tests can compare them after
        // the call has returned. Position 1 is the "Columns" submenu.
        rynui::testing::SetContextMenuInspector([this](HMENU inMenu, const FloatPoint& inPoint) {
            mMenu = Describe(ItemsOf(inMenu));
            mSubMenu = Describe(ItemsOf(zyl::uisupport::GetSubMenu(inMenu, 1)));
            mShownAt = Text(inPoint.x) + "," + Text(inPoint.y);
        });
    }
    // The inspector holds this fixture's pointer, so it must be removed before the fixture goes
    // away, or the next menu shown would write into a destroyed object.
    ~MultiColumnHeaderMenuTest() override { rynui::testing::SetContextMenuInspector({}); }

    // The answer has to be queued before the menu is opened, as the call returns only after a
    // choice. Command 0 stands for no choice and makes the result false; 1 hides, 2 is the submenu
    // item, and the column set counts up from 3.
    bool Choose(std::int32_t inCommand, float inX)
    {
        rynui::testing::QueueContextMenuAnswer(inCommand);
        return mRig.mHeader->DoContextMenu(FloatPoint(inX, 4.0f), *mNode);
    }

    HeaderRig<> mRig;
    rynui::ui::UI_NodeP mNode;
    std::string mMenu;
    std::string mSubMenu;
    std::string mShownAt;
};

TEST_F(MultiColumnHeaderMenuTest, MenuOffersHideAndTheColumnSetWithShownColumnsChecked)
{
    EXPECT_FALSE(Choose(0, 120.0f));
    EXPECT_EQ("Hide This/1;Columns/2;", mMenu);
    // Name belongs to column 0, which must stay, so it is checked but disabled. Kind and Date are
    // not in the list and are unchecked.
    EXPECT_EQ("Name/3/off/on;Size/4/on;Kind/5;Date/6;", mSubMenu);
    EXPECT_EQ("120,4", mShownAt);

    // x 60 is in column 0, so hiding is disabled there as well.
    EXPECT_FALSE(Choose(0, 60.0f));
    EXPECT_EQ("Hide This/1/off;Columns/2;", mMenu);
    EXPECT_TRUE(mRig.mList.mLog.empty());
}

TEST_F(MultiColumnHeaderMenuTest, HideRemovesTheColumnUnderThePointButNeverColumnZero)
{
    // The command is forced although its item is disabled: it counts as handled but must not
    // remove column 0.
    EXPECT_TRUE(Choose(1, 60.0f));
    EXPECT_TRUE(mRig.mList.mLog.empty());
    EXPECT_TRUE(Choose(1, 120.0f));
    EXPECT_EQ((Log{"RemoveColumn 1"}), mRig.mList.mLog);
    // The id of the submenu item itself does nothing to the list.
    EXPECT_TRUE(Choose(2, 120.0f));
    EXPECT_EQ(1u, mRig.mList.mLog.size());
}

TEST_F(MultiColumnHeaderMenuTest, ColumnEntriesToggleTheirColumns)
{
    EXPECT_TRUE(Choose(4, 0.0f));
    EXPECT_TRUE(Choose(5, 0.0f));
    EXPECT_TRUE(Choose(6, 0.0f));
    // Command 4 is the second entry, Size, which is shown and therefore removed. Kind is inserted
    // with its preset width 60 and minimum 30, Date with the fallback of 100 and 15.
    EXPECT_EQ((Log{"RemoveColumn 1", "InsertColumn 40 60 30 Kind", "InsertColumn 50 100 15 Date"}), mRig.mList.mLog);
    // Columns added through the menu go to the end, and the column with attribute 30 is untouched.
    EXPECT_EQ((std::vector<std::uint32_t>{10, 30, 40, 50}), mRig.mList.Attributes());
}

TEST_F(MultiColumnHeaderMenuTest, ColumnZeroStaysWhenALaterEntryNamesItsAttribute)
{
    mRig.mHeader->SetColumnSet({{20, u"Size"}, {10, u"Name"}});
    // In this order command 4 is Name. The guard has to follow the attribute of column 0, not the
    // first place in the column set.
    EXPECT_TRUE(Choose(4, 0.0f));
    EXPECT_TRUE(mRig.mList.mLog.empty());
}

TEST(MultiColumnHeaderViewTest, EmptyColumnSetShowsNoMenu)
{
    HeaderRig<> rig({100.0f});
    rynui::ui::UI_NodeP node(new rynui::ui::UI_Node);
    EXPECT_FALSE(rig.mHeader->DoContextMenu(FloatPoint(120.0f, 4.0f), *node));
    EXPECT_EQ(0, rynui::testing::ContextMenuCount());
}

// ---------------------------------------------------------------------------------------------
// Drawing

Log Draw(const MultiColumnHeaderView& inHeader, const FloatRect& inArea)
{
    rynui::pictor::Pictor pictor;
    inHeader.DoImageRect(inArea, pictor);
    return pictor.GetRecordedCalls();
}

std::string FirstTitle(const Log& inCalls)
{
    for (const std::string& call : inCalls)
    {
        // A search limited to position 0 is a prefix test. Without a title the function gives an
        // empty string, in which the callers' searches find nothing and so fail.
        if (call.rfind("DrawTextWithShadow", 0) == 0)
            return call;
    }
    return {};
}

TEST(MultiColumnHeaderViewTest, DrawsBackgroundBordersSeparatorsTitlesAndTheSortArrow)
{
    HeaderRig<> rig({100.0f, 50.0f});
    // Column 1 carries the arrow here, so one title is drawn at full width and one shortened.
    rig.mList.mSortColumn = 1;
    const Log calls = Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    // The colours are expected as greys of index / 255, so each index gives its own level and a
    // mixed-up colour shows in the text.
    const auto grey = [](int inIndex) {
        const std::string level = Text(static_cast<float>(inIndex) / 255.0f);
        return level + "," + level + "," + level + ",1";
    };
    const std::string font = ryncore::utility::UTF16to8(rynui::ui::GetFontName(7));
    // The order matters as much as the calls, since later ones paint over earlier ones. Separators
    // sit around each right edge: 98.5, 99.5 and 100.5 for the edge at 100. A title starts 8 in
    // from the left; C0 is 93 wide, while C1 loses 16 to the arrow, 50 - 7 - 16 = 27. The arrow
    // begins 16 before the edge, 150 - 16 = 134.
    const Log expected{"SaveState()", "SetMode(1)",
        "DrawGradient(1,1,398,18, color(" + grey(247) + "), color(" + grey(248) + "), 0.39, 90)",
        "DrawGradient(2,2,396,16, color(" + grey(249) + "), color(" + grey(250) + "), 0.41, 90)",
        "StrokePath(path(line(0,0,400,0) line(0,20,400,20)), pen(" + grey(232) + ",1))",
        "StrokePath(path(line(0,20,400,20)), pen(" + grey(232) + ",1))",
        "StrokePath(path(line(98.5,6,98.5,16) line(100.5,6,100.5,16)), pen(" + grey(252) + ",1))",
        "StrokePath(path(line(99.5,6,99.5,16)), pen(" + grey(251) + ",1))",
        "DrawTextWithShadow(\"C0\", " + font + ", color(" + grey(253) + "), color(" + grey(254)
            + "), 8,1,93,19, 9, 1, 0, 2)",
        "StrokePath(path(line(148.5,6,148.5,16) line(150.5,6,150.5,16)), pen(" + grey(252) + ",1))",
        "StrokePath(path(line(149.5,6,149.5,16)), pen(" + grey(251) + ",1))",
        "DrawTextWithShadow(\"C1\", " + font + ", color(" + grey(253) + "), color(" + grey(254)
            + "), 108,1,27,19, 9, 1, 0, 2)",
        "DrawImage(image(R4V_P_SortArrow_Up_N,14x8), 134,5.5, 1)", "RestoreState()"};
    EXPECT_EQ(expected, calls);
}

TEST(MultiColumnHeaderViewTest, SortArrowShowsTheDirectionAndTheDimmedIconsAndTheTitleShadowFlips)
{
    HeaderRig<> rig({100.0f, 50.0f});
    rig.mList.mAscending = false;
    rig.mHeader->SetDrawTopBorder(false);
    rynui::testing::SetIconType(1);
    const Log calls = Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    // The icon type is set through a free function and outlives the rig, so it is put back before
    // the checks to keep other tests unaffected.
    rynui::testing::SetIconType(0);
    // The last call restores the drawing state, so the arrow is the one before it. Column 0 is the
    // sort column: 100 - 16 = 84.
    EXPECT_EQ("DrawImage(image(R4V_P_SortArrow_N_D,14x8), 84,5.5, 1)", calls[calls.size() - 2]);
    // The title is 93 - 16 = 77 wide beside the arrow, and the shadow offset is -1 instead of 1.
    EXPECT_NE(std::string::npos, FirstTitle(calls).find("8,1,77,19, 9, -1, 0, 2)")) << FirstTitle(calls);
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(),
                     [](const std::string& inCall) { return inCall.find("line(0,0,400,0)") != std::string::npos; }));
}

TEST(MultiColumnHeaderViewTest, HeaderThatIsNotSortableDrawsNoArrowAndFullTitles)
{
    HeaderRig<> rig({100.0f, 50.0f}, false);
    const Log calls = Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(),
                     [](const std::string& inCall) { return inCall.rfind("DrawImage", 0) == 0; }));
    // Without an arrow there is nothing to make room for, so the title keeps its 93 units.
    EXPECT_NE(std::string::npos, FirstTitle(calls).find(", 8,1,93,19, ")) << FirstTitle(calls);
}

TEST(MultiColumnHeaderViewTest, DragFeedbackIsARoundedRectangleAndTheInsertionMarkerAFilledOne)
{
    HeaderRig<> rig({100.0f, 50.0f}, false);
    rig.mHeader->SetDragFeedbackRect(FloatRect(110.0f, 0.0f, 49.0f, 19.0f));
    rig.mHeader->SetDragInsertionRect(FloatRect(147.0f, 0.0f, 3.0f, 20.0f));
    // Each setter repaints the whole view by itself.
    EXPECT_EQ((Log{"Invalidate 0,0,400,20", "Invalidate 0,0,400,20"}), rig.mView.mLog);
    const Log calls = Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    // Stops the test here if too few calls were recorded; the unsigned subtractions below would
    // otherwise wrap round and index far outside the log.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ("FillPath(path(roundedrect(110,0,49,19,5)), brush(0.52,0.52,0.52,0.5))", calls[calls.size() - 4]);
    EXPECT_EQ("StrokePath(path(roundedrect(110,0,49,19,5)), pen(0.84,0.84,0.84,0.5,3))", calls[calls.size() - 3]);
    // The marker comes after both feedback calls and so lies on top of the dragged rectangle.
    EXPECT_EQ("FillRect(147,0,3,20, color(0.1,0.1,0.1,0.9))", calls[calls.size() - 2]);
}

TEST(MultiColumnHeaderViewTest, EmptyUpdateAreaOrMissingSortColumnDrawsNothingOfIt)
{
    HeaderRig<> rig({100.0f, 50.0f});
    EXPECT_TRUE(Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 0.0f, 20.0f)).empty());
    // With two columns, index 2 is past the end, so no column may get the arrow.
    rig.mList.mSortColumn = 2;
    const Log calls = Draw(*rig.mHeader, FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(),
                     [](const std::string& inCall) { return inCall.rfind("DrawImage", 0) == 0; }));
}

// Makes the arrow calculation callable from the test and takes over the constructors, so that the
// rig can build this type in place of the plain header.
class ArrowHeader : public MultiColumnHeaderView
{
public:
    using MultiColumnHeaderView::CalcSortDirectionArrow;
    using MultiColumnHeaderView::MultiColumnHeaderView;
};

TEST(MultiColumnHeaderViewTest, SortDirectionArrowIsAClosedTriangleNearTheRightEdge)
{
    HeaderRig<ArrowHeader> rig({100.0f, 50.0f});
    std::vector<FloatPoint> points;
    // Points are appended, not replaced: both calls together leave eight. The third call names a
    // column that does not exist and must add none.
    rig.mHeader->CalcSortDirectionArrow(1, true, points);
    rig.mHeader->CalcSortDirectionArrow(1, false, points);
    rig.mHeader->CalcSortDirectionArrow(2, false, points);
    std::string text;
    for (const FloatPoint& point : points)
        text += Text(point.x) + "," + Text(point.y) + " ";
    // Four points per arrow, the last repeating the first to close it. Column 1 ends at 150, so
    // the arrow spans 130 to 140. Its y values lie 2.5 either side of the middle of the 20 high
    // header; ascending has its tip at 7.5, descending at 12.5.
    EXPECT_EQ("130,12.5 140,12.5 135,7.5 130,12.5 130,7.5 140,7.5 135,12.5 130,7.5 ", text);
}

} // namespace
