/*
 * Keeps an attachment and its handler agreeing on membership through copying, assignment and
 * destruction, leaving each change to the handler.
 */
#include "zyl/uisupport/CommandAttachment.h"

#include "zyl/uisupport/CommandHandler.h"

namespace zyl::uisupport {

CommandAttachment::CommandAttachment(const CommandAttachment& inOther)
{
    if (inOther.mContainingHandler != nullptr)
        inOther.mContainingHandler->AddAttachment(this);
}

CommandAttachment& CommandAttachment::operator=(const CommandAttachment& inOther)
{
    CommandHandler* const target = inOther.mContainingHandler;
    if (target == mContainingHandler)
        return *this;
    // AddAttachment also takes it out of its former handler.
    if (target != nullptr)
        target->AddAttachment(this);
    else
        mContainingHandler->RemoveAttachment(this);
    return *this;
}

CommandAttachment::~CommandAttachment()
{
    if (mContainingHandler != nullptr)
        mContainingHandler->RemoveAttachment(this);
    // Needed even after removal: during an executing walk RemoveSlot only stamps the slot, and a
    // step already begun would still call this attachment.
    CommandHandler::ForgetInWalks(this);
}

bool CommandAttachment::DoEndHoldCommand(std::int32_t)
{
    return false;
}

} // namespace zyl::uisupport
