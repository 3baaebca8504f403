/*
 * Gives tests access to the cursor and context menu fields of the shared UI state. These values
 * outlast a single test unless they are set back or cleared.
 */
#include "rynui/testing/Testing.h"

#include "../ui/UIState.h"

namespace rynui::testing {

void SetIconType(std::int32_t inIconType)
{
    ui::detail::GetUIState().mIconType = inIconType;
}

// Returns a copy, so a list already taken stays unchanged when ClearCursorCalls empties the state.
std::vector<CursorCall> CursorCalls()
{
    std::vector<CursorCall> calls;
    for (const auto& [manager, id] : ui::detail::GetUIState().mCursorCalls)
        calls.push_back(CursorCall{static_cast<const utility::ResourceManager*>(manager), id});
    return calls;
}

void ClearCursorCalls()
{
    ui::detail::GetUIState().mCursorCalls.clear();
}

// Appends at the end, so answers are stored in the order they were queued.
void QueueContextMenuAnswer(std::int32_t inCommandID)
{
    ui::detail::GetUIState().mContextMenuAnswers.push_back(inCommandID);
}

void SetContextMenuInspector(std::function<void(HMENU, const ryncore::geom::FloatPoint&)> inInspector)
{
    ui::detail::GetUIState().mContextMenuInspector = std::move(inInspector);
}

int ContextMenuCount()
{
    return ui::detail::GetUIState().mContextMenuCount;
}

} // namespace rynui::testing
