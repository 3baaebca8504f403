#pragma once

#include "rynui/datatransfer/OS_DropTarget.h"

#include <windows.h>
#if defined(_WIN32)
#include <ole2.h>
#endif

namespace rynui::datatransfer {

// The drop target registered for a window node, or null; for the testing calls.
OS_DropTarget* FindDropTarget(const ui::UI_Node* inWindow);

// The testing calls' view of a drop target.
struct DropTargetAccess
{
    static SystemDropTarget* System(const OS_DropTarget& inTarget) { return inTarget.mSystem; }
};

// The system's side of a registration: on Windows an OLE drop target registered for
// inWindow that passes the system's drags to inTarget; headless, a record of the window.
// Null when the system refused.
SystemDropTarget* RegisterWithSystem(HWND inWindow, OS_DropTarget& inTarget);
// Ends a registration of RegisterWithSystem; the drop target hears nothing more.
void RevokeFromSystem(SystemDropTarget* inSystem);
#if defined(_WIN32)
// The OLE interface of a registration, or null.
IDropTarget* OleDropTargetOf(SystemDropTarget* inSystem);
#endif

} // namespace rynui::datatransfer
