#pragma once

#include "zyl/Export.h"

#include <windows.h>

#include <cstdint>

namespace zyl::workspaceutils {

// Finds the Workspace submenu in a menu bar: searching the bar's items from the last to
// the first, the submenu that opens from the first item of an item's submenu and whose
// last item has inCommandID (the host's last fixed workspace command). Null when no item
// has one.
ZYL_API HMENU GetWorkspaceSubMenu(std::int32_t inCommandID, HMENU inMenu);

} // namespace zyl::workspaceutils
