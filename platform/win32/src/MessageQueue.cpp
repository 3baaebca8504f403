// user32 message queue: posting, fetching and dispatching.

#include "StandInState.h"

#include <algorithm>
#include <utility>

using namespace win32standin;

namespace {

// GetMessageW and PeekMessageW take (HWND)-1 for messages posted to no window.
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));

// A window filter takes the window's child windows' messages too.
bool IsWithin(State& inState, HWND inWindow, HWND inAncestor)
{
    for (const Window* window = nullptr; inWindow != nullptr; inWindow = window->parent)
    {
        if (inWindow == inAncestor)
            return true;
        window = FindWindowRecord(inState, inWindow);
        if (window == nullptr || (window->style & WS_CHILD) == 0)
            return false;
    }
    return false;
}

bool Matches(State& inState, const MSG& inMessage, HWND inWindow, UINT inFirst, UINT inLast)
{
    const bool window = inWindow == nullptr
        || (inWindow == kThreadMessagesOnly ? inMessage.hwnd == nullptr
                                            : IsWithin(inState, inMessage.hwnd, inWindow));
    const bool range = (inFirst == 0 && inLast == 0)
        || (inFirst <= inMessage.message && inMessage.message <= inLast);
    return window && range;
}

MSG QuitMessage(int inExitCode)
{
    MSG quit = {};
    quit.message = WM_QUIT;
    quit.wParam = static_cast<WPARAM>(inExitCode);
    return quit;
}

// The first posted message that matches; the quit request only once none waits, whatever
// the filters.
bool TakeMessage(MSG& outMessage, HWND inWindow, UINT inFirst, UINT inLast, bool inRemove)
{
    State& state = GetState();
    Lock lock = LockState();
    auto found = std::find_if(state.queue.begin(), state.queue.end(),
        [&](const MSG& inMessage) { return Matches(state, inMessage, inWindow, inFirst, inLast); });
    if (found != state.queue.end())
    {
        outMessage = *found;
        if (inRemove)
            state.queue.erase(found);
        return true;
    }
    if (!state.quitPosted)
        return false;
    outMessage = QuitMessage(state.quitCode);
    if (inRemove)
        state.quitPosted = false;
    return true;
}

// Asks the installed driver for more; false when there is none, it has nothing more, or it
// is already running (a nested fetch from inside the driver).
bool RunDriver()
{
    State& state = GetState();
    win32testing::QueueDriver driver;
    {
        Lock lock = LockState();
        if (!state.driver || state.driverRunning)
            return false;
        driver = state.driver;
        state.driverRunning = true;
    }
    struct Running
    {
        State& state;
        ~Running()
        {
            Lock lock = LockState();
            state.driverRunning = false;
        }
    } running{state};
    return driver();
}

bool TakeFailure()
{
    State& state = GetState();
    Lock lock = LockState();
    return std::exchange(state.failNextGetMessage, false);
}

bool IsBadFilter(HWND inWindow)
{
    return inWindow != nullptr && inWindow != kThreadMessagesOnly && !IsWindow(inWindow);
}

} // namespace

namespace win32standin {

void DropMessagesFor(State& inState, HWND inWindow)
{
    auto& queue = inState.queue;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                    [inWindow](const MSG& inMessage) { return inMessage.hwnd == inWindow; }),
        queue.end());
}

} // namespace win32standin

// A null window posts a message to no window, which DispatchMessageW then ignores.
BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    State& state = GetState();
    Lock lock = LockState();
    if (hWnd != nullptr && FindWindowRecord(state, hWnd) == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG message = {};
    message.hwnd = hWnd;
    message.message = Msg;
    message.wParam = wParam;
    message.lParam = lParam;
    state.queue.push_back(message);
    return TRUE;
}

VOID WINAPI PostQuitMessage(int nExitCode)
{
    State& state = GetState();
    Lock lock = LockState();
    state.quitPosted = true;
    state.quitCode = nExitCode;
}

// Never blocks: with nothing waiting it asks the driver, and without one (or when the
// driver has nothing more) it answers as for a quit with exit code 0.
BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    if (TakeFailure())
        return -1;
    if (lpMsg == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (IsBadFilter(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    while (!TakeMessage(*lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true))
    {
        if (!RunDriver())
        {
            *lpMsg = QuitMessage(0);
            return 0;
        }
    }
    return lpMsg->message == WM_QUIT ? 0 : 1;
}

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
    UINT wRemoveMsg)
{
    if (lpMsg == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (IsBadFilter(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    return TakeMessage(*lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove) ? TRUE : FALSE;
}

// There is no keyboard input to turn into characters.
BOOL WINAPI TranslateMessage(const MSG*)
{
    return FALSE;
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg)
{
    if (lpMsg == nullptr || lpMsg->hwnd == nullptr)
        return 0;
    const std::optional<WNDPROC> procedure = ProcedureOf(lpMsg->hwnd);
    return procedure
        ? CallProcedure(*procedure, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam)
        : 0;
}
