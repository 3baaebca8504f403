#pragma once

#include "zyl/Export.h"
#include "zyl/selection/Restorer.h"

#include "ryncore/utility/UTFString.h"

#include <memory>

namespace zyl::undo {

class MultiDeed;

// One recorded, undoable action of the host. The host derives its deeds, implements
// RedoSelf and UndoSelf, and posts them to an undoer, which owns them from then on. Undo
// and Redo guard those two with the deed's state; the deed also owns two optional
// restorers that put the selection back as it was before and after the action.
class ZYL_API Deed
{
public:
    // A deed whose action can (inUndoable) or cannot be taken back, already in effect
    // (inDone) or not yet; a deed made as not done counts as never done. No restorers.
    Deed(bool inUndoable, bool inDone, const ryncore::UTF16String& inAction);
    Deed(const Deed&) = delete;
    Deed& operator=(const Deed&) = delete;

    // Deletes the after restorer, then the before restorer.
    virtual ~Deed();

    // The action's name, shown after "Undo" and "Redo" in menus; may be empty.
    virtual ryncore::UTF16String GetActionString() const;
    // The localised "Undo", a space and GetActionString: the undo menu item's text.
    virtual ryncore::UTF16String GetUndoDescription() const;
    // The localised "Redo", a space and GetActionString: the redo menu item's text.
    virtual ryncore::UTF16String GetRedoDescription() const;

    // Takes the action back when CanUndo: UndoSelf, then the deed is no longer done.
    // Otherwise nothing. An exception of UndoSelf passes and leaves the deed done.
    virtual void Undo();
    // Puts the action in effect when CanRedo: RedoSelf, then the deed is done and no
    // longer never done. Otherwise nothing. An exception of RedoSelf passes and leaves
    // the state as it was.
    virtual void Redo();

    bool IsUndoable() const { return mUndoable; }
    bool IsDone() const { return mDone; }
    // True while a deed made as not done has never been done.
    bool NeverDone() const { return mNeverDone; }

    // Whether the action can still apply (DoStillViable). A deed that is not viable is
    // neither undone nor redone, and the undoer drops it at the next post.
    bool StillViable() const;
    // Still viable, done and undoable.
    bool CanUndo() const;
    // Not done, and either never done or undoable and still viable.
    bool CanRedo() const;

    // Replaces the action's name.
    void SetActionString(const ryncore::UTF16String& inAction);

    // Holds inRestorer (owned from now on; null allowed) as the selection to put back when
    // the deed is undone, deleting the one held before unless it is the same. A restorer
    // already held as the after restorer breaks the contract and changes nothing.
    void SetBeforeRestorer(selection::Restorer* inRestorer);
    // The same for the selection to put back when the deed is redone.
    void SetAfterRestorer(selection::Restorer* inRestorer);

    bool HasBeforeRestorer() const { return mBeforeRestorer != nullptr; }
    bool HasAfterRestorer() const { return mAfterRestorer != nullptr; }

    // Hands over the held restorer (null when none) and holds none.
    std::unique_ptr<selection::Restorer> ReleaseBeforeRestorer();
    std::unique_ptr<selection::Restorer> ReleaseAfterRestorer();

    // Puts the selection back as it was before the action (after it), if a restorer is held.
    void RestoreBeforeSelection();
    void RestoreAfterSelection();

protected:
    // Records the action as done and no longer never done, without running anything.
    void MarkDeedDone();

    // Whether the action can still apply, asked before every undo and redo of an action
    // that has been done. The default answers true.
    virtual bool DoStillViable() const;
    // Puts the action in effect. Throw to refuse: the deed's state stays as it was.
    virtual void RedoSelf() = 0;
    // Takes the action back. Throw to refuse: the deed stays done.
    virtual void UndoSelf() = 0;

private:
    // A multi-deed takes its state from the deeds it is given.
    friend class MultiDeed;

    bool mNeverDone;
    bool mUndoable;
    bool mDone;
    ryncore::UTF16String mAction;
    // Declared in this order so that the after restorer goes first.
    std::unique_ptr<selection::Restorer> mBeforeRestorer;
    std::unique_ptr<selection::Restorer> mAfterRestorer;
};

} // namespace zyl::undo
