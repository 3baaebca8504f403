#if !defined(_WIN32)

#include "DropTargets.h"

namespace rynui::datatransfer {

// Headless there is no system drag and drop: drags come from the testing calls.
class SystemDropTarget
{
};

SystemDropTarget* RegisterWithSystem(HWND, OS_DropTarget&)
{
    return new SystemDropTarget;
}

void RevokeFromSystem(SystemDropTarget* inSystem)
{
    delete inSystem;
}

} // namespace rynui::datatransfer

#endif
