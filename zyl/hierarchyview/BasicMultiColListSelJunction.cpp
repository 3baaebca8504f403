/*
 * Answers selection queries from two unowned pointers, gathering the nodes afresh on each call, so
 * that rows added since are included.
 */
#include "zyl/hierarchyview/BasicMultiColListSelJunction.h"

#include "zyl/hierarchyview/SelectionNodesBelow.h"


namespace zyl::hierarchyview {

BasicMultiColListSelJunction::BasicMultiColListSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault)
    : mRoot(inRoot), mDefault(inDefault)
{
}

BasicMultiColListSelJunction::~BasicMultiColListSelJunction() = default;

selection::NodeList BasicMultiColListSelJunction::AllSelectables() const
{
    selection::NodeList nodes;
    if (mRoot != nullptr)
        detail::CollectSelectionNodesBelow(*mRoot, nodes);
    return nodes;
}

selection::NodeList BasicMultiColListSelJunction::DefaultSelectables() const
{
    // A null default must give an empty list, not a list holding one null node.
    return mDefault != nullptr ? selection::NodeList{mDefault} : selection::NodeList();
}

} // namespace zyl::hierarchyview
