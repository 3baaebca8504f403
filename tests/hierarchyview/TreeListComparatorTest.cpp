/*
 * Checks that a comparator passes its attribute and both entries to the stored function, in an
 * order chosen by the sort direction, and that calling it without a usable function throws. The
 * first test records each call; the second tries both kinds of missing function in both
 * directions.
 */
#include "hierarchyview/HierarchyTestSupport.h"

#include "zyl/hierarchyview/TreeListComparator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hierarchytest;

struct Call
{
    std::uint32_t attribute;
    const HierarchyEntryBase* lhs;
    const HierarchyEntryBase* rhs;
};

// The direction decides the order in which the function sees the two entries.
TEST(TreeListComparatorTest, DescendingSwapsTheEntries)
{
    const HierarchyEntryPtr a(new NamedEntry("a", nullptr));
    const HierarchyEntryPtr b(new NamedEntry("b", nullptr));
    std::vector<Call> calls;
    const auto function = boost::make_shared<CompareFxn>(
        [&calls](std::uint32_t inAttribute, const HierarchyEntryBase* inLhs,
            const HierarchyEntryBase* inRhs) {
            calls.push_back({inAttribute, inLhs, inRhs});
            // The result depends on the attribute alone: true for 9 and false for 3 show that a
            // descending comparator returns the function's answer as it is, not negated.
            return inAttribute == 9;
        });

    const TreeListComparator ascending(9, true, function);
    const TreeListComparator descending(3, false, function);
    EXPECT_TRUE(ascending(a, b));
    EXPECT_FALSE(descending(a, b));

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].attribute, 9u);
    EXPECT_EQ(calls[0].lhs, a.get());
    EXPECT_EQ(calls[0].rhs, b.get());
    EXPECT_EQ(calls[1].attribute, 3u);
    EXPECT_EQ(calls[1].lhs, b.get());
    EXPECT_EQ(calls[1].rhs, a.get());
    EXPECT_EQ(TreeListComparator(descending).GetCompareFunction(), function);
}

TEST(TreeListComparatorTest, MissingOrEmptyFunctionThrowsBadFunctionCall)
{
    const HierarchyEntryPtr a(new NamedEntry("a", nullptr));
    // A null pointer and a pointer to an empty function are separate cases that end in the same
    // exception.
    for (const CompareFxnPtr& function : {CompareFxnPtr(), boost::make_shared<CompareFxn>()})
    {
        for (bool ascending : {true, false})
        {
            const TreeListComparator comparator(kNameAttribute, ascending, function);
            EXPECT_THROW(comparator(a, a), boost::bad_function_call);
        }
    }
}

} // namespace
