#pragma once

// Answering and inspecting the UI library stand-in's message boxes from tests.

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class UI_Node; }

namespace rynui::testing {

// What dialogs::messagebox::Messagebox was asked, as it was called.
struct MessageboxRequest
{
    const pictor::SupplierInterface* supplier = nullptr;
    ryncore::UTF16String title;
    ryncore::UTF16String text;
    std::int32_t buttonSet = 0;
    std::int32_t defaultButton = 0;
    std::int32_t icon = 0;
    ui::UI_Node* parent = nullptr;
};

// The next message box answers with this button number. Answers are given in the order
// queued; with none left, a box is closed without a choice (kNoAnswer).
RYNUI_API void QueueMessageboxAnswer(std::int32_t inButton);
// Every message box shown so far, oldest first.
RYNUI_API std::vector<MessageboxRequest> MessageboxRequests();

} // namespace rynui::testing
