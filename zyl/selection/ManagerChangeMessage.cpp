#include "zyl/selection/ManagerChangeMessage.h"

namespace zyl::selection {

ManagerChangeMessage::~ManagerChangeMessage() = default;

// Made once and never destroyed, so that a manager outliving the library's other statics at
// exit never broadcasts on a dead object.
ManagerChangeBroadcaster& GetManagerChangeNotifier()
{
    static ManagerChangeBroadcaster* const sNotifier = new ManagerChangeBroadcaster;
    return *sNotifier;
}

namespace {

// Makes the broadcaster while the library loads, like the other process-wide objects.
const ManagerChangeBroadcaster& sMadeAtLoad = GetManagerChangeNotifier();

} // namespace

} // namespace zyl::selection
