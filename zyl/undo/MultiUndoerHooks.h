#pragma once

#include "zyl/Export.h"

namespace zyl::undo {

class Deed;

// Calls of an undoer around each step, for the host to implement and hand over with
// MultiUndoer::SetHooks; the undoer does not own them. Each "After" call also comes when
// the step failed, before the failure passes on. Each does nothing unless overridden.
class ZYL_API MultiUndoerHooks
{
public:
    MultiUndoerHooks() = default;
    MultiUndoerHooks(const MultiUndoerHooks&) = default;
    MultiUndoerHooks& operator=(const MultiUndoerHooks&) = default;
    virtual ~MultiUndoerHooks();

    // Around the whole post of inDeed, which may be deleted right after AfterPost.
    virtual void BeforePost(Deed* inDeed);
    virtual void AfterPost(Deed* inDeed);
    // Around inDeed's undo.
    virtual void BeforeUndo(Deed* inDeed);
    virtual void AfterUndo(Deed* inDeed);
    // Around inDeed's redo, that of a post included.
    virtual void BeforeRedo(Deed* inDeed);
    virtual void AfterRedo(Deed* inDeed);
};

} // namespace zyl::undo
