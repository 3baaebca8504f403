/*
 * Checks that ScopedLockT holds a mutex for the length of a scope and turns boost threading
 * exceptions out of Lock into ryncore::Error. A fake mutex counts the calls and throws on request.
 */
#include "ryncore/threads/ScopedLock.h"

#include "ryncore/config/Error.h"

#include <boost/thread/exceptions.hpp>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace {

using ryncore::threads::ScopedLockT;

// A mutex whose Lock does what the test asks and which counts what it is asked.
struct FakeMutex
{
    void Lock()
    {
        // Counted before fail may throw, so locks tells of attempts and unlocks of releases.
        ++locks;
        if (fail)
            fail();
    }
    void Unlock() { ++unlocks; }

    // Empty by default, which lets Lock succeed.
    std::function<void()> fail;
    int locks = 0;
    int unlocks = 0;
};

TEST(ScopedLock, HoldsTheMutexForItsScope)
{
    FakeMutex mutex;
    {
        const ScopedLockT<FakeMutex> lock(mutex, "TestLock");
        EXPECT_EQ(mutex.locks, 1);
        EXPECT_EQ(mutex.unlocks, 0);
    }
    EXPECT_EQ(mutex.unlocks, 1);
}

TEST(ScopedLock, ThreadingFailuresBecomeTheCoreLibrarysLockErrors)
{
    struct Case
    {
        const char* name;
        std::function<void()> fail;
        // The cases differ in the second number and the text; the level, first number and flag are
        // the same for both.
        std::int32_t number2;
        std::string text;
    };
    const Case cases[] = {
        {"out of resources", [] { throw boost::thread_resource_error(EAGAIN, "no threads"); }, 20,
            "Not enough thread resources."},
        {"lock error", [] { throw boost::lock_error(EDEADLK, "deadlock"); }, 21,
            "Failure to acquire thread lock."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeMutex mutex;
        mutex.fail = c.fail;
        try
        {
            // The exception leaves the constructor, so no lock object comes to exist and its
            // destructor cannot run.
            const ScopedLockT<FakeMutex> lock(mutex, "TestLock");
            ADD_FAILURE() << "the lock was taken";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetLevel(), 1);
            EXPECT_EQ(error.GetNumber1(), 106);
            EXPECT_EQ(error.GetNumber2(), c.number2);
            EXPECT_TRUE(error.GetFlag());
            for (const auto& value : error.GetValues())
                EXPECT_TRUE(value.IsEmpty());
            EXPECT_EQ(error.what(), c.text);
        }
        // A mutex that was never acquired is not released.
        EXPECT_EQ(mutex.unlocks, 0);
    }
}

} // namespace
