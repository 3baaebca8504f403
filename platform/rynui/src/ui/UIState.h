#pragma once

#include "rynui/ui/KeyframeThemeEditor.h"
#include "rynui/ui/UI_Node.h"

#include <windows.h>

#include "ryncore/geom/PointT.h"

#include <cstdint>
#include <deque>
#include <functional>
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

    std::int32_t mIconType = 0;
    // Every cursor set, oldest first: the resource manager asked and the cursor id.
    std::vector<std::pair<const void*, std::int32_t>> mCursorCalls;
    // Context menus: the queued choices and the test's look at each menu shown.
    std::deque<std::int32_t> mContextMenuAnswers;
    std::function<void(HMENU, const ryncore::geom::FloatPoint&)> mContextMenuInspector;
    int mContextMenuCount = 0;
};

UIState& GetUIState();

} // namespace rynui::ui::detail
