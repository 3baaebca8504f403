// user32 window creation and destruction.

#include "StandInState.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

using namespace win32standin;

namespace {

bool IsOverlapped(DWORD inStyle)
{
    return (inStyle & (WS_CHILD | WS_POPUP)) == 0;
}

LONG FarEdge(LONG inOrigin, int inExtent)
{
    const long long edge = static_cast<long long>(inOrigin) + std::max(inExtent, 0);
    return static_cast<LONG>(std::min<long long>(edge, std::numeric_limits<LONG>::max()));
}

// CW_USEDEFAULT means the system's choice for an overlapped window and 0 for any other.
RECT PlaceWindow(DWORD inStyle, int inX, int inY, int inWidth, int inHeight)
{
    const bool overlapped = IsOverlapped(inStyle);
    const RECT byDefault = overlapped ? DefaultWindowRect() : RECT{0, 0, 0, 0};
    if (inX == CW_USEDEFAULT)
    {
        inX = byDefault.left;
        inY = byDefault.top;
    }
    if (inWidth == CW_USEDEFAULT)
    {
        inWidth = byDefault.right - byDefault.left;
        inHeight = byDefault.bottom - byDefault.top;
    }
    return {inX, inY, FarEdge(inX, inWidth), FarEdge(inY, inHeight)};
}

// Checks the request and adds the window's record; on failure sets the last error and
// returns no handle.
HWND AddWindowRecord(LPCWSTR inClassName, DWORD inStyle, DWORD inExStyle, RECT inRect,
    HWND inParent, HMENU inMenu, HINSTANCE inInstance)
{
    State& state = GetState();
    Lock lock = LockState();
    ATOM atom = 0;
    const WindowClass* windowClass = FindClass(state, inClassName, inInstance, &atom);
    const bool child = (inStyle & WS_CHILD) != 0;
    DWORD error = ERROR_SUCCESS;
    if (windowClass == nullptr)
        error = ERROR_CANNOT_FIND_WND_CLASS;
    else if (inParent != nullptr && FindWindowRecord(state, inParent) == nullptr)
        error = ERROR_INVALID_WINDOW_HANDLE;
    else if (child && inParent == nullptr)
        error = ERROR_TLW_WITH_WSCHILD;
    else if (!child && inMenu != nullptr && state.menus.count(inMenu) == 0)
        error = ERROR_INVALID_MENU_HANDLE;
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return nullptr;
    }

    Window window;
    window.parent = inParent;
    window.classAtom = atom;
    window.instance = OrProcessModule(inInstance);
    window.procedure = windowClass->procedure;
    window.style = inStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window.exStyle = inExStyle;
    window.rect = inRect;
    if (!child)
        window.menu = inMenu != nullptr ? inMenu
            : windowClass->menuName ? LoadMenuResource(state, *windowClass->menuName)
                                    : nullptr;
    const HWND handle = NewHandle<HWND>(state);
    state.windows.emplace(handle, window);
    return handle;
}

std::vector<HWND> WindowsOwnedBy(HWND inWindow, bool inChildren)
{
    State& state = GetState();
    Lock lock = LockState();
    std::vector<HWND> found;
    for (const auto& [handle, window] : state.windows)
        if (window.parent == inWindow && ((window.style & WS_CHILD) != 0) == inChildren)
            found.push_back(handle);
    return found;
}

// Forgets a window whose last message has been sent: its menu goes with it, its posted
// messages are dropped, and windows it still owned are left without an owner.
void RemoveWindowRecord(HWND inWindow)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr)
        return;
    if (window->menu != nullptr)
        state.menus.erase(window->menu);
    state.windows.erase(inWindow);
    DropMessagesFor(state, inWindow);
    for (auto& entry : state.windows)
        if (entry.second.parent == inWindow)
            entry.second.parent = nullptr;
}

bool MarkDestroying(HWND inWindow)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr || window->destroying)
        return false;
    window->destroying = true;
    return true;
}

// A window whose creation failed gets WM_NCDESTROY alone, and so do windows it made.
void AbandonWindow(HWND inWindow)
{
    if (!MarkDestroying(inWindow))
        return;
    for (bool children : {false, true})
        for (HWND owned : WindowsOwnedBy(inWindow, children))
            AbandonWindow(owned);
    SendMessageW(inWindow, WM_NCDESTROY, 0, 0);
    RemoveWindowRecord(inWindow);
}

// WM_NCCREATE then WM_CREATE; false when either refuses. The window may still have been
// destroyed by its own procedure meanwhile.
bool SendCreationMessages(HWND inWindow, CREATESTRUCTW& inCreate)
{
    const LPARAM create = reinterpret_cast<LPARAM>(&inCreate);
    const bool accepted = SendMessageW(inWindow, WM_NCCREATE, 0, create) != FALSE
        && IsWindow(inWindow) && SendMessageW(inWindow, WM_CREATE, 0, create) != -1;
    if (!accepted)
        AbandonWindow(inWindow);
    return accepted;
}

} // namespace

namespace win32standin {

RECT DefaultWindowRect()
{
    return {26, 26, 26 + 800, 26 + 600};
}

} // namespace win32standin

HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName,
    DWORD dwStyle, int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
    HINSTANCE hInstance, LPVOID lpParam)
{
    const RECT rect = PlaceWindow(dwStyle, X, Y, nWidth, nHeight);
    const HWND window =
        AddWindowRecord(lpClassName, dwStyle, dwExStyle, rect, hWndParent, hMenu, hInstance);
    if (window == nullptr)
        return nullptr;
    CREATESTRUCTW create = {lpParam, hInstance, hMenu, hWndParent, rect.bottom - rect.top,
        rect.right - rect.left, rect.top, rect.left, static_cast<LONG>(dwStyle), lpWindowName,
        lpClassName, dwExStyle};
    if (!SendCreationMessages(window, create))
        return nullptr;
    if ((dwStyle & WS_VISIBLE) != 0)
        ShowWindow(window, SW_SHOW);
    return IsWindow(window) ? window : nullptr;
}

// Owned windows go first; then WM_DESTROY, the child windows, and WM_NCDESTROY. A window
// asked to go again while it is going (from its own messages) is left to finish.
BOOL WINAPI DestroyWindow(HWND hWnd)
{
    if (!IsWindow(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!MarkDestroying(hWnd))
        return TRUE;
    for (HWND owned : WindowsOwnedBy(hWnd, false))
        DestroyWindow(owned);
    SendMessageW(hWnd, WM_DESTROY, 0, 0);
    for (HWND child : WindowsOwnedBy(hWnd, true))
        DestroyWindow(child);
    SendMessageW(hWnd, WM_NCDESTROY, 0, 0);
    RemoveWindowRecord(hWnd);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd)
{
    State& state = GetState();
    Lock lock = LockState();
    return FindWindowRecord(state, hWnd) != nullptr ? TRUE : FALSE;
}
