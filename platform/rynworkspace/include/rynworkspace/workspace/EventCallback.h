#pragma once

namespace rynui::ui {
class OS_Event;
}

namespace rynworkspace::workspace {

// Receives a window's messages in place of its window procedure: the callee answers
// through OS_Event::SetResult. Null where a window has none.
using EventCallback = void (*)(rynui::ui::OS_Event*);

} // namespace rynworkspace::workspace
