#include "zyl/sharedui/UIShellMyComputerNode.h"

#include "FolderSettingsKeys.h"
#include "ShellPlaces.h"

#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellDirNode.h"

#include "ryncore/config/Localizer.h"

#include <utility>
#include <vector>

namespace zyl::sharedui {

using ryncore::filesupport::Dir;

UIShellMyComputerNode::UIShellMyComputerNode(const hierarchyview::ENodeState& inState,
    hierarchyview::HierarchyEntryBase* inParent, UIShellSelectionJunction* inJunction,
    hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView)
    : UIShellHierarchyEntryBase(hierarchyview::kCollapsed, inParent, inJunction, inTree, inView)
    , mName(ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/MyComputer=My Computer"))
{
    bool open = inState != hierarchyview::kCollapsed;
    foldersettings::ReadOpen(foldersettings::Of(inTree), foldersettings::kMyComputerRoot, open);
    if (open)
        SetNodeState(hierarchyview::kExpanded);
}

UIShellMyComputerNode::~UIShellMyComputerNode() = default;

void UIShellMyComputerNode::SetNodeState(hierarchyview::ENodeState inState)
{
    UIShellHierarchyEntryBase::SetNodeState(inState);
    foldersettings::RecordOpen(foldersettings::Of(GetTreeCtrl()), foldersettings::kMyComputerRoot, inState);
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellMyComputerNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageComputerIcon(*view) : nullptr;
}

void UIShellMyComputerNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mName;
}

void UIShellMyComputerNode::BuildChildList()
{
    DropOldChildren();
    // Every volume answers before any entry is made.
    std::vector<std::pair<Dir, ryncore::UTF16String>> volumes;
    for (auto volume = Dir::BeginVolumes(); volume != Dir::EndVolumes(); ++volume)
        volumes.emplace_back(*volume, shellplaces::VolumeLabel(*volume));
    const ryncore::proplist::PropList* settings = foldersettings::Of(GetTreeCtrl());
    for (const auto& [volume, label] : volumes)
    {
        AddChild(hierarchyview::HierarchyEntryPtr(new UIShellVolumeNode(foldersettings::StoredState(settings, volume),
                     this, GetJunction(), GetTreeCtrl(), GetTrackView(), volume, label)),
            false);
    }
}

Dir UIShellMyComputerNode::GetDir() const
{
    return Dir();
}

ryncore::UTF8String UIShellMyComputerNode::GetPersistentID() const
{
    static const ryncore::UTF8String kMyComputerID("MyCompID");
    return kMyComputerID;
}

} // namespace zyl::sharedui
