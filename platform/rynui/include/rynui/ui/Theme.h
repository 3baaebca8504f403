#pragma once

#include "rynui/Export.h"
#include "rynui/ui/KeyframeThemeEditor.h"
#include "rynui/pictor/ColorRGBA.h"

#include <cstdint>

namespace rynui::ui {

// The process-wide theme of the UI library, started and stopped by the application.
class RYNUI_API Theme
{
public:
    Theme() = delete;

    // Installs inEditor and takes ownership of it; an editor installed before is
    // deleted (unless it is inEditor itself). Null installs none.
    static void Initialize(KeyframeThemeEditor* inEditor);
    // Deletes the installed editor; without one it does nothing, so it may follow a
    // start-up that never reached Initialize.
    static void Terminate();
};

// The theme's colour of that index. The headless theme gives every index a fixed opaque
// grey, so that drawing code can be checked against it.
RYNUI_API pictor::ColorRGBA GetColor(std::int32_t inIndex);

// The kind of icons the theme draws (0 ordinary, 1 dimmed); the headless theme answers 0
// until a test sets another.
RYNUI_API std::int32_t GetIconType();

} // namespace rynui::ui
