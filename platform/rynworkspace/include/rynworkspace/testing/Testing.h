#pragma once

// Inspecting the workspace library stand-in from tests and sample programs.

#include "rynworkspace/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace rynworkspace::testing {

// The library's calls since the last clear, oldest first (the latest 1024 at most), as
// "Class::Operation(argument)": "ManagerBase::SaveWorkspace(Default)",
// "ManagerBase::FlushManagerSettings()", "WorkspaceUIManager::~WorkspaceUIManager()".
RYNWORKSPACE_API std::vector<ryncore::UTF8String> CallLog();
RYNWORKSPACE_API void ClearCallLog();

// The full path of the managers' file, and its text (empty when there is no file).
RYNWORKSPACE_API ryncore::UTF16String ManagerFilePath();
RYNWORKSPACE_API ryncore::UTF8String ManagerFileContents();

// Gives the command the radio check style (IsCommandCheckStyleRadio answers true), or takes
// it away; no command has it until a test gives it.
RYNWORKSPACE_API void SetCommandCheckStyleRadio(std::int32_t inCommandID, bool inRadio);

// The next delete dialog (workspaceutils::GetWorkspaceNameForDelete) picks inName; a
// name it does not offer is a cancel. Answers are given in the order queued; with none
// left, the dialog is cancelled.
RYNWORKSPACE_API void QueueDeleteDialogAnswer(const ryncore::UTF16String& inName);
// The lists of names each delete dialog so far offered, oldest first.
RYNWORKSPACE_API std::vector<std::vector<ryncore::UTF16String>> DeleteDialogOffers();

} // namespace rynworkspace::testing
