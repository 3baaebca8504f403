#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/selection/Junction.h"

namespace zyl::hierarchyview {

// Offers the selection nodes of every entry below a root, collapsed or not: the junction
// of the basic tree control.
class ZYL_API BasicTreeSelJunction : public selection::Junction
{
public:
    // inDefault (may be null) is what DefaultSelectables offers. The junction keeps a
    // reference to the root, so that a rebuilt tree never leaves it walking freed entries.
    BasicTreeSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault);
    ~BasicTreeSelJunction() override;

    // The non-null GetDataAsSelNode of each entry below the root, depth first: each child
    // before its own children, children in list order. The root is not offered.
    selection::NodeList AllSelectables() const override;
    // The default node, when there is one.
    selection::NodeList DefaultSelectables() const override;

    // Walks inRoot's tree from now on.
    void SetRootEntry(HierarchyEntryBase* inRoot) { mRoot = inRoot; }

private:
    HierarchyEntryPtr mRoot;
    selection::Node* mDefault;
};

} // namespace zyl::hierarchyview
