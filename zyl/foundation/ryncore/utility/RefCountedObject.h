#pragma once

#include "ryncore/utility/InterlockedCounter.h"

#include <cstdint>

namespace ryncore::utility {

class RefCountedObject;

// The two hooks through which boost::intrusive_ptr counts a RefCountedObject (found by
// argument-dependent lookup). Add-ref is only called with a non-null object.
void intrusive_ptr_add_ref(const RefCountedObject* inObject) noexcept;
void intrusive_ptr_release(const RefCountedObject* inObject);

// Base of the objects that are shared through boost::intrusive_ptr. A new object has a
// count of 0; the first intrusive pointer takes it to 1, and the release that brings it
// back to 0 deletes it. A plain pointer to such an object never owns it.
class RefCountedObject
{
public:
    RefCountedObject() noexcept = default;

    // A copy is a new object: it starts uncounted, whatever the original's count.
    RefCountedObject(const RefCountedObject&) noexcept {}

    // Assigning copies no counting state: the pointers holding this object still do.
    RefCountedObject& operator=(const RefCountedObject&) noexcept { return *this; }

    virtual ~RefCountedObject() = default;

    // While set, a release that brings the count to 0 deletes nothing; whoever sets it
    // takes over the deletion. The framework itself never sets it.
    void SetKeepAlive(bool inKeepAlive) noexcept { mKeepAlive = inKeepAlive; }
    bool GetKeepAlive() const noexcept { return mKeepAlive; }

    // True from the moment the last release decided to delete this object.
    bool IsBeingDeleted() const noexcept { return mBeingDeleted; }

    // The current count, for diagnostics and tests; never a basis for deleting.
    std::int32_t GetRefCount() const noexcept { return mRefCount.Get(); }

private:
    friend void intrusive_ptr_add_ref(const RefCountedObject* inObject) noexcept;
    friend void intrusive_ptr_release(const RefCountedObject* inObject);

    // Counting changes no observable state, so const objects can be shared too.
    mutable InterlockedCounter mRefCount;
    mutable bool mBeingDeleted = false;
    bool mKeepAlive = false;
};

inline void intrusive_ptr_add_ref(const RefCountedObject* inObject) noexcept
{
    inObject->mRefCount.Increment();
}

// Deletes the object when this release takes the count to 0, unless it is kept alive or
// already being deleted (a destructor that takes and drops a pointer to its own object).
inline void intrusive_ptr_release(const RefCountedObject* inObject)
{
    if (inObject->mRefCount.Decrement() != 0)
        return;
    if (inObject->mBeingDeleted || inObject->mKeepAlive)
        return;
    inObject->mBeingDeleted = true;
    // The delete is virtual; GCC's speculative devirtualisation misreads a counted base
    // at a non-zero offset in its object as a pointer into the middle of a block.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
#endif
    delete inObject;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}

} // namespace ryncore::utility
