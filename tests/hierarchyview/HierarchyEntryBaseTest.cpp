/*
 * Checks how an entry keeps its list of children: where an added child goes, what a removal drops,
 * and which parent a child reports afterwards. The list shares ownership through reference counts,
 * while the parent is a plain back reference that has to be cleared when the parent dies first.
 * Tests that care about lifetime pass a counter to the entries, which goes up when one is
 * destroyed.
 */
#include "hierarchyview/HierarchyTestSupport.h"

#include "ryncore/config/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using namespace hierarchytest;

struct AddChildCase
{
    const char* name;
    std::optional<std::uint32_t> sortAttribute; // no sort before adding when empty
    bool resort;
    const char* expected;
    const char* afterResort;
    friend void PrintTo(const AddChildCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

class AddChildOrderTest : public ::testing::TestWithParam<AddChildCase>
{
};

// Children "c" and "a" are there, perhaps sorted, when "b" is added.
TEST_P(AddChildOrderTest, PlacesTheNewChildByTheSortAxis)
{
    const AddChildCase& param = GetParam();
    const boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    AddNamed(*root, "c");
    AddNamed(*root, "a");
    // An empty optional skips the sort, which differs from sorting by attribute 0: that one does
    // order the children but leaves no axis behind.
    if (param.sortAttribute)
        root->SortChildren(*param.sortAttribute, true, ByInitial());

    auto* child = new NamedEntry("b", root.get());
    root->AddChild(HierarchyEntryPtr(child), param.resort);

    EXPECT_EQ(ChildNames(*root), param.expected);
    EXPECT_EQ(child->GetParent(), root.get());
    // With attribute 0 the one sort happened, but no axis stays for a resort.
    root->ResortChildren();
    EXPECT_EQ(ChildNames(*root), param.afterResort);
}

// Without an axis "b" goes to the end and the resort has nothing to go by. With an axis it goes to
// the front of the sorted "a c", giving "b a c", and a resort then puts it in its place. After a
// sort by attribute 0 the children are "a c", and "b" is appended as if they had never been
// sorted.
INSTANTIATE_TEST_SUITE_P(Axes, AddChildOrderTest,
    ::testing::Values(AddChildCase{"NoAxis", std::nullopt, true, "c a b", "c a b"},
        AddChildCase{"AxisNoResort", kNameAttribute, false, "b a c", "a b c"},
        AddChildCase{"AxisResort", kNameAttribute, true, "a b c", "a b c"},
        AddChildCase{"SortedByAttributeZero", 0, true, "a c b", "a c b"}),
    [](const ::testing::TestParamInfo<AddChildCase>& inInfo) { return inInfo.param.name; });

TEST(HierarchyEntryBaseTest, AddChildRefusesNullAndItself)
{
    const boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    AddNamed(*root, "a");

    EXPECT_THROW(root->AddChild(HierarchyEntryPtr(), false), ryncore::Error);
    EXPECT_THROW(root->AddChild(root, false), ryncore::Error);

    EXPECT_EQ(ChildNames(*root), "a");
    // A count of 1 shows that the refused add kept no reference. An entry holding itself would
    // never be freed.
    EXPECT_EQ(root->GetRefCount(), 1);
}

TEST(HierarchyEntryBaseTest, RemoveChildDropsOnlyTheFirstMatch)
{
    int destroyed = 0;
    const boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    NamedEntry* a = AddNamed(*root, "a", &destroyed);
    // The same entry is now in the list twice, and each place holds its own reference.
    root->AddChild(HierarchyEntryPtr(a), false);
    AddNamed(*root, "b", &destroyed);
    // It names root as its parent but was never added, so RemoveChild must go by the list and not
    // by the parent. It lives on the stack and is passed only as a raw pointer, as an owning
    // pointer would try to delete it.
    NamedEntry stranger("x", root.get());

    root->RemoveChild(&stranger);
    root->RemoveChild(nullptr);
    EXPECT_EQ(ChildNames(*root), "a a b");

    root->RemoveChild(a);
    EXPECT_EQ(ChildNames(*root), "a b");
    // The second place in the list still holds "a". Only when that goes too does the count reach
    // zero and the counter rise.
    EXPECT_EQ(destroyed, 0);
    root->RemoveChild(a);
    EXPECT_EQ(ChildNames(*root), "b");
    EXPECT_EQ(destroyed, 1);

    root->RemoveAllChildren();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(destroyed, 2);
}

TEST(HierarchyEntryBaseTest, RemovedChildThatLivesOnKeepsItsParent)
{
    const boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    // This extra reference keeps the child alive past its removal; without it the parent could not
    // be asked for below.
    const HierarchyEntryPtr kept(AddNamed(*root, "a"));

    root->RemoveChild(kept.get());

    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(kept->GetParent(), root.get());
}

// A child that someone else holds outlives its parent: it must not point at the dead one.
TEST(HierarchyEntryBaseTest, ChildOutlivingItsParentForgetsIt)
{
    int destroyed = 0;
    boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    const HierarchyEntryPtr kept(AddNamed(*root, "a", &destroyed));
    AddNamed(*root, "b", &destroyed);
    AddNamed(*kept, "a1", &destroyed);

    root.reset();

    // Only "b" goes with the root. "a" is held here, and "a1" is held by "a", whose link to its
    // own child stays as it was.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->GetParent(), nullptr);
    EXPECT_EQ(kept->GetChildren().front()->GetParent(), kept.get());
}

// A child adopted elsewhere keeps the parent it has when its first parent goes.
TEST(HierarchyEntryBaseTest, DestroyedParentLeavesAnotherParentsChildAlone)
{
    const boost::intrusive_ptr<NamedEntry> owner(new NamedEntry("owner", nullptr));
    boost::intrusive_ptr<NamedEntry> copier(new NamedEntry("copier", nullptr));
    NamedEntry* a = AddNamed(*owner, "a");
    // Adding the child to a second list does not change its parent, so it still names owner. When
    // copier goes it may clear only those links that point to itself.
    copier->AddChild(HierarchyEntryPtr(a), false);

    copier.reset();

    EXPECT_EQ(a->GetParent(), owner.get());
}

TEST(HierarchyEntryBaseTest, ConstructorCopiesTheChildListAndLeavesParentsAlone)
{
    const boost::intrusive_ptr<NamedEntry> first(new NamedEntry("first", nullptr));
    NamedEntry* a = AddNamed(*first, "a");
    AddNamed(*first, "b");

    const boost::intrusive_ptr<NamedEntry> second(
        new NamedEntry("second", kCollapsed, nullptr, first->GetChildren()));

    EXPECT_EQ(ChildNames(*second), "a b");
    EXPECT_EQ(a->GetParent(), first.get());
    // One reference for each list: the constructor copies the pointers, not the entries, so both
    // parents show the same "a".
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(second->GetNodeState(), kCollapsed);
    EXPECT_FALSE(second->HasMarquee());
    EXPECT_FALSE(second->HasSortAxis());
    EXPECT_EQ(second->GetNodeFont(nullptr).Get(), nullptr);
}

} // namespace
