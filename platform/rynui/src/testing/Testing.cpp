#include "rynui/testing/Testing.h"

#include "../ui/KeepCounted.h"
#include "../ui/UIState.h"

#include "rynui/ui/OS_Window.h"

namespace rynui::testing {

HINSTANCE InitializedInstance()
{
    return ui::detail::GetUIState().mInstance;
}

int UIInitializeCount()
{
    return ui::detail::GetUIState().mInitializeCount;
}

const ui::KeyframeThemeEditor* InstalledThemeEditor()
{
    return ui::detail::GetUIState().mThemeEditor;
}

bool IsThemeInstalled()
{
    return InstalledThemeEditor() != nullptr;
}

int ThemeInitializeCount()
{
    return ui::detail::GetUIState().mThemeInitializeCount;
}

int ThemeTerminateCount()
{
    return ui::detail::GetUIState().mThemeTerminateCount;
}

std::vector<ui::UI_NodeP> ShownDialogs()
{
    return ui::detail::GetUIState().mShownDialogs;
}

namespace {

ui::OS_Window* WindowOf(ui::UI_Node* inTarget)
{
    if (auto* window = dynamic_cast<ui::OS_Window*>(inTarget))
        return window;
    return ui::FindAncestorOfType<ui::OS_Window>(true, inTarget);
}


} // namespace

bool DeliverKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    ui::OS_Window* window = WindowOf(inTarget);
    if (window == nullptr)
        return false;
    const ui::UI_NodeP keepTarget = ui::detail::KeepCounted(inTarget);
    const ui::UI_NodeP keepWindow = ui::detail::KeepCounted(window);
    return window->UI_DoKeyboardEvent(inTarget, inEvent);
}

} // namespace rynui::testing
