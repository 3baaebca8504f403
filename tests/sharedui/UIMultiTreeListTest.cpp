/*
 * Drives a multi-column tree list from outside and checks its layout, scrolling, sort order,
 * selection, focus and event routing. Most tests start from ListParts, which builds a 300 by 200
 * list with two columns and a recording controller, and the fixture adds bulk rows and a way to
 * find a row's rectangle. Rows go in through the view, positions are read back from its geometry
 * and from the platform views behind the rows and the header, and events are read back from what
 * the controller noted. The tests without the fixture cover a list or row that has no controller.
 */
#include "sharedui/UIMultiTreeListTestSupport.h"

#include "zyl/hierarchyview/TreeRowGeometry.h"
#include "zyl/selection/Manager.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

using namespace mtltest;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using zyl::UIMultiTreeList;
using zyl::UIMultiTreeListNode;

// GoogleTest makes a new fixture object for each test, so the list, the controller's records and
// the scroll positions never carry over from one test to the next.
class UIMultiTreeListTest : public ::testing::Test, public ListParts
{
protected:
    // Enough rows (each named by its number) to scroll the list vertically.
    void InsertManyRows()
    {
        // Holding the layout back lets the thirty inserts share a single layout when the
        // suspension ends.
        view->SuspendLayout(true);
        // Id 10 becomes rA and id 35 rZ; ids 36 to 39 run on into the four characters that follow
        // Z. The shared leading r puts all of them after names such as Apple or banana, which the
        // sorting test counts on.
        for (std::uint32_t id = 10; id < 40; ++id)
            view->InsertItem(Row(id, u"r" + std::u16string(1, char16_t(u'A' + id - 10))));
        view->SuspendLayout(false);
    }

    // Finds the row by walking the geometry, which holds shown rows only. The rectangle is in the
    // track view's coordinates, so it can be used directly to aim a click.
    FloatRect RowRect(const NodeP& inRow) const
    {
        const zyl::hierarchyview::HierarchyGeometry* geometry = view->GetGeometry();
        for (auto row = geometry->begin(); row != geometry->end(); ++row)
        {
            if (*row == inRow.get())
                return view->GetEntryGeometry(row)->GetRowRect();
        }
        // A row without geometry, such as one under a collapsed parent, gives an empty rectangle
        // and not a failure.
        return FloatRect();
    }
};

TEST(UIMultiTreeList, MadeWithoutArgumentsItIsAnEmptyListUnderAShownHeader)
{
    const boost::intrusive_ptr<UIMultiTreeList> list(new UIMultiTreeList);
    EXPECT_EQ(list->UI_GetNodeID(), "UIMultiTreeList");
    zyl::UIMultiTreeListView* view = list->GetTreeControl();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetController(), nullptr);
    EXPECT_FALSE(view->GetIsSingleSelect());
    EXPECT_TRUE(view->AllowsDragOut());
    EXPECT_EQ(view->GetNumberOfColumns(), 0u);
    EXPECT_EQ(view->GetRootEntry(), nullptr);
    EXPECT_TRUE(list->GetShowHeader());
    EXPECT_EQ(list->GetHeaderHeight(), 20.0f);
    EXPECT_TRUE(list->UI_WantsKeyboardFocus());

    // The order of the two children matters beyond this test: HeaderView() and several tests take
    // child 1 to be the header.
    ASSERT_EQ(list->ChildSize(), 2u);
    EXPECT_EQ(list->ChildGet(0), list->GetListScrollView());
    EXPECT_NE(dynamic_cast<zyl::trackview::PlatformScrollView*>(list->ChildGet(0).get()), nullptr);
    auto* header = dynamic_cast<rynui::controls::UI_ManualScrollView*>(list->ChildGet(1).get());
    ASSERT_NE(header, nullptr);
    auto* headerView = dynamic_cast<zyl::trackview::RYNPlatformView*>(header->GetContentView());
    ASSERT_NE(headerView, nullptr);
    EXPECT_FALSE(headerView->UI_WantsKeyboardFocus());
    // The tree view draws and reacts as an overlay of its own track view, and it is the only
    // overlay there.
    EXPECT_EQ(view->GetTrackView()->GetOverlays(), std::vector<zyl::trackview::Overlay*>{view});
}

