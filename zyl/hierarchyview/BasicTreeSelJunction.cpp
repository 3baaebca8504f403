#include "zyl/hierarchyview/BasicTreeSelJunction.h"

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

BasicTreeSelJunction::BasicTreeSelJunction(HierarchyEntryBase* inRoot, selection::Node* inDefault)
    : mRoot(inRoot), mDefault(inDefault)
{
}

BasicTreeSelJunction::~BasicTreeSelJunction() = default;

selection::NodeList BasicTreeSelJunction::AllSelectables() const
{
    selection::NodeList nodes;
    if (mRoot != nullptr)
        CollectBelow(*mRoot, nodes);
    return nodes;
}

selection::NodeList BasicTreeSelJunction::DefaultSelectables() const
{
    if (mDefault == nullptr)
        return selection::NodeList();
    return selection::NodeList{mDefault};
}

} // namespace zyl::hierarchyview
