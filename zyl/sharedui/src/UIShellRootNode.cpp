#include "zyl/sharedui/UIShellRootNode.h"

#include "FolderSettingsKeys.h"
#include "ShellPlaces.h"

#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellDirNode.h"
#include "zyl/sharedui/UIShellMyComputerNode.h"
#include "zyl/sharedui/UIShellTrackView.h"

#include "ryncore/config/Localizer.h"

#include <windows.h>
// After windows.h, which Windows' own shlobj.h needs.
#include <shlobj.h>

namespace zyl::sharedui {

using hierarchyview::HierarchyEntryPtr;
using ryncore::filesupport::Dir;

UIShellRootNode::UIShellRootNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView)
    : UIShellHierarchyEntryBase(inState, inParent, inJunction, inTree, inView)
    , mName(ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/RootNode=Desktop"))
{
    Dir desktop;
    if (shellplaces::SpecialFolder(CSIDL_DESKTOPDIRECTORY, desktop))
        mDesktop = std::make_unique<Dir>(desktop);
}

UIShellRootNode::~UIShellRootNode() = default;

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellRootNode::GetNodeIcon()
{
    trackview::PlatformView* view = GetPlatformView();
    return view != nullptr ? ImageUIRootIcon(*view) : nullptr;
}

void UIShellRootNode::GetCellText(const std::uint32_t&, ryncore::UTF16String& outText)
{
    outText = mName;
}

void UIShellRootNode::BuildChildList()
{
    DropOldChildren();
    const ryncore::proplist::PropList* settings = foldersettings::Of(GetTreeCtrl());
    Dir documents;
    if (shellplaces::SpecialFolder(CSIDL_PERSONAL, documents))
    {
        AddChild(HierarchyEntryPtr(new UIShellMyDocsNode(foldersettings::StoredState(settings, documents), this,
                     GetJunction(), GetTreeCtrl(), GetTrackView(), documents)),
            true);
    }
    AddChild(HierarchyEntryPtr(new UIShellMyComputerNode(
                 hierarchyview::kExpanded, this, GetJunction(), GetTreeCtrl(), GetTrackView())),
        false);
    if (mDesktop == nullptr)
        return;
    for (auto folder = mDesktop->BeginSubdirs(false); folder != mDesktop->EndSubdirs(); ++folder)
    {
        AddChild(HierarchyEntryPtr(new UIShellDirNode(foldersettings::StoredState(settings, *folder), this,
                     GetJunction(), GetTreeCtrl(), GetTrackView(), *folder)),
            false);
    }
    const auto* tree = dynamic_cast<const UIShellTrackView*>(GetTreeCtrl());
    if (tree != nullptr && tree->CanAddFilesAsLeafNodes())
        AddFiles(*mDesktop, *tree);
}

Dir UIShellRootNode::GetDir() const
{
    return mDesktop != nullptr ? *mDesktop : Dir();
}

ryncore::UTF8String UIShellRootNode::GetPersistentID() const
{
    static const ryncore::UTF8String kRootID;
    return kRootID;
}

} // namespace zyl::sharedui
