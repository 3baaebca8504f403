#pragma once

#include "rynui/Export.h"
#include "rynui/ui/KeyframeThemeEditor.h"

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

} // namespace rynui::ui
