#pragma once

// The stand-in's process-wide records. One recursive lock guards them; it is never held
// while a window procedure or the queue driver runs, so those may call back freely.

#include "win32/Testing.h"

#include <windows.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace win32standin {

using win32testing::ResourceName;

struct WindowClass
{
    std::u16string name;
    HINSTANCE instance = nullptr;
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
    std::optional<ResourceName> menuName;
};

struct Window
{
    HWND parent = nullptr;
    ATOM classAtom = 0;
    HINSTANCE instance = nullptr;
    WNDPROC procedure = nullptr;
    LONG_PTR userData = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect = {0, 0, 0, 0}; // relative to the parent for a child window
    std::u16string text;
    HMENU menu = nullptr;
    bool destroying = false;
};

// Menus have no items yet.
struct Menu
{
};

struct MenuResource
{
    ResourceName name;
    HMENU firstLoad = nullptr; // handed out by the first load, then null
};

struct State
{
    std::recursive_mutex mutex;
    std::uintptr_t lastHandle = 0x01000000;
    ATOM lastAtom = 0xC000;

    std::map<ATOM, WindowClass> classes;
    std::map<HWND, Window> windows; // handles only grow, so this is creation order
    std::map<HMENU, Menu> menus;
    std::vector<MenuResource> menuResources;

    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    win32testing::QueueDriver driver;
    bool driverRunning = false;
    bool failNextGetMessage = false;

    std::vector<win32testing::ResourceLoad> loadedResources; // one per distinct request
    std::vector<win32testing::ResourceLoad> resourceLoads;

    int comDepth = 0;
    int oleDepth = 0;
    ULONG_PTR lastGdiplusToken = 0;
    std::vector<win32testing::StartStopCall> startStopCalls;
};

using Lock = std::unique_lock<std::recursive_mutex>;

State& GetState();
Lock LockState();

// A fresh handle value, never handed out before, of any kind.
std::uintptr_t NewHandleValue(State& inState);
template <class Handle>
Handle NewHandle(State& inState)
{
    return reinterpret_cast<Handle>(NewHandleValue(inState));
}

// The process's own module, which a null instance stands for.
HINSTANCE ProcessModule();
HINSTANCE OrProcessModule(HINSTANCE inInstance);

// Where CW_USEDEFAULT puts an overlapped window, and the size it gives it.
RECT DefaultWindowRect();

// Lookups made while holding the lock; null when the handle names nothing.
Window* FindWindowRecord(State& inState, HWND inWindow);
WindowClass* FindClass(State& inState, LPCWSTR inName, HINSTANCE inInstance, ATOM* outAtom);

// Resource and class names match as Win32's do: numbers by value, text ignoring case
// (ASCII letters only).
ResourceName ToResourceName(LPCWSTR inName);
bool SameText(const std::u16string& inLeft, const std::u16string& inRight);
bool SameResource(const ResourceName& inLeft, const ResourceName& inRight);

// The window's current procedure; nothing (and the last error set) for a handle that
// names no window.
std::optional<WNDPROC> ProcedureOf(HWND inWindow);

// Calls a window procedure; a missing one answers 0.
LRESULT CallProcedure(WNDPROC inProcedure, HWND inWindow, UINT inMessage, WPARAM inWParam,
    LPARAM inLParam);

// The menu that loading a menu resource of that name gives, null when none is registered.
HMENU LoadMenuResource(State& inState, const ResourceName& inName);

// Drops a window's posted messages once it is gone.
void DropMessagesFor(State& inState, HWND inWindow);

} // namespace win32standin
