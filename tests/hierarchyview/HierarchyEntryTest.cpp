/*
 * Checks sorting of a hierarchy and the link between an entry and the selection manager. A sort
 * stores its attribute, direction and function as an axis throughout the subtree, so that later
 * adds and resorts can use it, and it has to leave the list whole when the comparison function is
 * missing, throws or contradicts itself. Selected finds the node that an entry is or stands for
 * and asks the manager about it.
 */
#include "hierarchyview/HierarchyTestSupport.h"

#include "zyl/selection/Junction.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace hierarchytest;
using zyl::selection::DeselectOthersEnum;
using zyl::selection::Junction;
using zyl::selection::Manager;
using zyl::selection::Node;
using zyl::selection::NodeList;

// A root whose children carry the names given, in that order.
boost::intrusive_ptr<NamedEntry> RootWith(const std::vector<std::string>& inNames)
{
    boost::intrusive_ptr<NamedEntry> root(new NamedEntry("root", nullptr));
    for (const std::string& name : inNames)
        AddNamed(*root, name);
    return root;
}

struct DirectionCase
{
    bool ascending;
    const char* expected;
    friend void PrintTo(const DirectionCase& inCase, std::ostream* outStream)
    {
        *outStream << (inCase.ascending ? "ascending" : "descending");
    }
};

class SortDirectionTest : public ::testing::TestWithParam<DirectionCase>
{
};

// Equal initials keep their previous relative order in both directions.
TEST_P(SortDirectionTest, SortIsStable)
{
    // ByInitial looks at the first letter alone, so "b1" and "b2" are equal to it and the digit
    // shows which of them came first.
    const auto root = RootWith({"b1", "a1", "c1", "b2", "a2"});

    root->SortChildren(kNameAttribute, GetParam().ascending, ByInitial());

    EXPECT_EQ(ChildNames(*root), GetParam().expected);
    EXPECT_TRUE(root->HasSortAxis());
}

// The descending result is not the ascending one reversed, which would give "c1 b2 b1 a2 a1". The
// groups change places, but within each the first stays first.
INSTANTIATE_TEST_SUITE_P(Directions, SortDirectionTest,
    ::testing::Values(DirectionCase{true, "a1 a2 b1 b2 c1"}, DirectionCase{false, "c1 b1 b2 a1 a2"}),
    [](const ::testing::TestParamInfo<DirectionCase>& inInfo) {
        return inInfo.param.ascending ? "Ascending" : "Descending";
    });

// The axis reaches every HierarchyEntry of the subtree; other entries are sorted among
// their siblings but their own children keep their order.
TEST(HierarchyEntryTest, SortReachesTheSubtreeThroughHierarchyEntriesOnly)
{
    const auto root = RootWith({"c", "a"});
    auto* plain = new PlainEntry("b", root.get());
    root->AddChild(HierarchyEntryPtr(plain), false);
    // No axis is set yet, so every add so far went to the end and the front child is still "c".
    NamedEntry* c = static_cast<NamedEntry*>(root->GetChildren().front().get());
    AddNamed(*c, "z");
    NamedEntry* cy = AddNamed(*c, "y");
    AddNamed(*cy, "q");
    AddNamed(*cy, "p");
    AddNamed(*plain, "n");
    AddNamed(*plain, "m");

    root->SortChildren(kNameAttribute, true, ByInitial());

    EXPECT_EQ(ChildNames(*root), "a b c");
    EXPECT_EQ(ChildNames(*c), "y z");
    EXPECT_EQ(ChildNames(*cy), "p q");
    // The plain entry took its place between "a" and "c", but the sort did not go on below it.
    EXPECT_EQ(ChildNames(*plain), "n m");
    EXPECT_TRUE(cy->HasSortAxis());

    // A resort anywhere uses the kept axis for the subtree below it.
    cy->AddChild(HierarchyEntryPtr(new NamedEntry("r", cy)), false);
    c->AddChild(HierarchyEntryPtr(new NamedEntry("x", c)), false);
    EXPECT_EQ(ChildNames(*cy), "r p q");
    c->ResortChildren();
    EXPECT_EQ(ChildNames(*c), "x y z");
    EXPECT_EQ(ChildNames(*cy), "p q r");
}

