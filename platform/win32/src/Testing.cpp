#include "win32/Testing.h"

#include "StandInState.h"

using namespace win32standin;

namespace win32testing {

namespace {

// Called with the lock held. GetWindowRect and IsWindowVisible take it again, which works only
// because the mutex is recursive.
WindowState Describe(const State& inState, HWND inHandle, const Window& inWindow)
{
    WindowState described;
    described.handle = inHandle;
    described.parent = inWindow.parent;
    described.instance = inWindow.instance;
    // The class is sure to be there, because UnregisterClassW refuses while a window still uses
    // it; otherwise at() would throw.
    described.className = inState.classes.at(inWindow.classAtom).name;
    described.title = inWindow.text;
    described.style = inWindow.style;
    described.exStyle = inWindow.exStyle;
    // Asks for the rectangle instead of copying inWindow.rect, which is relative to the parent for
    // a child window.
    GetWindowRect(inHandle, &described.rect);
    described.visible = IsWindowVisible(inHandle) != FALSE;
    described.menu = inWindow.menu;
    return described;
}

} // namespace

void SetQueueDriver(QueueDriver inDriver)
{
    Lock lock = LockState();
    GetState().driver = std::move(inDriver);
}

void FailNextGetMessage()
{
    Lock lock = LockState();
    GetState().failNextGetMessage = true;
}

std::size_t WaitingMessageCount()
{
    Lock lock = LockState();
    return GetState().queue.size();
}

std::vector<WindowState> TopLevelWindows()
{
    State& state = GetState();
    Lock lock = LockState();
    std::vector<WindowState> windows;
    for (const auto& [handle, window] : state.windows)
        if ((window.style & WS_CHILD) == 0)
            windows.push_back(Describe(state, handle, window));
    return windows;
}

std::optional<WindowState> FindWindowState(HWND inWindow)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, inWindow);
    if (window == nullptr)
        return std::nullopt;
    return Describe(state, inWindow, *window);
}

RECT DefaultWindowRect()
{
    // The namespace is needed: without it, the name would find this same function and recurse
    // without end.
    return win32standin::DefaultWindowRect();
}

HMENU RegisterMenuResource(LPCWSTR inName)
{
    State& state = GetState();
    Lock lock = LockState();
    const HMENU menu = CreateMenu();
    // The menu is stored as the handle for the first load, so a test knows beforehand which handle
    // that load will give.
    state.menuResources.push_back({ToResourceName(inName), menu});
    return menu;
}

std::vector<StartStopCall> StartStopCalls()
{
    Lock lock = LockState();
    return GetState().startStopCalls;
}

std::vector<ResourceLoad> ResourceLoads()
{
    Lock lock = LockState();
    return GetState().resourceLoads;
}

} // namespace win32testing
