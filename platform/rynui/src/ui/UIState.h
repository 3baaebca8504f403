#pragma once

#include "rynui/ui/KeyframeThemeEditor.h"
#include "rynui/ui/UI_Node.h"

#include <windows.h>

#include <vector>

namespace rynui::ui::detail {

// The library's process-wide state, made on first use and never destroyed, so that
// nothing reaches a dead object at exit.
struct UIState
{
    HINSTANCE mInstance = nullptr;
    int mInitializeCount = 0;

    KeyframeThemeEditor* mThemeEditor = nullptr; // owned
    int mThemeInitializeCount = 0;
    int mThemeTerminateCount = 0;

    std::vector<UI_NodeP> mShownDialogs;
};

UIState& GetUIState();

} // namespace rynui::ui::detail
