/*
 * Walks the tree below the held root again at each AllSelectables call, so the nodes offered
 * follow the tree's current entries.
 */
#include "zyl/hierarchyview/BasicTreeSelJunction.h"

#include "zyl/hierarchyview/SelectionNodesBelow.h"

namespace zyl::hierarchyview {

BasicTreeSelJunction::BasicTreeSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault)
    : mRoot(inRoot), mDefault(inDefault)
{
}

BasicTreeSelJunction::~BasicTreeSelJunction() = default;

selection::NodeList BasicTreeSelJunction::AllSelectables() const
{
    selection::NodeList nodes;
    if (mRoot != nullptr)
        detail::CollectSelectionNodesBelow(*mRoot, nodes);
    return nodes;
}

selection::NodeList BasicTreeSelJunction::DefaultSelectables() const
{
    // A null default gives an empty list, not a list holding a null node.
    if (mDefault == nullptr)
        return selection::NodeList();
    return selection::NodeList{mDefault};
}

} // namespace zyl::hierarchyview
