#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"

#include <cstdint>

namespace zyl::app {

// Broadcast by the main window when the application becomes active or inactive.
class ZYL_API AppActivationMessage
{
public:
    enum eActivateStatus : std::int32_t
    {
        eActivated = 0,
        eDeactivated = 1
    };

    explicit AppActivationMessage(eActivateStatus inStatus) : mStatus(inStatus) {}

    eActivateStatus GetActivateStatus() const { return mStatus; }

private:
    eActivateStatus mStatus;
};

using AppActivationBroadcaster = messaging::Broadcaster<AppActivationMessage const&>;
using AppActivationListener = messaging::Listener<AppActivationMessage const&>;

} // namespace zyl::app
