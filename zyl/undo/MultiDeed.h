#pragma once

#include "zyl/Export.h"
#include "zyl/undo/Deed.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl::undo {

// Several deeds recorded as one: redone in the order they were added, undone in reverse.
// The host fills it and posts it. It takes its state from the first deed added and is
// undoable only while every deed added is; an empty one is not undoable, so posting it
// empties the undoer. A failed redo is rolled back by undoing, a failed undo by redoing;
// a sub-deed that throws NonCriticalDeedFailure from its redo is dropped instead.
class ZYL_API MultiDeed : public Deed
{
public:
    // An empty multi-deed named inAction (an empty name shows the first deed's).
    explicit MultiDeed(const ryncore::UTF16String& inAction);

    // Deletes every sub-deed in the order they were added.
    ~MultiDeed() override;

    // Its own action when it has one or holds no deed, otherwise the first deed's.
    ryncore::UTF16String GetActionString() const override;

    // Takes over inDeed as the last sub-deed. The first deed added gives the multi-deed its
    // done and undoable state, its before restorer (unless the multi-deed holds one) and its
    // after restorer; each later one can only make it not undoable, and its after restorer
    // is offered to the held one's MergeIn (inOther may be null): absorbed, it is deleted,
    // otherwise it replaces the held one. Later before restorers are deleted. A null deed,
    // or one added while the multi-deed is undoing or redoing, breaks the contract.
    virtual void AddDeed(std::unique_ptr<Deed> inDeed);

    // The number of sub-deeds, and whether there are none.
    std::int32_t size() const { return static_cast<std::int32_t>(mDeeds.size()); }
    bool empty() const { return mDeeds.empty(); }

protected:
    // True while every sub-deed is still viable (true when there are none).
    bool DoStillViable() const override;
    // Redoes each sub-deed that can be redone, in order. See the class comment for failures;
    // the exception always passes on, the first one when the rollback fails too.
    void RedoSelf() override;
    // Undoes each sub-deed that can be undone, newest first; a failure is rolled back by
    // redoing, and the exception passes on.
    void UndoSelf() override;

private:
    void AdoptFirstDeedState(Deed& inDeed);
    void MergeAfterRestorer(Deed& inDeed);
    void RedoSubDeeds();
    void UndoSubDeeds();

    std::vector<std::unique_ptr<Deed>> mDeeds;
    bool mUndoing = false;
    bool mRedoing = false;
};

} // namespace zyl::undo