TEST_F(UIMultiTreeListTest, TheHeaderSitsOnTopAndAHiddenOneLeavesTheRowsTheWholeHeight)
{
    const rynui::ui::UI_NodeP header = list->ChildGet(1);
    EXPECT_EQ(header->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 300.0f, 20.0f));
    // The rows get what the header leaves, 200 - 20 = 180, and start right below it.
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), FloatRect(0.0f, 20.0f, 300.0f, 180.0f));

    list->SetShowHeader(false);
    EXPECT_FALSE(header->UI_IsShown());
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
    // A hidden header still takes its new height, but the rows must not move until it is shown
    // again.
    list->SetHeaderHeight(30.0f);
    EXPECT_EQ(header->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 300.0f, 30.0f));
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 300.0f, 200.0f));

    list->SetShowHeader(true);
    EXPECT_TRUE(header->UI_IsShown());
    // The height set while hidden now counts, so 200 - 30 = 170 remains for the rows.
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), FloatRect(0.0f, 30.0f, 300.0f, 170.0f));
}

// The columns are wider than the view, yet the strip keeps its whole height for the titles;
// and it reaches as far right as the rows, which have a vertical bar beside them, and comes
// back with them when narrower columns pull them back.
TEST_F(UIMultiTreeListTest, TheHeaderStripHasNoScrollBarsAndLinesUpWithTheRowsAtTheirRightEnd)
{
    const auto& header = dynamic_cast<rynui::controls::UI_ScrollView&>(*list->ChildGet(1));
    EXPECT_FALSE(header.GetScrollBarX()->UI_IsShown());
    EXPECT_FALSE(header.GetScrollBarY()->UI_IsShown());
    // The platform view's own size is the visible 300, not the 500 of the columns; the full width
    // belongs to its track view.
    EXPECT_EQ(HeaderView().DataSize(), FloatPoint(300.0f, 20.0f));

    InsertManyRows();
    // Far beyond the end on purpose, so the position is clamped to the largest x there is.
    ListView().DataPos(FloatPoint(1000.0f, 0.0f), true);
    // The columns are 100 + 400 = 500 wide, and the visible width is 300 less the vertical bar, so
    // the difference is the furthest the rows can go. The header has no bar of its own and would
    // stop earlier if it were clamped to its own 300.
    EXPECT_EQ(ListView().DataPos().x, 500.0f - (300.0f - rynui::controls::UI_ScrollView::kScrollBarThickness));
    EXPECT_EQ(HeaderView().DataPos(), FloatPoint(ListView().DataPos().x, 0.0f));

    // The index counts positions from zero, so this narrows the second column from 400 to 300 and
    // the total to 400. The old position then lies past the end and both views have to come back.
    view->SetColumnWidth(1, 300.0f);
    EXPECT_EQ(ListView().DataPos().x, 400.0f - (300.0f - rynui::controls::UI_ScrollView::kScrollBarThickness));
    EXPECT_EQ(HeaderView().DataPos(), FloatPoint(ListView().DataPos().x, 0.0f));
}

TEST_F(UIMultiTreeListTest, ResizingLaysOutAgainAndThenTellsTheController)
{
    // Setting up the fixture may already have reported sizes, so only the difference counts.
    const int before = controller.sizeChanges;
    list->UI_SetLocalRectF(FloatRect(5.0f, 5.0f, 400.0f, 100.0f));
    EXPECT_EQ(controller.sizeChanges, before + 1);
    EXPECT_EQ(list->ChildGet(1)->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 400.0f, 20.0f));
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), FloatRect(0.0f, 20.0f, 400.0f, 80.0f));
}

