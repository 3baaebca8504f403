#include "zyl/selection/JunctionChangeMessage.h"

namespace zyl::selection {

JunctionChangeMessage::~JunctionChangeMessage() = default;

// Made once and never destroyed, so that a manager outliving the library's other statics at
// exit never broadcasts on a dead object.
JunctionChangeBroadcaster& GetGlobalJunctionChangeNotifier()
{
    static JunctionChangeBroadcaster* const sNotifier = new JunctionChangeBroadcaster;
    return *sNotifier;
}

namespace {

// Makes the broadcaster while the library loads, like the other process-wide objects.
const JunctionChangeBroadcaster& sMadeAtLoad = GetGlobalJunctionChangeNotifier();

} // namespace

} // namespace zyl::selection
