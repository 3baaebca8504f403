#pragma once

// Helpers for the tests that touch only Win32: they build against the real <windows.h>
// too (where WCHAR is wchar_t), so that the same tests can run on Windows.

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace win32tests {

// What the menu calls answer for an item they cannot find.
constexpr UINT kFailed = static_cast<UINT>(-1);

// A MENUITEMINFOW ready to ask for the members of inMask.
inline MENUITEMINFOW Asking(UINT inMask)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = inMask;
    return info;
}

inline LPCWSTR Wide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

inline std::u16string Utf16(const WCHAR* inText)
{
    return reinterpret_cast<const char16_t*>(inText);
}

struct Received
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What RecordingProc saw, and the answers it gives in place of DefWindowProcW's.
struct Recorder
{
    std::vector<Received> received;
    std::map<UINT, LRESULT> answers;
};

inline Recorder& GetRecorder()
{
    static Recorder recorder;
    return recorder;
}

inline LRESULT CALLBACK RecordingProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    Recorder& recorder = GetRecorder();
    recorder.received.push_back({inWindow, inMessage, inWParam, inLParam});
    const auto answer = recorder.answers.find(inMessage);
    if (answer != recorder.answers.end())
        return answer->second;
    return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
}

// The received messages that are among inWanted, in order: Windows sends many more than
// the few a test is about.
inline std::vector<UINT> MessagesAmong(std::initializer_list<UINT> inWanted)
{
    std::vector<UINT> found;
    for (const Received& received : GetRecorder().received)
        if (std::find(inWanted.begin(), inWanted.end(), received.message) != inWanted.end())
            found.push_back(received.message);
    return found;
}

inline ATOM RegisterTestClass(const char16_t* inName, WNDPROC inProcedure = RecordingProc,
    LPCWSTR inMenuName = nullptr)
{
    WNDCLASSW windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = inProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszMenuName = inMenuName;
    windowClass.lpszClassName = Wide(inName);
    return RegisterClassW(&windowClass);
}

inline HWND CreateTestWindow(const char16_t* inClass, const char16_t* inTitle = u"Test",
    DWORD inStyle = WS_OVERLAPPEDWINDOW, HWND inParent = nullptr, HMENU inMenu = nullptr)
{
    return CreateWindowExW(0, Wide(inClass), Wide(inTitle), inStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        600, 320, inParent, inMenu, GetModuleHandleW(nullptr), nullptr);
}

inline std::u16string WindowText(HWND inWindow)
{
    WCHAR buffer[256] = {};
    GetWindowTextW(inWindow, buffer, 256);
    return Utf16(buffer);
}

} // namespace win32tests
