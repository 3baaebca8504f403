#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntry.h"

namespace zyl::hierarchyview {

// An entry that makes its children when it is expanded and drops them when it is
// collapsed, as the file-system tree does. Subclasses say how to build and clear.
class ZYL_API DynamicHierarchyEntry : public HierarchyEntry
{
public:
    // As HierarchyEntry's constructors; nothing is built here.
    DynamicHierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent);
    DynamicHierarchyEntry(const ENodeState& inState, HierarchyEntryBase* inParent,
        const HierarchyEntryList& inChildren);

    // Stores the state, then builds the children for an expanded state or clears them for
    // kCollapsed, then calls EntryStateChanged. Every call does so, even with the state it
    // already has.
    void SetNodeState(ENodeState inState) override;

    // Makes the children; must cope with children already present.
    virtual void BuildChildList() = 0;
    // Drops the children (usually through RemoveAllChildren).
    virtual void ClearChildList() = 0;

protected:
    // Called after every state change and its build or clear. The default does nothing.
    virtual void EntryStateChanged();
};

} // namespace zyl::hierarchyview
