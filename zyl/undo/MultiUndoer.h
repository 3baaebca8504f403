#pragma once

#include "zyl/Export.h"
#include "zyl/undo/Deed.h"
#include "zyl/undo/ItemsChangedMsg.h"
#include "zyl/undo/MultiUndoerHooks.h"

#include "ryncore/utility/RefCountedObject.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>

namespace zyl::undo {

// A host's history of deeds and its place in it: posting a deed does it and records it,
// Undo and Redo step one deed back or forward, GotoLevel several. The history holds the
// done deeds, oldest first, then the undone ones that Redo can bring back. Each recorded
// state has a serial number, so a host can tell whether it is back at a state it saw
// (a saved document's, say). Listeners hear of each change; hooks are called around each
// step. Reference counted (held by boost::intrusive_ptr); it owns its deeds. Nothing in
// the framework drives it: the host does, on its user-interface thread.
//
// The operations do not nest: calling one from a hook, a deed or a restorer while another
// runs breaks the contract. The deed broadcast at the start of each operation and the
// items-changed broadcast at its end are outside that rule.
class ZYL_API MultiUndoer : public ryncore::utility::RefCountedObject
{
public:
    using DeedList = std::list<Deed*>;
    using const_iterator = DeedList::const_iterator;
    using const_reverse_iterator = DeedList::const_reverse_iterator;

    // An empty undoer whose history keeps at most inLevels - 1 deeds, so that GotoLevel
    // reaches the levels 0 to inLevels - 1. With inLevels below 2 it keeps no history: each
    // deed is done and then forgotten.
    explicit MultiUndoer(std::int32_t inLevels);
    MultiUndoer(const MultiUndoer&) = delete;
    MultiUndoer& operator=(const MultiUndoer&) = delete;

    // Deletes every deed, oldest first; the hooks are left alone.
    ~MultiUndoer() override;

    // The hooks to call around each step from now on (not owned; null for none).
    void SetHooks(MultiUndoerHooks* inHooks);

    // The number of deeds in the history, and whether there are none.
    std::int32_t size() const;
    bool empty() const;

    // The deeds, oldest first (rbegin: newest first). Any operation may invalidate them.
    const_iterator begin() const;
    const_iterator end() const;
    const_reverse_iterator rbegin() const;
    const_reverse_iterator rend() const;

    // Takes over inDeed, announces it on the deed broadcaster and redoes it (a deed made
    // as done stays as it is), then puts the after selection back. An undoable deed replaces
    // the undone deeds and joins the history under a new serial number; the oldest deeds,
    // and any no longer viable with every deed older than it, are then dropped. A deed that
    // is not undoable empties the history and is deleted; unless it is a ClearUndoStackDeed,
    // the state gets a new serial number. Ends with an items-changed message. On failure
    // the exception passes and inDeed is deleted unless it joined the history. A null deed
    // breaks the contract.
    void PostDeed(std::unique_ptr<Deed> inDeed);

    // Undoes the newest done deed, if any, and puts its before selection back. Sends null on
    // the deed broadcaster first and an items-changed message last, whatever happened.
    void Undo();
    // Redoes the oldest undone deed, if any, and puts its after selection back. Messages as
    // for Undo.
    void Redo();
    // Undo, then deletes every undone deed, the one just undone included, and sends a second
    // items-changed message.
    void UndoPermanently();
    // Redoes or undoes deed by deed until inLevel undone deeds remain, then puts the selection
    // back as the last deed that changed left it. Stops early at a deed that does not change
    // (one no longer viable). A level that is current or out of range changes nothing.
    // Messages as for Undo.
    void GotoLevel(std::int32_t inLevel);

    // The deed that Undo would undo (the newest done one), or null.
    Deed* CouldUndoDeed() const;
    // The deed that Redo would redo (the oldest undone one), or null.
    Deed* CouldRedoDeed() const;
    // The number of undone deeds: 0 is the newest state.
    std::int32_t GetLevel() const;
    // The serial number of the current state: that of the newest done deed, or of the state
    // below the oldest deed when none is done. 0 for a new undoer.
    std::int32_t GetCurSerialNumber() const;

    // Sent after every operation, and after a failed one that changed the history.
    ItemsChangedBroadcaster& GetItemsChangedNotifier();
    // Sent at the start of every operation: the deed being posted, or null.
    DeedBroadcaster& GetDeedNotifier();

private:
    class Graveyard;
    struct StepCalls;
    static const StepCalls kRedoCalls;
    static const StepCalls kUndoCalls;

    template <class Change>
    void ChangeThenAnnounce(Change&& inChange);
    void Post(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard);
    void Record(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard);
    void Store(std::unique_ptr<Deed>& ioDeed, Graveyard& ioGraveyard);
    void ForgetHistory(const Deed& inDeed, Graveyard& ioGraveyard);
    void DropRedoTail(Graveyard& ioGraveyard);
    void TrimTo(std::int32_t inKeep, Graveyard& ioGraveyard);
    void MoveToLevel(std::int32_t inLevel);
    void RedoSteps(std::int32_t inCount);
    void UndoSteps(std::int32_t inCount);
    bool Step(Deed* inDeed, const StepCalls& inCalls, bool inAtCursor);
    void CallHook(void (MultiUndoerHooks::*inHook)(Deed*), Deed* inDeed);
    void CallHookKeepingError(void (MultiUndoerHooks::*inHook)(Deed*), Deed* inDeed) noexcept;
    std::int32_t NextSerial();
    void SetBaseSerial(std::int32_t inSerial);
    void NoteChange();
    void AnnounceChange();

    ItemsChangedBroadcaster mItemsChangedNotifier;
    DeedBroadcaster mDeedNotifier;
    std::int32_t mLevels;
    // The done deeds come first, the undone ones after them: mFirstUndone is the first
    // undone one (or the end) and mDoneCount the number before it, so that every question
    // about the place in the history is answered without a walk. The steps keep them, as
    // only they change whether a deed of the history is done.
    DeedList mDeeds;
    DeedList::iterator mFirstUndone = mDeeds.end();
    std::int32_t mDoneCount = 0;
    std::int32_t mSerialCounter = 0;
    std::int32_t mBaseSerial = 0;
    // The serial number of each deed, in the order of mDeeds.
    std::deque<std::int32_t> mSerials;
    MultiUndoerHooks* mHooks = nullptr;
    // True while an operation runs its steps, hooks and restorers.
    bool mStepping = false;
    // Moves on with every change of the history, so that a failed operation can tell
    // whether it changed anything before it failed.
    std::uint32_t mRevision = 0;
};

} // namespace zyl::undo
