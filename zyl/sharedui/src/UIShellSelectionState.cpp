#include "zyl/sharedui/UIShellTrackView.h"

#include "FolderSettingsKeys.h"

#include "zyl/selection/Manager.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

namespace zyl::sharedui {

using hierarchyview::HierarchyEntryBase;

void UIShellTrackView::SaveSelectionState()
{
    if (mFolderSettings == nullptr)
        return;
    const selection::NodeList selected = GetSelectionManager()->SelectedSelectables();
    if (selected.empty())
    {
        mFolderSettings->RemoveValue(foldersettings::kLastSel);
        return;
    }
    const auto* entry = dynamic_cast<const UIShellHierarchyEntryBase*>(selected.front());
    if (entry == nullptr)
        return;
    // An id that the settings file cannot carry would fail every save of the settings: the
    // selection is then forgotten, as if none were made.
    if (ryncore::proplist::utils::CanWriteText(entry->GetPersistentID()))
        mFolderSettings->SetValue(foldersettings::kLastSel, entry->GetPersistentID());
    else
        mFolderSettings->RemoveValue(foldersettings::kLastSel);
}

void UIShellTrackView::RestoreSelectionState()
{
    ryncore::UTF8String id;
    if (mFolderSettings == nullptr || !mFolderSettings->GetValue(foldersettings::kLastSel, id))
    {
        SelectRoot();
        return;
    }
    if (HierarchyEntryBase* entry = FindEntryByPersistentID(GetRootEntry(), id))
    {
        SelectEntry(entry, false);
        RevealIfNotVisible(entry);
        return;
    }
    if (!ExpandAndSelectNode(ryncore::filesupport::Dir(ryncore::utility::UTF8to16(id))))
        SelectRoot();
}

HierarchyEntryBase* UIShellTrackView::FindEntryByPersistentID(
    HierarchyEntryBase* inStart, const ryncore::UTF8String& inID) const
{
    const auto* entry = dynamic_cast<const UIShellHierarchyEntryBase*>(inStart);
    if (entry == nullptr)
        return nullptr;
    if (entry->GetPersistentID() == inID)
        return inStart;
    for (const hierarchyview::HierarchyEntryPtr& child : inStart->GetChildren())
    {
        if (HierarchyEntryBase* found = FindEntryByPersistentID(child.get(), inID))
            return found;
    }
    return nullptr;
}

} // namespace zyl::sharedui
