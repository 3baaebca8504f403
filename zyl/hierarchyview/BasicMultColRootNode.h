#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntry.h"

namespace zyl::hierarchyview {

// The empty root of a basic multi-column list: expanded, without a parent, icon or text of
// its own; the list's entries are added under it.
class ZYL_API BasicMultColRootNode : public HierarchyEntry
{
public:
    BasicMultColRootNode();

    // None.
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // Leaves outText as it was.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    // Always true.
    bool CanExpand() const override;
    bool CanCollapse() const override;
};

} // namespace zyl::hierarchyview
