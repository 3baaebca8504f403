#pragma once

#include "rynui/testing/Testing.h"

#include <deque>
#include <optional>
#include <vector>

namespace rynui::dialogs::detail {

// The headless question boxes' answers still to give and the questions they were asked;
// made on first use and never destroyed.
struct SimpleDialogState
{
    std::deque<std::optional<ryncore::UTF16String>> mInputAnswers;
    std::vector<testing::InputBoxRequest> mInputRequests;
    std::deque<bool> mConfirmationAnswers;
    std::vector<testing::ConfirmationBoxRequest> mConfirmationRequests;
};

SimpleDialogState& GetSimpleDialogState();

} // namespace rynui::dialogs::detail
