#pragma once

#include "rynui/Export.h"

#include <windows.h>

namespace rynui::utility {

// A Windows menu handed to a node to fill, such as a panel's flyout menu. Does not own
// the menu.
class RYNUI_API OS_Menu
{
public:
    explicit OS_Menu(HMENU inMenu) : mMenu(inMenu) {}

    HMENU GetMenu() const { return mMenu; }

private:
    HMENU mMenu;
};

} // namespace rynui::utility
