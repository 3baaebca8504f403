#pragma once

#include "rynui/ui/UI_SubView.h"

#include <cstdint>
#include <vector>

namespace rynui::ui::detail {

// One running timer of a subview.
struct SubViewTimer
{
    UI_SubView* node;
    std::int32_t id;
    double interval;
    double due;
};

// The process-wide state of subviews: the keyboard focus, the timers and the manual clock.
// Made on first use and never destroyed.
struct SubViewState
{
    UI_SubView* mFocus = nullptr;
    std::vector<SubViewTimer> mTimers;
    double mNow = 0.0;
};

SubViewState& GetSubViewState();

} // namespace rynui::ui::detail
