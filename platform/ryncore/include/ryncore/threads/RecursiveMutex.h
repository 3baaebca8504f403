#pragma once

#include <boost/thread/recursive_mutex.hpp>

namespace ryncore::threads {

// A mutex that the thread holding it may take again; it is free once every Lock has had
// its Unlock. Take it through ScopedLock, which turns the threading layer's failures into
// the core library's errors.
class RecursiveMutex
{
public:
    RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // Waits until this thread holds the mutex. A failure of the threading layer leaves as
    // boost::thread_resource_error or boost::lock_error.
    void Lock() { mMutex.lock(); }
    // Gives back one Lock of this thread.
    void Unlock() { mMutex.unlock(); }

private:
    boost::recursive_mutex mMutex;
};

} // namespace ryncore::threads
