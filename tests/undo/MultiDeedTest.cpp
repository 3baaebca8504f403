/*
 * Checks how a multi-deed combines its sub-deeds: the state, name and restorers it takes from them
 * as they are added, and the order in which it redoes, undoes and deletes them. The fixture adds
 * logging deeds whose steps can be made to fail, so the log shows how far a step came and how it
 * was rolled back. Failures fall into two kinds: a non-critical one drops the sub-deed and goes
 * on, another reverses the steps already taken and reaches the caller.
 */
#include "undo/UndoTestSupport.h"

#include "zyl/undo/MultiDeed.h"
#include "zyl/undo/NonCriticalDeedFailure.h"

#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace undotest;
using zyl::undo::MultiDeed;
using zyl::undo::NonCriticalDeedFailure;

class MultiDeedTest : public ::testing::Test
{
protected:
    // Adds a deed named inName to the multi-deed and answers it (owned by the multi-deed).
    LogDeed* Add(const std::string& inName, bool inUndoable = true, bool inDone = false,
        LogRestorer* inBefore = nullptr, LogRestorer* inAfter = nullptr)
    {
        auto deed = std::make_unique<LogDeed>(inName, mLog, inUndoable, inDone);
        // Restorers go in before AddDeed, because the multi-deed takes them over or drops them
        // while adding.
        deed->SetBeforeRestorer(inBefore);
        deed->SetAfterRestorer(inAfter);
        // Taken before the move. The pointer stays good until the multi-deed deletes the deed, for
        // instance after a non-critical failure.
        LogDeed* added = deed.get();
        mMulti->AddDeed(std::move(deed));
        return added;
    }

    LogRestorer* Restorer(const std::string& inName, bool inAbsorbs = false)
    {
        return new LogRestorer(inName, mLog, inAbsorbs);
    }

    // Declared before mMulti and so destroyed after it, because deeds and restorers still log
    // their deletion while the multi-deed goes.
    Log mLog;
    std::unique_ptr<MultiDeed> mMulti = std::make_unique<MultiDeed>(u"");
};

TEST_F(MultiDeedTest, FirstDeedGivesItsStateLaterOnesOnlyTakeUndoableAway)
{
    struct Case
    {
        bool undoable;
        bool done;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case c : cases)
    {
        MultiDeed multi(u"");
        // An empty multi-deed counts as done and not undoable, and the first deed overwrites both.
        EXPECT_TRUE(multi.IsDone());
        EXPECT_FALSE(multi.IsUndoable());
        multi.AddDeed(std::make_unique<LogDeed>("a", mLog, c.undoable, c.done));
        EXPECT_EQ(multi.IsUndoable(), c.undoable);
        EXPECT_EQ(multi.IsDone(), c.done);
        EXPECT_EQ(multi.NeverDone(), !c.done);
        // The second deed has the opposite done state and is undoable. Neither may change the
        // group: after a first deed with {false, true} it stays not undoable and done.
        multi.AddDeed(std::make_unique<LogDeed>("b", mLog, true, !c.done));
        EXPECT_EQ(multi.IsUndoable(), c.undoable);
        EXPECT_EQ(multi.IsDone(), c.done);
    }

    Add("a");
    Add("b", false);
    Add("c");
    EXPECT_FALSE(mMulti->IsUndoable());
    EXPECT_EQ(mMulti->size(), 3);
}

TEST_F(MultiDeedTest, KeepsTheFirstBeforeRestorerAndDropsLaterOnes)
{
    Add("a", true, false, Restorer("a<"));
    Add("b", true, false, Restorer("b<"));
    mMulti->RestoreBeforeSelection();
    // "b<" is deleted as soon as its deed is added, since the selection before the group is the
    // one before its first step.
    EXPECT_EQ(mLog, (Log{"~b<", "restore:a<"}));

    // A before restorer of its own wins over the first deed's.
    mLog.clear();
    MultiDeed own(u"");
    own.SetBeforeRestorer(Restorer("own<"));
    auto first = std::make_unique<LogDeed>("c", mLog);
    first->SetBeforeRestorer(Restorer("c<"));
    own.AddDeed(std::move(first));
    own.RestoreBeforeSelection();
    EXPECT_EQ(mLog, (Log{"~c<", "restore:own<"}));
}

