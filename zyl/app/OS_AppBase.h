#pragma once

#include "zyl/app/AppBase.h"

namespace rynui::ui { class OS_Event; }

namespace zyl::app {

// The Windows half of the application object: the main window, the message loop and
// the ways of ending it.
class ZYL_API OS_AppBase : public AppBase
{
public:
    OS_AppBase();
    ~OS_AppBase() override;

    // Runs the loop until the quit message; idle work runs once whenever the queue is
    // empty, inside the error manager's protected call. Unless the loop was ended in
    // one of the ways that save already, saves the default workspace at the end.
    void RunEventLoop() override;
    // When the application agrees: saves the default workspace, destroys the main
    // window and posts the quit message.
    void EndEventLoop() override;
    // For the end of the Windows session: saves and destroys the main window, asking
    // nothing.
    virtual void EndEventLoopDuringSessionEnd();
    // Dispatches every waiting message; a quit message found on the way is posted
    // again so that the application can still quit.
    void ModalPumpEventQueue() override;

    // Brings a menu up to date before it opens: enablement, check marks, texts and
    // shortcut texts of its items. Always 0.
    std::int32_t UpdateMenuRefEnablement(HMENU inMenu, bool inAutoDisable, std::int32_t inFirstUserCommandID);

    // Whether the loop has been marked as ended (and the default workspace saved).
    bool IsEventLoopEnded() const { return mLoopEnded; }

    // The process-wide OS application object, null before one was made and after it
    // was destroyed.
    static OS_AppBase* GetOSApp();

protected:
    rynui::utility::ResourceManager* InitResourceManager(const AppInitArgs& inArgs) override;
    void OSInitialize(const AppInitArgs& inArgs) override;
    // Stops OLE, GDI+ and COM; Terminate does not call it.
    void OSTerminate() override;
    // Registers the window class, makes the main window, attaches it to the workspace,
    // applies the default workspace and shows the window.
    bool InitApplication(const AppInitArgs& inArgs) override;
    void TerminateApplication() override;

private:
    // One turn of the loop without idle work; false on the quit message.
    bool PumpMessage();
    // The main top-level window's Windows window, or null.
    HWND MainPlatformWindow() const;
    void MarkLoopEnded() { mLoopEnded = true; }

    ULONG_PTR mGdiplusToken = 0;
    bool mLoopEnded = false;

    friend class zyl::workspace::Workspace;
};

// The main window class's window procedure.
ZYL_API LRESULT CALLBACK AppWindowProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam);
// Through it the workspace library passes the main window's messages on.
ZYL_API void ClientAppEventCallback(rynui::ui::OS_Event* inEvent);

} // namespace zyl::app
