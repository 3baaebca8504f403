#pragma once

#include "rynworkspace/Export.h"
#include "rynworkspace/workspace/EventCallback.h"

#include "ryncore/geom/RectT.h"
#include "rynui/ui/OS_Window.h"

#include <windows.h>

namespace rynworkspace::workspace {

class Workspace;

// A window of the workspace: a UI node with a Windows window. Every message of that
// window is wrapped in an OS_Event and handed to the event callback, whose result is
// the answer. When the Windows window is destroyed, the node forgets it
// (GetPlatformWindow(true) answers null) and asks its workspace to remove it
// (Workspace::ChildRequestRemove). Counted; the workspace keeps its children.
class RYNWORKSPACE_API TopLevelWindow : public rynui::ui::OS_Window
{
public:
    // The main top-level window, over the window inWorkspace was attached to; it takes
    // that window's messages in place of its procedure. Without a callback the messages
    // go on to that procedure.
    TopLevelWindow(Workspace* inWorkspace, EventCallback inCallback);
    // A further top-level window with a Windows window of its own (of the library's
    // window class), shown at once when inVisible, at inBounds (null: the system's
    // default place and size). Without a callback its messages go to DefWindowProcW.
    // Throws std::runtime_error when the window cannot be made.
    TopLevelWindow(Workspace* inWorkspace, bool inVisible, const ryncore::geom::IntRect* inBounds,
        EventCallback inCallback);
    // The main window's procedure is given back; a window of its own is destroyed.
    ~TopLevelWindow() override;

    bool IsMain() const { return mIsMain; }

private:
    static LRESULT CALLBACK WindowProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam);

    LRESULT Deliver(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam);
    LRESULT DeliverLast(HWND inWindow, WPARAM inWParam, LPARAM inLParam);
    void PlatformWindowDestroyed(HWND inWindow);
    void ReleaseMainWindow(HWND inWindow);

    EventCallback mCallback;
    WNDPROC mPreviousProc = nullptr;
    bool mIsMain;
};

} // namespace rynworkspace::workspace
