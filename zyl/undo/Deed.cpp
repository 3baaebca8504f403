#include "zyl/undo/Deed.h"

#include "ryncore/config/Localizer.h"
#include "ryncore/debug/Contract.h"

namespace zyl::undo {

namespace {

ryncore::UTF16String Describe(const char* inVerbKey, const ryncore::UTF16String& inAction)
{
    return ryncore::config::LocalizeString(inVerbKey) + u" " + inAction;
}

} // namespace

Deed::Deed(bool inUndoable, bool inDone, const ryncore::UTF16String& inAction)
    : mNeverDone(!inDone), mUndoable(inUndoable), mDone(inDone), mAction(inAction)
{
}

Deed::~Deed() = default;

ryncore::UTF16String Deed::GetActionString() const
{
    return mAction;
}

ryncore::UTF16String Deed::GetUndoDescription() const
{
    return Describe("$$$/zyl/undo/Undo=Undo", GetActionString());
}

ryncore::UTF16String Deed::GetRedoDescription() const
{
    return Describe("$$$/zyl/redo/Redo=Redo", GetActionString());
}

void Deed::Undo()
{
    if (!CanUndo())
        return;
    UndoSelf();
    mDone = false;
}

void Deed::Redo()
{
    if (!CanRedo())
        return;
    RedoSelf();
    mDone = true;
    mNeverDone = false;
}

bool Deed::StillViable() const
{
    return DoStillViable();
}

bool Deed::CanUndo() const
{
    return DoStillViable() && mDone && mUndoable;
}

bool Deed::CanRedo() const
{
    return !mDone && (mNeverDone || (mUndoable && DoStillViable()));
}

void Deed::SetActionString(const ryncore::UTF16String& inAction)
{
    mAction = inAction;
}

// One restorer in both places would be deleted twice.
void Deed::SetBeforeRestorer(selection::Restorer* inRestorer)
{
    RYN_REQUIRE(inRestorer == nullptr || inRestorer != mAfterRestorer.get());
    if (inRestorer != mBeforeRestorer.get())
        mBeforeRestorer.reset(inRestorer);
}

void Deed::SetAfterRestorer(selection::Restorer* inRestorer)
{
    RYN_REQUIRE(inRestorer == nullptr || inRestorer != mBeforeRestorer.get());
    if (inRestorer != mAfterRestorer.get())
        mAfterRestorer.reset(inRestorer);
}

std::unique_ptr<selection::Restorer> Deed::ReleaseBeforeRestorer()
{
    return std::move(mBeforeRestorer);
}

std::unique_ptr<selection::Restorer> Deed::ReleaseAfterRestorer()
{
    return std::move(mAfterRestorer);
}

void Deed::RestoreBeforeSelection()
{
    if (mBeforeRestorer)
        mBeforeRestorer->Restore();
}

void Deed::RestoreAfterSelection()
{
    if (mAfterRestorer)
        mAfterRestorer->Restore();
}

void Deed::MarkDeedDone()
{
    mNeverDone = false;
    mDone = true;
}

bool Deed::DoStillViable() const
{
    return true;
}

} // namespace zyl::undo
