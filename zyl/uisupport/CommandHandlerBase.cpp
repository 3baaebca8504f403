/*
 * Routes commands, enablement questions and hold releases to two process-wide handler pointers,
 * and moves command focus between handlers. Each routing function goes through a private virtual,
 * so a subclass decides how its own chain is walked. The pointers own nothing and take no lock;
 * the destructor clears them so that they do not dangle.
 */
#include "zyl/uisupport/CommandHandlerBase.h"

#include <algorithm>
#include <vector>

namespace zyl::uisupport {

namespace {

CommandHandlerBase* sCurrentHandler = nullptr;
CommandHandlerBase* sDefaultHandler = nullptr;

using CallbackList = std::vector<CurrHandlerChangedCallback>;

// Made on first use and never destroyed, so that no handler outliving it at exit finds it
// gone.
CallbackList& Callbacks()
{
    static CallbackList* const sCallbacks = new CallbackList();
    return *sCallbacks;
}

// A null pointer counts as silenced too: it is skipped when callbacks run and dropped at the next
// registration.
bool IsSilenced(const CurrHandlerChangedCallback& inCallback)
{
    return !inCallback || inCallback->empty();
}

} // namespace

// One object may hold both roles, hence two separate tests. The derived part is already gone here,
// so a focus hook could reach only the base version.
CommandHandlerBase::~CommandHandlerBase()
{
    if (sCurrentHandler == this)
        sCurrentHandler = nullptr;
    if (sDefaultHandler == this)
        sDefaultHandler = nullptr;
}

// The default handler is read only after the current handler's chain has failed, since that
// chain may have destroyed it.
bool CommandHandlerBase::CallCommandChain(std::int32_t inCommand)
{
    // A handler that holds both roles is asked twice when it declines the first time.
    if (sCurrentHandler != nullptr && sCurrentHandler->DoCallMyCommandChain(inCommand))
        return true;
    return sDefaultHandler != nullptr && sDefaultHandler->DoCallMyCommandChain(inCommand);
}

bool CommandHandlerBase::CallEnablementChain(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    if (sCurrentHandler != nullptr
        && sCurrentHandler->DoCallMyEnablementChain(inCommand, ioEnabled, ioChecked, ioText))
        return true;
    return sDefaultHandler != nullptr
        && sDefaultHandler->DoCallMyEnablementChain(inCommand, ioEnabled, ioChecked, ioText);
}

bool CommandHandlerBase::CallEndHoldCommand(std::int32_t inCommand)
{
    if (sCurrentHandler != nullptr && sCurrentHandler->DoCallEndHoldCommand(inCommand))
        return true;
    return sDefaultHandler != nullptr && sDefaultHandler->DoCallEndHoldCommand(inCommand);
}

CommandHandlerBase* CommandHandlerBase::GetCurrentCommandHandler()
{
    return sCurrentHandler;
}

CommandHandlerBase* CommandHandlerBase::GetDefaultCommandHandler()
{
    return sDefaultHandler;
}

void CommandHandlerBase::SetCurrentCommandHandler(CommandHandlerBase* inHandler)
{
    CommandHandlerBase* const oldHandler = sCurrentHandler;
    // The old handler is still current while its hook runs; the new one is already current when
    // its own hook runs.
    if (oldHandler != nullptr)
        oldHandler->LostCommandFocus();
    sCurrentHandler = inHandler;
    // If focus goes from A to B and B's hook gives it back to A, the nested call reports A, and
    // the outer call finds A unchanged and reports nothing.
    if (inHandler != nullptr)
        inHandler->GainedCommandFocus();
    // Compared after the hooks, which may have moved the focus again.
    if (sCurrentHandler != oldHandler)
        NotifyCurrHandlerChanged();
}

void CommandHandlerBase::SetDefaultCommandHandler(CommandHandlerBase* inHandler)
{
    sDefaultHandler = inHandler;
}

void CommandHandlerBase::NotifyWhenCurrHandlerChanges(const CurrHandlerChangedCallback& inCallback)
{
    CallbackList& callbacks = Callbacks();
    // Emptied entries leave the list only here; the rest keep their order.
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(), IsSilenced), callbacks.end());
    callbacks.push_back(inCallback);
}

void CommandHandlerBase::NotifyCurrHandlerChanged()
{
    // A copy, since a callback may register another one; each entry is tested again just
    // before its call, since an earlier callback may have silenced it.
    const CallbackList callbacks = Callbacks();
    for (const CurrHandlerChangedCallback& callback : callbacks)
    {
        // The handler is read afresh for each call: if the first of two callbacks moves focus to
        // C, a nested round gives C to both, then this loop gives C to the second again.
        if (!IsSilenced(callback))
            (*callback)(sCurrentHandler);
    }
}

bool CommandHandlerBase::IsCurrentCommandHandler() const
{
    return sCurrentHandler == this;
}

bool CommandHandlerBase::CallMyCommandChain(std::int32_t inCommand)
{
    return DoCallMyCommandChain(inCommand);
}

bool CommandHandlerBase::CallMyEnablementChain(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    return DoCallMyEnablementChain(inCommand, ioEnabled, ioChecked, ioText);
}

bool CommandHandlerBase::CallMyEndHoldCommand(std::int32_t inCommand)
{
    return DoCallEndHoldCommand(inCommand);
}

bool CommandHandlerBase::HasCommandContext() const
{
    return !GetCommandContext().empty();
}

void CommandHandlerBase::LostCommandFocus()
{
    DoLostCommandFocus();
}

void CommandHandlerBase::GainedCommandFocus()
{
    DoGainedCommandFocus();
}

// Bypasses the virtual SetAsCurrentCommandHandler, so an override of that can call this without
// recursing.
void CommandHandlerBase::DoSetAsCurrentCommandHandler()
{
    SetCurrentCommandHandler(this);
}

const ryncore::UTF8String& CommandHandlerBase::DoGetCommandContext() const
{
    // Callers receive a reference, so the string is never destroyed and stays valid during exit.
    static const ryncore::UTF8String* const sNoContext = new ryncore::UTF8String();
    return *sNoContext;
}

void CommandHandlerBase::DoLostCommandFocus() {}

void CommandHandlerBase::DoGainedCommandFocus() {}

} // namespace zyl::uisupport
