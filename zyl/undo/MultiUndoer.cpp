#include "zyl/undo/MultiUndoer.h"

#include "zyl/undo/ClearUndoStackDeed.h"

#include "ryncore/debug/Contract.h"
#include "ryncore/debug/Trace.h"

#include <boost/intrusive_ptr.hpp>

#include <exception>

namespace zyl::undo {

namespace {

// Holds the undoer for one operation, so that a listener or hook that drops the last
// intrusive pointer cannot destroy it mid-way; it goes when the operation ends. An undoer
// that no intrusive pointer holds is left alone: a first reference taken and dropped would
// delete it.
class KeepAlive
{
public:
    explicit KeepAlive(MultiUndoer& inUndoer)
        : mHold(inUndoer.GetRefCount() > 0 ? &inUndoer : nullptr)
    {
    }

private:
    boost::intrusive_ptr<MultiUndoer> mHold;
};

// Marks the steps of an operation as running, so that a nested operation is refused.
class SteppingScope
{
public:
    explicit SteppingScope(bool& ioStepping) : mStepping(ioStepping) { mStepping = true; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;
    ~SteppingScope() { mStepping = false; }

private:
    bool& mStepping;
};

// For a hook that fails while a step's failure passes on: the step's failure is the one
// that reaches the caller, the hook's is only traced.
void TraceHookFailure(const char* inReason) noexcept
{
    try
    {
        ryncore::debug::Trace(
            ryncore::UTF8String("MultiUndoer: an after hook failed during a failed step: ")
            + inReason);
    }
    catch (...)
    {
        // Tracing is an aid; it must not replace the failure that is passing on.
    }
}

// Serial numbers only ever move on; after the last one they wrap rather than overflow.
std::int32_t After(std::int32_t inSerial)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(inSerial) + 1u);
}

} // namespace

// The deeds that an operation removed from the history, deleted when the operation is over,
// in the order they were buried: hooks and steps may still be looking at them.
class MultiUndoer::Graveyard
{
public:
    Graveyard() = default;
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;

    ~Graveyard()
    {
        for (Deed* deed : mDeeds)
            delete deed;
    }

    // Takes [inFirst, inLast) out of ioDeeds, to be deleted in list order or newest first.
    void Bury(DeedList& ioDeeds, DeedList::iterator inFirst, DeedList::iterator inLast, bool inNewestFirst)
    {
        DeedList removed;
        removed.splice(removed.end(), ioDeeds, inFirst, inLast);
        if (inNewestFirst)
            removed.reverse();
        mDeeds.splice(mDeeds.end(), removed);
    }

private:
    DeedList mDeeds;
};

// What a redo or an undo step calls: the hook before, the deed's own step, the hook after.
struct MultiUndoer::StepCalls
{
    void (MultiUndoerHooks::*mBefore)(Deed*);
    void (Deed::*mStep)();
    void (MultiUndoerHooks::*mAfter)(Deed*);
};

const MultiUndoer::StepCalls MultiUndoer::kRedoCalls{
    &MultiUndoerHooks::BeforeRedo, &Deed::Redo, &MultiUndoerHooks::AfterRedo};
const MultiUndoer::StepCalls MultiUndoer::kUndoCalls{
    &MultiUndoerHooks::BeforeUndo, &Deed::Undo, &MultiUndoerHooks::AfterUndo};

// Runs an operation's steps, refusing nested operations meanwhile, and announces the
// result. A failure is announced too when the history changed before it: listeners must
// not be left showing a history that is gone.
template <class Change>
void MultiUndoer::ChangeThenAnnounce(Change&& inChange)
{
    const std::uint32_t revision = mRevision;
    try
    {
        const SteppingScope stepping(mStepping);
        inChange();
    }
    catch (...)
    {
        if (mRevision != revision)
            AnnounceChange();
        throw;
    }
    AnnounceChange();
}

MultiUndoer::MultiUndoer(std::int32_t inLevels) : mLevels(inLevels)
{
}

MultiUndoer::~MultiUndoer()
{
    for (Deed* deed : mDeeds)
        delete deed;
    mDeeds.clear();
    mFirstUndone = mDeeds.end();
    mDoneCount = 0;
    mSerials.clear();
}

void MultiUndoer::SetHooks(MultiUndoerHooks* inHooks)
{
    mHooks = inHooks;
}

std::int32_t MultiUndoer::size() const
{
    return static_cast<std::int32_t>(mDeeds.size());
}

bool MultiUndoer::empty() const
{
    return mDeeds.empty();
}

MultiUndoer::const_iterator MultiUndoer::begin() const
{
    return mDeeds.begin();
}

MultiUndoer::const_iterator MultiUndoer::end() const
{
    return mDeeds.end();
}

MultiUndoer::const_reverse_iterator MultiUndoer::rbegin() const
{
    return mDeeds.rbegin();
}

MultiUndoer::const_reverse_iterator MultiUndoer::rend() const
{
    return mDeeds.rend();
}

