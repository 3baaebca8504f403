#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace zyl::uisupport {

class CommandHandler;

// An add-on link that plugs into one CommandHandler (a document's command set, the
// workspace commands) without subclassing it; the handler asks it before itself. Neither
// side owns the other: destroying an attachment takes it out of its handler, destroying the
// handler clears the attachment's containing handler.
class ZYL_API CommandAttachment
{
public:
    CommandAttachment() = default;
    // A copy joins the handler that contains the original, so that its containing handler,
    // copied from the original, is one that knows it.
    CommandAttachment(const CommandAttachment& inOther);
    // Moves this attachment into the handler that contains inOther (or out of any).
    CommandAttachment& operator=(const CommandAttachment& inOther);

    // Takes the attachment out of its containing handler, and out of the chain walks
    // running now.
    virtual ~CommandAttachment();

    // One link's answers; each returns its Do operation's result. Inline, since every link
    // of every chain walk passes through them.
    bool HandleCommand(std::int32_t inCommand) { return DoHandleCommand(inCommand); }
    bool CommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
    {
        return DoCommandEnabled(inCommand, ioEnabled, ioChecked, ioText);
    }
    bool EndHoldCommand(std::int32_t inCommand) { return DoEndHoldCommand(inCommand); }

    // The handler this attachment is plugged into, or null.
    CommandHandler* GetContainingHandler() const { return mContainingHandler; }

private:
    friend class CommandHandler;

    // Execute the command; answer the enablement question; end a hold (by default false).
    // True: this link takes it and the search stops. They may add, remove or destroy
    // attachments and handlers, this attachment included.
    virtual bool DoHandleCommand(std::int32_t inCommand) = 0;
    virtual bool DoCommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
        = 0;
    virtual bool DoEndHoldCommand(std::int32_t inCommand);

    // Not owned; set and cleared by the handler.
    CommandHandler* mContainingHandler = nullptr;
};

} // namespace zyl::uisupport
