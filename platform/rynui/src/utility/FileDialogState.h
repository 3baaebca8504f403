#pragma once

#include "rynui/testing/Testing.h"

#include <deque>
#include <vector>

namespace rynui::utility::detail {

// The headless file dialog's answers still to give and the questions it was asked; made
// on first use and never destroyed.
struct FileDialogState
{
    std::deque<ryncore::UTF16String> mAnswers;
    std::vector<testing::FileDialogRequest> mRequests;
};

FileDialogState& GetFileDialogState();

} // namespace rynui::utility::detail
