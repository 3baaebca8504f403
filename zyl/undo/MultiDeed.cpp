/*
 * Groups deeds so that they redo and undo as one. AddDeed folds each new deed's state and
 * restorers into the group before storing it; RedoSelf and UndoSelf then walk the list in opposite
 * directions. Each walk is also the other's rollback, and mRedoing and mUndoing, which AddDeed
 * checks too, tell a walk whether it is running as one.
 */
#include "zyl/undo/MultiDeed.h"

#include "zyl/undo/NonCriticalDeedFailure.h"
#include "zyl/utility/ScopedValueSave.h"

#include "ryncore/debug/Contract.h"
#include "ryncore/debug/Trace.h"

#include <exception>

namespace zyl::undo {

namespace {

// A rollback that fails too must not hide the failure that caused it.
template <class Rollback>
void RollBackKeepingError(Rollback&& inRollback) noexcept
{
    // The handlers here end before the caller's bare throw runs, so that throw still passes on the
    // original failure.
    try
    {
        inRollback();
    }
    catch (const std::exception& inError)
    {
        ryncore::debug::Trace(
            ryncore::UTF8String("MultiDeed: rollback failed too: ") + inError.what());
    }
    catch (...)
    {
        ryncore::debug::Trace("MultiDeed: rollback failed too");
    }
}

} // namespace

MultiDeed::MultiDeed(const ryncore::UTF16String& inAction) : Deed(false, true, inAction)
{
}

MultiDeed::~MultiDeed()
{
    // A vector does not promise the order in which it destroys its elements, so they are reset one
    // by one.
    for (std::unique_ptr<Deed>& deed : mDeeds)
        deed.reset();
}

ryncore::UTF16String MultiDeed::GetActionString() const
{
    ryncore::UTF16String own = Deed::GetActionString();
    if (!own.empty() || mDeeds.empty())
        return own;
    return mDeeds.front()->GetActionString();
}

// Adding while the sub-deeds are walked would move them under the walk.
void MultiDeed::AddDeed(std::unique_ptr<Deed> inDeed)
{
    RYN_REQUIRE(inDeed != nullptr);
    RYN_REQUIRE(!mUndoing && !mRedoing);
    // Growing first means that running out of memory leaves the state and restorers untouched, and
    // the push_back below cannot fail after they were taken.
    mDeeds.reserve(mDeeds.size() + 1);
    if (mDeeds.empty())
    {
        AdoptFirstDeedState(*inDeed);
    }
    else
    {
        MergeAfterRestorer(*inDeed);
        mUndoable = mUndoable && inDeed->IsUndoable();
        inDeed->ReleaseBeforeRestorer();
    }
    mDeeds.push_back(std::move(inDeed));
}

void MultiDeed::AdoptFirstDeedState(Deed& inDeed)
{
    mDone = inDeed.IsDone();
    mNeverDone = !mDone;
    mUndoable = inDeed.IsUndoable();
    std::unique_ptr<selection::Restorer> before = inDeed.ReleaseBeforeRestorer();
    if (!HasBeforeRestorer())
        SetBeforeRestorer(before.release());
    SetAfterRestorer(inDeed.ReleaseAfterRestorer().release());
}

// The held after restorer absorbs the new deed's, or the new deed's replaces it.
void MultiDeed::MergeAfterRestorer(Deed& inDeed)
{
    if (mAfterRestorer && mAfterRestorer->MergeIn(inDeed.mAfterRestorer.get()))
    {
        inDeed.ReleaseAfterRestorer();
        return;
    }
    std::unique_ptr<selection::Restorer> theirs = inDeed.ReleaseAfterRestorer();
    // If both deeds hold the same restorer, letting go of ours first keeps the assignment below
    // from deleting the object it has just taken over.
    if (theirs.get() == mAfterRestorer.get())
        mAfterRestorer.release();
    mAfterRestorer = std::move(theirs);
}

bool MultiDeed::DoStillViable() const
{
    for (const std::unique_ptr<Deed>& deed : mDeeds)
    {
        if (!deed->StillViable())
            return false;
    }
    return true;
}

void MultiDeed::RedoSelf()
{
    const utility::ScopedValueSave<bool> redoing(mRedoing, true);
    try
    {
        RedoSubDeeds();
    }
    catch (...)
    {
        // With mRedoing still set, a failing UndoSelf does not start another redo; without these
        // checks two failing walks would call each other endlessly.
        if (!mUndoing)
            RollBackKeepingError([this] { UndoSelf(); });
        throw;
    }
}

void MultiDeed::UndoSelf()
{
    const utility::ScopedValueSave<bool> undoing(mUndoing, true);
    try
    {
        UndoSubDeeds();
    }
    catch (...)
    {
        if (!mRedoing)
            RollBackKeepingError([this] { RedoSelf(); });
        throw;
    }
}

// A sub-deed that cannot take effect is dropped; only when none is left does its failure
// count as the multi-deed's.
void MultiDeed::RedoSubDeeds()
{
    std::size_t index = 0;
    while (index < mDeeds.size())
    {
        Deed& deed = *mDeeds[index];
        if (!deed.CanRedo())
        {
            ++index;
            continue;
        }
        try
        {
            deed.Redo();
            ++index;
        }
        catch (const NonCriticalDeedFailure&)
        {
            // The next deed slides into this place, so index stays: when B of A, B, C fails at 1,
            // C is next at 1.
            mDeeds.erase(mDeeds.begin() + static_cast<std::ptrdiff_t>(index));
            if (mDeeds.empty())
                throw;
        }
    }
}

void MultiDeed::UndoSubDeeds()
{
    for (auto deed = mDeeds.rbegin(); deed != mDeeds.rend(); ++deed)
    {
        // In a rollback this passes over the sub-deeds that the failed redo never reached, if they
        // cannot be undone.
        if ((*deed)->CanUndo())
            (*deed)->Undo();
    }
}

} // namespace zyl::undo
