#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynui::ui {
class UI_Node;
}

// The framework's modal message boxes: the questions, notes and error reports that the
// framework and its host put before the user. User-interface thread only; each call
// returns when the user has closed the box. The texts are shown as given: the caller
// localises them.
namespace zyl::uisupport::Alert {

// The buttons of a box. Any value outside the table gives a box with one OK button.
enum class Type : std::int32_t
{
    kOK = 0,
    kOKCancel = 1,
    kAbortRetryIgnore = 2,
    kYesNoCancel = 3,
    kYesNo = 4,
    kRetryCancel = 5
};

// The icon of a box. Any value outside the table, 2 included, shows no icon.
enum class Icon : std::int32_t
{
    kNone = 0,
    kStop = 1,
    kCaution = 3,
    kNote = 4
};

// The button that closed a box. A box closed with its close control answers kCancel (kOK
// when OK is its only button); one that could not be shown answers kCancel.
enum class Response : std::int32_t
{
    kOK = 0,
    kCancel = 1,
    kAbort = 2,
    kIgnore = 3,
    kYes = 4,
    kNo = 5,
    kRetry = 6
};

// Shows a box with inCaption as its title and inText as its message, and answers the
// button pressed. The box is owned by inOwner's window when inOwner is an OS_Window
// that has one; otherwise (null, or any other node) it has no owner window.
ZYL_API Response Show(Type inType, Icon inIcon, const ryncore::UTF16String& inCaption,
    const ryncore::UTF16String& inText, rynui::ui::UI_Node* inOwner);

// A box with one OK button and the information, error or warning icon; the owner as for
// Show.
ZYL_API void ShowNote(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner);
ZYL_API void ShowStop(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner);
ZYL_API void ShowCaution(const ryncore::UTF16String& inCaption, const ryncore::UTF16String& inText,
    rynui::ui::UI_Node* inOwner);

} // namespace zyl::uisupport::Alert
