#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"

namespace zyl::selection {

class Manager;

// Announces a change of the process-wide active manager. Made on the sender's stack for the
// length of the broadcast.
class ZYL_API ManagerChangeMessage
{
public:
    ManagerChangeMessage(const Manager* inPrevious, const Manager* inCurrent)
        : mPrevious(inPrevious), mCurrent(inCurrent)
    {
    }

    virtual ~ManagerChangeMessage();

    // The manager active before, or null. After a held-back period it is the one active when
    // the hold-back began, which may be gone by now: compare it, do not follow it.
    const Manager* GetPreviousManager() const { return mPrevious; }
    // The manager active now, or null.
    const Manager* GetCurrentManager() const { return mCurrent; }

private:
    const Manager* mPrevious;
    const Manager* mCurrent;
};

using ManagerChangeBroadcaster = messaging::Broadcaster<ManagerChangeMessage const&>;
using ManagerChangeListener = messaging::Listener<ManagerChangeMessage const&>;

// The process-wide broadcaster of changes of the active manager. Made when the library is
// loaded and never destroyed.
ZYL_API ManagerChangeBroadcaster& GetManagerChangeNotifier();

} // namespace zyl::selection
