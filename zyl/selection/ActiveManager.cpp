#include "zyl/selection/ActiveManager.h"

#include "zyl/selection/ManagerChangeMessage.h"

#include <cstdint>

namespace zyl::selection {

namespace {

Manager* sActiveManager = nullptr;
std::int32_t sHoldBackCount = 0;
bool sChangePending = false;
// The manager active when the outermost hold-back began; only ever compared.
Manager* sSavedManager = nullptr;

void AnnounceManagerChange(const Manager* inPrevious, const Manager* inCurrent)
{
    GetManagerChangeNotifier().Broadcast(ManagerChangeMessage(inPrevious, inCurrent));
}

} // namespace

Manager* GetActiveManager()
{
    return sActiveManager;
}

void SetActiveManager(Manager* inManager)
{
    if (inManager == sActiveManager)
        return;
    Manager* const previous = sActiveManager;
    sActiveManager = inManager;
    if (sHoldBackCount > 0)
    {
        sChangePending = true;
        return;
    }
    AnnounceManagerChange(previous, inManager);
}

void InhibitManagerChangeNotification()
{
    if (++sHoldBackCount == 1)
        sSavedManager = sActiveManager;
}

// The saved manager is forgotten before the message goes out, so that a listener starting
// a new hold-back keeps the manager it saved.
void EnableManagerChangeNotification()
{
    if (--sHoldBackCount != 0)
        return;
    Manager* const saved = sSavedManager;
    sSavedManager = nullptr;
    if (!sChangePending)
        return;
    sChangePending = false;
    AnnounceManagerChange(saved, sActiveManager);
}

StManagerChangeMsgInhibitor::StManagerChangeMsgInhibitor()
{
    InhibitManagerChangeNotification();
}

StManagerChangeMsgInhibitor::~StManagerChangeMsgInhibitor()
{
    EnableManagerChangeNotification();
}

} // namespace zyl::selection
