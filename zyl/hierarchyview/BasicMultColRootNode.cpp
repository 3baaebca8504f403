/*
 * Gives fixed answers for a list's root entry, keeping no state beyond HierarchyEntry's.
 */
#include "zyl/hierarchyview/BasicMultColRootNode.h"

namespace zyl::hierarchyview {

BasicMultColRootNode::BasicMultColRootNode() : HierarchyEntry(kExpanded, nullptr)
{
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> BasicMultColRootNode::GetNodeIcon()
{
    return nullptr;
}

void BasicMultColRootNode::GetCellText(const std::uint32_t&, ryncore::UTF16String&)
{
}

// True even with no children, unlike BasicMultiColumnListNode, which needs at least one.
bool BasicMultColRootNode::CanExpand() const
{
    return true;
}

bool BasicMultColRootNode::CanCollapse() const
{
    return true;
}

} // namespace zyl::hierarchyview