struct OddComparator
{
    const char* name;
    // Tells whether the first name goes before the second. The cases give answers that contradict
    // each other on purpose.
    std::function<bool(const std::string&, const std::string&)> before;
    friend void PrintTo(const OddComparator& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

class InconsistentComparatorTest : public ::testing::TestWithParam<OddComparator>
{
};

// A function that is no strict weak order gives some order of the same children, never a
// lost, doubled or freed one.
TEST_P(InconsistentComparatorTest, SortKeepsEveryChild)
{
    // The 32 letters hold six of the alphabet twice, so equal names are in play too.
    std::vector<std::string> names;
    for (char letter : std::string("qwertyuiopasdfghjklzxcvbnmqazwsx"))
        names.emplace_back(1, letter);
    const auto root = RootWith(names);
    // Sorted only after the root has its children, to compare with later: the order a sort gives
    // is open here, but the set of names is not.
    std::sort(names.begin(), names.end());
    const auto before = GetParam().before;
    // Takes the names through a copy of the case's function. The standard sorts have undefined
    // behaviour for such a function, so passing this test depends on a sort that puts up with any
    // answer.
    const auto function = boost::make_shared<CompareFxn>(
        [before](std::uint32_t, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs) {
            return before(NameOf(inLhs), NameOf(inRhs));
        });

    for (bool ascending : {true, false})
    {
        root->SortChildren(kNameAttribute, ascending, function);

        std::vector<std::string> sorted;
        for (const HierarchyEntryPtr& child : root->GetChildren())
        {
            sorted.push_back(NameOf(child.get()));
            // Exactly one reference, that of the list: a doubled child would have more, and a
            // child held by a leftover copy would too.
            EXPECT_EQ(child->GetRefCount(), 1);
        }
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, names);
    }
}

INSTANTIATE_TEST_SUITE_P(Comparators, InconsistentComparatorTest,
    ::testing::Values(OddComparator{"AlwaysTrue", [](const std::string&, const std::string&) { return true; }},
        OddComparator{"LessOrEqual", [](const std::string& l, const std::string& r) { return l <= r; }},
        OddComparator{"Scrambled",
            [](const std::string& l, const std::string& r) {
                // The counter changes the answer for the same pair from call to call. For "a" and
                // "b" the sum is 97 * 31 + 98 * 17 + 7 = 4680 on a first call, remainder 0 and so
                // true, but 4694 on a third, remainder 4 and so false.
                static unsigned calls = 0;
                return ((l[0] * 31u + r[0] * 17u + ++calls * 7u) % 5u) < 3u;
            }}),
    [](const ::testing::TestParamInfo<OddComparator>& inInfo) { return inInfo.param.name; });

TEST(HierarchyEntryTest, ThrowingComparatorLeavesTheOrderAsItWas)
{
    const auto root = RootWith({"c", "a", "b"});
    int calls = 0;
    const auto function = boost::make_shared<CompareFxn>(
        [&calls](std::uint32_t, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs) {
            // Ordering three children takes at least two comparisons, so the second one is sure to
            // be reached. By then a sort working in place might already have moved something.
            if (++calls == 2)
                throw std::runtime_error("compare");
            return NameOf(inLhs) < NameOf(inRhs);
        });

    EXPECT_THROW(root->SortChildren(kNameAttribute, true, function), std::runtime_error);
    EXPECT_EQ(ChildNames(*root), "c a b");
}

// Without a function a sort of two or more children fails as an empty function does; the
// axis stays, but a resort has no function and does nothing.
TEST(HierarchyEntryTest, SortWithoutAFunctionThrowsBadFunctionCall)
{
    // Two children are needed for a comparison to take place at all.
    const auto root = RootWith({"b", "a"});

    EXPECT_THROW(root->SortChildren(kNameAttribute, true, CompareFxnPtr()), boost::bad_function_call);

    EXPECT_EQ(ChildNames(*root), "b a");
    // The axis is set although the sort threw. It still steers the add below, which puts "c" in
    // front, while the resort asked for there has no function to run.
    EXPECT_TRUE(root->HasSortAxis());
    root->ResortChildren();
    root->AddChild(HierarchyEntryPtr(new NamedEntry("c", root.get())), true);
    EXPECT_EQ(ChildNames(*root), "c b a");
}

// An entry that is also a selection node.
class NodeEntry : public NamedEntry, public Node
{
public:
    explicit NodeEntry(const std::string& inName) : NamedEntry(inName, nullptr) {}
};

// An entry that stands for a separate node.
class DataEntry : public NamedEntry
{
public:
    explicit DataEntry(Node* inNode) : NamedEntry("data", nullptr), mNode(inNode) {}
    Node* GetDataAsSelNode() const override { return mNode; }

private:
    // Not owned: the node has to outlive the entry. The test declares its nodes before the
    // entries, so they are destroyed after them.
    Node* mNode;
};

class OfferingJunction : public Junction
{
public:
    // Hands out whatever the test put into mOffered, which is filled before the manager is
    // created.
    NodeList AllSelectables() const override { return mOffered; }
    NodeList mOffered;
};

TEST(HierarchyEntryTest, SelectedAsksTheManagerAboutTheEntrysNode)
{
    Node data;
    Node other;
    const boost::intrusive_ptr<NodeEntry> nodeEntry(new NodeEntry("node"));
    const boost::intrusive_ptr<DataEntry> dataEntry(new DataEntry(&data));
    const boost::intrusive_ptr<DataEntry> otherEntry(new DataEntry(&other));
    const boost::intrusive_ptr<NamedEntry> plainEntry(new NamedEntry("plain", nullptr));
    OfferingJunction junction;
    junction.mOffered = {nodeEntry.get(), &data, &other};
    // The manager gets the address of a local junction, which is declared earlier and so outlives
    // it.
    const boost::intrusive_ptr<Manager> manager(new Manager(&junction));
    manager->Select({nodeEntry.get(), &data}, zyl::selection::kDontDeselectOthers,
        zyl::selection::kSuppressMessages);

    EXPECT_TRUE(nodeEntry->Selected(manager.get()));
    EXPECT_TRUE(dataEntry->Selected(manager.get()));
    // This node was offered by the junction but not selected, so being selectable is not enough.
    EXPECT_FALSE(otherEntry->Selected(manager.get()));
    // This entry neither is a node nor stands for one, so the answer is no, whatever the manager
    // holds.
    EXPECT_FALSE(plainEntry->Selected(manager.get()));
    // Without a manager nothing counts as selected, not even the two entries that were reported as
    // selected above.
    for (const HierarchyEntryBase* entry :
        std::vector<const HierarchyEntryBase*>{nodeEntry.get(), dataEntry.get(), plainEntry.get()})
        EXPECT_FALSE(entry->Selected(nullptr));
}

} // namespace
