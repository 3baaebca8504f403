#include "rynui/testing/Testing.h"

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

// A counted node is held while the event runs; an uncounted one is left alone, since a
// count taken and dropped here would delete it.
ui::UI_NodeP Keep(ui::UI_Node* inNode)
{
    return inNode != nullptr && inNode->GetRefCount() > 0 ? ui::UI_NodeP(inNode) : ui::UI_NodeP();
}

} // namespace

bool DeliverKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    ui::OS_Window* window = WindowOf(inTarget);
    if (window == nullptr)
        return false;
    const ui::UI_NodeP keepTarget = Keep(inTarget);
    const ui::UI_NodeP keepWindow = Keep(window);
    return window->UI_DoKeyboardEvent(inTarget, inEvent);
}

} // namespace rynui::testing
