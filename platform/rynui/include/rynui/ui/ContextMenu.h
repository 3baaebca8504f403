#pragma once

#include "rynui/Export.h"

#include "ryncore/geom/PointT.h"

#include <windows.h>

#include <cstdint>

namespace rynui::ui {

class UI_Node;

// A new, empty popup menu for UI_DoContextMenu; the caller owns it (DestroyMenu).
RYNUI_API HMENU CreateOSMenu();

// Shows inMenu as a context menu of inNode at inPoint and waits for the user's choice:
// the chosen item's command id, or 0 when the menu was dismissed. The headless library
// takes the choice from a queue that a test fills (0 when it is empty).
RYNUI_API std::int32_t UI_DoContextMenu(HMENU inMenu, UI_Node& inNode, const ryncore::geom::FloatPoint& inPoint);

} // namespace rynui::ui
