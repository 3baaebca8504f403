#include "rynui/ui/OS_Window.h"

#include "UIState.h"

#include "ryncore/debug/Contract.h"

namespace rynui::ui {

OS_Window::OS_Window() = default;

OS_Window::~OS_Window() = default;

void OS_Window::UI_Initialize(HINSTANCE inInstance)
{
    detail::UIState& state = detail::GetUIState();
    state.mInstance = inInstance;
    ++state.mInitializeCount;
}

HINSTANCE OS_Window::UI_GetInstance()
{
    return detail::GetUIState().mInstance;
}

HWND OS_Window::GetPlatformWindow(bool inMayBeNull) const
{
    RYN_REQUIRE(inMayBeNull || mPlatformWindow != nullptr);
    return mPlatformWindow;
}

bool OS_Window::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    return inTarget != nullptr && inTarget != this && inTarget->UI_DoKeyboardEvent(inTarget, inEvent);
}

} // namespace rynui::ui
