// user32 window procedures: sending, the default procedure and the window text it keeps.

#include "StandInState.h"

#include <algorithm>

using namespace win32standin;

namespace win32standin {

std::optional<WNDPROC> ProcedureOf(HWND inWindow)
{
    // The lock lasts until this function returns, and the procedure is handed back by value.
    // SendMessageW therefore runs it without holding this lock, which matters because procedures
    // call back into functions that take it.
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return std::nullopt;
    }
    return window->procedure;
}

} // namespace win32standin

namespace {

// A null text is stored as an empty string, so setting null clears the title and still succeeds.
// FALSE means the handle names no window; the last error is not touched here.
BOOL StoreText(HWND inWindow, LPCWSTR inText)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr)
        return FALSE;
    window->text = inText != nullptr ? inText : u"";
    return TRUE;
}

// Copies at most inCapacity - 1 units and the terminating null; answers the units copied.
LRESULT CopyText(HWND inWindow, std::size_t inCapacity, LPWSTR outText)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    // The zero test must come before the subtraction below: inCapacity is unsigned, so 0 - 1 would
    // wrap to a huge count.
    if (window == nullptr || outText == nullptr || inCapacity == 0)
        return 0;
    // With the text "Hello" and a capacity of 4, three units are copied, the null goes to index 3
    // and the answer is 3.
    const std::size_t copied = std::min(window->text.size(), inCapacity - 1);
    std::copy_n(window->text.begin(), copied, outText);
    outText[copied] = u'\0';
    return static_cast<LRESULT>(copied);
}

// Counts units without the terminating null, so a buffer for the whole text needs one more.
LRESULT TextLength(HWND inWindow)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    return window != nullptr ? static_cast<LRESULT>(window->text.size()) : 0;
}

bool HasBackground(HWND inWindow)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    // The class is looked up with at, so the atom of a live window has to stay in state.classes.
    return window != nullptr && state.classes.at(window->classAtom).background != nullptr;
}

// The window text comes from the creation record, as on Windows, so a procedure that
// answers WM_NCCREATE itself gets no title.
LRESULT NonClientCreate(HWND inWindow, LPARAM inCreate)
{
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(inCreate);
    // The name may be a 16-bit ordinal stored in the pointer itself, which must not be read as a
    // string.
    if (create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName))
        StoreText(inWindow, create->lpszName);
    // TRUE even when no text was stored, since FALSE here would make the window's creation fail.
    return TRUE;
}

} // namespace

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (Msg)
    {
    case WM_NCCREATE:
        return NonClientCreate(hWnd, lParam);
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ERASEBKGND:
        // Nothing is painted: the answer just tells whether the window's class has a background
        // brush.
        return HasBackground(hWnd) ? 1 : 0;
    case WM_SETTEXT:
        return StoreText(hWnd, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
        return CopyText(hWnd, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return TextLength(hWnd);
    default:
        return 0;
    }
}

LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
    LPARAM lParam)
{
    return CallProcedure(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}

// Calls the window's current procedure at once; 0 for a handle that names no window.
LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const std::optional<WNDPROC> procedure = ProcedureOf(hWnd);
    return procedure ? CallProcedure(*procedure, hWnd, Msg, wParam, lParam) : 0;
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount)
{
    if (lpString == nullptr || nMaxCount <= 0)
        return 0;
    // Emptied first, so the caller finds a terminated string even if the handle is bad or the
    // procedure writes nothing.
    lpString[0] = u'\0';
    if (!IsWindow(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const LRESULT copied = SendMessageW(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
        reinterpret_cast<LPARAM>(lpString));
    // A window's own procedure may answer WM_GETTEXT with any number. For nMaxCount 10, an answer
    // of 50 becomes 9 and -1 becomes 0.
    return static_cast<int>(std::clamp<LRESULT>(copied, 0, nMaxCount - 1));
}

int WINAPI GetWindowTextLengthW(HWND hWnd)
{
    if (!IsWindow(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString)
{
    if (!IsWindow(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Compared with zero rather than cast: a 64-bit answer such as 0x100000000 would be cut to 0
    // and read as failure.
    return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0 ? TRUE
                                                                                      : FALSE;
}
