#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/DeferredAction.h"

#include "ryncore/threads/RecursiveMutex.h"

#include <list>
#include <memory>
#include <unordered_set>

namespace zyl::uisupport {

// The process-wide keeper of deferred actions, made when the library loads. It has two
// queues: the normal one, run by ExecuteActions, and the idle one, run by
// ExecuteIdleActions; the host calls both from its event handling and idle processing.
// Any thread may queue; the passes run on the user-interface thread.
class ZYL_API DeferredActionManager
{
public:
    // The manager.
    static DeferredActionManager& Get();

    // Deletes every action still queued; it runs at process end.
    ~DeferredActionManager();

    DeferredActionManager(const DeferredActionManager&) = delete;
    DeferredActionManager& operator=(const DeferredActionManager&) = delete;

    // Appends the action at the end of the normal or the idle queue and takes ownership.
    // A null action, or one the manager already holds (queued or running), is refused with
    // std::logic_error. When queueing fails, by that error or a lock error, the caller keeps
    // the action.
    void QueueAction(DeferredAction* inAction);
    void QueueIdleAction(DeferredAction* inAction);

    // One pass over the normal or the idle queue: each action, in queue order, first
    // deletes the later ones it supersedes, then runs and is deleted if it is ready, or
    // stays. Those that stay go back behind anything queued during the pass, which waits
    // for the next pass. Returns at once while a pass of either queue is running further
    // up the stack. An exception from an action deletes that action, puts the others of
    // the pass back, and leaves the pass.
    void ExecuteActions();
    void ExecuteIdleActions();

    // Does nothing on this platform.
    static void InstallMacEventHandler();

private:
    using ActionList = std::list<std::unique_ptr<DeferredAction>>;

    DeferredActionManager() = default;

    void Queue(ActionList& ioQueue, DeferredAction* inAction);
    void RunPass(ActionList& ioQueue);
    ActionList TakeAll(ActionList& ioQueue);
    void PutBack(ActionList& ioQueue, ActionList& ioLeft);
    void RunEach(ActionList& ioPass);
    bool RunIfReady(ActionList& ioPass, ActionList::iterator inAction);
    void DropSupersededBy(ActionList& ioPass, ActionList::iterator inAction);
    ActionList::iterator Discard(ActionList& ioPass, ActionList::iterator inAction);

    ActionList mQueue;
    ActionList mIdleQueue;
    ryncore::threads::RecursiveMutex mMutex;
    // Every action the manager holds, in a queue or in a running pass; guarded by mMutex.
    std::unordered_set<const DeferredAction*> mHeld;
};

} // namespace zyl::uisupport
