/*
 * Gives every hook an empty body, so a host overrides just the calls it needs.
 */
#include "zyl/undo/MultiUndoerHooks.h"

namespace zyl::undo {

MultiUndoerHooks::~MultiUndoerHooks() = default;

void MultiUndoerHooks::BeforePost(Deed*)
{
}

void MultiUndoerHooks::AfterPost(Deed*)
{
}

void MultiUndoerHooks::BeforeUndo(Deed*)
{
}

void MultiUndoerHooks::AfterUndo(Deed*)
{
}

void MultiUndoerHooks::BeforeRedo(Deed*)
{
}

void MultiUndoerHooks::AfterRedo(Deed*)
{
}

} // namespace zyl::undo