TEST_F(UIMultiTreeListTest, TheHeaderFollowsTheColumnsAndScrollsSidewaysWithTheRows)
{
    EXPECT_EQ(HeaderView().GetTrackView()->DataSize().x, 500.0f);
    // The new column's 50 makes 500 + 50 = 550, and the header's track view has to widen along
    // with the rows.
    view->InsertColumn(3, 50.0f, 15.0f, u"More", zyl::hierarchyview::CompareFxnPtr());
    EXPECT_EQ(HeaderView().GetTrackView()->DataSize().x, 550.0f);

    InsertManyRows();
    ListView().DataPos(FloatPoint(60.0f, 90.0f), true);
    EXPECT_EQ(ListView().DataPos(), FloatPoint(60.0f, 90.0f));
    // Only x is passed on to the header; the 90 scrolled down stays with the rows.
    EXPECT_EQ(HeaderView().DataPos(), FloatPoint(60.0f, 0.0f));
}

TEST_F(UIMultiTreeListTest, RowsSortByNameIgnoringCaseWidthAndKanaAndKeepTheScrollPosition)
{
    InsertManyRows();
    // Scrolled down first, because the three rows below are inserted above the visible part, where
    // a new layout could easily shift the view.
    ListView().DataPos(FloatPoint(0.0f, 90.0f), true);
    view->InsertItem(Row(1, u"banana"));
    view->InsertItem(Row(2, u"Apple"));
    view->InsertItem(Row(3, u"\uFF43herry")); // a full-width c
    EXPECT_EQ(ListView().DataPos(), FloatPoint(0.0f, 90.0f));
    const std::vector<std::u16string> names = ShownNames();
    // Thirty bulk rows and the three named ones.
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(std::vector<std::u16string>(names.begin(), names.begin() + 3),
        (std::vector<std::u16string>{u"Apple", u"banana", u"\uFF43herry"}));

    // The children are counted intrusively, so wrapping the raw pointer joins the existing count.
    // The row is the last one, outside the visible part.
    view->RemoveItem(NodeP(dynamic_cast<UIMultiTreeListNode*>(view->GetRootEntry()->GetChildren().back().get())));
    EXPECT_EQ(ListView().DataPos(), FloatPoint(0.0f, 90.0f));
    EXPECT_EQ(ShownNames().size(), 32u);
}

TEST_F(UIMultiTreeListTest, TheDefaultOrderTreatsTextsDifferingOnlyInCaseWidthOrKanaAsEqual)
{
    const zyl::hierarchyview::CompareFxnPtr compare = view->GetDefaultCompareFxn();
    ASSERT_NE(compare, nullptr);
    struct Case
    {
        std::u16string lhs;
        std::u16string rhs;
        bool less;
        bool greater;
    };
    // The third pair is full-width AB against plain ab, the fourth hiragana against katakana a.
    // Both must be less in neither direction, which is how a strict order says equal.
    const Case cases[] = {
        {u"apple", u"Banana", true, false},
        {u"readme", u"README", false, false},
        {u"\uFF21\uFF22", u"ab", false, false},
        {u"\u3042", u"\u30A2", false, false},
        {u"b", u"a", false, true},
    };
    for (const Case& c : cases)
    {
        const NodeP lhs = Row(1, c.lhs);
        const NodeP rhs = Row(2, c.rhs);
        // Both directions are asked, since a single false cannot tell an equal pair from one in
        // the wrong order. The 1 is the attribute of the name column.
        EXPECT_EQ((*compare)(1, lhs.get(), rhs.get()), c.less);
        EXPECT_EQ((*compare)(1, rhs.get(), lhs.get()), c.greater);
    }
}

TEST_F(UIMultiTreeListTest, ANullEntryToTheDefaultOrderBreaksAContract)
{
    const zyl::hierarchyview::CompareFxnPtr compare = view->GetDefaultCompareFxn();
    const NodeP row = Row(1, u"a");
    // Reports left from earlier would shift the indexes checked below.
    ryncore::testing::ClearContractReports();
    EXPECT_THROW((*compare)(1, nullptr, row.get()), ryncore::Error);
    EXPECT_THROW((*compare)(1, row.get(), nullptr), ryncore::Error);
    const std::vector<ryncore::testing::ContractReport> reports = ryncore::testing::ContractReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].condition, "inLHS");
    // This and the matching number below pin where the two checks stand in the source of the
    // comparison, so moving those checks means updating both.
    EXPECT_EQ(reports[0].line, 292);
    EXPECT_EQ(reports[1].condition, "inRHS");
    EXPECT_EQ(reports[1].line, 293);
}

