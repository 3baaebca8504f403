/*
 * Passes title, viability, redo and undo straight to a deed held by shared pointer; the undoable
 * and done states are read once, at construction.
 */
#include "zyl/undo/SharedDeed.h"

#include "ryncore/debug/Contract.h"

namespace zyl::undo {

namespace {

// The base initialiser reads the deed before the constructor body could check it, so the check
// sits here.
const Deed& Required(const boost::shared_ptr<Deed>& inDeed)
{
    RYN_REQUIRE(inDeed != nullptr);
    return *inDeed;
}

} // namespace

SharedDeed::SharedDeed(const boost::shared_ptr<Deed>& inDeed)
    : Deed(Required(inDeed).IsUndoable(), Required(inDeed).IsDone(), ryncore::UTF16String()),
      mDeed(inDeed)
{
}

SharedDeed::~SharedDeed()
{
    mDeed.reset();
}

ryncore::UTF16String SharedDeed::GetActionString() const
{
    return mDeed->GetActionString();
}

bool SharedDeed::DoStillViable() const
{
    return mDeed->StillViable();
}

void SharedDeed::RedoSelf()
{
    mDeed->Redo();
}

void SharedDeed::UndoSelf()
{
    mDeed->Undo();
}

} // namespace zyl::undo
