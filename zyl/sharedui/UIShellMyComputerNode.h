#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

namespace zyl::sharedui {

// My Computer: one entry per volume. Its open state is kept under "MyComputerRoot".
class ZYL_API UIShellMyComputerNode : public UIShellHierarchyEntryBase
{
public:
    // Opens itself when inState asks for it, unless the folder settings say otherwise.
    UIShellMyComputerNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView);
    ~UIShellMyComputerNode() override;

    // Every call records the state, changed or not; opening again builds the volumes anew.
    void SetNodeState(hierarchyview::ENodeState inState) override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    // Builds afresh: the volumes are all asked for their labels first, then added.
    void BuildChildList() override;
    // The empty folder.
    ryncore::filesupport::Dir GetDir() const override;
    // "MyCompID".
    ryncore::UTF8String GetPersistentID() const override;

private:
    ryncore::UTF16String mName;
};

} // namespace zyl::sharedui
