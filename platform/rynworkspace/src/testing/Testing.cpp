#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/ManagerBase.h"

#include "../workspace/CallLog.h"
#include "../workspace/RadioStyleCommands.h"
#include "../workspaceutils/DeleteDialogState.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rynworkspace::testing {

std::vector<ryncore::UTF8String> CallLog()
{
    return workspace::detail::CallLogEntries();
}

void ClearCallLog()
{
    workspace::detail::CallLogEntries().clear();
}

ryncore::UTF16String ManagerFilePath()
{
    return ryncore::filesupport::File(ryncore::filesupport::Dir::PrefDir(),
        workspace::ManagerBase::GetSettingsFileName())
        .FullPath();
}

ryncore::UTF8String ManagerFileContents()
{
    std::ifstream stream(std::filesystem::path(ManagerFilePath()), std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

void SetCommandCheckStyleRadio(std::int32_t inCommandID, bool inRadio)
{
    if (inRadio)
        workspace::detail::RadioStyleCommands().insert(inCommandID);
    else
        workspace::detail::RadioStyleCommands().erase(inCommandID);
}

void QueueDeleteDialogAnswer(const ryncore::UTF16String& inName)
{
    workspaceutils::detail::GetDeleteDialogState().mAnswers.push_back(inName);
}

std::vector<std::vector<ryncore::UTF16String>> DeleteDialogOffers()
{
    return workspaceutils::detail::GetDeleteDialogState().mOffered;
}

} // namespace rynworkspace::testing
