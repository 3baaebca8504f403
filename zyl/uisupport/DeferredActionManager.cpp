#include "zyl/uisupport/DeferredActionManager.h"

#include "ryncore/threads/ScopedLock.h"

#include <iterator>
#include <stdexcept>

namespace zyl::uisupport {

namespace {

constexpr const char* kLockLabel = "DeferActionsLock";

// Set while a pass of either queue runs; user-interface thread only.
bool sExecuting = false;

// Marks a pass as running until it ends, by return or by exception.
class ExecutingScope
{
public:
    ExecutingScope() { sExecuting = true; }
    ~ExecutingScope() { sExecuting = false; }
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;
};

// The manager exists from the loading of the library, not from its first use.
[[maybe_unused]] const DeferredActionManager& sMadeAtLoad = DeferredActionManager::Get();

} // namespace

DeferredAction::~DeferredAction() = default;

bool DeferredAction::Supersedes(DeferredAction*)
{
    return false;
}

DeferredActionManager& DeferredActionManager::Get()
{
    static DeferredActionManager sManager;
    return sManager;
}

// No pass may start on a dying manager; an action deleted here may still queue another,
// which is deleted in turn.
DeferredActionManager::~DeferredActionManager()
{
    sExecuting = true;
    for (;;)
    {
        ActionList doomed = TakeAll(mQueue);
        doomed.splice(doomed.end(), TakeAll(mIdleQueue));
        if (doomed.empty())
            return;
        while (!doomed.empty())
            Discard(doomed, doomed.begin());
    }
}

void DeferredActionManager::QueueAction(DeferredAction* inAction)
{
    Queue(mQueue, inAction);
}

void DeferredActionManager::QueueIdleAction(DeferredAction* inAction)
{
    Queue(mIdleQueue, inAction);
}

void DeferredActionManager::ExecuteActions()
{
    RunPass(mQueue);
}

void DeferredActionManager::ExecuteIdleActions()
{
    RunPass(mIdleQueue);
}

void DeferredActionManager::InstallMacEventHandler()
{
}

// Queueing an action the manager holds would delete it twice; the held set catches it.
void DeferredActionManager::Queue(ActionList& ioQueue, DeferredAction* inAction)
{
    if (inAction == nullptr)
        throw std::logic_error("DeferredActionManager action is null");
    const ryncore::threads::ScopedLock lock(mMutex, kLockLabel);
    if (!mHeld.insert(inAction).second)
        throw std::logic_error("DeferredActionManager action already queued");
    try
    {
        ioQueue.emplace_back(inAction);
    }
    catch (...)
    {
        mHeld.erase(inAction);
        throw;
    }
}

// The queue is emptied into a local list first, so that what runs during the pass may
// queue freely and what it queues waits for the next pass.
void DeferredActionManager::RunPass(ActionList& ioQueue)
{
    if (sExecuting)
        return;
    const ExecutingScope executing;
    ActionList pass = TakeAll(ioQueue);
    try
    {
        RunEach(pass);
    }
    catch (...)
    {
        PutBack(ioQueue, pass);
        throw;
    }
    PutBack(ioQueue, pass);
}

DeferredActionManager::ActionList DeferredActionManager::TakeAll(ActionList& ioQueue)
{
    const ryncore::threads::ScopedLock lock(mMutex, kLockLabel);
    ActionList taken;
    taken.splice(taken.end(), ioQueue);
    return taken;
}

void DeferredActionManager::PutBack(ActionList& ioQueue, ActionList& ioLeft)
{
    const ryncore::threads::ScopedLock lock(mMutex, kLockLabel);
    ioQueue.splice(ioQueue.end(), ioLeft);
}

// An action that throws is deleted, so that it cannot fail again at every pass; the
// others stay in the list for the caller to put back.
void DeferredActionManager::RunEach(ActionList& ioPass)
{
    for (auto action = ioPass.begin(); action != ioPass.end();)
    {
        bool ran = false;
        try
        {
            ran = RunIfReady(ioPass, action);
        }
        catch (...)
        {
            Discard(ioPass, action);
            throw;
        }
        action = ran ? Discard(ioPass, action) : std::next(action);
    }
}

bool DeferredActionManager::RunIfReady(ActionList& ioPass, ActionList::iterator inAction)
{
    DropSupersededBy(ioPass, inAction);
    DeferredAction& action = **inAction;
    if (!action.IsReady())
        return false;
    action.Execute();
    return true;
}

void DeferredActionManager::DropSupersededBy(ActionList& ioPass, ActionList::iterator inAction)
{
    for (auto later = std::next(inAction); later != ioPass.end();)
        later = (*inAction)->Supersedes(later->get()) ? Discard(ioPass, later) : std::next(later);
}

// The action is deleted outside the lock, so that its destructor may queue.
DeferredActionManager::ActionList::iterator DeferredActionManager::Discard(
    ActionList& ioPass, ActionList::iterator inAction)
{
    {
        const ryncore::threads::ScopedLock lock(mMutex, kLockLabel);
        mHeld.erase(inAction->get());
    }
    return ioPass.erase(inAction);
}

} // namespace zyl::uisupport
