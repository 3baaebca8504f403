#include "zyl/workspaceutils/GetWorkspaceSubMenu.h"

#include "zyl/uisupport/PlatformMenu.h"

namespace zyl::workspaceutils {

namespace {

// The item count, with an invalid menu read as an empty one.
std::uint32_t ItemCount(HMENU inMenu)
{
    const std::uint32_t count = uisupport::GetItemCount(inMenu);
    return count == uisupport::kNoMenuItem ? 0 : count;
}

// An empty inner menu, or one that ends in a submenu, has no last id: neither may match
// an id of -1 through the "nothing found" answer.
bool LastItemHasID(HMENU inMenu, std::int32_t inCommandID)
{
    const std::uint32_t count = ItemCount(inMenu);
    if (count == 0)
        return false;
    const std::uint32_t id = uisupport::GetItemID(inMenu, count - 1);
    return id != uisupport::kNoMenuItem && id == static_cast<std::uint32_t>(inCommandID);
}

} // namespace

HMENU GetWorkspaceSubMenu(std::int32_t inCommandID, HMENU inMenu)
{
    for (std::uint32_t position = ItemCount(inMenu); position > 0; --position)
    {
        const HMENU outer = uisupport::GetSubMenu(inMenu, position - 1);
        if (outer == nullptr)
            continue;
        const HMENU inner = uisupport::GetSubMenu(outer, 0);
        if (inner != nullptr && LastItemHasID(inner, inCommandID))
            return inner;
    }
    return nullptr;
}

} // namespace zyl::workspaceutils
