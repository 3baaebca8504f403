#pragma once

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class UI_Node; }

namespace rynui::dialogs::messagebox {

// Button sets: kOKButtonSet has one button, OK (1); kYesNoButtonSet asks a question with
// No (1) and Yes (2). Icons: kInformationIcon, kWarningIcon. A box closed without a
// choice answers kNoAnswer.
inline constexpr std::int32_t kOKButtonSet = 1;
inline constexpr std::int32_t kYesNoButtonSet = 10;
inline constexpr std::int32_t kNoAnswer = 0;
inline constexpr std::int32_t kInformationIcon = 1;
inline constexpr std::int32_t kWarningIcon = 2;

// Shows inText under inTitle with a button set (inDefaultButton the default button) and an
// icon; runs modal over inParent (null: no owner), drawing with inSupplier (may be null).
// Returns the number of the button chosen, or kNoAnswer.
RYNUI_API std::int32_t Messagebox(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    const ryncore::UTF16String& inText, std::int32_t inButtonSet, std::int32_t inDefaultButton, std::int32_t inIcon,
    ui::UI_Node* inParent);

} // namespace rynui::dialogs::messagebox
