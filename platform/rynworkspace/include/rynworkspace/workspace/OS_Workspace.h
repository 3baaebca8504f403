#pragma once

#include "rynworkspace/Export.h"
#include "rynworkspace/workspace/EventCallback.h"

#include <windows.h>

namespace rynworkspace::workspace {

// The Windows half of a workspace: ties it to the client application's main window.
class RYNWORKSPACE_API OS_Workspace
{
public:
    virtual ~OS_Workspace();

    OS_Workspace(const OS_Workspace&) = delete;
    OS_Workspace& operator=(const OS_Workspace&) = delete;

    // Attaches the workspace to the application once its main window exists: records the
    // two instances and the window, then has CreateMainTopLevelWindow make the main
    // top-level window over it, through which the window's messages reach inCallback.
    // inEmbedded is recorded; the stand-in knows stand-alone applications only. A null
    // window, or a second attachment, is a broken contract.
    void AttachToClientApp(HINSTANCE inApp, HINSTANCE inResources, HWND inMainWindow,
        EventCallback inCallback, bool inEmbedded);

    // What AttachToClientApp recorded; null (false) before it ran.
    HINSTANCE GetClientAppInstance() const { return mAppInstance; }
    HINSTANCE GetClientResourceInstance() const { return mResourceInstance; }
    HWND GetClientMainWindow() const { return mMainWindow; }
    bool IsEmbedded() const { return mEmbedded; }

protected:
    OS_Workspace();

    // Makes the main top-level window over GetClientMainWindow, passing inCallback on,
    // and keeps it.
    virtual void CreateMainTopLevelWindow(EventCallback inCallback) = 0;

private:
    HINSTANCE mAppInstance = nullptr;
    HINSTANCE mResourceInstance = nullptr;
    HWND mMainWindow = nullptr;
    bool mEmbedded = false;
};

} // namespace rynworkspace::workspace
