#include "rynui/testing/Testing.h"

#include "../dialogs/SimpleDialogState.h"

namespace rynui::testing {

void QueueInputBoxAnswer(const ryncore::UTF16String& inText)
{
    dialogs::detail::GetSimpleDialogState().mInputAnswers.emplace_back(inText);
}

void QueueInputBoxCancel()
{
    dialogs::detail::GetSimpleDialogState().mInputAnswers.emplace_back(std::nullopt);
}

std::vector<InputBoxRequest> InputBoxRequests()
{
    return dialogs::detail::GetSimpleDialogState().mInputRequests;
}

void QueueConfirmationAnswer(bool inYes)
{
    dialogs::detail::GetSimpleDialogState().mConfirmationAnswers.push_back(inYes);
}

std::vector<ConfirmationBoxRequest> ConfirmationBoxRequests()
{
    return dialogs::detail::GetSimpleDialogState().mConfirmationRequests;
}

} // namespace rynui::testing
