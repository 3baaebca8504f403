#include "rynworkspace/workspaceutils/WorkspaceNameForDelete.h"

#include "DeleteDialogState.h"

#include <algorithm>

namespace rynworkspace::workspaceutils {

namespace detail {

DeleteDialogState& GetDeleteDialogState()
{
    static DeleteDialogState* sState = new DeleteDialogState;
    return *sState;
}

} // namespace detail

// Headless: the dialog takes the next queued answer. The user can only pick a name from
// the list, so an answer not in it, or none left, is a cancel.
bool GetWorkspaceNameForDelete(
    workspace::Workspace&, std::vector<ryncore::UTF16String> inNames, ryncore::UTF16String& outName)
{
    detail::DeleteDialogState& state = detail::GetDeleteDialogState();
    state.mOffered.push_back(inNames);
    if (state.mAnswers.empty())
        return false;
    const ryncore::UTF16String answer = state.mAnswers.front();
    state.mAnswers.pop_front();
    if (std::find(inNames.begin(), inNames.end(), answer) == inNames.end())
        return false;
    outName = answer;
    return true;
}

} // namespace rynworkspace::workspaceutils
