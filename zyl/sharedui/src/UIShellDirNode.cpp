/*
 * Shows folders as expandable rows of a shell tree, with variants for volumes and for the
 * documents folder that change only the icon and label. A node is built collapsed and opened as
 * the last step of its constructor. Building its children lists the subfolders, reopens those
 * recorded as open, and then adds files if the tree wants them. Changes between open and closed
 * are recorded under a key derived from the folder.
 */
#include "zyl/sharedui/UIShellDirNode.h"

#include "FolderSettingsKeys.h"

#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellTrackView.h"

#include "ryncore/config/Localizer.h"

namespace zyl::sharedui {

using hierarchyview::ENodeState;
using hierarchyview::HierarchyEntryBase;
using hierarchyview::kCollapsed;
using ryncore::filesupport::Dir;

UIShellDirNode::UIShellDirNode(const ENodeState& inState, HierarchyEntryBase* inParent,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
    const Dir& inFolder)
    : UIShellDirNode(DeferOpening(), inParent, inJunction, inTree, inView, inFolder)
{
    OpenIfAsked(inState);
}

// Subclasses use this constructor and call OpenIfAsked in their own bodies. Opening any earlier
// would run while their members are still unbuilt, and virtual calls would reach this class's
// versions and not theirs.
UIShellDirNode::UIShellDirNode(DeferOpening, HierarchyEntryBase* inParent, UIShellSelectionJunction* inJunction,
    hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView, const Dir& inFolder)
    : UIShellHierarchyEntryBase(kCollapsed, inParent, inJunction, inTree, inView)
    , mFolder(inFolder)
    , mShellTree(dynamic_cast<UIShellTrackView*>(inTree))
    , mPersistentID(foldersettings::KeyOf(inFolder))
    , mName(inFolder.GetName())
{
}

UIShellDirNode::~UIShellDirNode() = default;

void UIShellDirNode::OpenIfAsked(ENodeState inState)
{
    if (inState != kCollapsed)
        SetNodeState(hierarchyview::kExpanded);
}

void UIShellDirNode::SetNodeState(ENodeState inState)
{
    // Only open against closed matters: a request that would not change that returns before
    // anything is recorded. Any state other than collapsed counts as open.
    if ((inState != kCollapsed) == (GetNodeState() != kCollapsed))
        return;
    UIShellHierarchyEntryBase::SetNodeState(inState);
    foldersettings::RecordOpen(foldersettings::Of(GetTreeCtrl()), mPersistentID, inState);
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellDirNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageFolderIcon(*view, mFolder) : nullptr;
}

void UIShellDirNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mName;
}

void UIShellDirNode::BuildChildList()
{
    // Old children go first, or a rebuild would list every folder twice.
    DropOldChildren();
    const ryncore::proplist::PropList* settings = foldersettings::Of(GetTreeCtrl());
    for (auto folder = mFolder.BeginSubdirs(false); folder != mFolder.EndSubdirs(); ++folder)
    {
        auto* child = new UIShellDirNode(kCollapsed, this, GetJunction(), GetTreeCtrl(), GetTrackView(), *folder);
        // The list takes ownership here, and the raw pointer stays usable because the list holds
        // the child. The child joins the list before its state is restored, so it is already in
        // place when it opens.
        AddChild(hierarchyview::HierarchyEntryPtr(child), false);
        bool open = false;
        // A folder with no record stays collapsed. A recorded closed state changes nothing either,
        // since the child starts out collapsed.
        if (foldersettings::ReadOpen(settings, child->mPersistentID, open))
            child->SetNodeState(open ? hierarchyview::kExpanded : kCollapsed);
    }
    if (mShellTree != nullptr && mShellTree->CanAddFilesAsLeafNodes())
        AddFiles(mFolder, *mShellTree);
}

Dir UIShellDirNode::GetDir() const
{
    return mFolder;
}

ryncore::UTF8String UIShellDirNode::GetPersistentID() const
{
    return mPersistentID;
}

UIShellVolumeNode::UIShellVolumeNode(const ENodeState& inState, HierarchyEntryBase* inParent,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
    const Dir& inFolder, const ryncore::UTF16String& inLabel)
    : UIShellDirNode(DeferOpening(), inParent, inJunction, inTree, inView, inFolder), mLabel(inLabel)
{
    // Runs after mLabel is set, so that opening the node finds it complete.
    OpenIfAsked(inState);
}

UIShellVolumeNode::~UIShellVolumeNode() = default;

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellVolumeNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageVolumeIcon(*view) : nullptr;
}

void UIShellVolumeNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mLabel;
}

UIShellMyDocsNode::UIShellMyDocsNode(const ENodeState& inState, HierarchyEntryBase* inParent,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
    const Dir& inFolder)
    : UIShellDirNode(DeferOpening(), inParent, inJunction, inTree, inView, inFolder)
    , mName(ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/MyDocuments=My Documents"))
{
    OpenIfAsked(inState);
}

UIShellMyDocsNode::~UIShellMyDocsNode() = default;

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellMyDocsNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageMyDocumentsIcon(*view) : nullptr;
}

void UIShellMyDocsNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mName;
}

} // namespace zyl::sharedui
