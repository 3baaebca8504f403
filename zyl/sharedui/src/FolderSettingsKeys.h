#pragma once

// The keys of the file-system tree's folder settings, and reading and writing the open
// states kept there. Internal to the framework.

#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/utility/UTFString.h"

namespace ryncore::proplist {
class PropList;
}
namespace zyl::hierarchyview {
class TreeControlBase;
}

namespace zyl::sharedui::foldersettings {

inline constexpr char kMyComputerRoot[] = "MyComputerRoot";
extern const ryncore::UTF8String kLastSel;

// The folder settings of the tree when it is a UIShellTrackView that has them; else null.
ryncore::proplist::PropList* Of(const hierarchyview::TreeControlBase* inTree);
// The key of a folder's open state: its full path in UTF-8.
ryncore::UTF8String KeyOf(const ryncore::filesupport::Dir& inFolder);
// Whether the settings hold a bool under inKey; it goes to outOpen.
bool ReadOpen(const ryncore::proplist::PropList* inSettings, const ryncore::UTF8String& inKey, bool& outOpen);
// The recorded state of the folder; collapsed when nothing is recorded.
hierarchyview::ENodeState StoredState(const ryncore::proplist::PropList* inSettings,
    const ryncore::filesupport::Dir& inFolder);
// Records the open state under inKey; nothing without settings.
void RecordOpen(ryncore::proplist::PropList* inSettings, const ryncore::UTF8String& inKey,
    hierarchyview::ENodeState inState);

} // namespace zyl::sharedui::foldersettings