// The deed, unless the history took it, and the deeds the history dropped are deleted only
// after the last hook and message: the trimming may drop the very deed being posted.
void MultiUndoer::PostDeed(std::unique_ptr<Deed> inDeed)
{
    RYN_REQUIRE(inDeed != nullptr);
    RYN_REQUIRE(!mStepping);
    const KeepAlive keepAlive(*this);
    std::unique_ptr<Deed> deed = std::move(inDeed);
    mDeedNotifier.Broadcast(deed.get());
    Graveyard graveyard;
    ChangeThenAnnounce([&] { Post(deed, graveyard); });
}

void MultiUndoer::Undo()
{
    RYN_REQUIRE(!mStepping);
    const KeepAlive keepAlive(*this);
    mDeedNotifier.Broadcast(nullptr);
    ChangeThenAnnounce([this] {
        Deed* deed = CouldUndoDeed();
        if (deed == nullptr)
            return;
        Step(deed, kUndoCalls, true);
        deed->RestoreBeforeSelection();
    });
}

void MultiUndoer::Redo()
{
    RYN_REQUIRE(!mStepping);
    const KeepAlive keepAlive(*this);
    mDeedNotifier.Broadcast(nullptr);
    ChangeThenAnnounce([this] {
        Deed* deed = CouldRedoDeed();
        if (deed == nullptr)
            return;
        Step(deed, kRedoCalls, true);
        deed->RestoreAfterSelection();
    });
}

void MultiUndoer::UndoPermanently()
{
    RYN_REQUIRE(!mStepping);
    const KeepAlive keepAlive(*this);
    Undo();
    ChangeThenAnnounce([this] {
        Graveyard graveyard;
        DropRedoTail(graveyard);
    });
}

void MultiUndoer::GotoLevel(std::int32_t inLevel)
{
    RYN_REQUIRE(!mStepping);
    const KeepAlive keepAlive(*this);
    mDeedNotifier.Broadcast(nullptr);
    ChangeThenAnnounce([this, inLevel] { MoveToLevel(inLevel); });
}

Deed* MultiUndoer::CouldUndoDeed() const
{
    return mDoneCount == 0 ? nullptr : *std::prev(DeedList::const_iterator(mFirstUndone));
}

Deed* MultiUndoer::CouldRedoDeed() const
{
    return mFirstUndone == mDeeds.end() ? nullptr : *mFirstUndone;
}

std::int32_t MultiUndoer::GetLevel() const
{
    return size() - mDoneCount;
}

std::int32_t MultiUndoer::GetCurSerialNumber() const
{
    return mDoneCount == 0 ? mBaseSerial : mSerials[static_cast<std::size_t>(mDoneCount - 1)];
}

ItemsChangedBroadcaster& MultiUndoer::GetItemsChangedNotifier()
{
    return mItemsChangedNotifier;
}

DeedBroadcaster& MultiUndoer::GetDeedNotifier()
{
    return mDeedNotifier;
}

void MultiUndoer::Post(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard)
{
    Deed* const deed = ioDeed.get();
    CallHook(&MultiUndoerHooks::BeforePost, deed);
    bool afterPostCalled = false;
    try
    {
        Step(deed, kRedoCalls, false);
        deed->RestoreAfterSelection();
        Record(ioDeed, ioGraveyard);
        afterPostCalled = true;
        CallHook(&MultiUndoerHooks::AfterPost, deed);
    }
    catch (...)
    {
        if (!afterPostCalled)
            CallHookKeepingError(&MultiUndoerHooks::AfterPost, deed);
        throw;
    }
}

void MultiUndoer::Record(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard)
{
    if (ioDeed->IsUndoable())
        Store(ioDeed, ioGraveyard);
    else
        ForgetHistory(*ioDeed, ioGraveyard);
}

// The new deed replaces the undone ones and takes a serial number never handed out before.
void MultiUndoer::Store(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard)
{
    DropRedoTail(ioGraveyard);
    const std::int32_t serial = NextSerial();
    mSerials.push_back(serial);
    try
    {
        mDeeds.push_back(ioDeed.get());
    }
    catch (...)
    {
        mSerials.pop_back();
        throw;
    }
    Deed* const deed = ioDeed.release();
    // A deed whose redo left it undone is the undone tail.
    if (deed->IsDone())
        ++mDoneCount;
    else
        mFirstUndone = std::prev(mDeeds.end());
    NoteChange();
    TrimTo(mLevels > 0 ? mLevels - 1 : 0, ioGraveyard);
}

// A ClearUndoStackDeed leaves the state as it was, so the state keeps its serial number,
// even when the newest deeds were undone; any other such deed makes a new state.
void MultiUndoer::ForgetHistory(const Deed& inDeed, Graveyard& ioGraveyard)
{
    const std::int32_t current = GetCurSerialNumber();
    TrimTo(0, ioGraveyard);
    if (dynamic_cast<const ClearUndoStackDeed*>(&inDeed) != nullptr)
        SetBaseSerial(current);
    else
        SetBaseSerial(NextSerial());
}

