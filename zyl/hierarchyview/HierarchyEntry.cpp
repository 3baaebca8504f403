#include "zyl/hierarchyview/HierarchyEntry.h"

#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zyl::hierarchyview {

namespace {

using EntryVector = std::vector<HierarchyEntryPtr>;

// Merges the sorted halves [inBegin, inMiddle) and [inMiddle, inEnd) of ioItems through
// ioBuffer. Each element is taken exactly once, whatever inBefore answers.
void MergeHalves(EntryVector& ioItems, EntryVector& ioBuffer, std::size_t inBegin, std::size_t inMiddle,
    std::size_t inEnd, const TreeListComparator& inBefore)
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
void StableSort(EntryVector& ioItems, const TreeListComparator& inBefore)
{
    const std::size_t count = ioItems.size();
    EntryVector buffer(count);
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

void HierarchyEntry::TakeSortAxis(
    std::uint32_t inAttribute, bool inAscending, const TreeListComparator& inComparator)
{
    mSortAttribute = inAttribute;
    mSortAscending = inAscending;
    // The same function is not copied again: sorting a large tree passes here for every entry.
    if (mCompareFunction.get() != inComparator.PeekCompareFunction())
        mCompareFunction = inComparator.GetCompareFunction();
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
    // One child's text, where it lies in the arena, and its old position.
    struct Key
    {
        // The first code units past what all the texts share, packed so that integer
        // order is their order; most pairs differ here.
        std::uint64_t head;
        const char16_t* text;
        std::uint32_t length;
        std::uint32_t index;
    };
    // The texts of one child list end to end, so that the sort reads them from one block
    // rather than through a string per child.
    std::vector<char16_t> arena;
    std::vector<std::size_t> starts;
    std::vector<Key> keys;
    ryncore::UTF16String scratch;
    std::vector<HierarchyEntryList::iterator> nodes;
    std::vector<HierarchyEntryBase*> children;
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
    TakeSortAxis(inAttribute, inAscending, inComparator);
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
    // Each child's text is fetched once, not twice per comparison, into buffers kept from
    // list to list; the order is the one the default compare gives, greater texts first
    // when ascending, equal texts in their old order.
    const std::size_t count = mChildren.size();
    std::vector<HierarchyEntryList::iterator>& nodes = ioBuffers.nodes;
    nodes.clear();
    std::vector<HierarchyEntryBase*>& children = ioBuffers.children;
    children.resize(count);
    std::vector<std::uint8_t>& kinds = ioBuffers.kinds;
    kinds.resize(count);
    std::vector<char16_t>& arena = ioBuffers.arena;
    arena.clear();
    std::vector<std::size_t>& starts = ioBuffers.starts;
    starts.resize(count + 1);
    ryncore::UTF16String& scratch = ioBuffers.scratch;
    for (auto child = mChildren.begin(); child != mChildren.end(); ++child)
        nodes.push_back(child);
    // The children are read from the gathered list, not by following it, so that reading
    // one overlaps with fetching the next from memory.
    const std::uint32_t stamp = GetChildListStamp();
    const std::uint32_t attribute = inComparator.GetAttribute();
    const std::type_info* lastType = nullptr;
    bool lastIsEntry = false;
    std::ptrdiff_t lastOffset = 0;
    for (std::size_t index = 0; index < count; ++index)
    {
#if defined(__GNUC__)
        if (index + kReadAhead < count)
        {
            // An entry and what a subclass adds (its texts, say) span a few lines.
            const char* ahead = reinterpret_cast<const char*>(nodes[index + kReadAhead]->get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
#endif
        HierarchyEntryBase* child = nodes[index]->get();
        children[index] = child;
        // A lone child is compared with nothing.
        if (count > 1)
        {
            scratch.clear();
            child->GetCellText(attribute, scratch);
            // A text that changed the list leaves the sort to the comparator.
            if (GetChildListStamp() != stamp)
                return false;
            starts[index] = arena.size();
            arena.insert(arena.end(), scratch.begin(), scratch.end());
        }
        // Each child is read once: a leaf takes the axis here, as its own sort would, a
        // parent is sorted after. Children of one type cast alike, so the cast is asked
        // once per run of a type.
        HierarchyEntry* entry = nullptr;
        if (child != nullptr)
        {
            const std::type_info& type = typeid(*child);
            if (lastType == nullptr || type != *lastType)
            {
                auto* cast = dynamic_cast<HierarchyEntry*>(child);
                lastType = &type;
                lastIsEntry = cast != nullptr;
                lastOffset = lastIsEntry ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(child) : 0;
            }
            if (lastIsEntry)
                entry = reinterpret_cast<HierarchyEntry*>(reinterpret_cast<char*>(child) + lastOffset);
        }
        if (entry == nullptr)
            kinds[index] = kOther;
        else if (entry->mChildren.empty())
        {
            kinds[index] = kLeaf;
            entry->TakeSortAxis(mSortAttribute, mSortAscending, inComparator);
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
    starts[count] = arena.size();
    // What every text begins with decides nothing, so the comparisons start after it.
    std::size_t shared = starts[1] - starts[0];
    for (std::size_t index = 1; index < count && shared > 0; ++index)
    {
        const char16_t* first = arena.data() + starts[0];
        const char16_t* text = arena.data() + starts[index];
        shared = std::min(shared, starts[index + 1] - starts[index]);
        shared = static_cast<std::size_t>(std::mismatch(first, first + shared, text).first - first);
    }
    std::vector<TextSortBuffers::Key>& keys = ioBuffers.keys;
    keys.resize(count);
    for (std::size_t index = 0; index < count; ++index)
    {
        const char16_t* text = arena.data() + starts[index] + shared;
        const std::size_t length = starts[index + 1] - starts[index] - shared;
        // Missing units count as 0, which can only tie with a real 0; ties are compared in full.
        std::uint64_t head = 0;
        for (std::size_t unit = 0; unit < 4; ++unit)
            head = (head << 16) | (unit < length ? static_cast<std::uint64_t>(text[unit]) : 0u);
        keys[index] = TextSortBuffers::Key{
            head, text, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(index)};
    }
    // Compared as UTF16String::compare does: code units, then length. Equal texts keep
    // their old order through the positions, so an unstable sort serves.
    const bool ascending = inComparator.IsAscending();
    std::sort(keys.begin(), keys.end(), [ascending](const TextSortBuffers::Key& inLhs, const TextSortBuffers::Key& inRhs) {
        int compared = 0;
        if (inLhs.head != inRhs.head)
            compared = inLhs.head < inRhs.head ? -1 : 1;
        else
        {
            const std::uint32_t shorter = std::min(inLhs.length, inRhs.length);
            compared = std::char_traits<char16_t>::compare(inLhs.text, inRhs.text, shorter);
            if (compared == 0)
                compared = inLhs.length < inRhs.length ? -1 : (inLhs.length > inRhs.length ? 1 : 0);
        }
        if (compared == 0)
            return inLhs.index < inRhs.index;
        return ascending ? compared > 0 : compared < 0;
    });
    // The references are only permuted, so each node takes its new pointer as it is, with
    // no count changed; the nodes keep their places in memory, which later walks follow.
    for (std::size_t index = 0; index < count; ++index)
    {
        HierarchyEntryPtr& node = *nodes[index];
        node.detach();
        node.reset(children[keys[index].index], false);
    }
    for (std::size_t index = 0; index < count; ++index)
    {
        if (kinds[keys[index].index] == kParent)
            outParents.push_back(*nodes[index]);
    }
    ChildListChanged();
    return true;
}

} // namespace zyl::hierarchyview
