#pragma once

#include "zyl/Export.h"
#include "zyl/undo/Deed.h"

#include <boost/shared_ptr.hpp>

namespace zyl::undo {

// Posts a deed that is also held elsewhere through a shared pointer: the undoer owns this
// wrapper, and the wrapped deed lives as long as any holder keeps it.
class ZYL_API SharedDeed : public Deed
{
public:
    // Wraps inDeed, starting with its undoable and done state and no action of its own. A
    // null deed breaks the contract.
    explicit SharedDeed(const boost::shared_ptr<Deed>& inDeed);

    // Lets go of the wrapped deed.
    ~SharedDeed() override;

    // The wrapped deed's.
    ryncore::UTF16String GetActionString() const override;

protected:
    // The wrapped deed's StillViable.
    bool DoStillViable() const override;
    // The wrapped deed's guarded Redo and Undo.
    void RedoSelf() override;
    void UndoSelf() override;

private:
    boost::shared_ptr<Deed> mDeed;
};

} // namespace zyl::undo
