#include "zyl/undo/ClearUndoStackDeed.h"

namespace zyl::undo {

ClearUndoStackDeed::ClearUndoStackDeed() : Deed(false, true, ryncore::UTF16String())
{
}

ClearUndoStackDeed::~ClearUndoStackDeed() = default;

void ClearUndoStackDeed::RedoSelf()
{
}

void ClearUndoStackDeed::UndoSelf()
{
}

} // namespace zyl::undo
