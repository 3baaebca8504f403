#include "zyl/hierarchyview/BasicTreeRootNode.h"

namespace zyl::hierarchyview {

BasicTreeRootNode::BasicTreeRootNode() : HierarchyEntry(kExpanded, nullptr) {}

boost::intrusive_ptr<rynui::pictor::ImageInterface> BasicTreeRootNode::GetNodeIcon()
{
    return nullptr;
}

void BasicTreeRootNode::GetCellText(const std::uint32_t&, ryncore::UTF16String&) {}

bool BasicTreeRootNode::CanExpand() const
{
    return true;
}

bool BasicTreeRootNode::CanCollapse() const
{
    return true;
}

} // namespace zyl::hierarchyview
