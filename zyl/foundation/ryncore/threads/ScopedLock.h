#pragma once

#include "ryncore/config/Error.h"
#include "ryncore/threads/RecursiveMutex.h"

#include <boost/thread/exceptions.hpp>

namespace ryncore::threads {

// The keys of the two errors a lock raises.
inline constexpr const char* kNotEnoughThreadResourcesKey =
    "$$$/ryn/threads/Error/NotEnoughThreadResources=Not enough thread resources.";
inline constexpr const char* kFailedToAcquireThreadLockKey =
    "$$$/ryn/threads/Error/FailedToAcquireThreadLock=Failure to acquire thread lock.";

// Holds a mutex for the life of a scope: made, it acquires the mutex; destroyed, it
// releases it. Use ScopedLock; the template only lets any mutex with Lock and Unlock
// stand in.
template <typename Mutex>
class ScopedLockT
{
public:
    // Acquires the mutex. When the threading layer runs out of resources it throws the
    // core library's error 106/20, on a lock error 106/21; the mutex is then not held.
    // The label names the lock for the threads trace, which is switched off.
    ScopedLockT(Mutex& ioMutex, [[maybe_unused]] const char* inLabel) : mMutex(ioMutex)
    {
        Acquire();
    }

    ~ScopedLockT() { mMutex.Unlock(); }

    ScopedLockT(const ScopedLockT&) = delete;
    ScopedLockT& operator=(const ScopedLockT&) = delete;

private:
    void Acquire()
    {
        try
        {
            mMutex.Lock();
        }
        catch (const boost::thread_resource_error&)
        {
            config::ThrowError(1, kNotEnoughThreadResourcesKey, 106, 20, true);
        }
        catch (const boost::lock_error&)
        {
            config::ThrowError(1, kFailedToAcquireThreadLockKey, 106, 21, true);
        }
    }

    Mutex& mMutex;
};

// The lock over the core library's recursive mutex.
using ScopedLock = ScopedLockT<RecursiveMutex>;

} // namespace ryncore::threads
