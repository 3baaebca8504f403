#pragma once

#include "zyl/Export.h"

namespace zyl::uisupport {

// Work that must wait until the event loop is free: the host (or the framework, for a
// deferred error report) makes one with new and hands it to the DeferredActionManager,
// which owns it from then on and deletes it once it has run or been superseded.
class ZYL_API DeferredAction
{
public:
    DeferredAction() = default;
    DeferredAction(const DeferredAction&) = delete;
    DeferredAction& operator=(const DeferredAction&) = delete;

    virtual ~DeferredAction();

    // Performs the action. An exception leaves the pass that ran it; the action is then
    // deleted and not run again.
    virtual void Execute() = 0;
    // Whether the action may run now; one that is not stays queued for a later pass.
    virtual bool IsReady() = 0;
    // Whether this action makes inLater, queued after it, redundant; inLater is then
    // deleted without running. Asked whether or not this action is ready. By default false.
    virtual bool Supersedes(DeferredAction* inLater);
};

} // namespace zyl::uisupport
