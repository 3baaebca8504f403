#pragma once

#include "rynui/Export.h"

#include <cstdint>

namespace rynui::ui {

// The theme's font for a kind of text (0: ordinary text), as a wide character string that
// stays valid for the process.
RYNUI_API const char16_t* GetFontName(std::int32_t inTextKind = 0);
// The theme's font size.
RYNUI_API float GetFontSize();

} // namespace rynui::ui
