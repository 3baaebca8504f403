/*
 * Drives a tree control against a view that logs its calls, and checks layout, redraws, focus,
 * selection, expansion, scrolling and the lifetime of entries. TreeControlFixture prepares a root
 * with three children, but the control has no rows until a test calls Build, so entries or view
 * settings that the first layout must see are set up before that call. Afterwards a test acts on
 * the tree and compares logged calls or laid-out rows as text. The fixture's entries bump a shared
 * counter as they are destroyed, which lets the lifetime tests tell when a change frees them.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/HierarchyArrowTracker.h"
#include "zyl/trackview/TrackerDragAndDropInterface.h"

#include "ryncore/config/Error.h"
#include "rynui/pictor/Pictor.h"

#include <gtest/gtest.h>

namespace {

using namespace hierarchytest;
using trackviewtest::Log;

// A dynamic entry whose children are "x" and "y", made on expansion.
class LazyEntry : public DynamicHierarchyEntry
{
public:
    // The counter is handed on to the children only. This entry's own destruction is not counted,
    // so a count of 2 means that x and y are gone.
    LazyEntry(HierarchyEntryBase* inParent, int* ioDestroyed)
        : DynamicHierarchyEntry(kCollapsed, inParent), mDestroyed(ioDestroyed)
    {
    }

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override { outText = u"lazy"; }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }
    void BuildChildList() override
    {
        // Children that are already there stay, so a second call neither doubles them nor
        // invalidates pointers to them. Once ClearChildList has emptied the list, the next call
        // makes new ones.
        if (!GetChildren().empty())
            return;
        AddSelectable(*this, "x", kExpanded, mDestroyed);
        AddSelectable(*this, "y", kExpanded, mDestroyed);
    }
    void ClearChildList() override { RemoveAllChildren(); }

private:
    int* mDestroyed;
};

// A drag that carries nothing. It gives DoAcquireTracker a non-null drag argument, where a press
// passes nullptr.
class NoDrag : public zyl::trackview::TrackerDragAndDropInterface
{
public:
    rynui::ui::OS_ReceiveData* GetReceiveData() override { return nullptr; }
    void SetDropEffect(std::int32_t) override {}
};

// A shown root with a, b and c; rows at y 0, 19, 38 and 57, the children at x 10.
class TreeControlFixture : public ::testing::Test
{
protected:
    TreeControlFixture()
    {
        mRoot = new SelectableEntry("root", nullptr, &mDestroyed);
        // mNextRoot holds a counted reference, so the root is owned from here on and keeps its
        // children alive in turn.
        mTree.mNextRoot = mRoot;
        mA = AddSelectable(*mRoot, "a", kExpanded, &mDestroyed);
        mB = AddSelectable(*mRoot, "b", kExpanded, &mDestroyed);
        mC = AddSelectable(*mRoot, "c", kExpanded, &mDestroyed);
    }

    // The log is emptied after the build, so that a test sees only the calls its own actions
    // cause.
    void Build()
    {
        mTree.BuildHierarchy();
        mViews.mView.mLog.clear();
    }

    Log Invalidations() const { return Calls(mViews.mView.mLog, "Invalidate"); }

    // Declared before mTree and so destroyed after it: entries that go down with the tree still
    // have a counter to write to.
    int mDestroyed = 0;
    TreeViewPair mViews;
    TestTree mTree{mViews.mTrack};
    // These four own nothing. Once a test removes entries or swaps the root they may dangle, so
    // later steps must not dereference them.
    SelectableEntry* mRoot;
    SelectableEntry* mA;
    SelectableEntry* mB;
    SelectableEntry* mC;
};

TEST(TreeControlBaseTest, StartsAsAShownOverlayOfLayerOneWithTheDocumentedFlags)
{
    TreeViewPair views;
    TestTree tree(views.mTrack);

    EXPECT_EQ(tree.Layer(), 1);
    EXPECT_EQ(tree.GetState(), zyl::trackview::Overlay::kShownEnabled);
    EXPECT_EQ(tree.GetRootEntry(), nullptr);
    EXPECT_EQ(tree.GetGeometry(), nullptr);
    EXPECT_TRUE(tree.GetDrawShadowBox());
    EXPECT_TRUE(tree.GetWantsDropFudge());
    EXPECT_FALSE(tree.GetShowIfInactiveSelMgr());
    EXPECT_FALSE(tree.GetIsSingleSelect());
    EXPECT_TRUE(tree.AllowsDragOut());
    EXPECT_FALSE(tree.HasCustomTextColor());
    // Set only after the check that there is no custom color yet. The receiving color starts at 0,
    // so the 0.5 read back must come from the control, and 0.5 is exact in binary, which permits
    // EXPECT_EQ.
    tree.SetCustomTextColor(rynui::pictor::ColorRGBA(0.5f, 1.0f));
    rynui::pictor::ColorRGBA color(0.0f, 0.0f);
    tree.GetCustomTextColor(color);
    EXPECT_TRUE(tree.HasCustomTextColor());
    EXPECT_EQ(color.GetRed(), 0.5f);
}

TEST_F(TreeControlFixture, ResizeSizesTheDataSpaceToTheRowsWithOrWithoutTheDropFudge)
{
    Build();
    // "root" is the widest row: 4 units of 6.6; four rows of 19 and 12 below them.
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "26.4,88");

    mTree.SetWantsDropFudge(false);
    // The new flag is followed by a resize to bring the data space up to date: 4 * 19 = 76,
    // without the 12 units of the fudge.
    mTree.ResizeHierarchy();
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "26.4,76");
}

TEST_F(TreeControlFixture, WithoutADrawSupplierTheFirstPaintSizesTheControl)
{
    mViews.mView.mHasSupplier = false;
    Build();
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "1,1");
    EXPECT_TRUE(Calls(mViews.mView.mLog, "DisplayResized").empty());

    mViews.mView.mHasSupplier = true;
    rynui::pictor::Pictor pictor;
    // An empty rectangle, here of width 0, does not set off the sizing that is still due. The 10
    // by 10 paint does, and arrives at the size a build with a supplier gives at once.
    mTree.DoImageRect(FloatRect(0.0f, 0.0f, 0.0f, 10.0f), pictor);
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "1,1");
    mTree.DoImageRect(FloatRect(0.0f, 0.0f, 10.0f, 10.0f), pictor);
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "26.4,88");
}

TEST_F(TreeControlFixture, MovingTheFocusRedrawsBothItemsAndMovesTheMarqueeFlag)
{
    Build();
    mTree.SetFocusItem(mA, true);
    mViews.mView.mLog.clear();

    // a's row starts at 10,19 and its label 38 to the right and 2 below, at 48,21. b's label is at
    // 48,40; its highlight is that label grown by 1, or 47,39,8.6,18, and growing it once more
    // gives 46,38,10.6,20.
    mTree.SetFocusItem(mB, true);

    // a's label, b's highlight grown by 1, b's label.
    EXPECT_EQ(Invalidations(),
        (Log{"Invalidate 48,21,6.6,16", "Invalidate 46,38,10.6,20", "Invalidate 48,40,6.6,16"}));
    EXPECT_FALSE(mA->HasMarquee());
    EXPECT_TRUE(mB->HasMarquee());
    EXPECT_EQ(mTree.GetFocusItem(), mB);
}

TEST_F(TreeControlFixture, MovingTheFocusWithoutRedrawLeavesTheOldItemMarked)
{
    Build();
    mTree.SetFocusItem(mA, true);
    mViews.mView.mLog.clear();

    // With false the old item is left alone: nothing is redrawn and a keeps its marquee flag
    // although the tree no longer has a focus item.
    mTree.SetFocusItem(nullptr, false);

    EXPECT_TRUE(Invalidations().empty());
    EXPECT_TRUE(mA->HasMarquee());
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
}

TEST_F(TreeControlFixture, HighlightsAndRedrawsOnlyConcernVisibleRows)
{
    // d is collapsed, so its child exists in the tree but has no row. Such an entry gets an empty
    // highlight, and redrawing it does nothing, just as with null.
    SelectableEntry* hidden = AddSelectable(*AddSelectable(*mC, "d", kCollapsed), "hidden");
    Build();

    EXPECT_EQ(Text(mTree.GetHighlightRect(mB)), "47,39,8.6,18");
    // The second argument takes the place of the row's top, and the indentation of 10 drops out: y
    // is 100 + 2 - 1 = 101 and x is 38 - 1 = 37 instead of 47.
    EXPECT_EQ(Text(mTree.GetHighlightRect(mB, 100.0f)), "37,101,8.6,18");
    EXPECT_TRUE(mTree.GetHighlightRect(hidden).IsEmpty());
    mTree.UpdateNodeArea(hidden);
    mTree.UpdateNodeArea(nullptr);
    EXPECT_TRUE(Invalidations().empty());
}

TEST_F(TreeControlFixture, AnInvalidRowCacheStartsEverySearchAtTheFirstRow)
{
    Build();

    // No paint has filled the row cache since the build, so the lookup answers with the first row
    // whatever y is, even 500, far below the last row's end at 76. A search going down from there
    // skips no row.
    for (float y : {0.0f, 40.0f, 500.0f})
        EXPECT_EQ(*mTree.FindEntryInCache(FloatPoint(5.0f, y)), mRoot) << y;
}

TEST_F(TreeControlFixture, DeselectAllClearsTheFocusBeforeTheSubclassDeselects)
{
    Build();
    mTree.SelectEntry(mA, false);

    mTree.DeselectAll();

    // The entry records the focus at the moment the subclass hook ran. If the hook came first, it
    // would still see a.
    EXPECT_EQ(mTree.mCalls, (Log{"DoDeselectAll focus=null"}));
    EXPECT_EQ(mTree.NumSelectedEntries(), 0);
}

TEST_F(TreeControlFixture, ToggleClearsTheFocusOnlyWhenTheFocusItemEndsUnselected)
{
    Build();
    mTree.SelectEntry(mA, false);

    // b and c join the selection, and a, which is not in the list, stays selected and keeps the
    // focus. Toggling a itself then deselects it, which takes both the focus and its marquee flag
    // away.
    HierarchyEntryVector others{mB, mC};
    mTree.ToggleEntrySelectionState(others);
    EXPECT_EQ(mTree.GetFocusItem(), mA);
    EXPECT_EQ(mTree.NumSelectedEntries(), 3);

    HierarchyEntryVector focus{mA};
    mTree.ToggleEntrySelectionState(focus);
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
    EXPECT_FALSE(mA->HasMarquee());
}

TEST_F(TreeControlFixture, RemovingTheFocusItemOrAnAncestorOfItForgetsTheFocus)
{
    SelectableEntry* inner = AddSelectable(*mB, "inner", kExpanded, &mDestroyed);
    Build();

    mTree.SetFocusItem(mA, true);
    mTree.RemoveEntry(mC);
    EXPECT_EQ(mTree.GetFocusItem(), mA);
    EXPECT_EQ(mDestroyed, 1);

    // Focus and drag feedback both point at inner, below b. Removing b frees b and inner, so the
    // count goes from 1 to 3 and both pointers must be dropped: the focus move and the resize that
    // follow would otherwise reach freed memory.
    mTree.SetFocusItem(inner, true);
    mTree.SetDragFeedback(inner, false);
    mTree.RemoveEntry(mB);
    EXPECT_EQ(mDestroyed, 3);
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
    // The freed entries are neither redrawn nor unmarked.
    mTree.SetFocusItem(mA, true);
    mTree.ResizeHierarchy();
    EXPECT_EQ(ShallowRows(*mTree.GetGeometry()), "root@0,0 a@10,19");

    // The root cannot be removed this way; the call throws instead.
    EXPECT_THROW(mTree.RemoveEntry(mRoot), ryncore::Error);
}

TEST_F(TreeControlFixture, ARebuildWithANewRootForgetsTheFocusAndASameRootOneKeepsIt)
{
    Build();
    mTree.SetFocusItem(mB, true);
    mTree.BuildHierarchy();
    EXPECT_EQ(mTree.GetFocusItem(), mB);

    auto* newRoot = new SelectableEntry("new", nullptr);
    SelectableEntry* fresh = AddSelectable(*newRoot, "fresh");
    // This gives up the test's reference to the old root, but the tree holds its own until the
    // build. Then root, a, b and c go, hence the 4; the new entries have no counter.
    mTree.mNextRoot = newRoot;
    mTree.BuildHierarchy();

    EXPECT_EQ(mDestroyed, 4);
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
    mTree.SetFocusItem(fresh, true);
    EXPECT_EQ(ShallowRows(*mTree.GetGeometry()), "new@0,0 fresh@10,19");
}

// The root pointer is the same before and after, so comparing roots cannot reveal that b is gone.
// The build has to find out whether the focus item is still in the tree.
TEST_F(TreeControlFixture, ARebuildOfTheSameRootForgetsAFocusItemItNoLongerHolds)
{
    Build();
    mTree.SetFocusItem(mB, true);
    // The host's build keeps the root but makes its children anew.
    mRoot->RemoveAllChildren();
    SelectableEntry* fresh = AddSelectable(*mRoot, "fresh");
    mTree.BuildHierarchy();

    // (The new entry may take the freed one's address.)
    EXPECT_TRUE(mTree.GetFocusItem() == nullptr || mTree.GetFocusItem() == fresh);
    // Moving the focus redraws the old focus item: it must not be the freed one.
    mTree.SetFocusItem(fresh, true);
    EXPECT_EQ(mTree.GetFocusItem(), fresh);
}

TEST_F(TreeControlFixture, CollapsingADynamicEntryForgetsTheFocusAmongItsChildren)
{
    int lazyDestroyed = 0;
    auto* lazy = new LazyEntry(mC, &lazyDestroyed);
    mC->AddChild(HierarchyEntryPtr(lazy), false);
    Build();
    // x and y come into being with the expansion, so the pointer to x can be taken only after it.
    mTree.ExpandNode(lazy, true);
    HierarchyEntryBase* x = lazy->GetChildren().front().get();
    mTree.SetFocusItem(x, true);

    mTree.CollapseNode(lazy, true);

    EXPECT_EQ(lazyDestroyed, 2);
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
    // Moving the focus touches the previous focus item, which would be the freed x if the collapse
    // had kept it.
    mTree.SetFocusItem(mA, true);
}

TEST_F(TreeControlFixture, TheMarqueeRedrawsItsOldPlaceGrownAndItsNewPlaceAsIs)
{
    Build();
    mTree.SetMarqueeRect(FloatRect(10.0f, 10.0f, 50.0f, 50.0f));
    mViews.mView.mLog.clear();

    // The old place is grown by 20 on each side: 10 - 20 = -10 and 50 + 40 = 90. Clearing the
    // marquee later redraws only the old place, 60 + 40 by 70 + 40, as an empty rectangle has no
    // new one.
    mTree.SetMarqueeRect(FloatRect(10.0f, 10.0f, 60.0f, 70.0f));
    EXPECT_EQ(Invalidations(), (Log{"Invalidate -10,-10,90,90", "Invalidate 10,10,60,70"}));

    mViews.mView.mLog.clear();
    mTree.SetMarqueeRect(FloatRect());
    EXPECT_EQ(Invalidations(), (Log{"Invalidate -10,-10,100,110"}));
}

TEST_F(TreeControlFixture, DropFeedbackRedrawsTheVisibleAreaAndItsTypeNothing)
{
    Build();

    // Changing the item redraws the 100 by 100 units in view with a single call. Changing the type
    // adds no call of its own.
    mTree.SetDragFeedback(mB, true);
    mTree.SetDragFeedbackType(kDropInsertBefore);

    EXPECT_EQ(Invalidations(), (Log{"Invalidate 0,0,100,100"}));
}

TEST_F(TreeControlFixture, PressesGetAnArrowTrackerAndDragsNoneFromThePlainBase)
{
    Build();
    NoDrag drag;

    EXPECT_EQ(mTree.DoAcquireTracker(FloatPoint(), false, &drag), nullptr);
    const std::unique_ptr<zyl::trackview::Tracker> tracker = mTree.DoAcquireTracker(FloatPoint(), true, nullptr);
    EXPECT_NE(dynamic_cast<zyl::hierarchyview::HierarchyArrowTracker*>(tracker.get()), nullptr);
}

TEST_F(TreeControlFixture, ExpandAllExpandsNestedEntriesAndResizesOnce)
{
    mRoot->SetNodeState(kCollapsed);
    mA->SetNodeState(kCollapsed);
    SelectableEntry* a1 = AddSelectable(*mA, "a1", kCollapsed);
    AddSelectable(*a1, "a11", kCollapsed);
    Build();

    // Each level is indented by 10 and each row is 19 further down, so a11, three levels below the
    // root, lands at 30,57. One resize serves all the expansions.
    mTree.ExpandAll();

    EXPECT_EQ(ShallowRows(*mTree.GetGeometry()), "root@0,0 a@10,19 a1@20,38 a11@30,57 b@10,76 c@10,95");
    EXPECT_EQ(Calls(mViews.mView.mLog, "DisplayResized").size(), 1u);
}

TEST_F(TreeControlFixture, SelectedRowsExpandIntoTheNewLayoutAndCollapseOverHiddenRows)
{
    mA->SetNodeState(kCollapsed);
    SelectableEntry* a1 = AddSelectable(*mA, "a1", kCollapsed);
    AddSelectable(*a1, "a11", kCollapsed);
    Build();
    HierarchyEntryVector selected{mA, a1};
    mTree.ToggleEntrySelectionState(selected);

    // Expanding a gives a1 a row, and since a1 is selected too, the same call goes on to expand
    // it. The second call finds nothing left to change and returns false.
    EXPECT_TRUE(mTree.SelectedHasChildrenExpand());
    EXPECT_EQ(a1->GetNodeState(), kExpanded);
    EXPECT_FALSE(mTree.SelectedHasChildrenExpand());

    // a collapses first, which takes a1's row away before its turn, so a1 stays expanded out of
    // sight. Four rows remain: 4 * 19 + 12 = 88.
    EXPECT_TRUE(mTree.SelectedHasChildrenCollapse());
    EXPECT_EQ(mA->GetNodeState(), kCollapsed);
    // a1's row was hidden by then.
    EXPECT_EQ(a1->GetNodeState(), kExpanded);
    EXPECT_EQ(Text(mViews.mTrack->DataSize()), "26.4,88");
}

TEST_F(TreeControlFixture, GotoScrollsVerticallyOnlyAndDoesNothingWithoutRows)
{
    TestTree empty(mViews.mTrack);
    empty.BuildHierarchy();
    mViews.mView.mLog.clear();
    empty.GotoLast();
    empty.GotoFirst();
    EXPECT_TRUE(Calls(mViews.mView.mLog, "DataPos").empty());

    for (int i = 0; i < 10; ++i)
        AddSelectable(*mRoot, "row" + std::to_string(i));
    Build();
    // Ten more rows make 14, which end at 14 * 19 = 266; less the 100 units shown, that is 166.
    // The 12 units of drop fudge below the rows are not scrolled to.
    mTree.GotoLast();
    EXPECT_EQ(Calls(mViews.mView.mLog, "DataPos"), (Log{"DataPos 0,166 1"}));
    mTree.GotoFirst();
    EXPECT_EQ(Text(mViews.mView.mPos), "0,0");

    // The last row's highlight (label y + 16 + 1) ends where the row does.
    mViews.mView.mLog.clear();
    mTree.RevealIfNotVisible(mRoot->GetChildren().back().get());
    EXPECT_EQ(Calls(mViews.mView.mLog, "DataPos"), (Log{"DataPos 0,166 1"}));
}

TEST_F(TreeControlFixture, ClearingTheRootKeepsItAndResettingDropsRootAndGeometry)
{
    Build();
    mTree.SetFocusItem(mA, true);

    mTree.ClearRootEntry();
    EXPECT_EQ(mDestroyed, 3);
    EXPECT_EQ(mTree.GetFocusItem(), nullptr);
    EXPECT_EQ(mTree.GetRootEntry(), mRoot);

    // The tree lets go of the root here, but mNextRoot still refers to it, so the count stays at 3
    // until that reference is reset as well.
    mTree.ResetGeometry();
    EXPECT_EQ(mDestroyed, 3);
    mTree.mNextRoot.reset();
    EXPECT_EQ(mDestroyed, 4);
    EXPECT_EQ(mTree.GetGeometry(), nullptr);
    EXPECT_EQ(mTree.GetRootEntry(), nullptr);
    EXPECT_TRUE(mTree.GetHighlightRect(mA).IsEmpty());
}

TEST_F(TreeControlFixture, TheFontIsMadeOnceFromTheDrawSupplier)
{
    // A request without a supplier yields a null font but is not remembered as a failure: the next
    // one, with a supplier, makes the font, and later ones return the same object.
    mViews.mView.mHasSupplier = false;
    EXPECT_EQ(mTree.GetFont().Get(), nullptr);

    mViews.mView.mHasSupplier = true;
    const rynui::pictor::FontP font = mTree.GetFont();
    ASSERT_NE(font.Get(), nullptr);
    EXPECT_EQ(mTree.GetFont().Get(), font.Get());
    EXPECT_FLOAT_EQ(font.Get()->GetAscent(), 8.8f);
}

TEST(DefaultCompareByCellTextTest, OrdersTheGreaterTextFirst)
{
    const boost::intrusive_ptr<NamedEntry> a(new NamedEntry("a", nullptr));
    const boost::intrusive_ptr<NamedEntry> b(new NamedEntry("b", nullptr));
    const boost::intrusive_ptr<NamedEntry> otherA(new NamedEntry("a", nullptr));

    // True means that the first entry's text is the greater one. Equal texts give false, as a
    // strict ordering requires when the function is used for sorting.
    EXPECT_TRUE(DefaultCompareByCellText(kNameAttribute, b.get(), a.get()));
    EXPECT_FALSE(DefaultCompareByCellText(kNameAttribute, a.get(), b.get()));
    EXPECT_FALSE(DefaultCompareByCellText(kNameAttribute, a.get(), otherA.get()));

    TreeViewPair views;
    TestTree tree(views.mTrack);
    EXPECT_TRUE((*tree.GetDefaultCompareFxn())(kNameAttribute, b.get(), a.get()));
}

} // namespace
