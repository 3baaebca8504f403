#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntry.h"

namespace zyl::hierarchyview {

// The empty, expanded root of a basic tree; the host adds its entries below it.
class ZYL_API BasicTreeRootNode : public HierarchyEntry
{
public:
    BasicTreeRootNode();

    // No icon.
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // Leaves the text unchanged.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& ioText) override;
    // Always true.
    bool CanExpand() const override;
    bool CanCollapse() const override;
};

} // namespace zyl::hierarchyview