void MultiUndoer::DropRedoTail(Graveyard& ioGraveyard)
{
    if (mFirstUndone == mDeeds.end())
        return;
    mSerials.resize(static_cast<std::size_t>(mDoneCount));
    ioGraveyard.Bury(mDeeds, mFirstUndone, mDeeds.end(), false);
    mFirstUndone = mDeeds.end();
    NoteChange();
}

// Keeps the newest deeds, up to inKeep of them, down to the first that is no longer viable;
// the state below what stays takes the serial number of the newest deed removed.
void MultiUndoer::TrimTo(std::int32_t inKeep, Graveyard& ioGraveyard)
{
    std::int32_t kept = 0;
    auto stop = mDeeds.rbegin();
    while (stop != mDeeds.rend() && kept < inKeep && (*stop)->StillViable())
    {
        ++stop;
        ++kept;
    }
    if (stop == mDeeds.rend())
        return;
    const std::int32_t removed = size() - kept;
    SetBaseSerial(mSerials[static_cast<std::size_t>(removed - 1)]);
    const bool cursorRemoved = removed > mDoneCount;
    mSerials.erase(mSerials.begin(), mSerials.begin() + removed);
    ioGraveyard.Bury(mDeeds, mDeeds.begin(), stop.base(), true);
    mDoneCount = cursorRemoved ? 0 : mDoneCount - removed;
    if (cursorRemoved)
        mFirstUndone = mDeeds.begin();
    NoteChange();
}

void MultiUndoer::MoveToLevel(std::int32_t inLevel)
{
    const std::int32_t level = GetLevel();
    if (inLevel >= 0 && inLevel < level)
        RedoSteps(level - inLevel);
    else if (inLevel > level && inLevel <= size())
        UndoSteps(inLevel - level);
}

// A deed that does not change stops the walk: stepping past it would leave undone deeds
// before a done one.
void MultiUndoer::RedoSteps(std::int32_t inCount)
{
    Deed* last = nullptr;
    for (std::int32_t step = 0; step < inCount; ++step)
    {
        Deed* deed = CouldRedoDeed();
        if (deed == nullptr || !Step(deed, kRedoCalls, true))
            break;
        last = deed;
    }
    if (last != nullptr)
        last->RestoreAfterSelection();
}

void MultiUndoer::UndoSteps(std::int32_t inCount)
{
    Deed* last = nullptr;
    for (std::int32_t step = 0; step < inCount; ++step)
    {
        Deed* deed = CouldUndoDeed();
        if (deed == nullptr || !Step(deed, kUndoCalls, true))
            break;
        last = deed;
    }
    if (last != nullptr)
        last->RestoreBeforeSelection();
}

// One redo or undo step with its hooks; the after hook also comes when the deed fails.
// Answers whether the deed changed between done and not done. A deed at the cursor (the
// newest done one, or the first undone one) that changed moves the cursor past it before the
// after hook runs, so that the hook sees the history as it now is.
bool MultiUndoer::Step(Deed* inDeed, const StepCalls& inCalls, bool inAtCursor)
{
    const bool wasDone = inDeed->IsDone();
    const auto noteChange = [this, inDeed, wasDone, inAtCursor] {
        if (inDeed->IsDone() == wasDone)
            return false;
        NoteChange();
        if (inAtCursor && wasDone)
        {
            --mFirstUndone;
            --mDoneCount;
        }
        else if (inAtCursor)
        {
            ++mFirstUndone;
            ++mDoneCount;
        }
        return true;
    };
    CallHook(inCalls.mBefore, inDeed);
    try
    {
        (inDeed->*inCalls.mStep)();
    }
    catch (...)
    {
        noteChange();
        CallHookKeepingError(inCalls.mAfter, inDeed);
        throw;
    }
    const bool changed = noteChange();
    CallHook(inCalls.mAfter, inDeed);
    return changed;
}

// The hooks are looked up afresh for each call: a hook may replace them.
void MultiUndoer::CallHook(void (MultiUndoerHooks::*inHook)(Deed*), Deed* inDeed)
{
    if (MultiUndoerHooks* hooks = mHooks)
        (hooks->*inHook)(inDeed);
}

// For the after hook of a failed step: the step's failure is the one that passes on.
void MultiUndoer::CallHookKeepingError(
    void (MultiUndoerHooks::*inHook)(Deed*), Deed* inDeed) noexcept
{
    try
    {
        CallHook(inHook, inDeed);
    }
    catch (const std::exception& inError)
    {
        TraceHookFailure(inError.what());
    }
    catch (...)
    {
        TraceHookFailure("unknown exception");
    }
}

std::int32_t MultiUndoer::NextSerial()
{
    mSerialCounter = After(mSerialCounter);
    return mSerialCounter;
}

void MultiUndoer::SetBaseSerial(std::int32_t inSerial)
{
    if (inSerial == mBaseSerial)
        return;
    mBaseSerial = inSerial;
    NoteChange();
}

void MultiUndoer::NoteChange()
{
    ++mRevision;
}

void MultiUndoer::AnnounceChange()
{
    const ItemsChangedMsg message;
    mItemsChangedNotifier.Broadcast(message);
}

} // namespace zyl::undo
