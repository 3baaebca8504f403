// user32 window visibility, position and the values kept per window.

#include "StandInState.h"

#include <algorithm>
#include <limits>

using namespace win32standin;

namespace {

Window* FindOrFail(State& inState, HWND inWindow)
{
    Window* window = FindWindowRecord(inState, inWindow);
    if (window == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

void SetVisibleBit(HWND inWindow, bool inVisible)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr)
        return;
    if (inVisible)
        window->style |= WS_VISIBLE;
    else
        window->style &= ~static_cast<DWORD>(WS_VISIBLE);
}

LONG Add(LONG inValue, LONG inOffset)
{
    const long long sum = static_cast<long long>(inValue) + inOffset;
    return static_cast<LONG>(std::clamp<long long>(sum, std::numeric_limits<LONG>::min(),
        std::numeric_limits<LONG>::max()));
}

RECT Offset(const RECT& inRect, LONG inX, LONG inY)
{
    return {Add(inRect.left, inX), Add(inRect.top, inY), Add(inRect.right, inX),
        Add(inRect.bottom, inY)};
}

} // namespace

// WM_SHOWWINDOW goes out before the change, and only when visibility changes. The answer
// says whether the window was visible before.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    bool wasVisible = false;
    {
        State& state = GetState();
        Lock lock = LockState();
        const Window* window = FindOrFail(state, hWnd);
        if (window == nullptr)
            return FALSE;
        wasVisible = (window->style & WS_VISIBLE) != 0;
    }
    const bool visible = nCmdShow != SW_HIDE;
    if (visible != wasVisible)
    {
        SendMessageW(hWnd, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
        SetVisibleBit(hWnd, visible);
    }
    return wasVisible ? TRUE : FALSE;
}

// Visible when the window and every parent above it carry WS_VISIBLE.
BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, hWnd);
    if (window == nullptr)
        return FALSE;
    for (; window != nullptr; window = FindWindowRecord(state, window->parent))
        if ((window->style & WS_VISIBLE) == 0)
            return FALSE;
    return TRUE;
}

// Headless: there is nothing to paint.
BOOL WINAPI UpdateWindow(HWND hWnd)
{
    return IsWindow(hWnd);
}

// A child window's place is kept relative to its parent's; the parent's whole window
// stands for its client area.
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindOrFail(state, hWnd);
    if (window == nullptr)
        return FALSE;
    if (lpRect == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT rect = window->rect;
    while ((window->style & WS_CHILD) != 0)
    {
        const Window* parent = FindWindowRecord(state, window->parent);
        if (parent == nullptr)
            break;
        rect = Offset(rect, parent->rect.left, parent->rect.top);
        window = parent;
    }
    *lpRect = rect;
    return TRUE;
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindOrFail(state, hWnd);
    if (window == nullptr)
        return 0;
    switch (nIndex)
    {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

// Answers the previous value. Success leaves the last error alone, so a previous value of
// 0 tells apart from a failure only after SetLastError(0), as on Windows.
LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindOrFail(state, hWnd);
    if (window == nullptr)
        return 0;
    LONG_PTR previous = 0;
    switch (nIndex)
    {
    case GWLP_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(window->procedure);
        window->procedure = reinterpret_cast<WNDPROC>(dwNewLong);
        return previous;
    case GWL_STYLE:
        previous = static_cast<LONG_PTR>(window->style);
        window->style = static_cast<DWORD>(dwNewLong);
        return previous;
    case GWL_EXSTYLE:
        previous = static_cast<LONG_PTR>(window->exStyle);
        window->exStyle = static_cast<DWORD>(dwNewLong);
        return previous;
    case GWLP_USERDATA:
        previous = window->userData;
        window->userData = dwNewLong;
        return previous;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}
