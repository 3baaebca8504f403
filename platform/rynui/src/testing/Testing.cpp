#include "rynui/testing/Testing.h"

#include "../ui/UIState.h"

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

} // namespace rynui::testing
