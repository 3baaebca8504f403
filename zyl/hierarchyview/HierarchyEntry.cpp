#include "zyl/hierarchyview/HierarchyEntry.h"

#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zyl::hierarchyview {

namespace {

using EntryVector = std::vector<HierarchyEntryPtr>;

// Merges the sorted halves [inBegin, inMiddle) and [inMiddle, inEnd) of ioEntries through
// ioBuffer. Each element is taken exactly once, whatever the comparator answers.
void MergeHalves(EntryVector& ioEntries, EntryVector& ioBuffer, std::size_t inBegin,
    std::size_t inMiddle, std::size_t inEnd, const TreeListComparator& inComparator)
{
    std::size_t left = inBegin;
    std::size_t right = inMiddle;
    std::size_t out = inBegin;
    while (left < inMiddle && right < inEnd)
    {
        // Equal elements take the left one first, which keeps the sort stable.
        if (inComparator(ioEntries[right], ioEntries[left]))
            ioBuffer[out++] = ioEntries[right++];
        else
            ioBuffer[out++] = ioEntries[left++];
    }
    while (left < inMiddle)
        ioBuffer[out++] = ioEntries[left++];
    while (right < inEnd)
        ioBuffer[out++] = ioEntries[right++];
    for (std::size_t i = inBegin; i < inEnd; ++i)
        ioEntries[i] = ioBuffer[i];
}

// A stable bottom-up merge sort. Unlike the library sorts it stays within bounds for
// comparators that are not strict weak orders: the result is always a permutation.
void StableSort(EntryVector& ioEntries, const TreeListComparator& inComparator)
{
    const std::size_t count = ioEntries.size();
    EntryVector buffer(count);
    for (std::size_t width = 1; width < count; width *= 2)
    {
        for (std::size_t begin = 0; begin + width < count; begin += 2 * width)
        {
            const std::size_t end = std::min(begin + 2 * width, count);
            MergeHalves(ioEntries, buffer, begin, begin + width, end, inComparator);
        }
    }
}

} // namespace

HierarchyEntry::HierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent)
    : HierarchyEntryBase(inState, inParent)
{
}

HierarchyEntry::HierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent,
    const HierarchyEntryList& inChildren)
    : HierarchyEntryBase(inState, inParent, inChildren)
{
}

void HierarchyEntry::SortChildren(
    const std::uint32_t& inAttribute, bool inAscending, CompareFxnPtr inFunction)
{
    mCompareFunction = inFunction;
    TreeListComparator comparator(inAttribute, inAscending, std::move(inFunction));
    SortChildrenImpl_(inAttribute, inAscending, comparator);
}

void HierarchyEntry::ResortChildren()
{
    if (mSortAttribute == 0 || mCompareFunction == nullptr)
        return;
    TreeListComparator comparator(mSortAttribute, mSortAscending, mCompareFunction);
    SortChildrenImpl_(mSortAttribute, mSortAscending, comparator);
}

void HierarchyEntry::TakeSortAxisOf(const HierarchyEntry& inEntry)
{
    mSortAttribute = inEntry.mSortAttribute;
    mSortAscending = inEntry.mSortAscending;
    mCompareFunction = inEntry.mCompareFunction;
}

bool HierarchyEntry::HasSortAxis() const
{
    return mSortAttribute != 0;
}

bool HierarchyEntry::Selected(selection::Manager* inManager) const
{
    const selection::Node* node = GetDataAsSelNode();
    if (node == nullptr)
        node = dynamic_cast<const selection::Node*>(this);
    if (node == nullptr || inManager == nullptr)
        return false;
    return inManager->Selected(node);
}

selection::Node* HierarchyEntry::GetDataAsSelNode() const
{
    return nullptr;
}

void HierarchyEntry::SortChildrenImpl_(
    const std::uint32_t& inAttribute, bool inAscending, TreeListComparator& inComparator)
{
    mSortAttribute = inAttribute;
    mSortAscending = inAscending;
    mCompareFunction = inComparator.GetCompareFunction();

    // Sorted in a copy that holds every child, so a throwing comparator leaves the list as
    // it was and nothing the comparator does can free a child under the sort.
    EntryVector sorted(mChildren.begin(), mChildren.end());
    StableSort(sorted, inComparator);
    mChildren.assign(sorted.begin(), sorted.end());
    ChildListChanged();

    for (const HierarchyEntryPtr& child : sorted)
    {
        if (auto* entry = dynamic_cast<HierarchyEntry*>(child.get()))
            entry->SortChildrenImpl_(inAttribute, inAscending, inComparator);
    }
}

} // namespace zyl::hierarchyview
