#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

namespace zyl::sharedui {

class UIShellTrackView;

// A folder of the file-system tree: its sub-folders, then, when the tree shows files, its
// files. Its open state is kept in the folder settings under its full path.
class ZYL_API UIShellDirNode : public UIShellHierarchyEntryBase
{
public:
    // Made collapsed; opens itself when inState asks for it.
    UIShellDirNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
        const ryncore::filesupport::Dir& inFolder);
    ~UIShellDirNode() override;

    // Nothing for the state it has; otherwise opens or closes and records the new state.
    void SetNodeState(hierarchyview::ENodeState inState) override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // The folder's name.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    // Each sub-folder opens as the folder settings recorded it.
    void BuildChildList() override;
    ryncore::filesupport::Dir GetDir() const override;
    // The folder's full path in UTF-8.
    ryncore::UTF8String GetPersistentID() const override;

protected:
    // For the kinds built on a folder: made collapsed, and the most derived constructor
    // opens the entry (OpenIfAsked) once all of it exists.
    struct DeferOpening
    {
    };
    UIShellDirNode(DeferOpening, hierarchyview::HierarchyEntryBase* inParent, UIShellSelectionJunction* inJunction,
        hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView, const ryncore::filesupport::Dir& inFolder);
    void OpenIfAsked(hierarchyview::ENodeState inState);

private:
    ryncore::filesupport::Dir mFolder;
    UIShellTrackView* mShellTree;
    ryncore::UTF8String mPersistentID;
    ryncore::UTF16String mName;
};

// A volume under My Computer, shown by its label.
class ZYL_API UIShellVolumeNode : public UIShellDirNode
{
public:
    UIShellVolumeNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
        const ryncore::filesupport::Dir& inFolder, const ryncore::UTF16String& inLabel);
    ~UIShellVolumeNode() override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;

private:
    ryncore::UTF16String mLabel;
};

// The user's documents folder, under the root.
class ZYL_API UIShellMyDocsNode : public UIShellDirNode
{
public:
    UIShellMyDocsNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
        const ryncore::filesupport::Dir& inFolder);
    ~UIShellMyDocsNode() override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // The localised "My Documents".
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;

private:
    ryncore::UTF16String mName;
};

} // namespace zyl::sharedui
