#include "rynworkspace/workspace/TopLevelWindow.h"

#include "rynworkspace/workspace/Workspace.h"

#include "ryncore/debug/Contract.h"
#include "rynui/ui/OS_Event.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <stdexcept>

namespace rynworkspace::workspace {

namespace {

// The window class of the further top-level windows.
const char16_t kWindowClassName[] = u"RynWorkspaceTopLevelWindow";

// The node behind each Windows window whose messages this library takes. A main window
// that outlived its node while someone else's procedure sat on top of ours keeps an
// entry without a node, so that our procedure still passes its messages on.
struct WindowEntry
{
    TopLevelWindow* mNode;
    WNDPROC mPreviousProc;
};

std::map<HWND, WindowEntry>& WindowEntries()
{
    // Never destroyed: a window may still be released at exit.
    static auto* sEntries = new std::map<HWND, WindowEntry>;
    return *sEntries;
}

LPCWSTR AsWide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

void RegisterWindowClass(HINSTANCE inInstance, WNDPROC inProc)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = inProc;
    windowClass.hInstance = inInstance;
    windowClass.lpszClassName = AsWide(kWindowClassName);
    // Fails harmlessly when the class is registered already.
    RegisterClassW(&windowClass);
}

LRESULT PassOn(WNDPROC inProc, HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (inProc != nullptr)
        return CallWindowProcW(inProc, inWindow, inMessage, inWParam, inLParam);
    return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
}

} // namespace

TopLevelWindow::TopLevelWindow(Workspace* inWorkspace, EventCallback inCallback)
    : mCallback(inCallback), mIsMain(true)
{
    RYN_REQUIRE(inWorkspace != nullptr);
    const HWND window = inWorkspace->GetClientMainWindow();
    RYN_REQUIRE(window != nullptr && WindowEntries().count(window) == 0);
    WindowEntries()[window] = WindowEntry{this, nullptr};
    const LONG_PTR previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    if (previous == 0)
    {
        WindowEntries().erase(window);
        throw std::runtime_error("rynworkspace::TopLevelWindow: the main window's procedure cannot be replaced");
    }
    mPreviousProc = reinterpret_cast<WNDPROC>(previous);
    SetPlatformWindow(window);
}

TopLevelWindow::TopLevelWindow(Workspace* inWorkspace, bool inVisible,
    const ryncore::geom::IntRect* inBounds, EventCallback inCallback)
    : mCallback(inCallback), mIsMain(false)
{
    RYN_REQUIRE(inWorkspace != nullptr);
    HINSTANCE instance = inWorkspace->GetClientAppInstance();
    if (instance == nullptr)
        instance = UI_GetInstance();
    RegisterWindowClass(instance, &WindowProc);
    const DWORD style = WS_OVERLAPPEDWINDOW | (inVisible ? WS_VISIBLE : 0);
    const bool placed = inBounds != nullptr;
    const HWND window = CreateWindowExW(0, AsWide(kWindowClassName), AsWide(u""), style,
        placed ? inBounds->x : CW_USEDEFAULT, placed ? inBounds->y : CW_USEDEFAULT,
        placed ? inBounds->width : CW_USEDEFAULT, placed ? inBounds->height : CW_USEDEFAULT,
        nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        throw std::runtime_error("rynworkspace::TopLevelWindow: the window cannot be made");
    WindowEntries()[window] = WindowEntry{this, nullptr};
    SetPlatformWindow(window);
}

TopLevelWindow::~TopLevelWindow()
{
    const HWND window = GetPlatformWindow(true);
    if (window == nullptr)
        return;
    SetPlatformWindow(nullptr);
    if (mIsMain)
    {
        ReleaseMainWindow(window);
        return;
    }
    // Forgotten first: the destruction's messages find no node.
    WindowEntries().erase(window);
    DestroyWindow(window);
}

LRESULT CALLBACK TopLevelWindow::WindowProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    std::map<HWND, WindowEntry>& entries = WindowEntries();
    const auto found = entries.find(inWindow);
    if (found == entries.end())
        return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
    TopLevelWindow* const node = found->second.mNode;
    if (node == nullptr)
    {
        const WNDPROC previous = found->second.mPreviousProc;
        if (inMessage == WM_NCDESTROY)
            entries.erase(found);
        return PassOn(previous, inWindow, inMessage, inWParam, inLParam);
    }

    // The callback may drop every other reference to the node: hold one until the
    // message is done. A node nobody counts yet (still being made) is left uncounted,
    // since a count taken and dropped here would delete it.
    boost::intrusive_ptr<TopLevelWindow> keep;
    if (node->GetRefCount() > 0)
        keep = node;
    if (inMessage == WM_NCDESTROY)
        return node->DeliverLast(inWindow, inWParam, inLParam);
    return node->Deliver(inWindow, inMessage, inWParam, inLParam);
}

LRESULT TopLevelWindow::Deliver(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (mCallback == nullptr)
        return PassOn(mPreviousProc, inWindow, inMessage, inWParam, inLParam);
    rynui::ui::OS_Event event(inWindow, inMessage, inWParam, inLParam);
    mCallback(&event);
    return event.GetResult();
}

// The window's last message: whatever the callback does, the node forgets the window.
LRESULT TopLevelWindow::DeliverLast(HWND inWindow, WPARAM inWParam, LPARAM inLParam)
{
    LRESULT result = 0;
    try
    {
        result = Deliver(inWindow, WM_NCDESTROY, inWParam, inLParam);
    }
    catch (...)
    {
        PlatformWindowDestroyed(inWindow);
        throw;
    }
    PlatformWindowDestroyed(inWindow);
    return result;
}

// The Windows window is gone: forget it, then ask to leave the workspace.
void TopLevelWindow::PlatformWindowDestroyed(HWND inWindow)
{
    WindowEntries().erase(inWindow);
    mPreviousProc = nullptr;
    SetPlatformWindow(nullptr);
    if (auto* workspace = dynamic_cast<Workspace*>(UI_GetParentNode()))
        workspace->ChildRequestRemove(rynui::ui::UI_NodeP(this));
}

// Gives the main window its procedure back. When another procedure was put on top of
// ours since, ours must stay in that chain: it goes on passing the messages to the one
// it replaced.
void TopLevelWindow::ReleaseMainWindow(HWND inWindow)
{
    std::map<HWND, WindowEntry>& entries = WindowEntries();
    const LONG_PTR ours = reinterpret_cast<LONG_PTR>(&WindowProc);
    if (GetWindowLongPtrW(inWindow, GWLP_WNDPROC) == ours)
    {
        SetWindowLongPtrW(inWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mPreviousProc));
        entries.erase(inWindow);
        return;
    }
    entries[inWindow] = WindowEntry{nullptr, mPreviousProc};
}

} // namespace rynworkspace::workspace
