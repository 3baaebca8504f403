#pragma once

#include "rynui/ui/UI_Container.h"

#include <windows.h>

namespace rynui::ui {

// A node with a Windows window of its own: where the node tree meets Win32. A subclass
// makes or adopts the window and says when it is gone.
class RYNUI_API OS_Window : public UI_Container
{
public:
    OS_Window();
    ~OS_Window() override;

    OS_Window(const OS_Window&) = delete;
    OS_Window& operator=(const OS_Window&) = delete;

    // Starts the library's windowing for the application instance; the application calls
    // it once, at start-up, before any window is made.
    static void UI_Initialize(HINSTANCE inInstance);
    // The instance UI_Initialize was given; null before it ran.
    static HINSTANCE UI_GetInstance();

    // The node's Windows window. A node whose window is gone (or not yet made) answers
    // null when inMayBeNull is true; with false, a missing window is a broken contract.
    HWND GetPlatformWindow(bool inMayBeNull) const;

    // The library hands every key event to the target's window, which first offers it to
    // the target itself (when that is not the window); the answer is the target's.
    bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent) override;

protected:
    // Set by the subclass that makes or adopts the window; null once the window is gone.
    void SetPlatformWindow(HWND inWindow) { mPlatformWindow = inWindow; }

private:
    HWND mPlatformWindow = nullptr;
};

} // namespace rynui::ui
