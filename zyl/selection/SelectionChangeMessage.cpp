#include "zyl/selection/SelectionChangeMessage.h"

namespace zyl::selection {

SelectionChangeMessage::~SelectionChangeMessage() = default;

// Made once and never destroyed, so that a manager outliving the library's other statics at
// exit never broadcasts on a dead object.
SelectionChangeBroadcaster& GetGlobalSelectionChangeNotifier()
{
    static SelectionChangeBroadcaster* const sNotifier = new SelectionChangeBroadcaster;
    return *sNotifier;
}

namespace {

// Makes the broadcaster while the library loads, like the other process-wide objects.
const SelectionChangeBroadcaster& sMadeAtLoad = GetGlobalSelectionChangeNotifier();

} // namespace

} // namespace zyl::selection
