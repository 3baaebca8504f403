#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace zyl::uisupport {

class CommandHandlerBase;

// A callback run when the current command handler changes; it receives the new one (or
// null). Its holder silences it by emptying the function object it shares with the list.
using CurrHandlerChangedCallback = boost::shared_ptr<boost::function<void(CommandHandlerBase*)>>;

// The root of every link that menu commands, shortcuts and enablement questions travel
// through. It holds the two process-wide roles, the current command handler (the one with
// command focus) and the default one (the application object), and the entry points that
// the window procedure, menu enablement and key routing call. User-interface thread only.
class ZYL_API CommandHandlerBase
{
public:
    CommandHandlerBase() = default;
    CommandHandlerBase(const CommandHandlerBase&) = default;
    CommandHandlerBase& operator=(const CommandHandlerBase&) = default;

    // Makes this object the current handler. How force is honoured is the subclass's.
    virtual void SetAsCurrentCommandHandler(bool inForce) = 0;

    // Clears whichever of the two roles this object holds, silently: no focus hook runs
    // and no callback is called.
    virtual ~CommandHandlerBase();

    // Executes a command: the current handler's chain first, then the default handler's.
    // True when some link took it. An exception from a link reaches the caller.
    static bool CallCommandChain(std::int32_t inCommand);
    // Asks whether a command may run, whether it is checked and which menu text it shows.
    // True (handled) when some link answers for it; only then do the out-values count.
    // Every link asked gets the same three references, which are never reset.
    static bool CallEnablementChain(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText);
    // Tells the handler of a hold command that its key was released. True when some link
    // took it.
    static bool CallEndHoldCommand(std::int32_t inCommand);

    // The handler with command focus, or null.
    static CommandHandlerBase* GetCurrentCommandHandler();
    // The handler asked after the current one's chain (the application object), or null.
    static CommandHandlerBase* GetDefaultCommandHandler();
    // Moves command focus to inHandler (or to nobody): the old handler loses focus, the new
    // one gains it, and the change callbacks run when the handler really changed.
    static void SetCurrentCommandHandler(CommandHandlerBase* inHandler);
    // Stores the default role; no hook runs and no callback is called.
    static void SetDefaultCommandHandler(CommandHandlerBase* inHandler);
    // Registers a callback for changes of the current handler, after dropping the entries
    // whose function objects were emptied. A callback registered twice is called twice.
    static void NotifyWhenCurrHandlerChanges(const CurrHandlerChangedCallback& inCallback);

    // True when this object is the current handler.
    bool IsCurrentCommandHandler() const;

    // This object's own part of the chains, without the default handler's.
    bool CallMyCommandChain(std::int32_t inCommand);
    bool CallMyEnablementChain(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText);
    bool CallMyEndHoldCommand(std::int32_t inCommand);

    // The key-command context this handler names (empty for none). Inline, since routing asks
    // for it on every key.
    const ryncore::UTF8String& GetCommandContext() const { return DoGetCommandContext(); }
    // True when the context is not empty.
    bool HasCommandContext() const;

protected:
    // Runs the change callbacks, in registration order, with the current handler. Those
    // registered meanwhile wait for the next change; one emptied meanwhile is not called.
    static void NotifyCurrHandlerChanged();

    // Run the focus hooks.
    void LostCommandFocus();
    void GainedCommandFocus();

    // Makes this object the current handler, as SetCurrentCommandHandler does.
    void DoSetAsCurrentCommandHandler();

private:
    // This object's chain for each of the three questions; see CallMyCommandChain.
    virtual bool DoCallMyCommandChain(std::int32_t inCommand) = 0;
    virtual bool DoCallMyEnablementChain(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
        = 0;
    virtual bool DoCallEndHoldCommand(std::int32_t inCommand) = 0;

    // The key-command context; by default one process-wide empty string.
    virtual const ryncore::UTF8String& DoGetCommandContext() const;

    // Focus hooks, run when this object stops or starts being the current handler (also
    // when it is set as current again); by default they do nothing.
    virtual void DoLostCommandFocus();
    virtual void DoGainedCommandFocus();
};

} // namespace zyl::uisupport
