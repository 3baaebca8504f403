#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

#include <memory>

namespace zyl::sharedui {

// The desktop, the root of the file-system tree: My Documents, My Computer, then the
// desktop's folders and, when the tree shows files, its files. The tree opens it.
class ZYL_API UIShellRootNode : public UIShellHierarchyEntryBase
{
public:
    // Looks up the desktop folder; without one the root shows nothing of its own.
    UIShellRootNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView);
    ~UIShellRootNode() override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // The localised name of the desktop.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    // Builds afresh: children built before are dropped first.
    void BuildChildList() override;
    ryncore::filesupport::Dir GetDir() const override;
    // The empty string.
    ryncore::UTF8String GetPersistentID() const override;

private:
    std::unique_ptr<ryncore::filesupport::Dir> mDesktop;
    ryncore::UTF16String mName;
};

} // namespace zyl::sharedui
