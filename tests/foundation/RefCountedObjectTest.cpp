/*
 * Exercises the intrusive reference count of RefCountedObject and the steps of InterlockedCounter,
 * first on one thread and then across four. The object tests hold probes through
 * boost::intrusive_ptr and learn of a deletion from an int in the test body that the probe's
 * destructor raises, so that int must outlive the probes. The thread tests join their workers
 * before reading any total.
 */
#include "ryncore/utility/InterlockedCounter.h"
#include "ryncore/utility/RefCountedObject.h"

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using ryncore::utility::InterlockedCounter;
using ryncore::utility::RefCountedObject;

// Counts its destructions in a counter owned by the test.
class Probe : public RefCountedObject
{
public:
    explicit Probe(int& inDeletions) : mDeletions(&inDeletions) {}
    ~Probe() override { ++*mDeletions; }

private:
    int* mDeletions;
};

using ProbeP = boost::intrusive_ptr<Probe>;

TEST(RefCountedObjectTest, DeletedAtTheLastRelease)
{
    int deletions = 0;
    ProbeP first(new Probe(deletions));
    EXPECT_EQ(first->GetRefCount(), 1);

    boost::intrusive_ptr<const Probe> second = first;
    EXPECT_EQ(first->GetRefCount(), 2);

    first.reset();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(second->GetRefCount(), 1);

    second.reset();
    EXPECT_EQ(deletions, 1);
}

TEST(RefCountedObjectTest, KeepAliveStopsTheDeletionUntilCleared)
{
    int deletions = 0;
    // The plain pointer stays usable after the temporary ProbeP lets go, because keep-alive leaves
    // the object allocated at count 0.
    Probe* probe = new Probe(deletions);
    probe->SetKeepAlive(true);

    ProbeP(probe).reset();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(probe->GetRefCount(), 0);
    EXPECT_FALSE(probe->IsBeingDeleted());

    // The test relies on the object still being there at count 0 after the flag is cleared. The
    // new ProbeP then takes the count to 1 and back to 0, and that drop deletes.
    probe->SetKeepAlive(false);
    ProbeP(probe).reset();
    EXPECT_EQ(deletions, 1);
}

// Takes and drops a pointer to itself while being destroyed, as a node might while
// unhooking itself from observers.
class SelfReferencingProbe : public RefCountedObject
{
public:
    SelfReferencingProbe(int& inDeletions, bool& inFlagSeen)
        : mDeletions(&inDeletions), mFlagSeen(&inFlagSeen)
    {
    }

    ~SelfReferencingProbe() override
    {
        *mFlagSeen = IsBeingDeleted();
        // Were this inner release to start another deletion, the destructor would be entered again
        // and the test would not see exactly one.
        boost::intrusive_ptr<SelfReferencingProbe> self(this);
        self.reset();
        ++*mDeletions;
    }

private:
    // The results go to variables of the test, since members are gone once the destructor ends.
    int* mDeletions;
    bool* mFlagSeen;
};

TEST(RefCountedObjectTest, ReleaseDuringDestructionDeletesNothing)
{
    int deletions = 0;
    bool flagSeen = false;
    boost::intrusive_ptr<SelfReferencingProbe> pointer(new SelfReferencingProbe(deletions, flagSeen));

    pointer.reset();

    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(flagSeen);
}

TEST(RefCountedObjectTest, CopiesDoNotTakeTheCount)
{
    int deletions = 0;
    ProbeP original(new Probe(deletions));
    ProbeP extra = original;

    // The source has count 2 here, so 0 shows a fresh count. The copy lives on the stack and must
    // not get into a ProbeP, whose last release would delete it.
    Probe copy(*original);
    EXPECT_EQ(copy.GetRefCount(), 0);

    ProbeP target(new Probe(deletions));
    *target = *original;
    EXPECT_EQ(target->GetRefCount(), 1);

    // With a copied count of 2 this would leak the target.
    target.reset();
    // Only target has gone by now: original still shares its probe with extra, and copy raises the
    // counter at the end of the scope.
    EXPECT_EQ(deletions, 1);
}

TEST(RefCountedObjectTest, CountsAcrossThreads)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    int deletions = 0;
    ProbeP shared(new Probe(deletions));

    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        // The outer pointer keeps its own reference throughout, so the 80000 copies and drops must
        // bring the count back to 1.
        threads.emplace_back([&shared] {
            for (int round = 0; round < kRounds; ++round)
                ProbeP copy = shared;
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(shared->GetRefCount(), 1);
    shared.reset();
    EXPECT_EQ(deletions, 1);
}

TEST(InterlockedCounterTest, StepsReturnTheNewValue)
{
    InterlockedCounter counter;
    EXPECT_EQ(counter.Increment(), 1);
    EXPECT_EQ(counter.Increment(), 2);
    EXPECT_EQ(counter.Decrement(), 1);
    EXPECT_EQ(counter.Decrement(), 0);
    EXPECT_EQ(counter.Decrement(), -1);
    EXPECT_EQ(counter.Get(), -1);
}

TEST(InterlockedCounterTest, LosesNoStepAcrossThreads)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    InterlockedCounter counter;

    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        threads.emplace_back([&counter] {
            for (int round = 0; round < kRounds; ++round)
            {
                counter.Increment();
                counter.Increment();
                counter.Decrement();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // Each round nets one (two up, one down), so 4 threads of 20000 rounds must leave 80000.
    EXPECT_EQ(counter.Get(), kThreads * kRounds);
}

} // namespace