TEST_F(UIMultiTreeListTest, ASuspendedLayoutLaysOutOnceWhenItEnds)
{
    // The height of the empty list serves as the baseline, so the test does not depend on any row
    // height.
    const float emptyHeight = view->GetTrackView()->DataSize().y;
    view->SuspendLayout(true);
    view->InsertItems({Row(1, u"b"), Row(2, u"a")});
    // The rows are already in the tree here, but the size still describes the old layout.
    EXPECT_EQ(view->GetTrackView()->DataSize().y, emptyHeight);
    view->SuspendLayout(false);
    EXPECT_GT(view->GetTrackView()->DataSize().y, emptyHeight);
    EXPECT_EQ(ShownNames(), (std::vector<std::u16string>{u"a", u"b"}));
}

TEST_F(UIMultiTreeListTest, RowsRemovedWhileSuspendedAreNotReachedThroughTheRowCache)
{
    InsertManyRows();
    rynui::pictor::Pictor pictor;
    // Drawing the whole data area makes the view visit every row, so whatever it caches about them
    // is filled before they go.
    view->GetTrackView()->ImageRect(view->GetTrackView()->DataArea(), pictor);
    view->SuspendLayout(true);
    // With the layout held back, the geometry is not brought up to date after the removal, which
    // is exactly when a stale row could still be found.
    view->RemoveItems();
    EXPECT_TRUE(view->GetRootEntry()->GetChildren().empty());
    // The point lies in the area the thirty rows covered when drawn. The controller must get the
    // click with no row, not with a pointer to a removed one.
    view->GetTrackView()->DoubleClick(ryncore::utility::ModifierFlags(), FloatPoint(10.0f, 100.0f));
    ASSERT_EQ(controller.doubleClicked.size(), 1u);
    EXPECT_EQ(controller.doubleClicked[0], nullptr);
    view->SuspendLayout(false);
}

TEST_F(UIMultiTreeListTest, RemovingARowWhoseChildHasTheFocusClearsTheFocus)
{
    const NodeP parent = Row(1, u"p", nullptr, true);
    view->InsertItem(parent);
    // Row() takes the parent as a raw pointer, so the caller has to keep the parent alive, here
    // through the local.
    const NodeP child = Row(2, u"c", parent.get());
    view->InsertItem(child);
    view->SelectEntry(child.get(), false);
    ASSERT_EQ(view->GetFocusItem(), child.get());
    // The locals still hold both nodes, so the focus cannot vanish merely because the child is
    // destroyed; the view itself has to drop it along with the subtree.
    view->RemoveItem(parent);
    EXPECT_EQ(view->GetFocusItem(), nullptr);
    EXPECT_TRUE(ShownNames().empty());
}

TEST_F(UIMultiTreeListTest, RemovingRowsThatAreNotInTheListChangesNothing)
{
    view->InsertItem(Row(1, u"a"));
    const NodeP stranger = Row(2, u"s");
    view->RemoveItem(stranger);
    // This row does have a parent, but one that was never inserted, so it takes another path than
    // the parentless row above and the null one below.
    view->RemoveItem(Row(3, u"t", stranger.get()));
    view->RemoveItem(NodeP());
    EXPECT_EQ(ShownNames(), std::vector<std::u16string>{u"a"});
}

// An entry of another kind straight under the root.
class OtherEntry : public zyl::hierarchyview::HierarchyEntry
{
public:
    // Starts expanded although it can be neither expanded nor collapsed, so it behaves as a plain
    // leaf.
    explicit OtherEntry(zyl::hierarchyview::HierarchyEntryBase* inParent)
        : HierarchyEntry(zyl::hierarchyview::kExpanded, inParent)
    {
    }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, std::u16string& outText) override { outText = u"other"; }
    bool CanExpand() const override { return false; }
    bool CanCollapse() const override { return false; }
};

TEST_F(UIMultiTreeListTest, RemovingAllRowsAlsoTakesEntriesOfOtherKinds)
{
    view->InsertItem(Row(1, u"a"));
    // Added at the root directly, since the view's InsertItem takes only its own kind of node. It
    // sits among ordinary rows, so a removal that skipped foreign entries would leave the root
    // with a child.
    view->GetRootEntry()->AddChild(new OtherEntry(view->GetRootEntry()), false);
    view->InsertItem(Row(2, u"b"));
    view->RemoveItems();
    EXPECT_TRUE(view->GetRootEntry()->GetChildren().empty());
}

