#pragma once

#include "rynworkspace/Export.h"

#include "ryncore/utility/UTFString.h"

#include <vector>

namespace rynworkspace::workspace { class Workspace; }

namespace rynworkspace::workspaceutils {

// Asks the user which of inNames to delete, in a modal dialog of inWorkspace. True with
// the chosen name in outName; false, with outName unchanged, when the user cancelled.
RYNWORKSPACE_API bool GetWorkspaceNameForDelete(workspace::Workspace& inWorkspace,
    std::vector<ryncore::UTF16String> inNames, ryncore::UTF16String& outName);

} // namespace rynworkspace::workspaceutils
