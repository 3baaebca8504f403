#pragma once

#include "rynui/datatransfer/OS_DropTarget.h"

#include <windows.h>

namespace rynui::datatransfer {

// The drop target registered for a window node, or null; for the testing calls.
OS_DropTarget* FindDropTarget(const ui::UI_Node* inWindow);

// The system's side of a registration: on Windows an OLE drop target registered for
// inWindow that passes the system's drags to inTarget; headless, a record of the window.
// Null when the system refused.
SystemDropTarget* RegisterWithSystem(HWND inWindow, OS_DropTarget& inTarget);
// Ends a registration of RegisterWithSystem; the drop target hears nothing more.
void RevokeFromSystem(SystemDropTarget* inSystem);

} // namespace rynui::datatransfer
