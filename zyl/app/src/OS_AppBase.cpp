#include "zyl/app/OS_AppBase.h"

#include "zyl/uisupport/CommandHandlerBase.h"

#include "ryncore/config/ErrorManager.h"
#include "rynui/ui/OS_Event.h"
#include "rynui/ui/OS_Window.h"
#include "rynui/utility/ResourceManager.h"
#include "rynworkspace/workspace/Workspace.h"

#include <boost/function.hpp>

#include <gdiplus.h>

namespace zyl::app {

namespace {

OS_AppBase* sOSApp = nullptr;

constexpr int kMainWindowWidth = 600;
constexpr int kMainWindowHeight = 320;

// Runs host work inside the error manager's protected call; its result is not used.
void RunProtected(const boost::function<void()>& inWork)
{
    ryncore::config::ErrorManager* manager = ryncore::config::ErrorManager::Get();
    const boost::function<std::int32_t()> call = [&inWork]() -> std::int32_t {
        inWork();
        return 0;
    };
    if (manager != nullptr)
        manager->ProtectedCall(call);
    else
        ryncore::config::ErrorManager().ProtectedCall(call);
}

} // namespace

OS_AppBase::OS_AppBase()
{
    // A refused second application object leaves the first one recorded.
    if (sOSApp == nullptr)
        sOSApp = this;
}

// A message that reaches the main window after the application is gone finds no
// application rather than a dead one.
OS_AppBase::~OS_AppBase()
{
    if (sOSApp == this)
        sOSApp = nullptr;
}

OS_AppBase* OS_AppBase::GetOSApp()
{
    return sOSApp;
}

rynui::utility::ResourceManager* OS_AppBase::InitResourceManager(const AppInitArgs& inArgs)
{
    return new rynui::utility::OS_ResourceManager(inArgs.mResourceInstance);
}

void OS_AppBase::OSInitialize(const AppInitArgs& inArgs)
{
    OleInitialize(nullptr);
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    Gdiplus::GdiplusStartup(&mGdiplusToken, &input, nullptr);
    CoInitialize(nullptr);
    rynui::ui::OS_Window::UI_Initialize(inArgs.mAppInstance);
}

void OS_AppBase::OSTerminate()
{
    OleUninitialize();
    Gdiplus::GdiplusShutdown(mGdiplusToken);
    CoUninitialize();
}

bool OS_AppBase::InitApplication(const AppInitArgs& inArgs)
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = AppWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = inArgs.mAppInstance;
    windowClass.hIcon = LoadIconW(inArgs.mResourceInstance, inArgs.mIconName);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // System colour index 0, plus one as window classes take it.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(1));
    windowClass.lpszMenuName = inArgs.mMenuName;
    windowClass.lpszClassName = inArgs.mWindowClassName;
    if (RegisterClassW(&windowClass) == 0)
        return false;

    const LPCWSTR title = inArgs.mTitle != nullptr ? inArgs.mTitle : inArgs.mWindowClassName;
    const HWND window = CreateWindowExW(0, inArgs.mWindowClassName, title, WS_OVERLAPPEDWINDOW,
        CW_USEDEFAULT, CW_USEDEFAULT, kMainWindowWidth, kMainWindowHeight, nullptr, nullptr,
        inArgs.mAppInstance, nullptr);
    if (window == nullptr)
        return false;

    if (rynworkspace::workspace::Workspace* workspace = GetWorkspace())
        workspace->AttachToClientApp(inArgs.mAppInstance, inArgs.mResourceInstance, window,
            ClientAppEventCallback, false);
    ApplyDefaultWorkspace();
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return true;
}

void OS_AppBase::TerminateApplication() {}

void OS_AppBase::RunEventLoop()
{
    for (;;)
    {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            RunProtected([this] { OnIdle(); });
        if (!PumpMessage())
            break;
    }
    if (mLoopEnded)
        return;
    if (MainPlatformWindow() != nullptr)
        SaveDefaultWorkSpace();
}

bool OS_AppBase::PumpMessage()
{
    MSG message;
    // 0 is the quit message; -1 is a failed fetch, whose message holds nothing to send.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    AfterEventProcessed();
    return true;
}

void OS_AppBase::EndEventLoop()
{
    if (!AppCanQuit())
        return;
    SaveDefaultWorkSpace();
    mLoopEnded = true;
    if (const HWND window = MainPlatformWindow())
        DestroyWindow(window);
    PostQuitMessage(0);
}

void OS_AppBase::EndEventLoopDuringSessionEnd()
{
    SaveDefaultWorkSpace();
    mLoopEnded = true;
    if (const HWND window = MainPlatformWindow())
        DestroyWindow(window);
}

void OS_AppBase::ModalPumpEventQueue()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (message.message == WM_QUIT)
        {
            // Taken off the queue here, the quit request would be lost to the real loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND OS_AppBase::MainPlatformWindow() const
{
    rynworkspace::workspace::Workspace* workspace = GetWorkspace();
    if (workspace == nullptr)
        return nullptr;
    const rynworkspace::workspace::TopLevelWindow* main = workspace->GetMainTopLevelWindow();
    return main != nullptr ? main->GetPlatformWindow(true) : nullptr;
}

LRESULT CALLBACK AppWindowProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    OS_AppBase* app = OS_AppBase::GetOSApp();
    switch (inMessage)
    {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        if (app == nullptr || app->AppCanQuit())
            DestroyWindow(inWindow);
        return 0;
    case WM_QUERYENDSESSION:
        return app != nullptr && !app->AppCanQuit() ? 0 : 1;
    case WM_ERASEBKGND:
        return 1;
    case WM_ENDSESSION:
        if (inWParam == 1)
        {
            if (app != nullptr)
                app->EndEventLoopDuringSessionEnd();
            else
                DestroyWindow(inWindow);
        }
        return 0;
    case WM_ACTIVATEAPP:
        AppBase::GetAppActivationNotifier().Broadcast(AppActivationMessage(
            inWParam == 1 ? AppActivationMessage::eActivated : AppActivationMessage::eDeactivated));
        return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
    case WM_DISPLAYCHANGE:
        return 0;
    case WM_COMMAND:
        RunProtected([inWParam] {
            uisupport::CommandHandlerBase::CallCommandChain(static_cast<std::int32_t>(LOWORD(inWParam)));
        });
        return 0;
    case WM_INITMENUPOPUP:
        if (app != nullptr)
        {
            RunProtected([app, inWParam] {
                app->UpdateMenuRefEnablement(reinterpret_cast<HMENU>(inWParam),
                    AppBase::IsAutoDisablingUserCmds(), AppBase::GetFirstUserCommandID());
            });
        }
        return 0;
    default:
        return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
    }
}

void ClientAppEventCallback(rynui::ui::OS_Event* inEvent)
{
    inEvent->SetResult(AppWindowProc(inEvent->GetHWnd(), inEvent->GetMsg(), inEvent->GetWParam(), inEvent->GetLParam()));
}

} // namespace zyl::app
