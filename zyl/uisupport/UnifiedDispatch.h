#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandHandler.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace zyl::uisupport {

// The enablement question's three out-values, as pointers to the caller's own variables.
struct CommandEnableState
{
    bool* mEnabled;
    bool* mChecked;
    ryncore::UTF16String* mText;
};

// One function that answers both questions about a command, for hosts that handle
// execution and enablement in one switch.
class ZYL_API UnifiedDispatchBase
{
protected:
    // Executes inCommand when inState is null; otherwise answers the enablement question by
    // writing through inState. True: this link takes the command (handled).
    virtual bool DoDispatchCommand(std::int32_t inCommand, CommandEnableState* inState) = 0;

    // Not virtual: the object is destroyed through its other base.
    ~UnifiedDispatchBase() = default;
};

// A command attachment that routes both questions into DoDispatchCommand.
class ZYL_API UnifiedDispatchCmdAttachment : public CommandAttachment, public UnifiedDispatchBase
{
private:
    bool DoHandleCommand(std::int32_t inCommand) override;
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool& ioChecked,
        ryncore::UTF16String& ioText) override;
};

// A command handler, made without a parent, that routes both questions into
// DoDispatchCommand.
class ZYL_API UnifiedDispatchCmdHandler : public CommandHandler, public UnifiedDispatchBase
{
public:
    UnifiedDispatchCmdHandler();

private:
    bool DoHandleCommand(std::int32_t inCommand) override;
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool& ioChecked,
        ryncore::UTF16String& ioText) override;
};

} // namespace zyl::uisupport