TEST_F(UIMultiTreeListTest, TheSelectedRowsComeInTreeOrderFromUnderCollapsedParentsToo)
{
    const NodeP a = Row(1, u"a", nullptr, true);
    const NodeP a1 = Row(2, u"a1", a.get());
    const NodeP b = Row(3, u"b");
    view->InsertItems({a, a1, b});
    // Collapsing hides a1 without removing it, so it can still be selected although it has no row.
    view->CollapseNode(a.get(), true);
    // Given in the order b, a1, the reverse of the tree order, so the result below cannot simply
    // echo the call.
    view->GetSelectionManager()->Select({b.get(), a1.get()}, zyl::selection::kDeselectOthers,
        zyl::selection::kDontSuppressMessages);
    EXPECT_EQ(view->GetSelected(), (zyl::UIMultiTreeListView::NodeList{a1, b}));
    ASSERT_FALSE(controller.selectionChanges.empty());
    EXPECT_EQ(controller.selectionChanges.back().size(), 2u);
}

TEST_F(UIMultiTreeListTest, RevealingScrollsToAShownRowOnlyWhenItIsOutOfView)
{
    InsertManyRows();
    // The name 0 sorts ahead of the r names, which puts the parent at the very top and in view.
    const NodeP parent = Row(1, u"0", nullptr, true);
    const NodeP hidden = Row(2, u"hidden", parent.get());
    view->InsertItems({parent, hidden});
    view->CollapseNode(parent.get(), true);
    // False for two different reasons: the hidden row has no place to scroll to, and the parent is
    // already visible.
    EXPECT_FALSE(view->RevealItemIfNotInView(hidden));
    EXPECT_FALSE(view->RevealItemIfNotInView(parent));
    EXPECT_EQ(ListView().DataPos().y, 0.0f);

    const NodeP last(dynamic_cast<UIMultiTreeListNode*>(view->GetRootEntry()->GetChildren().back().get()));
    EXPECT_TRUE(view->RevealItemIfNotInView(last));
    const float revealed = ListView().DataPos().y;
    EXPECT_GT(revealed, 0.0f);
    // Fourth from the end, so it is still in view once the last row has been scrolled to, and
    // asking for it must not move anything.
    const NodeP shown(dynamic_cast<UIMultiTreeListNode*>(std::prev(view->GetRootEntry()->GetChildren().end(), 4)->get()));
    EXPECT_FALSE(view->RevealItemIfNotInView(shown));
    EXPECT_EQ(ListView().DataPos().y, revealed);
}

TEST_F(UIMultiTreeListTest, ADoubleClickNamesTheRowOnlyInsideItsSelectArea)
{
    const NodeP row = Row(1, u"a");
    view->InsertItem(row);
    const FloatRect rect = RowRect(row);
    // Half the row's height keeps the first two clicks inside the row, so only their x differs.
    const float middle = rect.y + rect.height / 2.0f;
    zyl::trackview::TrackView& track = *view->GetTrackView();
    EXPECT_TRUE(track.DoubleClick(ryncore::utility::ModifierFlags(), FloatPoint(20.0f, middle)));
    // Still inside the kind column, which spans 100 to 500, but beyond its one letter. The
    // controller hears of the click yet gets no row.
    track.DoubleClick(ryncore::utility::ModifierFlags(), FloatPoint(400.0f, middle)); // right of the kind text
    track.DoubleClick(ryncore::utility::ModifierFlags(), FloatPoint(20.0f, rect.y + rect.height + 50.0f));
    EXPECT_EQ(controller.doubleClicked, (std::vector<UIMultiTreeListNode*>{row.get(), nullptr, nullptr}));
}

