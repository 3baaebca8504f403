/*
 * Checks how a basic tree control works with the selection manager behind it: which manager is in
 * force, which nodes a selection call reaches, and what becomes of root, focus and selection when
 * the tree is set up again or rebuilt. Entries carry their own selection node and the manager
 * knows nodes by address, so the fixture maps names to entries and reports a selection as a string
 * of names. Init has to run before rows are added, because they hang on the root it makes. Tests
 * about setup, lifetime or an outside manager build a tree of their own.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/BasicTreeControlBase.h"
#include "zyl/hierarchyview/BasicTreeRootNode.h"
#include "zyl/hierarchyview/BasicTreeSelJunction.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

using namespace hierarchytest;
using zyl::selection::Manager;
using zyl::selection::Node;
using zyl::selection::NodeList;

// A selection node that may refuse to be selected.
class RowNode : public Node
{
public:
    bool mSelectable = true;

private:
    bool DoSelectable() const override { return mSelectable; }
};

// A named entry whose selection node is a member; entries made without one have none.
class NodeEntry : public NamedEntry
{
public:
    NodeEntry(std::string inName, HierarchyEntryBase* inParent, bool inHasNode)
        : NamedEntry(std::move(inName), inParent), mHasNode(inHasNode)
    {
    }

    // The getter is const but hands out a mutable node, hence the cast. The node belongs to the
    // entry, so the pointer is good only while the entry lives.
    Node* GetDataAsSelNode() const override { return mHasNode ? const_cast<RowNode*>(&mNode) : nullptr; }

    RowNode mNode;

private:
    // mNode exists even when this is false; only GetDataAsSelNode hides it.
    bool mHasNode;
};

// The parent's child list keeps the new entry alive through the HierarchyEntryPtr. The returned
// raw pointer owns nothing and lasts as long as the entry does.
NodeEntry* AddNodeEntry(HierarchyEntryBase& ioParent, const std::string& inName, bool inHasNode = true,
    ENodeState inState = kExpanded)
{
    auto* child = new NodeEntry(inName, &ioParent, inHasNode);
    child->SetNodeState(inState);
    ioParent.AddChild(HierarchyEntryPtr(child), false);
    return child;
}

class TestImage : public rynui::pictor::ImageInterface
{
public:
    std::int32_t GetWidth() const override { return 16; }
    std::int32_t GetHeight() const override { return 16; }
};

// Fixes the other constructor arguments, so a test supplies just the view, and makes
// GetDefaultIcon callable from a test.
class TestBasicTree : public BasicTreeControlBase
{
public:
    explicit TestBasicTree(zyl::trackview::TrackView* inView) : BasicTreeControlBase(inView, 10, false, true) {}

    using BasicTreeControlBase::GetDefaultIcon;
};

// A basic tree over a, b (with b1 below it) and c, after Init.
class BasicTreeFixture : public ::testing::Test
{
protected:
    BasicTreeFixture()
    {
        // GetRootEntry returns null until Init has run, and the next line dereferences it.
        mTree.Init();
        AddRows(*mTree.GetRootEntry());
        // The rows went in through AddChild on the entries, not through a call on the tree, so the
        // resize follows the last of them.
        mTree.ResizeHierarchy();
    }

    // Can run again on a new root: mRows then points at the new entries only. b has to be added
    // before b1, which is hung below it.
    void AddRows(HierarchyEntryBase& ioRoot)
    {
        mRows.clear();
        mRows["a"] = AddNodeEntry(ioRoot, "a");
        mRows["b"] = AddNodeEntry(ioRoot, "b");
        mRows["b1"] = AddNodeEntry(*mRows["b"], "b1");
        mRows["c"] = AddNodeEntry(ioRoot, "c");
    }

    // The selected rows, in row order.
    std::string Selected()
    {
        std::string names;
        // All four names must be in mRows, since operator[] would insert a null pointer for a
        // missing one. The fixed list sets the order of the result, whatever order the rows were
        // selected in.
        for (const char* name : {"a", "b", "b1", "c"})
        {
            if (mTree.GetSelectionManager()->Selected(&mRows[name]->mNode))
                names += (names.empty() ? "" : " ") + std::string(name);
        }
        return names;
    }

    void Select(const std::string& inNames)
    {
        NodeList nodes;
        for (const char* name : {"a", "b", "b1", "c"})
        {
            // The padding spaces make whole names match: " b1 " does not contain " b ", so asking
            // for b1 leaves b out.
            if ((" " + inNames + " ").find(" " + std::string(name) + " ") != std::string::npos)
                nodes.push_back(&mRows[name]->mNode);
        }
        // Goes straight to the manager, so a starting selection is set without the focus change
        // that SelectEntry makes. An empty string passes an empty list.
        mTree.GetSelectionManager()->Select(nodes, zyl::selection::kDeselectOthers, zyl::selection::kSuppressMessages);
    }

    // Declared before mTree, which is built on its track view and so must be destroyed first.
    TreeViewPair mViews;
    TestBasicTree mTree{mViews.mTrack};
    std::map<std::string, NodeEntry*> mRows;
};

TEST(BasicTreeControlBaseTest, WithoutInitHasNoRootNoManagerAndIgnoresSelection)
{
    TreeViewPair views;
    TestBasicTree tree(views.mTrack);
    NodeEntry loose("loose", nullptr, true);
    HierarchyEntryVector entries{&loose};

    // The entry does have a selectable node, so it is the absent manager that stops these calls.
    // Focus staying null shows that SelectEntry gives up before it moves the focus.
    tree.SelectEntry(&loose, false);
    tree.ToggleEntrySelectionState(entries);
    tree.DeselectAll();

    EXPECT_EQ(nullptr, tree.GetRootEntry());
    EXPECT_EQ(nullptr, tree.GetSelectionManager());
    EXPECT_EQ(0, tree.NumSelectedEntries());
    EXPECT_EQ(nullptr, tree.GetFocusItem());
}

TEST(BasicTreeControlBaseTest, InitMakesAnExpandedHiddenRootAndAnOwnManager)
{
    TreeViewPair views;
    TestBasicTree tree(views.mTrack);
    tree.Init();

    auto* root = dynamic_cast<BasicTreeRootNode*>(tree.GetRootEntry());
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(kExpanded, root->GetNodeState());
    EXPECT_EQ(nullptr, root->GetParent());
    EXPECT_TRUE(root->CanExpand() && root->CanCollapse());
    EXPECT_EQ(nullptr, root->GetNodeIcon());
    // Starts non-empty, because an empty string could not show whether the root left the text
    // alone or cleared it.
    ryncore::UTF16String text = u"kept";
    root->GetCellText(kNameAttribute, text);
    EXPECT_EQ(u"kept", text);
    ASSERT_NE(nullptr, tree.GetSelectionManager());
    EXPECT_EQ(0, tree.NumSelectedEntries());
    // The root's row is hidden: a tree with no entries is 0 high.
    EXPECT_EQ(0.0f, tree.GetGeometry()->Area().height);
}

TEST(BasicTreeControlBaseTest, DefaultIconIsSharedAndReplaceable)
{
    TreeViewPair views;
    TestBasicTree tree(views.mTrack);
    EXPECT_EQ(nullptr, tree.GetDefaultIcon());
    boost::intrusive_ptr<rynui::pictor::ImageInterface> icon(new TestImage);
    tree.SetDefaultIcon(icon);
    EXPECT_EQ(icon, tree.GetDefaultIcon());
    // One reference is the local pointer and the other is the tree's.
    EXPECT_EQ(2, icon->GetRefCount());
}

TEST(BasicTreeSelJunctionTest, OffersNodesBelowTheRootDepthFirstSkippingNullOnes)
{
    HierarchyEntryPtr root(new BasicTreeRootNode());
    NodeEntry* a = AddNodeEntry(*root, "a");
    // Collapsed on purpose: its child a1y must still be offered, so the walk may not stop at
    // closed entries.
    NodeEntry* a1 = AddNodeEntry(*a, "a1", true, kCollapsed);
    AddNodeEntry(*a1, "a1x", false);
    NodeEntry* a1y = AddNodeEntry(*a1, "a1y");
    NodeEntry* b = AddNodeEntry(*root, "b");
    RowNode fallback;

    const BasicTreeSelJunction junction(root.get(), nullptr);
    EXPECT_EQ((NodeList{&a->mNode, &a1->mNode, &a1y->mNode, &b->mNode}), junction.AllSelectables());
    EXPECT_TRUE(junction.DefaultSelectables().empty());
    // The default list holds the node given as second argument, and is empty when that is null.
    EXPECT_EQ(NodeList{&fallback}, BasicTreeSelJunction(root.get(), &fallback).DefaultSelectables());
    EXPECT_TRUE(BasicTreeSelJunction(nullptr, nullptr).AllSelectables().empty());
}

// before and after are row names separated by spaces. after is compared with Selected() as text,
// so its names must stand in row order.
struct SelectCase
{
    const char* before;
    const char* row;
    bool extend;
    const char* after;

    // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case,
    // such as "[a c] plain b".
    friend void PrintTo(const SelectCase& inCase, std::ostream* outStream)
    {
        *outStream << "[" << inCase.before << "] " << (inCase.extend ? "extend " : "plain ") << inCase.row;
    }
};

class BasicTreeSelectTest : public BasicTreeFixture, public ::testing::WithParamInterface<SelectCase>
{
};

TEST_P(BasicTreeSelectTest, SelectsAloneOrFlipsAndTakesTheFocus)
{
    const SelectCase& c = GetParam();
    Select(c.before);
    // Drops what was logged earlier, so the count below covers SelectEntry alone.
    mViews.mView.mLog.clear();

    mTree.SelectEntry(mRows[c.row], c.extend);

    EXPECT_EQ(c.after, Selected());
    EXPECT_EQ(mRows[c.row], mTree.GetFocusItem());
    EXPECT_EQ(1u, Calls(mViews.mView.mLog, "Invalidate 0,0,100,100").size());
}

// A plain select leaves just the row, whatever was selected before; an extending one flips that
// row and keeps the rest. In the last case b is flipped off and nothing stays selected, yet b must
// still take the focus.
INSTANTIATE_TEST_SUITE_P(Cases, BasicTreeSelectTest,
    ::testing::Values(SelectCase{"", "b", false, "b"}, SelectCase{"a c", "b", false, "b"},
        SelectCase{"a b", "b", false, "b"}, SelectCase{"b", "b", false, "b"},
        SelectCase{"a", "b1", true, "a b1"}, SelectCase{"a b1", "b1", true, "a"},
        SelectCase{"b", "b", true, ""}));

TEST_F(BasicTreeFixture, SelectingAnEntryWithoutASelectableNodeChangesNothing)
{
    NodeEntry* bare = AddNodeEntry(*mTree.GetRootEntry(), "bare", false);
    Select("a");
    mTree.SetFocusItem(mRows["a"], false);
    // The two entries fail for different reasons: bare has no node at all, while c has one that
    // refuses. The plain call on bare must not clear a on its way out.
    mRows["c"]->mNode.mSelectable = false;

    mTree.SelectEntry(bare, false);
    mTree.SelectEntry(mRows["c"], true);

    EXPECT_EQ("a", Selected());
    EXPECT_EQ(mRows["a"], mTree.GetFocusItem());
}

TEST_F(BasicTreeFixture, ToggleFlipsEachListedNodeOncePerOccurrenceSkippingEntriesWithoutOne)
{
    NodeEntry* bare = AddNodeEntry(*mTree.GetRootEntry(), "bare", false);
    Select("a b");
    // Starting from a and b: a goes off, bare is skipped, c goes on, and b goes off and on again,
    // which leaves b and c.
    HierarchyEntryVector entries{mRows["a"], bare, mRows["c"], mRows["b"], mRows["b"]};

    mTree.ToggleEntrySelectionState(entries);

    EXPECT_EQ("b c", Selected());
    EXPECT_EQ(2, mTree.NumSelectedEntries());
}

TEST_F(BasicTreeFixture, DeselectAllClearsTheSelectionAndRedraws)
{
    Select("a b1");
    mViews.mView.mLog.clear();
    mTree.DeselectAll();
    EXPECT_EQ("", Selected());
    EXPECT_EQ(trackviewtest::Log{"Invalidate 0,0,100,100"}, Calls(mViews.mView.mLog, "Invalidate"));
}

TEST(BasicTreeControlBaseTest, ManagerGivenBeforeInitIsUsedAndNoneIsMade)
{
    TreeViewPair views;
    TestBasicTree tree(views.mTrack);
    HierarchyEntryPtr otherRoot(new BasicTreeRootNode());
    // This row is not under the tree's own root; the given manager reaches it through its own
    // junction.
    NodeEntry* row = AddNodeEntry(*otherRoot, "row");
    BasicTreeSelJunction otherJunction(otherRoot.get(), nullptr);
    boost::intrusive_ptr<Manager> given(new Manager(&otherJunction));

    tree.SetSelectionManager(given.get());
    tree.Init();
    tree.SelectEntry(row, false);

    EXPECT_EQ(given.get(), tree.GetSelectionManager());
    // The local pointer holds the only reference: the tree uses a given manager without sharing
    // ownership, so the caller must keep it alive while it is in use.
    EXPECT_EQ(1, given->GetRefCount());
    EXPECT_TRUE(given->Selected(&row->mNode));
}

TEST_F(BasicTreeFixture, ManagerGivenAfterInitReplacesTheOwnOne)
{
    // Holds a reference so that the replaced manager can still be examined; a count of 1 below
    // shows that the tree let go of its own.
    boost::intrusive_ptr<Manager> own(mTree.GetSelectionManager());
    BasicTreeSelJunction junction(mTree.GetRootEntry(), nullptr);
    boost::intrusive_ptr<Manager> given(new Manager(&junction));

    mTree.SetSelectionManager(given.get());
    mTree.SelectEntry(mRows["c"], false);

    EXPECT_EQ(given.get(), mTree.GetSelectionManager());
    EXPECT_EQ(1, own->GetRefCount());
    EXPECT_TRUE(given->Selected(&mRows["c"]->mNode));
    EXPECT_FALSE(own->Selected(&mRows["c"]->mNode));
}

TEST_F(BasicTreeFixture, HandingBackTheOwnManagerKeepsIt)
{
    Manager* own = mTree.GetSelectionManager();
    // Releasing the old manager before taking the new one would destroy it here, as both are the
    // same object.
    mTree.SetSelectionManager(own);
    mTree.SelectEntry(mRows["a"], false);
    EXPECT_EQ(own, mTree.GetSelectionManager());
    EXPECT_EQ("a", Selected());
}

TEST_F(BasicTreeFixture, ASecondInitGivesAnEmptyRootAndAnOwnManagerOverIt)
{
    Select("a");
    HierarchyEntryBase* oldRoot = mTree.GetRootEntry();
    mTree.SetFocusItem(mRows["a"], false);

    mTree.Init();
    ASSERT_NE(oldRoot, mTree.GetRootEntry());
    EXPECT_EQ(nullptr, mTree.GetFocusItem());
    EXPECT_EQ(0, mTree.NumSelectedEntries());
    // mRows still points at the entries of the former root, so it is refilled before Selected()
    // reads it.
    AddRows(*mTree.GetRootEntry());
    // SelectAll gets its nodes from the junction, so the new rows turn up only if that junction
    // looks at the new root.
    mTree.GetSelectionManager()->SelectAll();

    EXPECT_EQ("a b b1 c", Selected());
}

TEST_F(BasicTreeFixture, ARebuildKeepsTheJunctionOnTheCurrentRoot)
{
    Select("b");
    mTree.BuildHierarchy();
    AddRows(*mTree.GetRootEntry());
    mTree.GetSelectionManager()->SelectAll();
    EXPECT_EQ("a b b1 c", Selected());
    // Selected() looks at the four new rows only; the count would also show a node left selected
    // from before the rebuild.
    EXPECT_EQ(4, mTree.NumSelectedEntries());
}

TEST(BasicTreeControlBaseTest, AnOwnManagerHeldElsewhereOutlivesTheTree)
{
    // Declared outside the block so that it outlives both the tree and its views.
    boost::intrusive_ptr<Manager> own;
    {
        TreeViewPair views;
        TestBasicTree tree(views.mTrack);
        tree.Init();
        own = tree.GetSelectionManager();
    }
    // The manager must not keep pointing at a junction once the tree is gone, nor at nodes of its
    // entries.
    EXPECT_EQ(nullptr, own->GetJunction());
    EXPECT_TRUE(own->SelectedSelectables().empty());
}

} // namespace
