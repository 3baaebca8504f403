#include "zyl/uisupport/UnifiedDispatch.h"

namespace zyl::uisupport {

bool UnifiedDispatchCmdAttachment::DoHandleCommand(std::int32_t inCommand)
{
    return DoDispatchCommand(inCommand, nullptr);
}

bool UnifiedDispatchCmdAttachment::DoCommandEnabled(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    CommandEnableState state{&ioEnabled, &ioChecked, &ioText};
    return DoDispatchCommand(inCommand, &state);
}

UnifiedDispatchCmdHandler::UnifiedDispatchCmdHandler() : CommandHandler(nullptr) {}

bool UnifiedDispatchCmdHandler::DoHandleCommand(std::int32_t inCommand)
{
    return DoDispatchCommand(inCommand, nullptr);
}

bool UnifiedDispatchCmdHandler::DoCommandEnabled(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    CommandEnableState state{&ioEnabled, &ioChecked, &ioText};
    return DoDispatchCommand(inCommand, &state);
}

} // namespace zyl::uisupport
