#pragma once

#include "zyl/Export.h"

#include <memory>

namespace zyl::selection {

// A saved selection that an undoable action puts back: a deed holds one to apply before it
// and one to apply after it, and owns them. The host derives it to record whatever its
// selection needs (nodes, paths, ids) and to re-apply that record.
class ZYL_API Restorer
{
public:
    Restorer() = default;
    Restorer(const Restorer&) = default;
    Restorer& operator=(const Restorer&) = default;

    virtual ~Restorer();

    // Re-applies the saved selection.
    virtual void Restore() = 0;

    // Offers inOther's saved selection to this one when two deeds are joined. True when
    // this restorer absorbed it, so that inOther may be dropped; the caller keeps owning
    // inOther either way. The default absorbs nothing and answers false.
    virtual bool MergeIn(const Restorer* inOther);
};

// Makes restorers, each saving a selection as it stands when made. A manager hands one out
// through its NewRestorerFactory; what it saves, and from where, is the factory's own.
class ZYL_API RestorerFactory
{
public:
    RestorerFactory() = default;
    // A factory holds no state of its own here: copying and assigning only set it up.
    RestorerFactory(const RestorerFactory&) = default;
    RestorerFactory& operator=(const RestorerFactory&) = default;

    virtual ~RestorerFactory();

    // A new restorer of the selection as it stands now; the caller owns it. The framework
    // never calls this: the host and its deeds do.
    virtual std::unique_ptr<Restorer> NewRestorer() = 0;
};

} // namespace zyl::selection
