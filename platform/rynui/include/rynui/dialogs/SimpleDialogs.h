#pragma once

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class UI_Node; }

// The UI library's small modal question boxes. Each runs modal over inParent (null: no
// owner), draws with inSupplier (may be null) and returns when the user has answered.
namespace rynui::dialogs {

// Asks for one line of text under inTitle, with inLabel before the field. ioValue is the
// proposed text and receives the answer. inSelectAll selects the proposed text;
// inAllowEmpty lets the user confirm an empty field; inWidth and inHeight size the box
// (0: its own size). True when the user confirmed; on a cancel ioValue is unchanged.
RYNUI_API bool SimpleInputBox(const pictor::SupplierInterface* inSupplier,
    const ryncore::UTF16String& inTitle, const ryncore::UTF16String& inLabel,
    ryncore::UTF16String& ioValue, bool inSelectAll, ui::UI_Node* inParent, bool inAllowEmpty,
    float inWidth, float inHeight);

// Asks a yes-or-no question: inText under inTitle, with buttons labelled inConfirm and
// inCancel (empty: the box's own "Yes" and "No"). True for yes; closing the box is no.
RYNUI_API bool SimpleConfirmationBox(const pictor::SupplierInterface* inSupplier,
    const ryncore::UTF16String& inTitle, const ryncore::UTF16String& inText, ui::UI_Node* inParent,
    const ryncore::UTF16String& inConfirm = {}, const ryncore::UTF16String& inCancel = {});

} // namespace rynui::dialogs
