// user32 MessageBoxW: a box that answers at once, from the answers a test queued (see
// <win32/Testing.h>). Only the button-set and icon bits of the style mean anything here.

#include "MessageBoxAnswers.h"

#include <algorithm>
#include <utility>
#include <vector>

using win32testing::MessageBoxCall;

namespace {

// The buttons of each button set, in the order the box shows them; the first is the
// default one. The stand-in serves MB_OK up to MB_RETRYCANCEL.
std::vector<int> ButtonsOf(UINT inButtonSet)
{
    switch (inButtonSet)
    {
    case MB_OK: return {IDOK};
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {};
    }
}

int Fail(DWORD inError)
{
    SetLastError(inError);
    return 0;
}

} // namespace

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType)
{
    if (hWnd != nullptr && !IsWindow(hWnd))
        return Fail(ERROR_INVALID_WINDOW_HANDLE);
    std::vector<int> buttons = ButtonsOf(uType & MB_TYPEMASK);
    if (buttons.empty())
        return Fail(ERROR_INVALID_MSGBOX_STYLE);

    const int defaultButton = buttons.front();
    std::sort(buttons.begin(), buttons.end());
    MessageBoxCall call;
    call.owner = hWnd;
    call.caption = lpCaption != nullptr ? lpCaption : u"Error"; // Windows' title for none
    call.text = lpText != nullptr ? lpText : u"";
    call.buttons = std::move(buttons);
    call.icon = uType & MB_ICONMASK;
    return win32standin::AnswerMessageBox(std::move(call), defaultButton);
}
