/*
 * Checks how DeferredActionManager orders, keeps and deletes queued actions, using actions that
 * record what is done to them. A fixture test fills in a Script, queues Probe objects that look
 * themselves up in it by name, runs a pass, and compares the log taken since the last look with
 * the expected runs and deletions. The manager is one object for the whole process, so these tests
 * drain both queues before they end; an action left behind would be met by a later test's pass.
 * The exit test reads a child process's error stream instead.
 */
#include "zyl/uisupport/DeferredActionManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using zyl::uisupport::DeferredAction;
using zyl::uisupport::DeferredActionManager;
using Log = std::vector<std::string>;

// Names the callback in which a Probe throws. An entry of Nowhere acts like no entry, since
// ThrowIf is not called with it.
enum class ThrowIn { Nowhere, Execute, IsReady, Supersedes };

// What the test's actions do, by name, and what happened to them. Shared by the actions,
// so that those the manager deletes at process end still have it.
struct Script
{
    Log log;
    // A name listed here makes IsReady answer false; erasing it lets a later pass run the action.
    std::set<std::string> notReady;
    // Maps an action to the names it replaces: an entry from A to {C} makes A claim a C queued
    // after it.
    std::map<std::string, std::set<std::string>> supersedes;
    // Hooks run inside Execute, so a hook can queue actions or try to start a pass while one is
    // running.
    std::map<std::string, std::function<void()>> onExecute;
    std::map<std::string, ThrowIn> throwsIn;
};

// An action that logs its runs and its deletion and follows the script.
class Probe : public DeferredAction
{
public:
    Probe(std::string inName, std::shared_ptr<Script> inScript)
        : mName(std::move(inName)), mScript(std::move(inScript))
    {
    }
    ~Probe() override { mScript->log.push_back("del " + mName); }

    void Execute() override
    {
        // Logged before the throw check, so a throwing Execute still leaves a "run" entry, whereas
        // a throw in IsReady or Supersedes leaves only the deletion.
        mScript->log.push_back("run " + mName);
        ThrowIf(ThrowIn::Execute);
        const auto found = mScript->onExecute.find(mName);
        if (found != mScript->onExecute.end())
            found->second();
    }
    bool IsReady() override
    {
        ThrowIf(ThrowIn::IsReady);
        return mScript->notReady.count(mName) == 0;
    }
    bool Supersedes(DeferredAction* inLater) override
    {
        ThrowIf(ThrowIn::Supersedes);
        const auto* later = dynamic_cast<Probe*>(inLater);
        // The subscript adds an empty set for a name with no entry, which reads as superseding
        // nothing.
        return later != nullptr && mScript->supersedes[mName].count(later->mName) != 0;
    }

private:
    void ThrowIf(ThrowIn inWhere) const
    {
        const auto found = mScript->throwsIn.find(mName);
        if (found != mScript->throwsIn.end() && found->second == inWhere)
            throw std::runtime_error(mName);
    }

    std::string mName;
    std::shared_ptr<Script> mScript;
};

enum class Queue { Normal, Idle };

class DeferredActions : public ::testing::Test
{
protected:
    static DeferredActionManager& Manager() { return DeferredActionManager::Get(); }

    // The bare pointer has no owner until it is queued; after that the manager deletes it, so a
    // test that keeps it must not use it once the action has run.
    Probe* Make(const std::string& inName) { return new Probe(inName, mScript); }

    void Add(const std::string& inName, Queue inQueue = Queue::Normal)
    {
        if (inQueue == Queue::Normal)
            Manager().QueueAction(Make(inName));
        else
            Manager().QueueIdleAction(Make(inName));
    }

    static void Run(Queue inQueue)
    {
        if (inQueue == Queue::Normal)
            Manager().ExecuteActions();
        else
            Manager().ExecuteIdleActions();
    }

    // The log since the last call.
    Log Take() { return std::exchange(mScript->log, {}); }

    std::shared_ptr<Script> mScript = std::make_shared<Script>();
};

