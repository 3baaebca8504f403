// user32 menus: handles and the window's menu; menus have no items yet.

#include "StandInState.h"

#include <algorithm>
#include <utility>

using namespace win32standin;

namespace win32standin {

HMENU LoadMenuResource(State& inState, const ResourceName& inName)
{
    auto resource = std::find_if(inState.menuResources.begin(), inState.menuResources.end(),
        [&inName](const MenuResource& inEntry) { return SameResource(inEntry.name, inName); });
    if (resource == inState.menuResources.end())
        return nullptr;
    const HMENU first = std::exchange(resource->firstLoad, nullptr);
    if (first != nullptr && inState.menus.count(first) != 0)
        return first;
    const HMENU menu = NewHandle<HMENU>(inState);
    inState.menus.emplace(menu, Menu());
    return menu;
}

} // namespace win32standin

HMENU WINAPI CreateMenu(void)
{
    State& state = GetState();
    Lock lock = LockState();
    const HMENU menu = NewHandle<HMENU>(state);
    state.menus.emplace(menu, Menu());
    return menu;
}

BOOL WINAPI DestroyMenu(HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    if (state.menus.erase(hMenu) == 0)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    return state.menus.count(hMenu) != 0 ? TRUE : FALSE;
}

// A child window has no menu.
HMENU WINAPI GetMenu(HWND hWnd)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, hWnd);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return window->menu;
}

// The menu it replaces is not destroyed; the window's menu is destroyed with the window.
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindWindowRecord(state, hWnd);
    DWORD error = ERROR_SUCCESS;
    if (window == nullptr)
        error = ERROR_INVALID_WINDOW_HANDLE;
    else if ((window->style & WS_CHILD) != 0)
        error = ERROR_CHILD_WINDOW_MENU;
    else if (hMenu != nullptr && state.menus.count(hMenu) == 0)
        error = ERROR_INVALID_MENU_HANDLE;
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return FALSE;
    }
    window->menu = hMenu;
    return TRUE;
}
