/*
 * Shows modal Win32 message boxes by turning button and icon codes into MessageBoxW style bits and
 * the returned button code into a Response. Show and the three fixed-style calls all go through
 * ShowBox, which resolves the owner window. Only Show passes the answer on.
 */
#include "zyl/uisupport/Alert.h"

#include "zyl/utility/WideString.h"

#include "rynui/ui/OS_Window.h"

#include <windows.h>

namespace zyl::uisupport::Alert {

namespace {

UINT ButtonStyle(Type inType)
{
    switch (inType)
    {
    case Type::kOKCancel: return MB_OKCANCEL;
    case Type::kAbortRetryIgnore: return MB_ABORTRETRYIGNORE;
    case Type::kYesNoCancel: return MB_YESNOCANCEL;
    case Type::kYesNo: return MB_YESNO;
    case Type::kRetryCancel: return MB_RETRYCANCEL;
    // Type::kOK lands here too, together with values outside the enumeration.
    default: return MB_OK;
    }
}

UINT IconStyle(Icon inIcon)
{
    switch (inIcon)
    {
    case Icon::kStop: return MB_ICONHAND;
    case Icon::kCaution: return MB_ICONEXCLAMATION;
    case Icon::kNote: return MB_ICONASTERISK;
    default: return 0;
    }
}

Response ResponseTo(int inResult)
{
    switch (inResult)
    {
    case IDOK: return Response::kOK;
    case IDABORT: return Response::kAbort;
    case IDIGNORE: return Response::kIgnore;
    case IDYES: return Response::kYes;
    case IDNO: return Response::kNo;
    case IDRETRY: return Response::kRetry;
    default: return Response::kCancel; // IDCANCEL, and 0 for a box that failed
    }
}

// A window node whose window is gone owns nothing, rather than breaking a contract.
HWND OwnerWindow(rynui::ui::UI_Node* inOwner)
{
    // The cast yields null both for a null owner and for a node of another type, so one test
    // covers both.
    const auto* window = dynamic_cast<const rynui::ui::OS_Window*>(inOwner);
    return window != nullptr ? window->GetPlatformWindow(true) : nullptr;
}

int ShowBox(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner, UINT inStyle)
{
    // MessageBoxW takes the message before the title, the reverse of this function's parameters.
    return MessageBoxW(OwnerWindow(inOwner), utility::AsWide(inText.c_str()),
        utility::AsWide(inCaption.c_str()), inStyle);
}

} // namespace

Response Show(Type inType, Icon inIcon, const ryncore::UTF16String& inCaption,
    const ryncore::UTF16String& inText, rynui::ui::UI_Node* inOwner)
{
    // Button and icon bits do not overlap, so they combine with a bitwise or: kYesNo with kCaution
    // gives MB_YESNO | MB_ICONEXCLAMATION, and pressing No returns IDNO, which becomes
    // Response::kNo.
    return ResponseTo(ShowBox(inCaption, inText, inOwner, ButtonStyle(inType) | IconStyle(inIcon)));
}

void ShowNote(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner)
{
    // The result is dropped, since OK is the only button. MB_ICONINFORMATION equals
    // MB_ICONASTERISK, so the box looks like Show with kOK and kNote.
    ShowBox(inCaption, inText, inOwner, MB_OK | MB_ICONINFORMATION);
}

void ShowStop(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner)
{
    ShowBox(inCaption, inText, inOwner, MB_OK | MB_ICONERROR);
}

void ShowCaution(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner)
{
    ShowBox(inCaption, inText, inOwner, MB_OK | MB_ICONWARNING);
}

} // namespace zyl::uisupport::Alert
