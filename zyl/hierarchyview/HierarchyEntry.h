#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/hierarchyview/TreeListComparator.h"

#include <cstdint>
#include <vector>

namespace zyl::hierarchyview {

// An entry that keeps its children sorted along one axis (an attribute, a direction and a
// compare function) and passes that axis down its subtree. The base of the host's entries
// and of the framework's rows; icon, cell text and the expansion questions stay the
// subclass's.
class ZYL_API HierarchyEntry : public HierarchyEntryBase
{
public:
    // An entry without a sort axis; see HierarchyEntryBase for the arguments.
    HierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent);
    HierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent,
        const HierarchyEntryList& inChildren);

    // Keeps inFunction and sorts the whole subtree by inAttribute in the direction given.
    // The sort is stable, and any answers of the function give some order of the same
    // children; if the function throws, the entry being sorted keeps its old order.
    // Attribute 0 sorts once but keeps no axis.
    void SortChildren(const std::uint32_t& inAttribute, bool inAscending,
        CompareFxnPtr inFunction) override;
    // Sorts the subtree again by the kept axis; nothing without an attribute or a function.
    void ResortChildren() override;
    // True when the sort attribute is not 0.
    bool HasSortAxis() const override;
    // Keeps inEntry's sort axis as this entry's own, sorting nothing: for a new entry under
    // inEntry whose sorting is left to one ResortChildren after many additions.
    void TakeSortAxisOf(const HierarchyEntry& inEntry);
    // Whether GetDataAsSelNode, or else the entry itself seen as a selection node, is
    // selected in inManager. False without a node or without a manager.
    bool Selected(selection::Manager* inManager) const override;
    // No node of its own: null.
    selection::Node* GetDataAsSelNode() const override;

protected:
    // Takes the axis of inComparator, sorts the children with it, then does the same for
    // every child that is a HierarchyEntry (others keep their children's order and axis).
    void SortChildrenImpl_(const std::uint32_t& inAttribute, bool inAscending,
        TreeListComparator& inComparator);

private:
    // What a sort by cell text reuses from one child list to the next.
    struct TextSortBuffers;

    // Takes the sort attribute, direction and compare function for this entry's children.
    void TakeSortAxis(std::uint32_t inAttribute, bool inAscending, const TreeListComparator& inComparator);
    // SortChildrenImpl_, with buffers when the comparator is the default compare.
    void SortSubtree(const std::uint32_t& inAttribute, bool inAscending, TreeListComparator& inComparator,
        TextSortBuffers* ioBuffers);
    // Sorts the children by the cell text the default compare reads, each text fetched
    // once, and gives the childless ones the axis; outParents gets, in the new order, the
    // others that are HierarchyEntry. False, and the order unchanged, when fetching the
    // texts changed the child list.
    bool SortByCellText(TreeListComparator& inComparator, TextSortBuffers& ioBuffers,
        std::vector<HierarchyEntryPtr>& outParents);

    std::uint32_t mSortAttribute = 0;
    bool mSortAscending = true;
    CompareFxnPtr mCompareFunction;
};

} // namespace zyl::hierarchyview
