#include "zyl/sharedui/UIShellSelectionJunction.h"

#include <algorithm>

namespace zyl::sharedui {

selection::NodeList UIShellSelectionJunction::AllSelectables() const
{
    return mNodes;
}

void UIShellSelectionJunction::AddNode(selection::Node* inNode)
{
    mNodes.push_back(inNode);
}

void UIShellSelectionJunction::RemoveNode(const selection::Node* inNode)
{
    const auto found = std::find(mNodes.begin(), mNodes.end(), inNode);
    if (found != mNodes.end())
        mNodes.erase(found);
}

} // namespace zyl::sharedui
