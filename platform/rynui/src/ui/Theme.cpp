#include "rynui/ui/Theme.h"

#include "UIState.h"

namespace rynui::ui {

KeyframeThemeEditor::KeyframeThemeEditor(std::int32_t inFirstSetting, std::int32_t inSecondSetting)
    : mFirstSetting(inFirstSetting), mSecondSetting(inSecondSetting)
{
}

KeyframeThemeEditor::~KeyframeThemeEditor() = default;

void Theme::Initialize(KeyframeThemeEditor* inEditor)
{
    detail::UIState& state = detail::GetUIState();
    ++state.mThemeInitializeCount;
    if (inEditor == state.mThemeEditor)
        return;
    KeyframeThemeEditor* const old = state.mThemeEditor;
    state.mThemeEditor = inEditor;
    delete old;
}

void Theme::Terminate()
{
    detail::UIState& state = detail::GetUIState();
    ++state.mThemeTerminateCount;
    KeyframeThemeEditor* const old = state.mThemeEditor;
    state.mThemeEditor = nullptr;
    delete old;
}

pictor::ColorRGBA GetColor(std::int32_t inIndex)
{
    const auto level = static_cast<float>(((inIndex % 256) + 256) % 256) / 255.0f;
    return pictor::ColorRGBA(level, 1.0f);
}

std::int32_t GetIconType()
{
    return detail::GetUIState().mIconType;
}

} // namespace rynui::ui
