#pragma once

#include "rynui/Export.h"

#include <cstdint>

namespace rynui::ui {

// The editor behind the theme's colours, made by the application at start-up and handed
// to Theme::Initialize. Its two settings are kept exactly as given.
class RYNUI_API KeyframeThemeEditor
{
public:
    KeyframeThemeEditor(std::int32_t inFirstSetting, std::int32_t inSecondSetting);
    virtual ~KeyframeThemeEditor();

    KeyframeThemeEditor(const KeyframeThemeEditor&) = delete;
    KeyframeThemeEditor& operator=(const KeyframeThemeEditor&) = delete;

    std::int32_t GetFirstSetting() const { return mFirstSetting; }
    std::int32_t GetSecondSetting() const { return mSecondSetting; }

private:
    std::int32_t mFirstSetting;
    std::int32_t mSecondSetting;
};

} // namespace rynui::ui
