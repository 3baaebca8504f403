// Windows' own message boxes in test programs: a hook on the thread that starts the
// program (the tests' thread) reads each box once it has set itself up and answers it by
// the rule of <win32/Testing.h>, so that no box ever waits for a user. A box is known by
// its dialog class and the static control of id 0xFFFF that holds its text.

#include "MessageBoxAnswers.h"

#include "win32/Testing.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using win32testing::MessageBoxCall;

namespace {

constexpr int kTextControlID = 0xFFFF;

std::u16string TextOf(HWND inWindow)
{
    std::vector<WCHAR> text(static_cast<std::size_t>(GetWindowTextLengthW(inWindow)) + 1, L'\0');
    const int length = GetWindowTextW(inWindow, text.data(), static_cast<int>(text.size()));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()),
        static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring ClassOf(HWND inWindow)
{
    WCHAR name[64] = {};
    GetClassNameW(inWindow, name, 64);
    return name;
}

bool IsClass(HWND inWindow, const wchar_t* inClass)
{
    return lstrcmpiW(ClassOf(inWindow).c_str(), inClass) == 0;
}

bool IsShown(HWND inControl)
{
    return (GetWindowLongW(inControl, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsIconControl(HWND inControl)
{
    return (GetWindowLongW(inControl, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// The box's icon as the MB_ICON value that shows it: the system's shared icons are the
// ones a box shows.
UINT IconOf(HWND inIconControl)
{
    const auto shown = reinterpret_cast<HICON>(SendMessageW(inIconControl, STM_GETICON, 0, 0));
    const struct
    {
        LPCWSTR name;
        UINT style;
    } kIcons[] = {{IDI_HAND, MB_ICONHAND}, {IDI_QUESTION, MB_ICONQUESTION},
        {IDI_EXCLAMATION, MB_ICONEXCLAMATION}, {IDI_ASTERISK, MB_ICONASTERISK}};
    for (const auto& icon : kIcons)
        if (shown != nullptr && LoadIconW(nullptr, icon.name) == shown)
            return icon.style;
    return 0;
}

// What a box shows, read from its shown controls; firstButton in the box's order.
struct Reading
{
    MessageBoxCall call;
    int firstButton = 0;
};

BOOL CALLBACK ReadControl(HWND inControl, LPARAM inReading)
{
    Reading& reading = *reinterpret_cast<Reading*>(inReading);
    if (!IsShown(inControl))
        return TRUE;
    if (IsClass(inControl, L"Button"))
    {
        const int id = GetDlgCtrlID(inControl);
        std::vector<int>& buttons = reading.call.buttons;
        buttons.insert(std::upper_bound(buttons.begin(), buttons.end(), id), id);
        if (reading.firstButton == 0)
            reading.firstButton = id;
    }
    else if (IsClass(inControl, L"Static") && IsIconControl(inControl))
        reading.call.icon = IconOf(inControl);
    else if (GetDlgCtrlID(inControl) == kTextControlID)
        reading.call.text = TextOf(inControl);
    return TRUE;
}

Reading Read(HWND inBox)
{
    Reading reading;
    reading.call.owner = GetWindow(inBox, GW_OWNER);
    reading.call.caption = TextOf(inBox);
    EnumChildWindows(inBox, ReadControl, reinterpret_cast<LPARAM>(&reading));
    return reading;
}

// The dialog's default id may name a button the box hides; then its first button.
int DefaultButtonOf(HWND inBox, const Reading& inReading)
{
    const LRESULT found = SendMessageW(inBox, DM_GETDEFID, 0, 0);
    const std::vector<int>& buttons = inReading.call.buttons;
    const bool shown = HIWORD(found) == DC_HASDEFID
        && std::find(buttons.begin(), buttons.end(), LOWORD(found)) != buttons.end();
    return shown ? LOWORD(found) : inReading.firstButton;
}

bool IsMessageBox(HWND inWindow)
{
    return IsClass(inWindow, L"#32770") && GetDlgItem(inWindow, kTextControlID) != nullptr;
}

class BoxAnswerer
{
public:
    BoxAnswerer()
        : mHook(SetWindowsHookExW(WH_CALLWNDPROCRET, &BoxAnswerer::Watch, nullptr, GetCurrentThreadId()))
    {
    }

    ~BoxAnswerer()
    {
        if (mHook != nullptr)
            UnhookWindowsHookEx(mHook);
    }

    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

private:
    // The box is ended from its own set-up, before its loop runs: it answers at once and
    // dispatches nothing meanwhile, as the stand-in's boxes do.
    static LRESULT CALLBACK Watch(int inCode, WPARAM inWParam, LPARAM inLParam)
    {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(inLParam);
        if (inCode == HC_ACTION && sent->message == WM_INITDIALOG && IsMessageBox(sent->hwnd))
        {
            const Reading reading = Read(sent->hwnd);
            const int defaultButton = DefaultButtonOf(sent->hwnd, reading);
            EndDialog(sent->hwnd, win32standin::AnswerMessageBox(reading.call, defaultButton));
        }
        return CallNextHookEx(nullptr, inCode, inWParam, inLParam);
    }

    HHOOK mHook;
};

// Made as the program starts, on its first thread.
BoxAnswerer sBoxAnswerer;

} // namespace
