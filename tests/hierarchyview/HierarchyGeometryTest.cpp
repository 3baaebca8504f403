/*
 * Builds small entry trees and checks where tree and tree list controls place their rows, using
 * text such as "a@10,19" for the row of a at x 10, y 19. A test fills the entry tree first, then
 * builds the control's hierarchy, and reads the resulting geometry through iterators, entry sizes
 * or point lookups. Shallow walks stay out of collapsed entries, deep walks enter them. The
 * expected numbers rest on rows 19 high and an indent of 10 per level.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/TreeGeometry.h"
#include "zyl/hierarchyview/TreeListGeometry.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using namespace hierarchytest;

// A tree control over a track view with a supplier, whose root the test builds.
class TreeGeometryFixture : public ::testing::Test
{
protected:
    SelectableEntry* NewRoot(ENodeState inState = kExpanded)
    {
        auto* root = new SelectableEntry("root", nullptr);
        root->SetNodeState(inState);
        mTree.mNextRoot = root;
        return root;
    }

    // Call this after adding the entries: the geometry is dereferenced straight after the
    // hierarchy is built. The reference belongs to mTree.
    const HierarchyGeometry& Build()
    {
        mTree.BuildHierarchy();
        return *mTree.GetGeometry();
    }

    TreeViewPair mViews;
    // mTree is constructed from mViews.mTrack, so mViews has to be declared before it; destruction
    // then also takes the tree down first.
    TestTree mTree{mViews.mTrack};
};

// The tree list fixture: columns 60 and 40, hidden root with a and b, each with one child.
class TreeListGeometryFixture : public ::testing::Test
{
protected:
    TreeListGeometryFixture()
    {
        // The two widths add up to 100, the row width that the layout tests start from. The first
        // column uses the name attribute.
        mList.SetColumns({{5, 60.0f}, {6, 40.0f}});
        auto* root = new SelectableEntry("root", nullptr);
        mList.mNextRoot = root;
        mA = AddSelectable(*root, "a");
        mA1 = AddSelectable(*mA, "a1");
        mB = AddSelectable(*root, "b");
        mB1 = AddSelectable(*mB, "b1");
        mList.BuildHierarchy();
    }

    const HierarchyGeometry& Geometry() const { return *mList.GetGeometry(); }

    TreeViewPair mViews;
    TestTreeList mList{mViews.mTrack, true};
    // Plain pointers into the entry tree. Each parent's child list holds the reference, so they
    // are valid only while the entries stay in it.
    SelectableEntry* mA;
    SelectableEntry* mA1;
    SelectableEntry* mB;
    SelectableEntry* mB1;
};

TEST_F(TreeGeometryFixture, ShallowWalkStopsAtCollapsedEntriesAndDeepWalkDoesNot)
{
    SelectableEntry* root = NewRoot(kCollapsed);
    for (const char* name : {"a", "b", "c"})
        AddSelectable(*root, name);
    const HierarchyGeometry& geometry = Build();

    EXPECT_EQ(ShallowRows(geometry), "root@0,0");
    EXPECT_EQ(Rows(geometry, geometry.beginDeep(), geometry.endDeep()), "root@0,0 a@10,19 b@10,38 c@10,57");
}

TEST_F(TreeGeometryFixture, CookiesFollowLevelsAndClimbs)
{
    SelectableEntry* root = NewRoot();
    SelectableEntry* a = AddSelectable(*root, "a");
    AddSelectable(*AddSelectable(*a, "a1"), "a11");
    AddSelectable(*a, "a2", kCollapsed);
    AddSelectable(*root, "b");

    // One row down adds 19 to y, one level adds 10 to x. After a11 in row 3 (30,57) the walk
    // climbs one level to a2 (20,76), then one more to b in row 5 (10,95).
    EXPECT_EQ(ShallowRows(Build()), "root@0,0 a@10,19 a1@20,38 a11@30,57 a2@20,76 b@10,95");
}

TEST_F(TreeGeometryFixture, RowsAreAsWideAsTheirLabelAndTheHiddenRootHasNoSize)
{
    SelectableEntry* root = NewRoot();
    SelectableEntry* child = AddSelectable(*root, "abc");
    TestTree hidden(mViews.mTrack, true);
    // Both controls show the same entries, so any difference in the results comes from hiding the
    // root.
    hidden.mNextRoot = mTree.mNextRoot;
    hidden.BuildHierarchy();
    Build();

    // The recording font of size 11 is 6.6 wide per unit.
    EXPECT_FLOAT_EQ(mTree.GetGeometry()->EntryWidthHeight(child).x, 19.8f);
    EXPECT_EQ(mTree.GetGeometry()->EntryWidthHeight(child).y, 19.0f);
    // A hidden root takes up neither height nor indent, so its child also starts at 0,0, yet the
    // child still counts as level 1.
    EXPECT_EQ(hidden.GetGeometry()->EntryWidthHeight(root), FloatPoint());
    EXPECT_EQ(ShallowRows(*hidden.GetGeometry()), "root@0,0 abc@0,0");
    EXPECT_EQ(hidden.GetGeometry()->EntryLevel(child), 1);
}

TEST_F(TreeGeometryFixture, WithoutADrawSupplierLabelsMeasureNothing)
{
    mViews.mView.mHasSupplier = false;
    SelectableEntry* child = AddSelectable(*NewRoot(), "abc");

    // Only the width depends on the font; the row keeps its height of 19.
    EXPECT_EQ(Build().EntryWidthHeight(child), FloatPoint(0.0f, 19.0f));
    EXPECT_EQ(mTree.GetFont().Get(), nullptr);
}

TEST_F(TreeGeometryFixture, ARootWithAParentIsLevelOneAndItsWalkStaysInItsSubtree)
{
    // This reference keeps the parent alive, and through it the shown entry, which the test does
    // not own itself.
    const boost::intrusive_ptr<SelectableEntry> top(new SelectableEntry("top", nullptr));
    SelectableEntry* shown = AddSelectable(*top, "shown");
    AddSelectable(*shown, "child");
    AddSelectable(*top, "after");
    mTree.mNextRoot = shown;
    const HierarchyGeometry& geometry = Build();

    EXPECT_EQ(geometry.EntryLevel(shown), 1);
    // Position starts from the control's root, not from its level, hence 0,0. The sibling "after"
    // must not appear, as the walk may not climb past its root.
    EXPECT_EQ(ShallowRows(geometry), "shown@0,0 child@10,19");
}

TEST_F(TreeGeometryFixture, WithoutARootThereAreNoRows)
{
    const HierarchyGeometry& geometry = Build();

    EXPECT_TRUE(geometry.begin() == geometry.end());
    EXPECT_TRUE(geometry.rbegin() == geometry.rend());
    EXPECT_TRUE(geometry.FindEntry(FloatPoint(0.0f, 5.0f)) == geometry.end());
    EXPECT_TRUE(geometry.Area().IsEmpty());
    HierarchyGeometry::iterator end = geometry.end();
    // Stepping from the end without a root stays on null in both directions.
    EXPECT_EQ(*++end, nullptr);
    EXPECT_EQ(*--end, nullptr);
}

TEST_F(TreeGeometryFixture, IteratorsCompareEntriesOnlyAndCopyTheirCursors)
{
    SelectableEntry* root = NewRoot(kCollapsed);
    AddSelectable(*root, "a");
    const HierarchyGeometry& geometry = Build();

    // A shallow and a deep iterator on the same entry are equal although they would continue
    // differently. A default iterator equals the end for the same reason: both give a null entry.
    EXPECT_TRUE(geometry.begin() == geometry.beginDeep());
    EXPECT_TRUE(HierarchyGeometry::iterator() == geometry.end());
    HierarchyGeometry::iterator walker = geometry.beginDeep();
    const HierarchyGeometry::iterator copy = walker;
    ++walker;
    EXPECT_EQ(NameOf(*copy), "root");
    EXPECT_EQ(NameOf(*walker), "a");
    // Self-assignment must leave the cursor usable, which the decrement below relies on.
    walker = walker;
    EXPECT_EQ(NameOf(*walker), "a");
    EXPECT_EQ(NameOf(*walker--), "a");
    EXPECT_EQ(NameOf(*walker), "root");
}

TEST_F(TreeGeometryFixture, SteppingBackRetracesTheForwardWalk)
{
    SelectableEntry* root = NewRoot();
    SelectableEntry* a = AddSelectable(*root, "a");
    AddSelectable(*AddSelectable(*a, "a1"), "a11");
    AddSelectable(*AddSelectable(*root, "b", kCollapsed), "b1");
    AddSelectable(*root, "c");
    const HierarchyGeometry& geometry = Build();

    std::vector<std::string> backwards;
    for (auto it = geometry.rbegin(); it != geometry.rend(); ++it)
        backwards.push_back(NameOf(*it));
    // b1 is missing because b is collapsed; the backward walk has to skip it just as the forward
    // walk does.
    EXPECT_EQ(backwards, (std::vector<std::string>{"c", "b", "a11", "a1", "a", "root"}));

    // Decrementing gives back the cookies of the forward walk.
    HierarchyGeometry::iterator last = geometry.end();
    --last;
    // c is the sixth row, so y is 5 * 19 = 95. Two steps back pass b and reach a11, in the fourth
    // row at 3 * 19 = 57 and level 3.
    EXPECT_EQ(Text(geometry.GetTraverseCookie(last)), "10,95");
    --last;
    --last;
    EXPECT_EQ(NameOf(*last), "a11");
    EXPECT_EQ(Text(geometry.GetTraverseCookie(last)), "30,57");
}

TEST_F(TreeGeometryFixture, AnIteratorHeldAcrossASortOrARemovalStepsInTheListAsItIsNow)
{
    SelectableEntry* root = NewRoot();
    for (const char* name : {"c", "b", "a", "d"})
        AddSelectable(*root, name);
    const HierarchyGeometry& geometry = Build();
    // The walk is root, c, b, a, d, so two steps from the start reach b.
    HierarchyGeometry::iterator onB = std::next(geometry.begin(), 2);
    const HierarchyGeometry::iterator onA = std::next(onB);
    ASSERT_EQ(NameOf(*onB), "b");

    // Both iterators were made before the sort. Their next step has to look up the neighbours in
    // the new order instead of a remembered position.
    root->SortChildren(kNameAttribute, true, ByInitial());
    EXPECT_EQ(NameOf(*std::next(onB)), "c");
    EXPECT_EQ(NameOf(*std::prev(onB)), "a");

    // The hierarchy sorted as a b c d; a's next sibling goes.
    mTree.RemoveEntry(*std::next(onA));
    EXPECT_EQ(NameOf(*std::next(onA)), "c");
}

TEST_F(TreeListGeometryFixture, HiddenRootRowsAreLaidOutByLevel)
{
    EXPECT_EQ(ShallowRows(Geometry()), "root@0,0 a@0,0 a1@10,19 b@0,38 b1@10,57");
    EXPECT_EQ(Text(Geometry().Area()), "0,0,100,76");
    // The third row is a1: indented by 10, it loses that much width, 100 - 10 = 90, and so still
    // ends at the columns' right edge.
    EXPECT_EQ(Text(Geometry().EntryArea(std::next(Geometry().begin(), 2))), "10,19,90,19");
}

TEST_F(TreeListGeometryFixture, FindEntryGivesTheUpperRowOnABoundary)
{
    struct Case
    {
        float y;
        const char* row;
    };
    // The x of 500 lies beyond the columns and has no influence. Points above the first row give
    // a, 19 still belongs to a, and 76 is the lower edge of the last row; anything below that
    // finds the end.
    for (const Case& c : {Case{-5.0f, "a"}, Case{0.0f, "a"}, Case{19.0f, "a"}, Case{19.5f, "a1"}, Case{76.0f, "b1"}})
        EXPECT_EQ(NameOf(*Geometry().FindEntry(FloatPoint(500.0f, c.y))), c.row) << c.y;
    EXPECT_TRUE(Geometry().FindEntry(FloatPoint(0.0f, 76.5f)) == Geometry().end());
}

TEST_F(TreeListGeometryFixture, RowsNarrowByTenPerLevelFromTheTotalColumnWidth)
{
    TestTreeList shown(mViews.mTrack, false);
    shown.SetColumns({{5, 200.0f}, {6, 100.0f}});
    shown.mNextRoot = mList.mNextRoot;
    shown.BuildHierarchy();
    const auto& geometry = dynamic_cast<const TreeListGeometry&>(*shown.GetGeometry());

    EXPECT_EQ(geometry.EntryLevel(mA1), 3);
    // At level 3 the entry is indented by two steps, so 300 - 2 * 10 = 280 remain.
    EXPECT_EQ(geometry.EntryWidthHeight(mA1), FloatPoint(280.0f, 19.0f));
    EXPECT_EQ(geometry.GetFirstColumnOffset(), 0);
}

TEST(TreeListGeometryTest, OverAControlThatIsNoTreeListRowsHaveNoWidth)
{
    TreeViewPair views;
    TestTree tree(views.mTrack);
    tree.mNextRoot = new SelectableEntry("root", nullptr);
    tree.BuildHierarchy();
    // The geometry takes its row width from tree list columns. A plain tree has none, so the width
    // falls to zero while height and indent stay.
    const TreeListGeometry geometry(&tree, 30, false);

    EXPECT_EQ(geometry.EntryWidthHeight(tree.GetRootEntry()), FloatPoint(0.0f, 19.0f));
    EXPECT_EQ(geometry.GetIndent(), 10.0f);
}

} // namespace
