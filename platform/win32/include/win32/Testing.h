#pragma once

// Driving and inspecting the headless Win32 stand-in from tests and sample programs. Not
// part of Win32. On Windows only the message-box calls exist (the win32_testing library
// serves them there); the rest is the stand-in's alone.

// Windows' own <gdiplus.h> needs <windows.h> before it.
#include <windows.h>
#include <gdiplus.h>

#if defined(_WIN32) && !defined(WIN32_STANDIN_API)
#define WIN32_STANDIN_API
#endif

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

// Volumes and special folders, for GetLogicalDriveStringsW, GetVolumeInformationW and
// SHGetFolderPathW. Until a test sets them there is one volume, "/" without a name, and no
// special folder.
struct Volume
{
    std::u16string path;                // "/" or "/media/disk"; Win32's root adds a backslash
    std::optional<std::u16string> name; // the volume name; none for a drive without a medium
};

WIN32_STANDIN_API void SetVolumes(std::vector<Volume> inVolumes);
// The folder that SHGetFolderPathW gives for a CSIDL_ id (flags left off); an empty path
// takes it away, so that the call fails as for a folder that does not exist.
WIN32_STANDIN_API void SetSpecialFolder(int inFolder, std::u16string inPath);

// Message boxes, here and on Windows alike. A box answers at once as it opens, with the
// next queued answer: a button's id (IDYES...), or IDCANCEL for its close control. A box
// without a queued answer, or asked for a button it lacks, is dismissed as Escape would
// (IDCANCEL, or IDOK when its only button is OK), else by its default button (the first
// one). Nothing ever waits for a user.

// One message box that opened, as it showed itself.
struct MessageBoxCall
{
    HWND owner = nullptr;
    std::u16string caption;
    std::u16string text;
    std::vector<int> buttons; // the ids of its buttons, ascending
    UINT icon = 0;            // the MB_ICON value of the icon it shows; 0 for none
    int answer = 0;           // the button the box answered with
};

// Gives the answer for a box, given what it shows (its answer not yet set); it runs while
// the box is open. One that throws counts as no answer.
using MessageBoxAnswerer = std::function<int(const MessageBoxCall&)>;

// Queues an answer; each box that opens takes the oldest one.
WIN32_STANDIN_API void QueueMessageBoxAnswer(int inAnswer);
WIN32_STANDIN_API void QueueMessageBoxAnswer(MessageBoxAnswerer inAnswerer);

// Every box that opened so far, oldest first; a MessageBoxW that failed opened none.
WIN32_STANDIN_API std::vector<MessageBoxCall> MessageBoxCalls();

} // namespace win32testing
