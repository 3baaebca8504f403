#pragma once

#include "zyl/Export.h"
#include "zyl/selection/Junction.h"

namespace zyl::hierarchyview {

class HierarchyEntryBase;

// Offers the selection nodes of every entry below a root, collapsed or not, depth first;
// the root itself is not offered. Made by a basic multi-column list over its root, which it
// neither owns nor outlives; the list points it at each new root it builds.
class ZYL_API BasicMultiColListSelJunction : public selection::Junction
{
public:
    // inDefault (may be null): the node to select when nothing else is.
    BasicMultiColListSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault);
    ~BasicMultiColListSelJunction() override;

    // Each entry's GetDataAsSelNode (entries without one are passed over), each entry before
    // its children, children in list order.
    selection::NodeList AllSelectables() const override;
    // The default node, or nothing without one.
    selection::NodeList DefaultSelectables() const override;

    void SetRoot(HierarchyEntryBase* inRoot) { mRoot = inRoot; }
    void SetDefaultNode(selection::Node* inDefault) { mDefault = inDefault; }

private:
    HierarchyEntryBase* mRoot;
    selection::Node* mDefault;
};

} // namespace zyl::hierarchyview