TEST_F(MultiDeedTest, FirstDeedsAfterRestorerReplacesTheHeldOne)
{
    mMulti->SetAfterRestorer(Restorer("held>"));
    Add("a", true, false, nullptr, Restorer("a>"));
    mMulti->RestoreAfterSelection();
    EXPECT_EQ(mLog, (Log{"~held>", "restore:a>"}));
}

// Later after restorers are offered to the held one: absorbed, the offered one goes;
// refused, the offered one replaces the held one.
TEST_F(MultiDeedTest, LaterAfterRestorersMergeOrReplace)
{
    struct Case
    {
        const char* name;
        bool held;
        bool absorbs;
        bool offered;
        Log log;
    };
    // The held restorer is asked to merge even when nothing is offered. If it refuses null, it is
    // dropped with nothing in its place, so the last case ends without a "restore" line.
    const Case cases[] = {
        {"absorbed", true, true, true, {"merge:a>+b>", "~b>", "restore:a>"}},
        {"refused", true, false, true, {"merge:a>+b>", "~a>", "restore:b>"}},
        {"nothing held", false, false, true, {"restore:b>"}},
        {"nothing offered, absorbed", true, true, false, {"merge:a>+null", "restore:a>"}},
        {"nothing offered, refused", true, false, false, {"merge:a>+null", "~a>"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mMulti = std::make_unique<MultiDeed>(u"");
        Add("a", true, false, nullptr, c.held ? Restorer("a>", c.absorbs) : nullptr);
        Add("b", true, false, nullptr, c.offered ? Restorer("b>") : nullptr);
        mMulti->RestoreAfterSelection();
        EXPECT_EQ(mLog, c.log);
        // Deleting the multi-deed before the log is cleared keeps its deletions out of the next
        // case.
        mMulti.reset();
        mLog.clear();
    }
}

TEST_F(MultiDeedTest, NamedByItsOwnActionOrElseByItsFirstDeed)
{
    EXPECT_EQ(mMulti->GetActionString(), u"");
    Add("Cut");
    Add("Paste");
    EXPECT_EQ(mMulti->GetActionString(), u"Cut");
    EXPECT_EQ(mMulti->GetUndoDescription(), u"Undo Cut");
    mMulti->SetActionString(u"Move");
    EXPECT_EQ(mMulti->GetActionString(), u"Move");
}

TEST_F(MultiDeedTest, ViableWhileEverySubDeedIs)
{
    EXPECT_TRUE(mMulti->StillViable());
    Add("a");
    LogDeed* b = Add("b");
    EXPECT_TRUE(mMulti->StillViable());
    b->mViable = false;
    EXPECT_FALSE(mMulti->StillViable());
}

TEST_F(MultiDeedTest, RedoesInOrderAndUndoesInReverse)
{
    Add("a");
    Add("b");
    Add("c");
    mMulti->Redo();
    mMulti->Undo();
    EXPECT_EQ(mLog, (Log{"redo:a", "redo:b", "redo:c", "undo:c", "undo:b", "undo:a"}));
}

TEST_F(MultiDeedTest, NonCriticalFailureDropsTheSubDeedAndGoesOn)
{
    Add("a");
    Add("b")->mRedo = Outcome::eThrowsNonCritical;
    Add("c");
    EXPECT_NO_THROW(mMulti->Redo());
    // The failed sub-deed is deleted at once, before "c" is redone, so the pointer Add returned
    // for it is dead from here on.
    EXPECT_EQ(mLog, (Log{"redo:a", "redo:b", "~b", "redo:c"}));
    EXPECT_EQ(mMulti->size(), 2);
    EXPECT_TRUE(mMulti->IsDone());
}

TEST_F(MultiDeedTest, NonCriticalFailureOfTheLastSubDeedReachesTheCaller)
{
    Add("a")->mRedo = Outcome::eThrowsNonCritical;
    // With the one sub-deed gone nothing was done, so the failure is passed on and the group stays
    // not done.
    EXPECT_THROW(mMulti->Redo(), NonCriticalDeedFailure);
    EXPECT_EQ(mLog, (Log{"redo:a", "~a"}));
    EXPECT_TRUE(mMulti->empty());
    EXPECT_FALSE(mMulti->IsDone());
}

TEST_F(MultiDeedTest, FailedRedoIsRolledBackByUndoing)
{
    LogDeed* a = Add("a");
    Add("b")->mRedo = Outcome::eThrows;
    Add("c");
    EXPECT_THROW(mMulti->Redo(), std::runtime_error);
    // Only "a" is undone: "b" failed and so was not done, and "c" was not reached.
    EXPECT_EQ(mLog, (Log{"redo:a", "redo:b", "undo:a"}));
    EXPECT_FALSE(a->IsDone());
    EXPECT_FALSE(mMulti->IsDone());
}

TEST_F(MultiDeedTest, FailedUndoIsRolledBackByRedoing)
{
    // The deeds are made as done so that Undo can be the first step. It takes "c", fails at "b"
    // and redoes "c", while "a" is left alone.
    Add("a", true, true);
    Add("b", true, true)->mUndo = Outcome::eThrows;
    LogDeed* c = Add("c", true, true);
    EXPECT_THROW(mMulti->Undo(), std::runtime_error);
    EXPECT_EQ(mLog, (Log{"undo:c", "undo:b", "redo:c"}));
    EXPECT_TRUE(c->IsDone());
    EXPECT_TRUE(mMulti->IsDone());
}

// The failure that started a rollback is the one the caller sees, even when the rollback
// fails too.
TEST_F(MultiDeedTest, FailingRollbackKeepsTheFirstFailure)
{
    Add("a")->mUndo = Outcome::eThrows;
    Add("b")->mRedo = Outcome::eThrows;
    try
    {
        mMulti->Redo();
        // Without this line a Redo that threw nothing would pass the test unnoticed.
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& inError)
    {
        EXPECT_STREQ(inError.what(), "b");
    }

    mMulti = std::make_unique<MultiDeed>(u"");
    mLog.clear();
    Add("c", true, true);
    Add("d", true, true)->mUndo = Outcome::eThrows;
    Add("e", true, true)->mRedo = Outcome::eThrows;
    try
    {
        mMulti->Undo();
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& inError)
    {
        EXPECT_STREQ(inError.what(), "d");
    }
    EXPECT_EQ(mLog, (Log{"undo:e", "undo:d", "redo:e"}));
}

TEST_F(MultiDeedTest, NullOrMidStepAdditionsBreakTheContract)
{
    ryncore::testing::ClearContractReports();
    EXPECT_THROW(mMulti->AddDeed(nullptr), ryncore::Error);

    // Adding from inside a running Redo would change the list being walked. The refused deed is
    // deleted, "a" fails with the same error and so needs no undoing, and "b" is not reached.
    Add("a")->mOnRedo = [this] { mMulti->AddDeed(std::make_unique<LogDeed>("x", mLog)); };
    Add("b");
    EXPECT_THROW(mMulti->Redo(), ryncore::Error);
    EXPECT_EQ(mMulti->size(), 2);
    EXPECT_EQ(ryncore::testing::ContractReports().size(), 2u);
    EXPECT_EQ(mLog, (Log{"redo:a", "~x"}));
}

TEST_F(MultiDeedTest, DeletesSubDeedsInOrderThenItsRestorers)
{
    Add("a", true, false, Restorer("a<"), Restorer("a>"));
    Add("b", true, false, nullptr, Restorer("b>"));
    mLog.clear();
    mMulti.reset();
    // "a>" is missing because it refused to merge with "b>" and was replaced while "b" was added,
    // before the log was cleared.
    EXPECT_EQ(mLog, (Log{"~a", "~b", "~b>", "~a<"}));
}

} // namespace
