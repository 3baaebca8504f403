/*
 * Drives BasicMultiColumnListBase with rows that are their own selection nodes, and checks how the
 * list, its selection manager and its view react to each other. The fixture runs Init, fills the
 * list and clears the view's log, so a test reads from that log what its own steps caused.
 * Selection is changed either through the list's Do methods or directly at the manager. Init has
 * to come before both, as there is no root and no manager until then. Later tests look at what a
 * second Init, a rebuild or the end of the list leaves behind.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/BasicMultColRootNode.h"
#include "zyl/hierarchyview/BasicMultiColumnListBase.h"
#include "zyl/selection/ActiveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace hierarchytest;
using trackviewtest::Log;
using zyl::selection::Manager;
using zyl::selection::Node;
using zyl::selection::NodeList;

// A named row that is its own selection node, selectable unless told otherwise.
class RowEntry : public NamedEntry, public Node
{
public:
    RowEntry(std::string inName, HierarchyEntryBase* inParent) : NamedEntry(std::move(inName), inParent) {}

    // The method is const but has to hand out a node that can be changed, hence the cast.
    Node* GetDataAsSelNode() const override { return const_cast<RowEntry*>(this); }

    bool mSelectable = true;

private:
    bool DoSelectable() const override { return mSelectable; }
};

// The row is handed over in a HierarchyEntryPtr; the plain pointer returned is good for as long as
// the tree, or another holder, keeps the row.
RowEntry* AddRow(HierarchyEntryBase& ioParent, const std::string& inName, ENodeState inState = kExpanded)
{
    auto* row = new RowEntry(inName, &ioParent);
    row->SetNodeState(inState);
    ioParent.AddChild(HierarchyEntryPtr(row), false);
    return row;
}

std::string Names(const NodeList& inNodes)
{
    // Joins the names with single blanks in the order of the nodes, and gives "" for none. Each
    // node must be a RowEntry, as the result of the cast is used unchecked.
    std::string names;
    for (Node* node : inNodes)
        names += (names.empty() ? "" : " ") + dynamic_cast<RowEntry*>(node)->Name();
    return names;
}

class OpenList : public BasicMultiColumnListBase
{
public:
    using BasicMultiColumnListBase::BasicMultiColumnListBase;
    using BasicMultiColumnListBase::DoDeselectAll;
    using BasicMultiColumnListBase::DoSelectEntry;
    using BasicMultiColumnListBase::DoToggleEntrySelectionState;
};

// A list with a hidden root, after Init, holding rows a, b (with a collapsed child b1 and a
// child of no selection node), and c.
class BasicListFixture : public ::testing::Test
{
protected:
    // Rows can only be added after Init, which makes the root they hang from.
    BasicListFixture()
    {
        mList.InsertColumn(kNameAttribute, 100.0f, 10.0f, u"Name", CompareFxnPtr());
        mList.Init();
        AddRows();
    }
    // The body runs before mList is destroyed, so the global active manager is reset while this
    // list still exists.
    ~BasicListFixture() override { zyl::selection::SetActiveManager(nullptr); }

    void AddRows()
    {
        HierarchyEntryBase& root = *mList.GetRootEntry();
        mA = AddRow(root, "a");
        mB = AddRow(root, "b", kCollapsed);
        mB1 = AddRow(*mB, "b1");
        AddNamed(*mB, "plain");
        mC = AddRow(root, "c");
        mList.ResizeHierarchy();
        // Drops what the layout logged, so that repaint counts start from zero.
        ViewLog().clear();
    }
    Manager& Selection() { return *mList.GetSelectionManager(); }
    std::string Selected() { return Names(Selection().SelectedSelectables()); }
    // Goes to the manager, not through the list, and then clears the log so that this change is
    // not counted as a repaint by the test.
    void SelectOnly(const NodeList& inNodes)
    {
        Selection().Select(inNodes, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
        ViewLog().clear();
    }
    Log& ViewLog() { return mViews.mView.mLog; }
    std::string WholeArea() const { return "Invalidate " + Text(mViews.mTrack->DataArea()); }
    long Repaints() const { return std::count(mViews.mView.mLog.begin(), mViews.mView.mLog.end(), WholeArea()); }

    // Must stay ahead of mList, which takes the track from it on construction and is destroyed
    // before it.
    TreeViewPair mViews;
    OpenList mList{mViews.mTrack, true, nullptr, 10, false, false, false, true};
    // AddRows sets these anew. After another Init or a rebuild they refer to rows of the former
    // root until it runs again.
    RowEntry* mA;
    RowEntry* mB;
    RowEntry* mB1;
    RowEntry* mC;
};

TEST(BasicMultiColumnListBaseTest, BeforeInitThereIsNothingToSelectAndSelectingDoesNothing)
{
    TreeViewPair views;
    OpenList list(views.mTrack, true, nullptr, 10, false, false, true, false);
    RowEntry loose("loose", nullptr);
    HierarchyEntryVector entries{&loose};

    EXPECT_EQ(nullptr, list.GetRootEntry());
    EXPECT_EQ(nullptr, list.GetSelectionManager());
    EXPECT_EQ(0, list.NumSelectedEntries());
    // There is no manager yet, so each of these calls has to return quietly, and none may leave a
    // focus item behind.
    list.DoSelectEntry(&loose, false);
    list.DoToggleEntrySelectionState(entries);
    list.DoDeselectAll();
    list.SetDefaultSelectable(&loose);
    EXPECT_EQ(nullptr, list.GetFocusItem());
}

TEST_F(BasicListFixture, InitGivesAnEmptyExpandedRootAndAManagerOverEveryEntryBelowIt)
{
    const HierarchyEntryBase* root = mList.GetRootEntry();
    ASSERT_NE(nullptr, dynamic_cast<const BasicMultColRootNode*>(root));
    EXPECT_EQ(kExpanded, root->GetNodeState());
    EXPECT_EQ(nullptr, root->GetParent());
    const OpenList& constList = mList;
    EXPECT_EQ(&Selection(), constList.GetSelectionManager());
    // Collapsed entries are offered too; entries without a node and the root are not.
    EXPECT_EQ("a b b1 c", Names(Selection().GetJunction()->AllSelectables()));
    // The list was built with nullptr as its third argument, so no default is offered.
    EXPECT_EQ("", Names(Selection().GetJunction()->DefaultSelectables()));
    EXPECT_EQ(0, mList.NumSelectedEntries());
}

TEST_F(BasicListFixture, EverySelectionChangeOfItsManagerRepaintsTheListOnce)
{
    Selection().SelectAll();
    EXPECT_EQ((Log{WholeArea()}), ViewLog());
    // The rows a, b, b1 and c: b1 counts although its parent is collapsed.
    EXPECT_EQ(4, mList.NumSelectedEntries());

    ViewLog().clear();
    Selection().ToggleSelectables({mA}, zyl::selection::kDontSuppressMessages);
    EXPECT_EQ((Log{WholeArea()}), ViewLog());
}

TEST_F(BasicListFixture, APlainSelectKeepsASelectionThatHoldsTheEntry)
{
    SelectOnly({mA, mB, mC});
    // b is already one of the three selected rows, so the selection stays as it is and only the
    // focus moves.
    mList.DoSelectEntry(mB, false);
    EXPECT_EQ(3, mList.NumSelectedEntries());
    EXPECT_TRUE(mA->Selected(&Selection()) && mB->Selected(&Selection()) && mC->Selected(&Selection()));
    EXPECT_EQ(mB, mList.GetFocusItem());
    EXPECT_EQ(0, Repaints());

    // b1 is outside the selection and therefore replaces a, b and c.
    mList.DoSelectEntry(mB1, false);
    EXPECT_EQ(Names({mB1}), Selected());
    EXPECT_EQ(mB1, mList.GetFocusItem());
}

TEST_F(BasicListFixture, AnExtendFlipsTheEntryButNeverEmptiesTheSelection)
{
    SelectOnly({mA});
    // With the focus on c beforehand, the refused flip of a, the only selected row, can be seen to
    // leave the focus alone too.
    mList.SetFocusItem(mC, false);
    ViewLog().clear();
    mList.DoSelectEntry(mA, true);
    EXPECT_EQ("a", Selected());
    EXPECT_EQ(mC, mList.GetFocusItem());
    EXPECT_EQ(Log{}, ViewLog());

    mList.DoSelectEntry(mB, true);
    EXPECT_EQ(2, mList.NumSelectedEntries());
    EXPECT_TRUE(mB->Selected(&Selection()));
    EXPECT_EQ(mB, mList.GetFocusItem());
    EXPECT_GE(Repaints(), 1);

    // Two rows are selected now, so a may go. It still takes the focus, although it is no longer
    // selected.
    mList.DoSelectEntry(mA, true);
    EXPECT_EQ("b", Selected());
    EXPECT_EQ(mA, mList.GetFocusItem());
}

TEST_F(BasicListFixture, EntriesWithoutASelectableNodeAreNotSelected)
{
    mB1->mSelectable = false;
    mList.DoSelectEntry(mB1, false);
    // The last child of b is "plain", which has no selection node, while b1 above has one that
    // refuses to be selected.
    mList.DoSelectEntry(mB->GetChildren().back().get(), true);
    mList.DoSelectEntry(nullptr, false);
    EXPECT_EQ(0, mList.NumSelectedEntries());
    EXPECT_EQ(nullptr, mList.GetFocusItem());
    EXPECT_EQ(Log{}, ViewLog());
}

TEST_F(BasicListFixture, TogglesFlipEachListedNodeAndSkipEntriesWithoutOne)
{
    SelectOnly({mA});
    // Starting from a alone: a goes off, b comes on, the entry without a node is skipped, and c
    // comes on and goes off again, which leaves b.
    HierarchyEntryVector entries{mA, mB, mB->GetChildren().back().get(), mC, mC};
    mList.DoToggleEntrySelectionState(entries);
    EXPECT_EQ(Names({mB}), Selected());
    // Four nodes were flipped, yet the repaints do not grow with each of them.
    EXPECT_EQ(2, Repaints());

    ViewLog().clear();
    mList.DoDeselectAll();
    EXPECT_EQ(0, mList.NumSelectedEntries());
    EXPECT_EQ(2, Repaints());
}

TEST_F(BasicListFixture, TheDefaultSelectableHoldsUntilTheNextInit)
{
    // Declared before the list, so it outlives the list that refers to it.
    RowEntry fallback("fallback", nullptr);
    TreeViewPair views;
    OpenList list(views.mTrack, true, mA, 10, false, false, false, true);
    // A default set before Init does not last: Init installs the one given to the constructor,
    // here a.
    list.SetDefaultSelectable(&fallback);
    list.Init();
    EXPECT_EQ("a", Names(list.GetSelectionManager()->GetJunction()->DefaultSelectables()));

    list.SetDefaultSelectable(&fallback);
    EXPECT_EQ("fallback", Names(list.GetSelectionManager()->GetJunction()->DefaultSelectables()));

    list.Init();
    EXPECT_EQ("a", Names(list.GetSelectionManager()->GetJunction()->DefaultSelectables()));
}

TEST_F(BasicListFixture, ASecondInitStartsAfreshAndNoLongerHearsTheOldManager)
{
    SelectOnly({mA});
    mList.SetFocusItem(mA, false);
    ViewLog().clear();
    // Keeps the old manager alive over Init, so that it can still be compared and used below.
    const boost::intrusive_ptr<Manager> old(&Selection());

    mList.Init();
    EXPECT_NE(old.get(), &Selection());
    EXPECT_EQ(0u, mList.GetRootEntry()->GetChildren().size());
    EXPECT_EQ(nullptr, mList.GetFocusItem());
    EXPECT_EQ(0, mList.NumSelectedEntries());
    // The old manager stays usable for its holder, without the list's junction.
    EXPECT_FALSE(old->AnySelectableNodes());

    // The earlier rows went with the old root, and the new manager needs one to toggle. The loose
    // row then gives the old manager a real change to report, which must not reach this list.
    AddRows();
    RowEntry loose("loose", nullptr);
    old->ToggleSelectables({&loose}, zyl::selection::kDontSuppressMessages);
    EXPECT_EQ(0, Repaints());
    Selection().ToggleSelectables({mC}, zyl::selection::kDontSuppressMessages);
    EXPECT_EQ(1, Repaints());
}

TEST_F(BasicListFixture, ABuildOutsideInitKeepsTheJunctionOnTheNewRoot)
{
    SelectOnly({mA});
    // Replaces the root without going through Init. The junction has to follow to the new root, so
    // it offers nothing until rows are added again.
    mList.BuildHierarchy();
    EXPECT_EQ(nullptr, mList.GetFocusItem());
    EXPECT_EQ("", Names(Selection().GetJunction()->AllSelectables()));

    AddRows();
    EXPECT_EQ("a b b1 c", Names(Selection().GetJunction()->AllSelectables()));
    mList.DoSelectEntry(mC, false);
    EXPECT_EQ("c", Selected());
}

TEST_F(BasicListFixture, AManagerHeldElsewhereOutlivesTheList)
{
    // Declared outside the block, so the manager outlives the list, its views and the selected
    // row.
    boost::intrusive_ptr<Manager> held;
    {
        TreeViewPair views;
        OpenList list(views.mTrack, true, nullptr, 10, false, false, false, true);
        list.Init();
        AddRow(*list.GetRootEntry(), "x");
        held = list.GetSelectionManager();
        held->SelectAll();
    }
    // The row x was selected when the list ended. The manager must have let go of it, or it would
    // still refer to a row of a list that is gone.
    EXPECT_FALSE(held->AnySelectableNodes());
    EXPECT_TRUE(held->SelectedSelectables().empty());
}

TEST(BasicMultiColumnListBaseTest, RowsShowTwistiesAndIconsAsTheListSays)
{
    struct Case
    {
        bool hasIcon;
        bool flat;
        bool twisty;
        bool icon;
    };
    for (const Case& c : {Case{false, true, false, false}, Case{true, true, false, true},
             Case{true, false, true, true}})
    {
        TreeViewPair views;
        // Built with the opposite of c.flat, so the checks below can only hold if SetIsFlatList
        // takes effect.
        OpenList list(views.mTrack, true, nullptr, 10, false, false, c.hasIcon, !c.flat);
        list.InsertColumn(kNameAttribute, 100.0f, 10.0f, u"Name", CompareFxnPtr());
        list.SetIsFlatList(c.flat);
        EXPECT_EQ(c.flat, list.GetIsFlatList());
        list.Init();
        AddRow(*list.GetRootEntry(), "a");
        list.ResizeHierarchy();
        // The geometry begins with the root, so the next entry is the row a.
        const std::unique_ptr<TreeRowGeometry> row = list.GetEntryGeometry(std::next(list.GetGeometry()->begin()));
        EXPECT_EQ(c.twisty, !row->GetNodeExpansionArea().IsEmpty()) << c.hasIcon << c.flat;
        EXPECT_EQ(c.icon, !row->GetIconRect().IsEmpty()) << c.hasIcon << c.flat;
    }
}

} // namespace
