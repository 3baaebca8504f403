/*
 * Checks that a SharedDeed reports, steps and co-owns the deed it is built around. A LogDeed is
 * what gets wrapped: its log tells which steps really ran and whether it was deleted, and its
 * viability can be switched during a test.
 */
#include "undo/UndoTestSupport.h"

#include "zyl/undo/SharedDeed.h"

#include "ryncore/config/Error.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <gtest/gtest.h>

namespace {

using namespace undotest;
using zyl::undo::Deed;
using zyl::undo::SharedDeed;

TEST(SharedDeedTest, StartsWithTheWrappedDeedsStateAndForwardsItsName)
{
    // Must outlive the deeds: a LogDeed keeps a reference to the log and still writes "~a" to it
    // when destroyed.
    Log log;
    for (const bool undoable : {true, false})
    {
        for (const bool done : {true, false})
        {
            const auto wrapped = boost::make_shared<LogDeed>("a", log, undoable, done);
            const SharedDeed shared(wrapped);
            EXPECT_EQ(shared.IsUndoable(), undoable);
            EXPECT_EQ(shared.IsDone(), done);
            EXPECT_EQ(shared.NeverDone(), !done);
            EXPECT_EQ(shared.GetActionString(), u"a");
        }
    }
}

// The wrapper's steps are the wrapped deed's guarded ones, so the wrapped deed's own state
// and viability still decide.
TEST(SharedDeedTest, StepsGoThroughTheWrappedDeedsGuards)
{
    Log log;
    const auto wrapped = boost::make_shared<LogDeed>("a", log);
    SharedDeed shared(wrapped);
    shared.Redo();
    EXPECT_TRUE(wrapped->IsDone());
    wrapped->mViable = false;
    EXPECT_FALSE(shared.StillViable());
    // Refused without throwing while the wrapped deed is not viable: it stays done and no "undo:a"
    // is logged, so the final log holds a single undo.
    shared.Undo();
    EXPECT_TRUE(shared.IsDone());
    wrapped->mViable = true;
    shared.Undo();
    EXPECT_FALSE(wrapped->IsDone());
    EXPECT_EQ(log, (Log{"redo:a", "undo:a"}));
}

TEST(SharedDeedTest, LetsGoOfTheWrappedDeedOnlyWhenDeleted)
{
    Log log;
    boost::shared_ptr<Deed> wrapped = boost::make_shared<LogDeed>("a", log);
    auto shared = std::make_unique<SharedDeed>(wrapped);
    EXPECT_EQ(wrapped.use_count(), 2);
    shared.reset();
    EXPECT_EQ(wrapped.use_count(), 1);
    // A deleted deed would have logged "~a", so an empty log shows that dropping the wrapper
    // neither deleted nor stepped it.
    EXPECT_TRUE(log.empty());
}

TEST(SharedDeedTest, NullDeedBreaksTheContract)
{
    EXPECT_THROW(SharedDeed(boost::shared_ptr<Deed>()), ryncore::Error);
}

} // namespace
