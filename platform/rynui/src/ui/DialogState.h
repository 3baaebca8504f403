#pragma once

#include "rynui/testing/DialogTesting.h"

#include <vector>

namespace rynui::ui::detail {

// The headless modal runs: the runner tests install and the dialogs running, innermost
// last; made on first use and never destroyed.
struct DialogState
{
    testing::ModalRunner mRunner;
    std::vector<OS_Dialog*> mRunning;
    int mRunCount = 0;
};

DialogState& GetDialogState();

} // namespace rynui::ui::detail