// Superseding does not depend on readiness. With A, B and C queued and A superseding C, C is
// deleted first and never runs, even when A itself has to wait. In that case the first pass runs
// only B, and the second, after notReady is emptied, runs A.
TEST_F(DeferredActions, AnActionDeletesTheLaterOnesItSupersedesWhetherOrNotItIsReady)
{
    struct Case
    {
        bool aReady;
        Log firstPass;
        Log secondPass;
    };
    const Case cases[] = {
        {true, {"del C", "run A", "del A", "run B", "del B"}, {}},
        {false, {"del C", "run B", "del B"}, {"run A", "del A"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.aReady ? "A ready" : "A not ready");
        mScript->supersedes["A"] = {"C"};
        if (!c.aReady)
            mScript->notReady.insert("A");
        Add("A");
        Add("B");
        Add("C");
        Manager().ExecuteActions();
        EXPECT_EQ(Take(), c.firstPass);
        mScript->notReady.clear();
        Manager().ExecuteActions();
        EXPECT_EQ(Take(), c.secondPass);
    }
}

// A is held back while B queues N, so N is left ahead of A for the second pass. N does not run in
// the pass that was under way when it was queued.
TEST_F(DeferredActions, WaitingActionsGoBehindThoseQueuedDuringThePass)
{
    mScript->notReady.insert("A");
    mScript->onExecute["B"] = [this] { Add("N"); };
    Add("A");
    Add("B");
    Manager().ExecuteActions();
    EXPECT_EQ(Take(), (Log{"run B", "del B"}));

    mScript->notReady.clear();
    Manager().ExecuteActions();
    EXPECT_EQ(Take(), (Log{"run N", "del N", "run A", "del A"}));
    // A third, silent pass shows that neither action stayed in the queue after running.
    Manager().ExecuteActions();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(DeferredActions, TheQueuesAreRunSeparately)
{
    Add("N", Queue::Normal);
    Add("I", Queue::Idle);
    Manager().ExecuteActions();
    EXPECT_EQ(Take(), (Log{"run N", "del N"}));
    Manager().ExecuteIdleActions();
    EXPECT_EQ(Take(), (Log{"run I", "del I"}));
}

// A running pass blocks passes of both kinds, so an action that starts one gets an immediate
// return and not a nested run. The four cases pair each outer queue with each inner one.
TEST_F(DeferredActions, NoPassStartsWhileAPassIsRunning)
{
    const std::pair<Queue, Queue> cases[] = {
        {Queue::Normal, Queue::Idle},
        {Queue::Normal, Queue::Normal},
        {Queue::Idle, Queue::Normal},
        {Queue::Idle, Queue::Idle},
    };
    for (const auto& [outer, inner] : cases)
    {
        SCOPED_TRACE(testing::Message() << "outer " << int(outer) << ", inner " << int(inner));
        // The init-capture copies inner because a C++17 lambda cannot capture a structured binding
        // by name.
        mScript->onExecute["X"] = [this, inner = inner] {
            Add("Y", inner);
            Run(inner);
            mScript->log.push_back("inner pass returned");
        };
        Add("X", outer);
        Run(outer);
        // Y is not run between X's two entries, nor after X when both share a queue; it stays
        // queued until the next Run(inner).
        EXPECT_EQ(Take(), (Log{"run X", "inner pass returned", "del X"}));
        Run(inner);
        EXPECT_EQ(Take(), (Log{"run Y", "del Y"}));
    }
}

// Whichever callback throws, the exception reaches the caller and T is deleted. W stands for an
// action already passed over as not ready, U for one the pass has not reached; U also gives T a
// later action to be asked about in Supersedes.
TEST_F(DeferredActions, AnActionThatThrowsIsDroppedAndTheOthersKept)
{
    struct Case
    {
        ThrowIn where;
        Log firstPass;
    };
    const Case cases[] = {
        {ThrowIn::Execute, {"run T", "del T"}},
        {ThrowIn::IsReady, {"del T"}},
        {ThrowIn::Supersedes, {"del T"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.where));
        mScript->notReady = {"W"};
        mScript->throwsIn = {{"T", c.where}};
        Add("W");
        Add("T");
        Add("U");
        EXPECT_THROW(Manager().ExecuteActions(), std::runtime_error);
        EXPECT_EQ(Take(), c.firstPass);

        // The pass is over: the next one runs, and finds the waiting and the unreached.
        mScript->notReady.clear();
        // The script still tells T to throw, so this pass would throw too if T had been kept. W
        // comes before U, as they were queued.
        Manager().ExecuteActions();
        EXPECT_EQ(Take(), (Log{"run W", "del W", "run U", "del U"}));
    }
}

TEST_F(DeferredActions, AnActionTheManagerHoldsCannotBeQueuedAgain)
{
    EXPECT_THROW(Manager().QueueAction(nullptr), std::logic_error);

    Probe* const queued = Make("Q");
    Manager().QueueAction(queued);
    try
    {
        // The refusal covers both queues: Q sits in the normal one and is offered to the idle one.
        // The manager still owns Q afterwards, so the test must not delete it.
        Manager().QueueIdleAction(queued);
        ADD_FAILURE() << "queued twice";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "DeferredActionManager action already queued");
    }

    // Queueing itself while it runs: the refusal leaves Execute like any exception.
    Probe* const requeuer = Make("R");
    mScript->onExecute["R"] = [requeuer] { DeferredActionManager::Get().QueueAction(requeuer); };
    Manager().QueueAction(requeuer);
    // Q runs first, then R's hook throws out of the pass. R is deleted once, as a dropped action,
    // and not kept by the failed attempt to queue it.
    EXPECT_THROW(Manager().ExecuteActions(), std::logic_error);
    EXPECT_EQ(Take(), (Log{"run Q", "del Q", "run R", "del R"}));
    Manager().ExecuteActions();
    Manager().ExecuteIdleActions();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(DeferredActions, AnotherThreadMayQueueWhileAnActionRuns)
{
    std::thread other;
    std::promise<void> queued;
    // The other thread only builds and queues actions, which writes nothing to the log, so the
    // unsynchronised Script is not changed from two threads. The wait is bounded so that a blocked
    // thread gives a failed expectation here.
    mScript->onExecute["A"] = [this, &other, &queued] {
        other = std::thread([this, &queued] {
            Add("B", Queue::Normal);
            Add("C", Queue::Idle);
            queued.set_value();
        });
        // Were the pass holding the lock, the other thread would wait for the pass to end.
        EXPECT_EQ(queued.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    };
    Add("A");
    Manager().ExecuteActions();
    // Joining comes before the locals go away: the thread may still be inside set_value when the
    // wait returns, and destroying a joinable std::thread ends the process.
    other.join();
    EXPECT_EQ(Take(), (Log{"run A", "del A"}));
    Manager().ExecuteActions();
    Manager().ExecuteIdleActions();
    EXPECT_EQ(Take(), (Log{"run B", "del B", "run C", "del C"}));
}

// Writes its deletion to the standard error stream, for a process that is ending.
class Farewell : public DeferredAction
{
public:
    Farewell(std::string inName, std::string inQueuesOnDeletion = {})
        : mName(std::move(inName)), mQueuesOnDeletion(std::move(inQueuesOnDeletion))
    {
    }
    ~Farewell() override
    {
        std::fprintf(stderr, "deleted %s;", mName.c_str());
        // Queues a successor while the manager is deleting its actions. The successor gets no name
        // to queue in turn, so the chain ends after one step.
        if (!mQueuesOnDeletion.empty())
            DeferredActionManager::Get().QueueAction(new Farewell(mQueuesOnDeletion));
    }
    void Execute() override {}
    bool IsReady() override { return true; }

private:
    std::string mName;
    std::string mQueuesOnDeletion;
};

// std::exit runs the destructors of static objects, which is when the queues are emptied. The
// expected order is the normal queue (A), the idle queue (B), then C, which A's destructor queued
// during the clean-up.
TEST(DeferredActionManagerAtExit, DeletesEveryActionStillQueued)
{
    EXPECT_EXIT(
        {
            DeferredActionManager::Get().QueueAction(new Farewell("A", "C"));
            DeferredActionManager::Get().QueueIdleAction(new Farewell("B"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "deleted A;deleted B;deleted C;");
}

} // namespace