TEST_F(UIMultiTreeListTest, TheControllerSeesEventsFirstAndItsAnswerEndsThem)
{
    const rynui::ui::KeyboardEvent key(rynui::ui::KeyboardEvent::kKeyDown,
        rynui::ui::KeyboardCode::CreateFromControlCode(0x28, true), ryncore::utility::ModifierFlags(), false);
    // The controller handles everything by default, so its true is what the view returns.
    EXPECT_TRUE(view->DoKeyEvent(key));
    // When the controller declines, the view has no use of its own for this key or for a click at
    // this point, and both come back false.
    controller.handles = false;
    EXPECT_FALSE(view->DoKeyEvent(key));
    EXPECT_FALSE(view->DoDoubleClick(ryncore::utility::ModifierFlags(), FloatPoint(1.0f, 1.0f)));
    // The controller was asked both times, whatever it answered.
    EXPECT_EQ(controller.keys, 2);

    view->DoGainedKeyFocus();
    view->DoLostKeyFocus();
    EXPECT_EQ(controller.focus, "+-");
}

TEST_F(UIMultiTreeListTest, AdvancingTheFocusIntoTheListFocusesItsRows)
{
    list->UI_GainKeyboardFocusFromAdvance();
    // The list accepts the focus but hands it on to the scroll view of its rows, so that keys
    // reach the rows.
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), list->GetListScrollView().get());
}

TEST_F(UIMultiTreeListTest, RowsLeaveRoomForAnIconOnlyWhileTheListHasIcons)
{
    const NodeP row = Row(1, u"a");
    view->InsertItem(row);
    // Fetches the geometry anew on each call, as switching the icons lays the rows out again. The
    // -1 for a missing row keeps that case apart from a true width of zero.
    const auto iconWidth = [&] {
        const zyl::hierarchyview::HierarchyGeometry* geometry = view->GetGeometry();
        for (auto it = geometry->begin(); it != geometry->end(); ++it)
            if (*it == row.get())
                return view->GetEntryGeometry(it)->GetIconRect().width;
        return -1.0f;
    };
    EXPECT_GT(iconWidth(), 0.0f);
    view->SetHasIcons(false);
    EXPECT_EQ(iconWidth(), 0.0f);
}

TEST(UIMultiTreeListNode, WithoutAViewOrControllerARowAnswersTheDefaults)
{
    // The arguments are the view, the id, whether the row can expand, and the parent.
    const NodeP lone(new UIMultiTreeListNode(nullptr, 7, true, nullptr));
    std::u16string text = u"kept";
    lone->GetCellText(0, text);
    // With nobody to ask, the row leaves the caller's text as it was and does not clear it.
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(lone->GetNodeIcon(), nullptr);
    EXPECT_TRUE(lone->IsSelectable());
    // A row is its own selection node, so the selection can be mapped back to rows without a
    // lookup.
    EXPECT_EQ(lone->GetDataAsSelNode(), static_cast<zyl::selection::Node*>(lone.get()));
    EXPECT_TRUE(lone->CanExpand());
    EXPECT_TRUE(lone->CanCollapse());
    EXPECT_EQ(lone->GetNodeState(), zyl::hierarchyview::kExpanded);
    EXPECT_EQ(lone->GetID(), 7u);
}

// A list view whose scroll view a host still holds after the list node is gone: scrolling it
// must not reach the header that went with the node.
TEST(UIMultiTreeList, AListViewThatOutlivesItsNodeScrollsWithoutItsHeader)
{
    // Declared before the scroll view, so it is destroyed after it and stays valid for as long as
    // the view might draw.
    rynui::pictor::RecordingSupplier supplier;
    boost::intrusive_ptr<rynui::controls::UI_ScrollView> kept;
    {
        const boost::intrusive_ptr<UIMultiTreeList> list(new UIMultiTreeList);
        list->UI_SetDrawSupplier(&supplier);
        kept = list->GetListScrollView();
        // Taken out of the list while still held by the local, the scroll view lives on when the
        // block ends and the list and its header are destroyed.
        list->ChildRemove(kept.get());
    }
    auto& view = dynamic_cast<zyl::trackview::RYNPlatformView&>(*kept->GetContentView());
    // Scrolling is what normally moves the header along. Reaching the end without touching the
    // destroyed header is the whole check.
    view.DataPos(FloatPoint(10.0f, 10.0f), true);
    SUCCEED();
}

} // namespace
