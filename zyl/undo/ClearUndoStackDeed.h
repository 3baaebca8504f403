#pragma once

#include "zyl/Export.h"
#include "zyl/undo/Deed.h"

namespace zyl::undo {

// Posted to an undoer, empties its history and keeps its current serial number: the
// state is the same, only its history is forgotten. Not undoable, done, with no action.
class ZYL_API ClearUndoStackDeed : public Deed
{
public:
    ClearUndoStackDeed();
    ~ClearUndoStackDeed() override;

protected:
    // Both do nothing.
    void RedoSelf() override;
    void UndoSelf() override;
};

} // namespace zyl::undo
