#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"

namespace zyl::selection {

class Junction;

// Announces that a manager was given a junction (perhaps the one it had). Made on the
// sender's stack for the length of the broadcast.
class ZYL_API JunctionChangeMessage
{
public:
    JunctionChangeMessage(const Junction* inPrevious, const Junction* inCurrent)
        : mPrevious(inPrevious), mCurrent(inCurrent)
    {
    }

    virtual ~JunctionChangeMessage();

    // The junction the manager had before, or null. It may be gone already: compare it, do
    // not follow it.
    const Junction* GetPreviousJunction() const { return mPrevious; }
    // The junction the manager has now, or null.
    const Junction* GetCurrentJunction() const { return mCurrent; }

private:
    const Junction* mPrevious;
    const Junction* mCurrent;
};

using JunctionChangeBroadcaster = messaging::Broadcaster<JunctionChangeMessage const&>;
using JunctionChangeListener = messaging::Listener<JunctionChangeMessage const&>;

// The process-wide broadcaster that every manager sends its junction changes to, after its
// own. Made when the library is loaded and never destroyed.
ZYL_API JunctionChangeBroadcaster& GetGlobalJunctionChangeNotifier();

} // namespace zyl::selection
