#include "rynui/ui/ContextMenu.h"

#include "UIState.h"

namespace rynui::ui {

HMENU CreateOSMenu()
{
    return CreatePopupMenu();
}

std::int32_t UI_DoContextMenu(HMENU inMenu, UI_Node&, const ryncore::geom::FloatPoint& inPoint)
{
    detail::UIState& state = detail::GetUIState();
    ++state.mContextMenuCount;
    if (state.mContextMenuInspector)
        state.mContextMenuInspector(inMenu, inPoint);
    if (state.mContextMenuAnswers.empty())
        return 0;
    const std::int32_t chosen = state.mContextMenuAnswers.front();
    state.mContextMenuAnswers.pop_front();
    return chosen;
}

} // namespace rynui::ui
