#pragma once

#include "ryncore/utility/RefCountedObject.h"

namespace rynui::utility {

// A value handle to a counted implementation object (T derives from RefCountedObject):
// every copy shares the one implementation, and the last handle to let go deletes it.
template <class T>
class SharedPImpl
{
public:
    // Holds inImpl (which may be null) and counts it.
    explicit SharedPImpl(T* inImpl = nullptr) noexcept : mImpl(inImpl)
    {
        if (mImpl != nullptr)
            intrusive_ptr_add_ref(mImpl);
    }

    // Shares the other handle's implementation.
    SharedPImpl(const SharedPImpl& inOther) noexcept : SharedPImpl(inOther.mImpl) {}

    // Shares the other handle's implementation and lets go of this one's. Counted
    // through Adopt, so assigning a handle to itself changes nothing.
    SharedPImpl& operator=(const SharedPImpl& inOther)
    {
        Adopt(inOther.mImpl);
        return *this;
    }

    // Releases the implementation; the last handle to go deletes it.
    virtual ~SharedPImpl() { Reset(); }

    // The implementation, or null; the count is unchanged.
    T* Get() const noexcept { return mImpl; }

    // Makes inImpl (which may be null) this handle's implementation. The new one is
    // counted before the old one is released, so the old one may be its last owner.
    void Adopt(T* inImpl)
    {
        if (inImpl == mImpl)
            return;
        if (inImpl != nullptr)
            intrusive_ptr_add_ref(inImpl);
        T* old = mImpl;
        mImpl = inImpl;
        if (old != nullptr)
            intrusive_ptr_release(old);
    }

    // Lets go of the implementation; the handle is empty afterwards.
    void Reset() { Adopt(nullptr); }

private:
    T* mImpl;
};

} // namespace rynui::utility
