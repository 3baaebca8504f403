#include "rynui/ui/ThemeFonts.h"

namespace rynui::ui {

const char16_t* GetFontName(std::int32_t)
{
    return u"Tahoma";
}

float GetFontSize()
{
    return 11.0f;
}

} // namespace rynui::ui
