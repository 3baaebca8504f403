#include "rynui/dialogs/SimpleDialogs.h"

#include "SimpleDialogState.h"

namespace rynui::dialogs {

namespace detail {

SimpleDialogState& GetSimpleDialogState()
{
    static SimpleDialogState* sState = new SimpleDialogState;
    return *sState;
}

} // namespace detail

// Headless: the box takes the next queued answer; with none left the user cancels. An
// empty answer counts as a cancel unless the box allows one.
bool SimpleInputBox(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    const ryncore::UTF16String& inLabel, ryncore::UTF16String& ioValue, bool inSelectAll,
    ui::UI_Node* inParent, bool inAllowEmpty, float inWidth, float inHeight)
{
    detail::SimpleDialogState& state = detail::GetSimpleDialogState();
    state.mInputRequests.push_back(
        {inSupplier, inTitle, inLabel, ioValue, inSelectAll, inParent, inAllowEmpty, inWidth, inHeight});
    if (state.mInputAnswers.empty())
        return false;
    const std::optional<ryncore::UTF16String> answer = state.mInputAnswers.front();
    state.mInputAnswers.pop_front();
    if (!answer || (answer->empty() && !inAllowEmpty))
        return false;
    ioValue = *answer;
    return true;
}

// Headless: the box takes the next queued answer; with none left the user says no.
bool SimpleConfirmationBox(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    const ryncore::UTF16String& inText, ui::UI_Node* inParent, const ryncore::UTF16String& inConfirm,
    const ryncore::UTF16String& inCancel)
{
    detail::SimpleDialogState& state = detail::GetSimpleDialogState();
    state.mConfirmationRequests.push_back({inSupplier, inTitle, inText, inParent, inConfirm, inCancel});
    if (state.mConfirmationAnswers.empty())
        return false;
    const bool answer = state.mConfirmationAnswers.front();
    state.mConfirmationAnswers.pop_front();
    return answer;
}

} // namespace rynui::dialogs
