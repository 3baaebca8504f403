#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"

namespace zyl::undo {

class Deed;

// Announces that an undoer's history or its place in it may have changed: sent after each
// post, undo, redo and change of level, even one that changed nothing. Carries no data;
// listeners ask the undoer.
struct ZYL_API ItemsChangedMsg
{
};

using ItemsChangedBroadcaster = messaging::Broadcaster<ItemsChangedMsg const&>;
using ItemsChangedListener = messaging::Listener<ItemsChangedMsg const&>;

// An undoer's notice before it changes: the deed about to be posted, or null before an
// undo, a redo or a change of level. A listener may finish pending work here, posting a
// deed of its own.
using DeedBroadcaster = messaging::Broadcaster<Deed*>;
using DeedListener = messaging::Listener<Deed*>;

} // namespace zyl::undo
