#include "rynui/utility/FileUtils.h"

#include "FileDialogState.h"

namespace rynui::utility {

namespace detail {

FileDialogState& GetFileDialogState()
{
    static FileDialogState* sState = new FileDialogState;
    return *sState;
}

} // namespace detail

// Headless: the dialog takes the next queued answer; with none left the user cancels.
ryncore::UTF16String FileUtils::DoSimpleFileDialog(
    const ryncore::UTF8String& inFilter, bool inForOpening, ui::UI_Node* inParent)
{
    detail::FileDialogState& state = detail::GetFileDialogState();
    state.mRequests.push_back({inFilter, inForOpening, inParent});
    if (state.mAnswers.empty())
        return {};
    ryncore::UTF16String answer = state.mAnswers.front();
    state.mAnswers.pop_front();
    return answer;
}

} // namespace rynui::utility
