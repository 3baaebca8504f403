#pragma once

#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/selection/Node.h"

namespace zyl::hierarchyview::detail {

// Appends the non-null GetDataAsSelNode of each entry below inEntry, collapsed or not:
// each entry before its own children, children in list order. The basic controls'
// junctions offer these.
inline void CollectSelectionNodesBelow(const HierarchyEntryBase& inEntry, selection::NodeList& ioNodes)
{
    for (const HierarchyEntryPtr& child : inEntry.GetChildren())
    {
        if (selection::Node* node = child->GetDataAsSelNode())
            ioNodes.push_back(node);
        CollectSelectionNodesBelow(*child, ioNodes);
    }
}

} // namespace zyl::hierarchyview::detail
