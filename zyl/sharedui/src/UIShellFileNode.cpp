/*
 * Shows a file as a leaf row of the shell tree: it cannot be expanded or collapsed, and building
 * or clearing its children does nothing. For its folder and its persistent key it answers with the
 * parent folder.
 */
#include "zyl/sharedui/UIShellFileNode.h"

#include "FolderSettingsKeys.h"

#include "zyl/sharedui/FileSystemIcons.h"

namespace zyl::sharedui {

UIShellFileNode::UIShellFileNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
    const ryncore::filesupport::File& inFile)
    : UIShellHierarchyEntryBase(inState, inParent, inJunction, inTree, inView)
    , mFile(inFile)
    , mPersistentID(foldersettings::KeyOf(inFile.Parent()))
{
}

UIShellFileNode::~UIShellFileNode() = default;

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellFileNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageFileIcon(mFile, *view) : nullptr;
}

void UIShellFileNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mFile.GetName();
}

bool UIShellFileNode::CanExpand() const
{
    return false;
}

bool UIShellFileNode::CanCollapse() const
{
    return false;
}

void UIShellFileNode::BuildChildList() {}

void UIShellFileNode::ClearChildList() {}

ryncore::filesupport::Dir UIShellFileNode::GetDir() const
{
    return mFile.Parent();
}

ryncore::UTF8String UIShellFileNode::GetPersistentID() const
{
    return mPersistentID;
}

} // namespace zyl::sharedui
