#pragma once

// Driving and inspecting the headless Win32 stand-in from tests and sample programs. Not
// part of Win32: nothing built for Windows includes it.

// Windows' own <gdiplus.h> needs <windows.h> before it.
#include <windows.h>
#include <gdiplus.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win32testing {

// Asked by GetMessageW whenever no message waits: it may post messages (or close windows)
// and returns true when it did something, false when it has nothing more, which makes
// GetMessageW answer as a quit would. A driver that keeps returning true without posting
// keeps GetMessageW asking. An empty function removes the driver.
using QueueDriver = std::function<bool()>;
WIN32_STANDIN_API void SetQueueDriver(QueueDriver inDriver);

// The next GetMessageW fails with -1 and leaves its message untouched.
WIN32_STANDIN_API void FailNextGetMessage();

// Posted messages not yet retrieved; a pending quit is not counted.
WIN32_STANDIN_API std::size_t WaitingMessageCount();

// A resource as asked for: by number (id non-zero) or by name.
struct ResourceName
{
    WORD id = 0;
    std::u16string text;

    bool operator==(const ResourceName& inOther) const
    {
        return id == inOther.id && text == inOther.text;
    }
};

// A snapshot of a live window.
struct WindowState
{
    HWND handle = nullptr;
    HWND parent = nullptr;
    HINSTANCE instance = nullptr;
    std::u16string className;
    std::u16string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect = {0, 0, 0, 0};
    bool visible = false;
    HMENU menu = nullptr;
};

// The live top-level (not WS_CHILD) windows, oldest first.
WIN32_STANDIN_API std::vector<WindowState> TopLevelWindows();
// Any live window; nothing for a handle that names none.
WIN32_STANDIN_API std::optional<WindowState> FindWindowState(HWND inWindow);

// Where CW_USEDEFAULT puts an overlapped window, and the size it gives it.
WIN32_STANDIN_API RECT DefaultWindowRect();

// Makes a menu resource of that name (a string or MAKEINTRESOURCEW number, matched as
// Win32 matches resource names) and returns the menu that the next load of it gives: a
// window class naming that menu hands it to the first window created without a menu of
// its own; later loads make fresh menus.
WIN32_STANDIN_API HMENU RegisterMenuResource(LPCWSTR inName);

// One call of OleInitialize, OleUninitialize, CoInitialize, CoUninitialize,
// GdiplusStartup or GdiplusShutdown, with what it was given and what it answered.
struct StartStopCall
{
    std::string function;
    const void* reserved = nullptr;           // Ole/CoInitialize's argument
    bool inputGiven = false;                  // GdiplusStartup
    Gdiplus::GdiplusStartupInput input;       // GdiplusStartup, when given
    bool outputGiven = false;                 // GdiplusStartup
    ULONG_PTR token = 0;                      // issued by GdiplusStartup, or GdiplusShutdown's
    LONG result = 0;                          // HRESULT or Gdiplus::Status; 0 for the stops
};

// Every start and stop call so far, oldest first.
WIN32_STANDIN_API std::vector<StartStopCall> StartStopCalls();

// One call of LoadIconW or LoadCursorW.
struct ResourceLoad
{
    std::string function;
    HINSTANCE instance = nullptr;
    ResourceName name;
    HANDLE result = nullptr;
};

// Every icon and cursor load so far, oldest first.
WIN32_STANDIN_API std::vector<ResourceLoad> ResourceLoads();

} // namespace win32testing
