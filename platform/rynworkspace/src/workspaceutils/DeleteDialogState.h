#pragma once

#include "ryncore/utility/UTFString.h"

#include <deque>
#include <vector>

namespace rynworkspace::workspaceutils::detail {

// The headless delete dialog's answers still to give and the lists it offered; made on
// first use and never destroyed.
struct DeleteDialogState
{
    std::deque<ryncore::UTF16String> mAnswers;
    std::vector<std::vector<ryncore::UTF16String>> mOffered;
};

DeleteDialogState& GetDeleteDialogState();

} // namespace rynworkspace::workspaceutils::detail
