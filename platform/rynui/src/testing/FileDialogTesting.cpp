#include "rynui/testing/Testing.h"

#include "../utility/FileDialogState.h"

namespace rynui::testing {

void QueueFileDialogAnswer(const ryncore::UTF16String& inPath)
{
    utility::detail::GetFileDialogState().mAnswers.push_back(inPath);
}

std::vector<FileDialogRequest> FileDialogRequests()
{
    return utility::detail::GetFileDialogState().mRequests;
}

} // namespace rynui::testing
