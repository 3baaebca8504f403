/*
 * Keeps an entry's children in step with its expansion state, through the subclass's build and
 * clear methods.
 */
#include "zyl/hierarchyview/DynamicHierarchyEntry.h"

namespace zyl::hierarchyview {

DynamicHierarchyEntry::DynamicHierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent)
    : HierarchyEntry(inState, inParent)
{
}

DynamicHierarchyEntry::DynamicHierarchyEntry(const ENodeState& inState,
    HierarchyEntryBase* inParent, const HierarchyEntryList& inChildren)
    : HierarchyEntry(inState, inParent, inChildren)
{
}

void DynamicHierarchyEntry::SetNodeState(ENodeState inState)
{
    // Stored first, so that building, clearing and EntryStateChanged run with the new state in
    // place.
    HierarchyEntry::SetNodeState(inState);
    if (inState != kCollapsed)
        BuildChildList();
    else
        ClearChildList();
    EntryStateChanged();
}

void DynamicHierarchyEntry::EntryStateChanged()
{
}

} // namespace zyl::hierarchyview
