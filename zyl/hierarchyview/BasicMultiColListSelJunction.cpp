#include "zyl/hierarchyview/BasicMultiColListSelJunction.h"

#include "zyl/hierarchyview/HierarchyEntryBase.h"

namespace zyl::hierarchyview {

namespace {

void CollectBelow(const HierarchyEntryBase& inEntry, selection::NodeList& ioNodes)
{
    for (const HierarchyEntryPtr& child : inEntry.GetChildren())
    {
        if (selection::Node* node = child->GetDataAsSelNode())
            ioNodes.push_back(node);
        CollectBelow(*child, ioNodes);
    }
}

} // namespace

BasicMultiColListSelJunction::BasicMultiColListSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault)
    : mRoot(inRoot), mDefault(inDefault)
{
}

BasicMultiColListSelJunction::~BasicMultiColListSelJunction() = default;

selection::NodeList BasicMultiColListSelJunction::AllSelectables() const
{
    selection::NodeList nodes;
    if (mRoot != nullptr)
        CollectBelow(*mRoot, nodes);
    return nodes;
}

selection::NodeList BasicMultiColListSelJunction::DefaultSelectables() const
{
    return mDefault != nullptr ? selection::NodeList{mDefault} : selection::NodeList();
}

} // namespace zyl::hierarchyview
