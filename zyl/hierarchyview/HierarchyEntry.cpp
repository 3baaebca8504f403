#include "zyl/hierarchyview/HierarchyEntry.h"

#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace zyl::hierarchyview {

namespace {

using EntryVector = std::vector<HierarchyEntryPtr>;

// Merges the sorted halves [inBegin, inMiddle) and [inMiddle, inEnd) of ioItems through
// ioBuffer. Each element is taken exactly once, whatever inBefore answers.
template <class Item, class Before>
void MergeHalves(std::vector<Item>& ioItems, std::vector<Item>& ioBuffer, std::size_t inBegin,
    std::size_t inMiddle, std::size_t inEnd, const Before& inBefore)
{
    std::size_t left = inBegin;
    std::size_t right = inMiddle;
    std::size_t out = inBegin;
    while (left < inMiddle && right < inEnd)
    {
        // Equal elements take the left one first, which keeps the sort stable.
        if (inBefore(ioItems[right], ioItems[left]))
            ioBuffer[out++] = ioItems[right++];
        else
            ioBuffer[out++] = ioItems[left++];
    }
    while (left < inMiddle)
        ioBuffer[out++] = ioItems[left++];
    while (right < inEnd)
        ioBuffer[out++] = ioItems[right++];
    for (std::size_t i = inBegin; i < inEnd; ++i)
        ioItems[i] = ioBuffer[i];
}

// A stable bottom-up merge sort. Unlike the library sorts it stays within bounds for
// predicates that are not strict weak orders: the result is always a permutation.
template <class Item, class Before>
void StableSort(std::vector<Item>& ioItems, const Before& inBefore)
{
    const std::size_t count = ioItems.size();
    std::vector<Item> buffer(count);
    for (std::size_t width = 1; width < count; width *= 2)
    {
        for (std::size_t begin = 0; begin + width < count; begin += 2 * width)
        {
            const std::size_t end = std::min(begin + 2 * width, count);
            MergeHalves(ioItems, buffer, begin, begin + width, end, inBefore);
        }
    }
}

// Whether the comparator orders by the control's default compare, whose answers depend on
// the cell texts alone.
bool ComparesCellText(const TreeListComparator& inComparator)
{
    using Plain = bool (*)(std::uint32_t, const HierarchyEntryBase*, const HierarchyEntryBase*);
    const CompareFxn* function = inComparator.PeekCompareFunction();
    const Plain* target = function != nullptr ? function->target<Plain>() : nullptr;
    return target != nullptr && *target == &DefaultCompareByCellText;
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

struct HierarchyEntry::TextSortBuffers
{
    std::vector<ryncore::UTF16String> keys;
    std::vector<HierarchyEntryList::iterator> nodes;
    std::vector<std::uint32_t> order;
    std::vector<HierarchyEntryPtr> moved;
    // What each child is: not a HierarchyEntry, one without children, or one with some.
    std::vector<std::uint8_t> kinds;
};

namespace {

constexpr std::uint8_t kOther = 0;
constexpr std::uint8_t kLeaf = 1;
constexpr std::uint8_t kParent = 2;
// How many children ahead a sort asks the processor to fetch.
constexpr std::size_t kReadAhead = 8;

} // namespace

void HierarchyEntry::SortChildrenImpl_(
    const std::uint32_t& inAttribute, bool inAscending, TreeListComparator& inComparator)
{
    TextSortBuffers buffers;
    SortSubtree(inAttribute, inAscending, inComparator, ComparesCellText(inComparator) ? &buffers : nullptr);
}

void HierarchyEntry::SortSubtree(const std::uint32_t& inAttribute, bool inAscending,
    TreeListComparator& inComparator, TextSortBuffers* ioBuffers)
{
    mSortAttribute = inAttribute;
    mSortAscending = inAscending;
    if (mCompareFunction.get() != inComparator.PeekCompareFunction())
        mCompareFunction = inComparator.GetCompareFunction();
    // Nothing to order, and no place in the list for a walk to lose.
    if (mChildren.empty())
        return;

    std::vector<HierarchyEntryPtr> parents;
    if (ioBuffers != nullptr && SortByCellText(inComparator, *ioBuffers, parents))
    {
        // The leaves took the axis as their texts were read; below the others, texts
        // fetched may change this list, which then leaves the rest as they are.
        const std::uint32_t sorted = GetChildListStamp();
        for (const HierarchyEntryPtr& parent : parents)
        {
            static_cast<HierarchyEntry*>(parent.get())->SortSubtree(inAttribute, inAscending, inComparator, ioBuffers);
            if (GetChildListStamp() != sorted)
                return;
        }
        return;
    }

    // Sorted in a copy that holds every child, so a throwing comparator leaves the list as
    // it was and nothing the comparator does can free a child under the sort.
    EntryVector sorted(mChildren.begin(), mChildren.end());
    StableSort(sorted, inComparator);
    mChildren.assign(sorted.begin(), sorted.end());
    ChildListChanged();

    for (const HierarchyEntryPtr& child : sorted)
    {
        if (auto* entry = dynamic_cast<HierarchyEntry*>(child.get()))
            entry->SortSubtree(inAttribute, inAscending, inComparator, ioBuffers);
    }
}

bool HierarchyEntry::SortByCellText(
    TreeListComparator& inComparator, TextSortBuffers& ioBuffers, std::vector<HierarchyEntryPtr>& outParents)
{
    // Each child's text is fetched once, not twice per comparison, into strings kept from
    // list to list; the order is the one the default compare gives, greater texts first
    // when ascending, equal texts in their old order.
    const std::size_t count = mChildren.size();
    std::vector<ryncore::UTF16String>& keys = ioBuffers.keys;
    if (keys.size() < count)
        keys.resize(count);
    std::vector<HierarchyEntryList::iterator>& nodes = ioBuffers.nodes;
    nodes.clear();
    std::vector<std::uint8_t>& kinds = ioBuffers.kinds;
    kinds.resize(count);
    for (auto child = mChildren.begin(); child != mChildren.end(); ++child)
        nodes.push_back(child);
    // The children are read from the gathered list, not by following it, so that reading
    // one overlaps with fetching the next from memory.
    const std::uint32_t stamp = GetChildListStamp();
    for (std::size_t index = 0; index < count; ++index)
    {
#if defined(__GNUC__)
        if (index + kReadAhead < count)
            __builtin_prefetch(nodes[index + kReadAhead]->get());
#endif
        HierarchyEntryBase* child = nodes[index]->get();
        // A lone child is compared with nothing.
        if (count > 1)
        {
            keys[index].clear();
            child->GetCellText(inComparator.GetAttribute(), keys[index]);
            // A text that changed the list leaves the sort to the comparator.
            if (GetChildListStamp() != stamp)
                return false;
        }
        // Each child is read once: a leaf takes the axis here, a parent is sorted after.
        auto* entry = dynamic_cast<HierarchyEntry*>(child);
        if (entry == nullptr)
            kinds[index] = kOther;
        else if (entry->mChildren.empty())
        {
            kinds[index] = kLeaf;
            entry->SortSubtree(mSortAttribute, mSortAscending, inComparator, nullptr);
        }
        else
            kinds[index] = kParent;
    }

    if (count == 1)
    {
        // Nothing moves.
        if (kinds[0] == kParent)
            outParents.push_back(*nodes[0]);
        return true;
    }
    std::vector<std::uint32_t>& order = ioBuffers.order;
    order.resize(count);
    std::iota(order.begin(), order.end(), 0u);
    // Equal texts keep their old order through the positions, so an unstable sort serves.
    const int sign = inComparator.IsAscending() ? 1 : -1;
    std::sort(order.begin(), order.end(), [&keys, sign](std::uint32_t inLhs, std::uint32_t inRhs) {
        const int compared = keys[inLhs].compare(keys[inRhs]);
        return compared != 0 ? compared * sign > 0 : inLhs < inRhs;
    });
    // The references move into the list's nodes in the new order: none is counted again,
    // and the nodes keep their places in memory, which later walks of the list follow.
    std::vector<HierarchyEntryPtr>& moved = ioBuffers.moved;
    moved.clear();
    moved.reserve(count);
    for (HierarchyEntryPtr& child : mChildren)
        moved.push_back(std::move(child));
    auto node = mChildren.begin();
    for (std::uint32_t each : order)
    {
        *node++ = std::move(moved[each]);
        if (kinds[each] == kParent)
            outParents.push_back(*std::prev(node));
    }
    ChildListChanged();
    return true;
}

} // namespace zyl::hierarchyview
