#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"
#include "zyl/selection/Node.h"

namespace zyl::selection {

// Announces that some nodes of a manager flipped their selected state. Made on the sender's
// stack; it refers to the sender's list, which lives only as long as the broadcast.
class ZYL_API SelectionChangeMessage
{
public:
    explicit SelectionChangeMessage(const NodeList& inAffectedNodes)
        : mAffectedNodes(&inAffectedNodes)
    {
    }
    // The message keeps no copy, so a temporary list would be gone before anyone reads it.
    explicit SelectionChangeMessage(const NodeList&&) = delete;

    virtual ~SelectionChangeMessage();

    // The very list the sender passed, in its order: the nodes whose state flipped. A node
    // listed twice flipped twice.
    const NodeList& GetAffectedNodes() const { return *mAffectedNodes; }

private:
    const NodeList* mAffectedNodes;
};

using SelectionChangeBroadcaster = messaging::Broadcaster<SelectionChangeMessage const&>;
using SelectionChangeListener = messaging::Listener<SelectionChangeMessage const&>;

// The process-wide broadcaster that every manager sends its selection changes to, after its
// own. Made when the library is loaded and never destroyed.
ZYL_API SelectionChangeBroadcaster& GetGlobalSelectionChangeNotifier();

} // namespace zyl::selection
