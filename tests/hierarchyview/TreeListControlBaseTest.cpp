/*
 * Drives a multi-column tree list through its column calls and checks widths, indexes, sort order,
 * row measurement and announcements. The fixture's column listener writes into the same log as the
 * platform view, so one comparison proves the order of announcement, resize and repaint. Tests add
 * columns, build the hierarchy where rows matter, and then make the change under test on an
 * emptied log. The later tests pair the list with a header in a second track view, first to check
 * that the header lets go of a destroyed list, then that dragging in the header repaints the list.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/hierarchyview/TreeListGeometry.h"

#include "rynui/pictor/Pictor.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

using namespace hierarchytest;
using trackviewtest::Log;

// Writes each column change into a log as "Column type,column".
class ColumnLog : public ColumnStateListener
{
public:
    explicit ColumnLog(Log& ioLog) : mLog(ioLog) {}

    // The expected logs show the type numbers in use: 0 for an inserted column, 1 moved, 2
    // resized, 3 removed and 4 for a changed sort.
    void ListenToMessage(const ColumnStateChangeMessage inMessage) override
    {
        mLog.push_back("Column " + std::to_string(inMessage.GetChangeType()) + ","
            + std::to_string(inMessage.GetAffectedColumn()));
    }

private:
    Log& mLog;
};

// The list's own protected answers, for the tests.
class OpenTreeList : public TestTreeList
{
public:
    using TestTreeList::TestTreeList;
    using TestTreeList::CreateGeometry;
    using TestTreeList::GetTypeAheadID;
};

// A list with icons on a hidden root "rootrootroot" holding "alpha", "be" and a collapsed
// "gamma" whose child "longlonglong" has no row. Column changes go into the platform view's
// log, beside the resizes and repaints they cause.
class TreeListFixture : public ::testing::Test
{
protected:
    TreeListFixture()
    {
        // The hidden root and the collapsed child have the longest names, 12 letters each, so a
        // measurement that counted them would come out far wider than the five letters of "alpha".
        mRoot = new SelectableEntry("rootrootroot", nullptr);
        mList.mNextRoot = mRoot;
        AddSelectable(*mRoot, "alpha");
        AddSelectable(*mRoot, "be");
        AddSelectable(*AddSelectable(*mRoot, "gamma", kCollapsed), "longlonglong");
        mList.GetColumnStateChangedNoter()->AddListener(&mColumnLog);
    }

    void Build()
    {
        mList.BuildHierarchy();
        mViews.mView.mLog.clear();
    }
    // Columns of attributes 1, 2, ... with the given widths, titled "c1", "c2", ...
    void AddColumns(const std::vector<float>& inWidths)
    {
        for (float width : inWidths)
        {
            // Attributes follow the column count, so a second call numbers on from the first. The
            // title holds a single digit, which limits this to attributes up to 9. The minimum
            // width is 10 times the attribute, so 20 for the second column.
            const std::uint32_t attribute = mList.GetNumberOfColumns() + 1u;
            const std::u16string title = u"c" + std::u16string(1, static_cast<char16_t>(u'0' + attribute));
            mList.InsertColumn(attribute, width, 10.0f * attribute, title.c_str(), CompareFxnPtr());
        }
        mViews.mView.mLog.clear();
    }
    std::string Attributes() const
    {
        std::string text;
        for (std::uint16_t column = 0; column < mList.GetNumberOfColumns(); ++column)
            text += (text.empty() ? "" : " ") + std::to_string(mList.GetColumnAttr(column));
        return text;
    }
    Log& ViewLog() { return mViews.mView.mLog; }

    TreeViewPair mViews;
    // Needs mViews.mTrack and is therefore declared after mViews; mColumnLog comes last, so the
    // listener is destroyed before both the list and the log it writes to.
    OpenTreeList mList{mViews.mTrack, true, true, true};
    SelectableEntry* mRoot;
    ColumnLog mColumnLog{mViews.mView.mLog};
};

TEST_F(TreeListFixture, AListWithoutColumnsAnswersNothing)
{
    // The preset 7 and "kept" show that a query without an answer leaves its out parameter alone,
    // while queries that return a value give 0.
    std::uint16_t column = 7;
    ryncore::UTF16String title = u"kept";
    EXPECT_EQ(0, mList.GetNumberOfColumns());
    EXPECT_EQ(0.0f, mList.GetColumnWidth(0));
    EXPECT_EQ(0.0f, mList.GetColumnStartLoc(0));
    EXPECT_EQ(0.0f, mList.GetMinColumnWidth(0));
    EXPECT_EQ(0u, mList.GetColumnAttr(0));
    EXPECT_EQ(0.0f, mList.GetTotalColumnWidth());
    EXPECT_EQ(0u, mList.GetTypeAheadID());
    EXPECT_FALSE(mList.GetColumnHitByPoint(FloatPoint(0.0f, 0.0f), column));
    EXPECT_FALSE(mList.HasColumnForAttr(1, column));
    mList.GetColumnDescriptor(0, title);
    EXPECT_EQ(7, column);
    EXPECT_EQ(u"kept", title);
}

TEST_F(TreeListFixture, QueriesAnswerPerColumnAndNothingPastTheLast)
{
    AddColumns({100.0f, 50.0f, 30.0f});
    // A second column with attribute 2 and no title: the lookup by attribute still has to find the
    // first one, at index 1, and the null title reads back as empty text.
    mList.InsertColumn(2, 5.0f, 0.0f, nullptr, CompareFxnPtr());
    ryncore::UTF16String title = u"kept";

    EXPECT_EQ(4, mList.GetNumberOfColumns());
    // Each start is the sum of the widths before it: 100, then 100 + 50, then 150 + 30. Index 4 is
    // past the last column and gives 0, not the total of 185.
    EXPECT_EQ("0 100 150 180 0", Text(mList.GetColumnStartLoc(0)) + " " + Text(mList.GetColumnStartLoc(1)) + " "
            + Text(mList.GetColumnStartLoc(2)) + " " + Text(mList.GetColumnStartLoc(3)) + " "
            + Text(mList.GetColumnStartLoc(4)));
    EXPECT_EQ(50.0f, mList.GetColumnWidth(1));
    EXPECT_EQ(0.0f, mList.GetColumnWidth(4));
    EXPECT_EQ(20.0f, mList.GetMinColumnWidth(1));
    EXPECT_EQ(0.0f, mList.GetMinColumnWidth(4));
    EXPECT_EQ(185.0f, mList.GetTotalColumnWidth());
    EXPECT_EQ(1u, mList.GetTypeAheadID());

    mList.GetColumnDescriptor(1, title);
    EXPECT_EQ(u"c2", title);
    mList.GetColumnDescriptor(3, title);
    EXPECT_EQ(u"", title);
    title = u"kept";
    mList.GetColumnDescriptor(4, title);
    EXPECT_EQ(u"kept", title);

    std::uint16_t column = 9;
    EXPECT_TRUE(mList.HasColumnForAttr(2, column));
    EXPECT_EQ(1, column);
    EXPECT_FALSE(mList.HasColumnForAttr(4, column));
    EXPECT_EQ(1, column);
}

// Both ends of a column count as inside, and the left column wins where two meet: 100 hits column
// 0 and 100.5 hits column 1. The y of 1234 plays no part, and a miss leaves the 99 in place.
TEST_F(TreeListFixture, ASharedEdgeHitsTheLeftColumn)
{
    AddColumns({100.0f, 50.0f});
    struct Case
    {
        float x;
        int column; // -1: none
    };
    for (const Case& c : {Case{-0.5f, -1}, Case{0.0f, 0}, Case{100.0f, 0}, Case{100.5f, 1}, Case{150.0f, 1},
             Case{150.5f, -1}})
    {
        std::uint16_t column = 99;
        const bool hit = mList.GetColumnHitByPoint(FloatPoint(c.x, 1234.0f), column);
        EXPECT_EQ(c.column >= 0, hit) << c.x;
        EXPECT_EQ(c.column >= 0 ? c.column : 99, column) << c.x;
    }
}

TEST_F(TreeListFixture, EachColumnChangeAnnouncesOnceBeforeTheResizeAndTheRepaint)
{
    Build();
    mList.InsertColumn(7, 40.0f, 10.0f, u"x", CompareFxnPtr());
    mList.InsertColumn(8, 60.0f, 10.0f, u"y", CompareFxnPtr());
    mList.SetColumnWidth(1, 70.0f);
    mList.RemoveColumn(0);
    // Listener and view share the log, so this is the true order of events. The index in each
    // message is the one the call used; once column 0 is gone, the column with attribute 8 moves
    // down to index 0 and keeps its width of 70.
    const std::string repaint = "Invalidate " + Text(mViews.mTrack->DataArea());
    EXPECT_EQ((Log{"Column 0,0", "DisplayResized 1", repaint, "Column 0,1", "DisplayResized 1", repaint,
                  "Column 2,1", "DisplayResized 1", repaint, "Column 3,0", "DisplayResized 1", repaint}),
        ViewLog());
    EXPECT_EQ("8", Attributes());
    EXPECT_EQ(70.0f, mList.GetColumnWidth(0));
    // The rows take their width from the columns.
    EXPECT_EQ(70.0f, mList.GetGeometry()->Area().width);
}

TEST_F(TreeListFixture, ChangesOfColumnsThatDoNotExistDoNothing)
{
    Build();
    AddColumns({100.0f, 50.0f});
    mList.SetColumnWidth(2, 10.0f);
    mList.RemoveColumn(2);
    mList.SetSortColumn(2);
    mList.MoveColumn(2, 0);
    // A target may be one past the last column, as the move tests show, so with two columns 3 is
    // the first target refused.
    mList.MoveColumn(0, 3);
    EXPECT_EQ(Log{}, ViewLog());
    EXPECT_EQ("1 2", Attributes());
    EXPECT_EQ(0, mList.GetSortColumn());
}

TEST_F(TreeListFixture, WidthsAreStoredWithoutClampingToTheMinimum)
{
    AddColumns({100.0f});
    // The minimum is 10 here; it takes effect when a column is sized to its content, not when a
    // width is set.
    mList.SetColumnWidth(0, 3.0f);
    EXPECT_EQ(3.0f, mList.GetColumnWidth(0));
}

TEST_F(TreeListFixture, MovedColumnsLandBeforeTheTargetAndAnnounceTheirFormerIndex)
{
    struct Case
    {
        std::uint16_t from;
        std::uint16_t to;
        const char* attributes;
    };
    // The target is counted before the moved column is taken out, so a move to the right ends at
    // one less: from 1 to 3, attribute 2 lands at index 2, just before attribute 4. A target of 4
    // means behind the last column. Moves that change nothing, such as 2 to 2, are announced as
    // well.
    for (const Case& c : {Case{1, 3, "1 3 2 4"}, Case{3, 1, "1 4 2 3"}, Case{1, 4, "1 3 4 2"}, Case{2, 2, "1 2 3 4"},
             Case{0, 0, "1 2 3 4"}})
    {
        OpenTreeList list(mViews.mTrack, true);
        for (std::uint32_t attribute = 1; attribute <= 4; ++attribute)
            list.InsertColumn(attribute, 10.0f * attribute, 0.0f, nullptr, CompareFxnPtr());
        Log log;
        ColumnLog listener(log);
        list.GetColumnStateChangedNoter()->AddListener(&listener);
        ViewLog().clear();

        list.MoveColumn(c.from, c.to);

        std::string attributes;
        for (std::uint16_t column = 0; column < 4; ++column)
            attributes += (column == 0 ? "" : " ") + std::to_string(list.GetColumnAttr(column));
        EXPECT_EQ(c.attributes, attributes) << c.from << "->" << c.to;
        EXPECT_EQ(Log{"Column 1," + std::to_string(c.from)}, log);
        // The caller redraws; the list neither resizes nor repaints.
        EXPECT_EQ(Log{}, ViewLog());
    }
}

TEST_F(TreeListFixture, TheSortColumnKeepsNamingItsColumnWhenColumnsMoveOrGo)
{
    struct Case
    {
        const char* change;
        std::uint16_t sortColumn;
        std::uint16_t index;
        std::uint16_t to;
        std::uint16_t expected;
    };
    // Removing a column before the sort column lowers the sort index, 3 to 2; removing the sort
    // column itself also steps back by one, but stops at 0. A move from 1 to 4 carries the sort
    // along from 1 to 3, and a move from 0 to 4 shifts it from 2 to 1. The last case, 1 to 2,
    // leaves the order unchanged.
    for (const Case& c : {Case{"remove", 2, 2, 0, 1}, Case{"remove", 0, 0, 0, 0}, Case{"remove", 3, 1, 0, 2},
             Case{"remove", 1, 2, 0, 1}, Case{"move", 1, 1, 4, 3}, Case{"move", 2, 0, 4, 1},
             Case{"move", 0, 3, 0, 1}, Case{"move", 3, 1, 2, 3}})
    {
        OpenTreeList list(mViews.mTrack, true);
        for (std::uint32_t attribute = 1; attribute <= 4; ++attribute)
            list.InsertColumn(attribute, 10.0f, 0.0f, nullptr, CompareFxnPtr());
        list.SetSortColumn(c.sortColumn);
        const std::uint32_t sortAttribute = list.GetColumnAttr(c.sortColumn);

        if (std::string(c.change) == "remove")
            list.RemoveColumn(c.index);
        else
            list.MoveColumn(c.index, c.to);

        EXPECT_EQ(c.expected, list.GetSortColumn()) << c.change << " " << c.index << " sorting " << c.sortColumn;
        // When the sort column itself was removed, its attribute is gone and there is only the
        // index to check.
        if (c.index != c.sortColumn || std::string(c.change) == "move")
        {
            EXPECT_EQ(sortAttribute, list.GetColumnAttr(list.GetSortColumn())) << c.change << " " << c.index;
        }
    }
}

TEST_F(TreeListFixture, RemovingTheSortColumnNeitherResortsNorAnnouncesASortChange)
{
    AddColumns({10.0f, 10.0f, 10.0f});
    mList.SetDefaultCompareFxn(ByInitial());
    Build();
    mList.SetSortColumn(2);
    const std::string order = ChildNames(*mRoot);
    // From here on a comparison of two entries throws, so the test fails if the removal sorts
    // again. It also shows that setting the default function does not sort by itself.
    mList.SetDefaultCompareFxn(boost::make_shared<CompareFxn>(
        [](std::uint32_t, const HierarchyEntryBase*, const HierarchyEntryBase*) -> bool { throw 1; }));
    ViewLog().clear();

    mList.RemoveColumn(2);

    // Column 1 takes over silently: the log below has the removal message but no "Column 4" entry.
    EXPECT_EQ(1, mList.GetSortColumn());
    EXPECT_EQ(order, ChildNames(*mRoot));
    EXPECT_EQ((Log{"Column 3,2", "DisplayResized 1", "Invalidate " + Text(mViews.mTrack->DataArea())}), ViewLog());
}

TEST_F(TreeListFixture, SortingTakesTheColumnsFunctionElseTheDefaultAndRepaints)
{
    // Descending in itself, so an ascending sort by column 1 gives "gamma be alpha", an order the
    // default function would not produce in that direction.
    const CompareFxnPtr byInitialDescending = boost::make_shared<CompareFxn>(
        [](std::uint32_t, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs) {
            return NameOf(inLhs).at(0) > NameOf(inRhs).at(0);
        });
    mList.InsertColumn(1, 10.0f, 0.0f, nullptr, CompareFxnPtr());
    mList.InsertColumn(2, 10.0f, 0.0f, nullptr, byInitialDescending);
    mList.SetDefaultCompareFxn(ByInitial());
    Build();
    const std::string repaint = "Invalidate " + Text(mViews.mTrack->DataArea());

    mList.SetSortColumn(1);
    EXPECT_EQ("gamma be alpha", ChildNames(*mRoot));
    EXPECT_EQ((Log{"Column 4,1", repaint}), ViewLog());

    ViewLog().clear();
    mList.SetSortColumn(0);
    EXPECT_EQ("alpha be gamma", ChildNames(*mRoot));
    EXPECT_EQ((Log{"Column 4,0", repaint}), ViewLog());

    ViewLog().clear();
    // The default function now yields the reverse order, and the change of direction is announced
    // with the current sort column's index.
    mList.SortIsAscending(false);
    EXPECT_EQ("gamma be alpha", ChildNames(*mRoot));
    EXPECT_FALSE(mList.GetSortIsAscending());
    EXPECT_EQ((Log{"Column 4,0", repaint}), ViewLog());
}

TEST_F(TreeListFixture, WithoutARootOnlySettingTheSortColumnAnnounces)
{
    AddColumns({10.0f, 10.0f});
    const std::string repaint = "Invalidate " + Text(mViews.mTrack->DataArea());

    // The hierarchy is not built here, so there is nothing to sort: the direction is stored and
    // the view repainted, but unlike in a built list the listener is not told.
    mList.SortIsAscending(false);
    EXPECT_FALSE(mList.GetSortIsAscending());
    EXPECT_EQ((Log{repaint}), ViewLog());

    ViewLog().clear();
    mList.SetSortColumn(1);
    EXPECT_EQ(1, mList.GetSortColumn());
    EXPECT_EQ((Log{"Column 4,1", repaint}), ViewLog());
}

TEST_F(TreeListFixture, SizingToContentMeasuresTheVisibleRowsOnly)
{
    // Texts are 6.6 wide per letter; "alpha" is the widest visible one (33).
    AddColumns({100.0f, 100.0f});
    Build();
    // The hidden root's row comes first and is passed over.
    const HierarchyGeometry::iterator alpha = std::next(mList.GetGeometry()->begin());
    ASSERT_EQ("alpha", NameOf(*alpha));
    const std::unique_ptr<TreeRowGeometry> first = mList.GetEntryGeometry(alpha);
    // Column 0 also holds the icon, so its width counts from the icon's right edge, where column 1
    // allows 4.
    const float iconRight = first->GetIconRect().Right();

    mList.SizeColumnToMaxStringLength(1);
    // 33 + 1 + 4, then 8 for the margins.
    EXPECT_EQ(46.0f, mList.GetColumnWidth(1));
    EXPECT_EQ((Log{"Column 2,1", "DisplayResized 1", "Invalidate " + Text(mViews.mTrack->DataArea())}), ViewLog());

    mList.SizeColumnToMaxStringLength(0);
    EXPECT_EQ(std::floor(33.0f + 1.0f + iconRight + 8.0f + 0.5f), mList.GetColumnWidth(0));
}

TEST_F(TreeListFixture, SizingToContentKeepsTheMinimumAndRoundsHalvesUp)
{
    mRoot->RemoveAllChildren();
    mList.InsertColumn(1, 100.0f, 0.0f, nullptr, CompareFxnPtr());
    mList.InsertColumn(2, 100.0f, 30.5f, nullptr, CompareFxnPtr());
    mList.InsertColumn(3, 100.0f, 0.0f, nullptr, CompareFxnPtr());
    Build();
    AddSelectable(*mRoot, "be");
    // The geometry was made before "be" was added, so the rows have to be laid out again before
    // measuring.
    mList.ResizeHierarchy();

    // The text needs 26.2, which is below the minimum of 30.5. The minimum is applied first and
    // then rounded, floor(30.5 + 0.5) = 31; the other order would leave 30.5.
    mList.SizeColumnToMaxStringLength(1);
    EXPECT_EQ(31.0f, mList.GetColumnWidth(1));
    // 13.2 + 1 + 4 + 8 = 26.2.
    mList.SizeColumnToMaxStringLength(2);
    EXPECT_EQ(26.0f, mList.GetColumnWidth(2));

    mRoot->RemoveAllChildren();
    mList.ResizeHierarchy();
    // With no visible text neither the 1 nor the 4 is added, and the 8 for the margins is all that
    // remains.
    mList.SizeColumnToMaxStringLength(2);
    EXPECT_EQ(8.0f, mList.GetColumnWidth(2));
}

TEST_F(TreeListFixture, TextRectanglesFollowTheTextUpToTheColumnLessFive)
{
    AddColumns({100.0f, 20.0f});
    Build();
    const HierarchyGeometry::iterator alpha = std::next(mList.GetGeometry()->begin());
    ASSERT_EQ("alpha", NameOf(*alpha));
    const std::unique_ptr<TreeRowGeometry> row = mList.GetEntryGeometry(alpha);
    const FloatRect rowRect = row->GetRowRect();
    const std::string band = "," + Text(rowRect.y) + ",";

    // "alpha" is 33 wide: whole in column 0, cut in column 1.
    EXPECT_EQ("-2" + band + "37," + Text(rowRect.height), Text(mList.GetTextBoundingRect(*row, *alpha, 0)));
    // The text may use the column's 20 less 5, so 33 is cut to 15. The rectangle starts 2 before
    // the column and is 4 wider than the text: 100 - 2 = 98 and 15 + 4 = 19, as 33 + 4 = 37 in
    // column 0.
    EXPECT_EQ("98" + band + "19," + Text(rowRect.height), Text(mList.GetTextBoundingRect(alpha, 1)));
    // There is no column 2, so the answer is the rectangle of the whole row.
    EXPECT_EQ(Text(rowRect), Text(mList.GetTextBoundingRect(*row, *alpha, 2)));
}

// A list whose factory serves no geometry for the row "be".
class HoleyTreeList : public OpenTreeList
{
public:
    using OpenTreeList::OpenTreeList;

protected:
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        // Wraps the list's usual factory, so the other rows keep their normal geometry.
        return std::make_unique<HoleFactory>(OpenTreeList::CreateRowGeometryFactory(), "be");
    }
};

TEST(TreeListControlBaseTest, ARowWithoutGeometryIsMeasuredAsEmpty)
{
    TreeViewPair views;
    HoleyTreeList list(views.mTrack, true, true, true);
    HierarchyEntryPtr root(new SelectableEntry("root", nullptr));
    AddSelectable(*root, "alpha");
    HierarchyEntryBase* hole = AddSelectable(*root, "be");
    list.mNextRoot = root;
    list.InsertColumn(1, 100.0f, 0.0f, nullptr, CompareFxnPtr());
    list.InsertColumn(2, 100.0f, 0.0f, nullptr, CompareFxnPtr());
    list.BuildHierarchy();
    const HierarchyGeometry::iterator alpha = std::next(list.GetGeometry()->begin());
    const float iconRight = list.GetEntryGeometry(alpha)->GetIconRect().Right();
    HierarchyGeometry::iterator holeRow = alpha;
    ++holeRow;
    // Makes sure that the row exists although it has no geometry, and that the checks below look
    // at the right one.
    ASSERT_EQ(hole, *holeRow);

    EXPECT_EQ(Text(FloatRect()), Text(list.GetTextBoundingRect(holeRow, 1)));
    // Only "alpha" (33 wide) is measured: 33 + 1 + the icon's right edge + 8.
    list.SizeColumnToMaxStringLength(0);
    EXPECT_EQ(std::floor(33.0f + 1.0f + iconRight + 8.0f + 0.5f), list.GetColumnWidth(0));
}

TEST_F(TreeListFixture, TheGeometryIsATreeListOverTheColumns)
{
    AddColumns({100.0f, 20.0f});
    mViews.mView.mVisibleSize = FloatPoint(1.0e6f, 50.0f);
    const std::unique_ptr<HierarchyGeometry> geometry = mList.CreateGeometry();
    EXPECT_NE(nullptr, dynamic_cast<TreeListGeometry*>(geometry.get()));
}

TEST_F(TreeListFixture, TheDisplayedAreaStartsAtTheViewsDataPosition)
{
    mViews.mView.mPos = FloatPoint(30.0f, 40.0f);
    EXPECT_EQ("30,40", Text(mList.GetTopLeftOfDisplayedArea()));
}

TEST(TreeListControlBaseTest, AListenerMayOutliveTheList)
{
    TreeViewPair views;
    Log log;
    // Declared outside the block, the listener is destroyed after the list it was attached to. The
    // log ends up with the insert alone, so destroying the list sends no column message.
    ColumnLog listener(log);
    {
        TestTreeList list(views.mTrack, true);
        list.GetColumnStateChangedNoter()->AddListener(&listener);
        list.InsertColumn(1, 10.0f, 0.0f, nullptr, CompareFxnPtr());
        EXPECT_TRUE(listener.IsAttachedTo(list.GetColumnStateChangedNoter()));
    }
    EXPECT_EQ(Log{"Column 0,0"}, log);
}

TEST(TreeListControlBaseTest, AHeaderForgetsItsListWhenTheListGoes)
{
    TreeViewPair headerViews;
    headerViews.mView.mVisibleSize = FloatPoint(400.0f, 20.0f);
    std::unique_ptr<zyl::trackview::Overlay> owned = std::make_unique<MultiColumnHeaderView>(headerViews.mTrack, true);
    // The raw pointer is taken while owned still holds the view; the test goes on using it after
    // the overlay has been installed in the track view.
    auto* header = static_cast<MultiColumnHeaderView*>(owned.get());
    headerViews.mTrack->InstallOverlay(owned, true);
    {
        TreeViewPair listViews;
        TestTreeList list(listViews.mTrack, true);
        list.InsertColumn(1, 100.0f, 0.0f, nullptr, CompareFxnPtr());
        header->SetMultiColumnView(&list);
        list.GetColumnStateChangedNoter()->AddListener(header);
        ASSERT_EQ(&list, header->GetMultiColumnView());
    }
    EXPECT_EQ(nullptr, header->GetMultiColumnView());

    // The host keeps the header's view: resizing, painting and clicking it reach no list.
    headerViews.mView.mVisibleSize = FloatPoint(300.0f, 20.0f);
    headerViews.mTrack->ViewPortResized();
    rynui::pictor::RecordingSupplier supplier;
    rynui::pictor::Pictor pictor({}, &supplier);
    header->DoImageRect(FloatRect(0.0f, 0.0f, 300.0f, 20.0f), pictor);
    // While the list existed, 98 lay just left of column 0's edge at 100; without a list the
    // double click is declined.
    EXPECT_FALSE(header->DoDoubleClick(0, FloatPoint(98.0f, 5.0f)));
    header->HandleClickInColumn(0);
}

// A header over a tree list of four columns 100 wide, as the multi-column tree list pairs them.
struct HeaderOverList
{
    HeaderOverList()
    {
        for (std::uint32_t attribute = 1; attribute <= 4; ++attribute)
            list.InsertColumn(attribute, 100.0f, 0.0f, nullptr, CompareFxnPtr());
        headerViews.mView.mVisibleSize = FloatPoint(400.0f, 20.0f);
        std::unique_ptr<zyl::trackview::Overlay> owned =
            std::make_unique<MultiColumnHeaderView>(headerViews.mTrack, true);
        header = static_cast<MultiColumnHeaderView*>(owned.get());
        headerViews.mTrack->InstallOverlay(owned, true);
        header->SetMultiColumnView(&list);
        list.GetColumnStateChangedNoter()->AddListener(header);
        // Cleared last, so that ListRepaints reports what the drags cause and not the repaints of
        // the setup.
        listViews.mView.mLog.clear();
    }

    // Presses at the first x, moves through the others and releases at the last.
    void Drag(const std::vector<float>& inXs)
    {
        // front and back need inXs to hold at least one position.
        std::unique_ptr<zyl::trackview::Tracker> tracker =
            header->DoAcquireTracker(FloatPoint(inXs.front(), 5.0f), false, nullptr);
        // A fatal failure here leaves Drag but not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(nullptr, tracker);
        tracker->BeginTracking({}, FloatPoint(inXs.front(), 5.0f), false);
        for (std::size_t step = 1; step < inXs.size(); ++step)
            tracker->ContinueTracking({}, FloatPoint(inXs[step], 5.0f));
        tracker->EndTracking({}, FloatPoint(inXs.back(), 5.0f), true);
    }

    Log ListRepaints() { return Calls(listViews.mView.mLog, "Invalidate"); }

    // The list is declared before the header's views and is therefore destroyed after them.
    TreeViewPair listViews;
    TestTreeList list{listViews.mTrack, true};
    TreeViewPair headerViews;
    MultiColumnHeaderView* header = nullptr;
};

// Dropping a moved title repaints the list too.
TEST(TreeListControlBaseTest, AColumnMovedInItsHeaderRepaintsTheList)
{
    HeaderOverList views;
    // Presses inside column 1, which spans 100 to 200, and drops at 251 in column 2, so attribute
    // 2 ends up behind attribute 3. MoveColumn itself does not repaint, so the single "Invalidate"
    // comes from the header's side of the move.
    views.Drag({150.0f, 151.0f, 251.0f});

    EXPECT_EQ(3u, views.list.GetColumnAttr(1));
    EXPECT_EQ(Log{"Invalidate " + Text(views.listViews.mTrack->DataArea())}, views.ListRepaints());
}

// The rows' cells follow a column widened by its handle or sized to its content.
TEST(TreeListControlBaseTest, AColumnResizedInItsHeaderRepaintsTheList)
{
    HeaderOverList views;
    // 97 is 3 left of the edge at 100, and moving by 20 makes column 0 120 wide. Column 1 then
    // ends at 220, so the double click at 217 is again 3 left of an edge.
    views.Drag({97.0f, 117.0f});
    EXPECT_EQ(120.0f, views.list.GetColumnWidth(0));
    const std::string repaint = "Invalidate " + Text(views.listViews.mTrack->DataArea());
    EXPECT_EQ(Log{repaint}, views.ListRepaints());

    views.listViews.mView.mLog.clear();
    EXPECT_TRUE(views.header->DoDoubleClick({}, FloatPoint(217.0f, 5.0f)));
    EXPECT_EQ(Log{repaint}, views.ListRepaints());
}

} // namespace
