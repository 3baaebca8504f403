#include "FolderSettingsKeys.h"

#include "zyl/sharedui/UIShellTrackView.h"

#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

namespace zyl::sharedui::foldersettings {

const ryncore::UTF8String kLastSel("LastSel");

ryncore::proplist::PropList* Of(const hierarchyview::TreeControlBase* inTree)
{
    const auto* tree = dynamic_cast<const UIShellTrackView*>(inTree);
    return tree != nullptr ? tree->GetFolderSettings() : nullptr;
}

ryncore::UTF8String KeyOf(const ryncore::filesupport::Dir& inFolder)
{
    return ryncore::utility::UTF16to8(inFolder.FullPath());
}

bool ReadOpen(const ryncore::proplist::PropList* inSettings, const ryncore::UTF8String& inKey, bool& outOpen)
{
    return inSettings != nullptr && inSettings->GetValue(inKey, outOpen);
}

hierarchyview::ENodeState StoredState(
    const ryncore::proplist::PropList* inSettings, const ryncore::filesupport::Dir& inFolder)
{
    bool open = false;
    ReadOpen(inSettings, KeyOf(inFolder), open);
    return open ? hierarchyview::kExpanded : hierarchyview::kCollapsed;
}

void RecordOpen(ryncore::proplist::PropList* inSettings, const ryncore::UTF8String& inKey,
    hierarchyview::ENodeState inState)
{
    // A folder whose path the settings file cannot carry is not recorded: its key would fail
    // every save of the settings.
    if (inSettings != nullptr && ryncore::proplist::utils::CanWriteText(inKey))
        inSettings->SetValue(inKey, inState != hierarchyview::kCollapsed);
}

} // namespace zyl::sharedui::foldersettings
