/*
 * Checks the undo history: which deeds it keeps, in what order it runs them, and what hooks and
 * listeners are told on the way. An operation announces itself with a deed message, runs hooks,
 * steps and selection restorers, and ends with an items message when it goes well. Deeds,
 * restorers, hooks and listeners all write into one log, so a single comparison covers the order
 * across them. The later tests take failures, nested calls, listeners that act in the middle of an
 * operation, and deeds whose flags don't match the outcome of their step.
 */
#include "undo/UndoTestSupport.h"

#include "zyl/undo/ClearUndoStackDeed.h"
#include "zyl/undo/ItemsChangedMsg.h"
#include "zyl/undo/MultiUndoer.h"
#include "zyl/undo/MultiUndoerHooks.h"

#include "zyl/messaging/Listener.h"

#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace undotest;
using zyl::undo::ClearUndoStackDeed;
using zyl::undo::Deed;
using zyl::undo::DeedListener;
using zyl::undo::ItemsChangedListener;
using zyl::undo::ItemsChangedMsg;
using zyl::undo::MultiUndoer;
using zyl::undo::MultiUndoerHooks;

// Logs each hook call ("BeforePost:a"), runs the test's action after it, and throws from
// the hook named in mThrowIn.
class HookLog : public MultiUndoerHooks
{
public:
    explicit HookLog(Log& ioLog) : mLog(ioLog) {}

    void BeforePost(Deed* inDeed) override { Called("BeforePost", inDeed); }
    void AfterPost(Deed* inDeed) override { Called("AfterPost", inDeed); }
    void BeforeUndo(Deed* inDeed) override { Called("BeforeUndo", inDeed); }
    void AfterUndo(Deed* inDeed) override { Called("AfterUndo", inDeed); }
    void BeforeRedo(Deed* inDeed) override { Called("BeforeRedo", inDeed); }
    void AfterRedo(Deed* inDeed) override { Called("AfterRedo", inDeed); }

    std::string mThrowIn;
    std::function<void(const std::string&)> mAction;

private:
    void Called(const std::string& inHook, Deed* inDeed)
    {
        // Logged before the action and the throw, so a hook that fails or starts a nested call
        // still leaves its line.
        mLog.push_back(inHook + ":" + NameOf(inDeed));
        if (mAction)
            mAction(inHook);
        if (inHook == mThrowIn)
            throw std::runtime_error(inHook);
    }

    Log& mLog;
};

// A post announces the deed itself. Undo, Redo, GotoLevel and UndoPermanently announce null, which
// appears in the log as "deed:null".
class DeedLog : public DeedListener
{
public:
    explicit DeedLog(Log& ioLog) : mLog(ioLog) {}
    void ListenToMessage(Deed* inDeed) override
    {
        mLog.push_back("deed:" + NameOf(inDeed));
        if (mAction)
            mAction(inDeed);
    }
    std::function<void(Deed*)> mAction;

private:
    Log& mLog;
};

class ItemsLog : public ItemsChangedListener
{
public:
    explicit ItemsLog(Log& ioLog) : mLog(ioLog) {}
    void ListenToMessage(const ItemsChangedMsg&) override
    {
        mLog.push_back("items");
        if (mAction)
            mAction();
    }
    std::function<void()> mAction;

private:
    Log& mLog;
};

// An undoer of 10 levels, held by an intrusive pointer, whose two broadcasters are logged.
// Hooks are set by the tests that look at them.
class MultiUndoerTest : public ::testing::Test
{
protected:
    MultiUndoerTest() { MakeUndoer(10); }

    void MakeUndoer(std::int32_t inLevels)
    {
        // Replacing the undoer may delete the old one's deeds, which log their end, so tests that
        // call this again clear the log before they compare it.
        mUndoer = new MultiUndoer(inLevels);
        mUndoer->GetDeedNotifier().AddListener(&mDeedLog);
        mUndoer->GetItemsChangedNotifier().AddListener(&mItemsLog);
    }

    // A deed not yet posted; with inRestorers, it puts back "name<" and "name>".
    std::unique_ptr<LogDeed> Make(const std::string& inName, bool inRestorers = false,
        bool inUndoable = true)
    {
        auto deed = std::make_unique<LogDeed>(inName, mLog, inUndoable);
        if (inRestorers)
        {
            deed->SetBeforeRestorer(new LogRestorer(inName + "<", mLog));
            deed->SetAfterRestorer(new LogRestorer(inName + ">", mLog));
        }
        return deed;
    }

    LogDeed* Post(const std::string& inName, bool inRestorers = false)
    {
        return Post(Make(inName, inRestorers));
    }

    LogDeed* Post(std::unique_ptr<LogDeed> inDeed)
    {
        // The pointer is good only while the history keeps the deed. With too few levels the deed
        // is already gone when Post returns.
        LogDeed* posted = inDeed.get();
        mUndoer->PostDeed(std::move(inDeed));
        return posted;
    }

    // Posts one deed per letter and then clears the log.
    void PostAll(const std::string& inNames, bool inRestorers = false)
    {
        for (char name : inNames)
            Post(std::string(1, name), inRestorers);
        mLog.clear();
    }

    // The deeds oldest first, done ones in lower case, undone ones in upper case.
    std::string History() const
    {
        std::string history;
        for (auto deed = mUndoer->begin(); deed != mUndoer->end(); ++deed)
        {
            const char name = NameOf(*deed).at(0);
            // One letter stands for one deed, so names must differ in their first letter. "abC"
            // means that "c" is undone and "a" and "b" are done.
            history += (*deed)->IsDone() ? name : static_cast<char>(std::toupper(name));
        }
        return history;
    }

    // The deletions logged so far, in order.
    Log Deleted() const
    {
        Log deleted;
        for (const std::string& line : mLog)
        {
            if (line.front() == '~')
                deleted.push_back(line);
        }
        return deleted;
    }

    void Undo(int inTimes)
    {
        // Each pass is an operation of its own with its own messages and restored selection,
        // unlike one GotoLevel over the same deeds.
        for (int time = 0; time < inTimes; ++time)
            mUndoer->Undo();
    }

    // The order of these members matters: the loggers keep a reference to mLog, and mUndoer comes
    // last so that it is destroyed first, while the log its deeds write to still exists.
    Log mLog;
    HookLog mHooks{mLog};
    DeedLog mDeedLog{mLog};
    ItemsLog mItemsLog{mLog};
    boost::intrusive_ptr<MultiUndoer> mUndoer;
};

TEST_F(MultiUndoerTest, KeepsOneDeedFewerThanItsLevels)
{
    PostAll("abcdefghijkl");
    // Ten levels keep nine deeds, so twelve posts push out "a", "b" and "c". The serial number
    // still counts every post.
    EXPECT_EQ(History(), "defghijkl");
    EXPECT_EQ(NameOf(*mUndoer->rbegin()), "l");
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 12);

    Undo(9);
    EXPECT_EQ(History(), "DEFGHIJKL");
    EXPECT_EQ(mUndoer->GetLevel(), 9);
    EXPECT_EQ(mUndoer->CouldUndoDeed(), nullptr);
    // With all nine kept deeds undone, the state is the one right after "c", the third post, so
    // the number is 3 and not 0.
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 3);
}

TEST_F(MultiUndoerTest, SerialNumbersFollowTheStateAndAreNeverReused)
{
    PostAll("abc");
    Undo(2);
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 1);
    mUndoer->Redo();
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 2);
    mUndoer->Undo();
    mLog.clear();

    // "a", "b" and "c" took 1, 2 and 3. After the undos the state is 1, yet "d" gets 4, because 2
    // and 3 stay used up although their deeds are deleted.
    Post("d");
    EXPECT_EQ(Deleted(), (Log{"~b", "~c"}));
    EXPECT_EQ(History(), "ad");
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 4);
}

TEST_F(MultiUndoerTest, PostDropsADeedNoLongerViableWithAllOlderOnes)
{
    PostAll("abc");
    // The second oldest deed, "b". As it can't be undone any more, "a" behind it can't be reached
    // either, so both go, the newer one first.
    dynamic_cast<LogDeed*>(*std::next(mUndoer->begin()))->mViable = false;
    Post("d");
    EXPECT_EQ(Deleted(), (Log{"~b", "~a"}));
    EXPECT_EQ(History(), "cd");

    // Two of the three undos find a deed and the third changes nothing. The number then falls back
    // to 2, that of "b", the newest deed dropped from the old end.
    Undo(3);
    EXPECT_EQ(History(), "CD");
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 2);
}

TEST_F(MultiUndoerTest, OperationsThatChangeNothingStillSendBothMessages)
{
    struct Case
    {
        const char* name;
        int undos;
        std::function<void(MultiUndoer&)> operation;
    };
    // The level counts undone deeds, so three deeds allow 0 to 3, and both -1 and 4 lie just
    // outside. Level 1 after one undo is where the undoer already stands.
    const Case cases[] = {
        {"redo at the newest state", 0, [](MultiUndoer& u) { u.Redo(); }},
        {"undo with nothing done", 3, [](MultiUndoer& u) { u.Undo(); }},
        {"current level", 1, [](MultiUndoer& u) { u.GotoLevel(1); }},
        {"negative level", 1, [](MultiUndoer& u) { u.GotoLevel(-1); }},
        {"level beyond the history", 1, [](MultiUndoer& u) { u.GotoLevel(4); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeUndoer(10);
        PostAll("abc");
        Undo(c.undos);
        const std::string history = History();
        mLog.clear();
        c.operation(*mUndoer);
        EXPECT_EQ(mLog, (Log{"deed:null", "items"}));
        EXPECT_EQ(History(), history);
    }
}

TEST_F(MultiUndoerTest, GotoLevelRedoesOldestFirstAndRestoresTheLastRedone)
{
    PostAll("abc", true);
    Undo(2);
    EXPECT_EQ(mUndoer->GetLevel(), 2);
    EXPECT_EQ(NameOf(mUndoer->CouldRedoDeed()), "b");
    mUndoer->SetHooks(&mHooks);
    mLog.clear();

    mUndoer->GotoLevel(0);
    // However many deeds are passed, there is one message at each end and one restored selection,
    // that of the last deed redone. "b>" would be overwritten at once, so it is skipped.
    EXPECT_EQ(mLog, (Log{"deed:null", "BeforeRedo:b", "redo:b", "AfterRedo:b", "BeforeRedo:c",
                        "redo:c", "AfterRedo:c", "restore:c>", "items"}));
    EXPECT_EQ(History(), "abc");
}

TEST_F(MultiUndoerTest, GotoLevelUndoesNewestFirstAndRestoresTheLastUndone)
{
    PostAll("abc", true);
    mUndoer->GotoLevel(3);
    EXPECT_EQ(mLog,
        (Log{"deed:null", "undo:c", "undo:b", "undo:a", "restore:a<", "items"}));
    EXPECT_EQ(History(), "ABC");
    // Nothing is done and nothing was dropped, so the state is the one before the first post.
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 0);
}

TEST_F(MultiUndoerTest, DeedThatIsNotUndoableEmptiesTheHistory)
{
    struct Case
    {
        const char* name;
        bool clearDeed;
        int undos;
        std::int32_t serial;
    };
    // A plain deed uses up a number even though it is not kept: after two posts it is 3, with "b"
    // undone or not. The clear deed takes none, so the number stays that of the current state, 2,
    // or 1 once "b" is undone.
    const Case cases[] = {
        {"plain deed", false, 0, 3},
        {"plain deed, newest undone", false, 1, 3},
        {"clear deed", true, 0, 2},
        {"clear deed, newest undone", true, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeUndoer(10);
        PostAll("ab");
        Undo(c.undos);
        if (c.clearDeed)
            mUndoer->PostDeed(std::make_unique<ClearUndoStackDeed>());
        else
            Post(Make("x", false, false));
        EXPECT_TRUE(mUndoer->empty());
        EXPECT_EQ(mUndoer->GetLevel(), 0);
        EXPECT_EQ(mUndoer->GetCurSerialNumber(), c.serial);
    }
}

TEST_F(MultiUndoerTest, UndoPermanentlyForgetsTheUndoneDeeds)
{
    PostAll("abc");
    mUndoer->UndoPermanently();
    // Two changes are announced: first the undo, then the removal of the undone deed, which is
    // deleted before the second message.
    EXPECT_EQ(mLog, (Log{"deed:null", "undo:c", "items", "~c", "items"}));
    EXPECT_EQ(History(), "ab");
    EXPECT_EQ(mUndoer->GetLevel(), 0);
}

TEST_F(MultiUndoerTest, HooksAndRestorersSurroundEachStep)
{
    mUndoer->SetHooks(&mHooks);
    Post("a", true);
    EXPECT_EQ(mLog, (Log{"deed:a", "BeforePost:a", "BeforeRedo:a", "redo:a", "AfterRedo:a",
                        "restore:a>", "AfterPost:a", "items"}));
    mLog.clear();
    mUndoer->Undo();
    EXPECT_EQ(mLog,
        (Log{"deed:null", "BeforeUndo:a", "undo:a", "AfterUndo:a", "restore:a<", "items"}));
    mLog.clear();
    mUndoer->Redo();
    EXPECT_EQ(mLog,
        (Log{"deed:null", "BeforeRedo:a", "redo:a", "AfterRedo:a", "restore:a>", "items"}));

    // A deed made as done is recorded as it is.
    mLog.clear();
    // The deed is already done, so no "redo:b" appears, but the redo hooks are called all the
    // same.
    Post(std::make_unique<LogDeed>("b", mLog, true, true));
    EXPECT_EQ(mLog,
        (Log{"deed:b", "BeforePost:b", "BeforeRedo:b", "AfterRedo:b", "AfterPost:b", "items"}));
    EXPECT_EQ(History(), "ab");
}

TEST_F(MultiUndoerTest, FailingBeforePostStopsThePostBeforeTheDeedIsDone)
{
    PostAll("a");
    mUndoer->SetHooks(&mHooks);
    mHooks.mThrowIn = "BeforePost";
    EXPECT_THROW(Post("b"), std::runtime_error);
    // A deed refused this early gets no AfterPost and no items message, since nothing has changed,
    // and it is deleted.
    EXPECT_EQ(mLog, (Log{"deed:b", "BeforePost:b", "~b"}));
    EXPECT_EQ(History(), "a");
}

TEST_F(MultiUndoerTest, FailingRedoOfAPostLeavesTheHistory)
{
    PostAll("a");
    mUndoer->SetHooks(&mHooks);
    auto failing = Make("b");
    failing->mRedo = Outcome::eThrows;
    EXPECT_THROW(Post(std::move(failing)), std::runtime_error);
    // Once a before hook has succeeded, its after hook is called even if the redo between them
    // throws. The history is unchanged, so no "items" follows.
    EXPECT_EQ(mLog, (Log{"deed:b", "BeforePost:b", "BeforeRedo:b", "redo:b", "AfterRedo:b",
                        "AfterPost:b", "~b"}));
    EXPECT_EQ(History(), "a");
}

TEST_F(MultiUndoerTest, FailingStepSendsNoItemsChangedAndRestoresNothing)
{
    LogDeed* a = Post("a", true);
    mUndoer->SetHooks(&mHooks);
    a->mUndo = Outcome::eThrows;
    mLog.clear();
    EXPECT_THROW(mUndoer->Undo(), std::runtime_error);
    EXPECT_EQ(mLog, (Log{"deed:null", "BeforeUndo:a", "undo:a", "AfterUndo:a"}));
    // The failed undo left "a" done, so it keeps its place and can be undone once it stops
    // failing.
    EXPECT_EQ(History(), "a");

    a->mUndo = Outcome::eSucceeds;
    mUndoer->Undo();
    a->mRedo = Outcome::eThrows;
    mLog.clear();
    EXPECT_THROW(mUndoer->Redo(), std::runtime_error);
    EXPECT_EQ(mLog, (Log{"deed:null", "BeforeRedo:a", "redo:a", "AfterRedo:a"}));
    EXPECT_EQ(History(), "A");
}

// Levels below 2 keep no history: the posted deed leaves it at once, yet stays alive
// until the post is over.
TEST_F(MultiUndoerTest, TooFewLevelsKeepNoHistory)
{
    // The smallest 32-bit value is here because taking one from it, as a limit of levels minus one
    // would, overflows.
    for (const std::int32_t levels : {1, 0, std::numeric_limits<std::int32_t>::min()})
    {
        SCOPED_TRACE(levels);
        MakeUndoer(levels);
        mUndoer->SetHooks(&mHooks);
        mLog.clear();
        Post("a");
        // "~a" comes after "AfterPost:a" and "items", so hooks and listeners may still use the
        // deed. Its post counts in the serial number although nothing is kept.
        EXPECT_EQ(mLog, (Log{"deed:a", "BeforePost:a", "BeforeRedo:a", "redo:a", "AfterRedo:a",
                            "AfterPost:a", "items", "~a"}));
        EXPECT_TRUE(mUndoer->empty());
        EXPECT_EQ(mUndoer->GetCurSerialNumber(), 1);
    }
}

TEST_F(MultiUndoerTest, DeedNoLongerViableAfterItsRedoLeavesWithTheOlderOnes)
{
    PostAll("a");
    mUndoer->SetHooks(&mHooks);
    auto deed = Make("b");
    LogDeed* b = deed.get();
    // The bare pointer is enough, as this runs inside the deed's own Redo, while the undoer owns
    // it.
    b->mOnRedo = [b] { b->mViable = false; };
    Post(std::move(deed));
    // Viability is looked at again after the redo. "b" can no longer be undone, so it blocks the
    // way to "a" and takes it along.
    EXPECT_EQ(mLog, (Log{"deed:b", "BeforePost:b", "BeforeRedo:b", "redo:b", "AfterRedo:b",
                        "AfterPost:b", "items", "~b", "~a"}));
    EXPECT_TRUE(mUndoer->empty());
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 2);
}

// The deed joined the history before AfterPost failed, so listeners hear of it.
TEST_F(MultiUndoerTest, FailingAfterPostIsCalledOnceAndTheChangeAnnounced)
{
    mUndoer->SetHooks(&mHooks);
    mHooks.mThrowIn = "AfterPost";
    EXPECT_THROW(Post("a"), std::runtime_error);
    EXPECT_EQ(mLog, (Log{"deed:a", "BeforePost:a", "BeforeRedo:a", "redo:a", "AfterRedo:a",
                        "AfterPost:a", "items"}));
    EXPECT_EQ(History(), "a");
}

// Stepping past a deed that does not change would leave undone deeds before a done one.
TEST_F(MultiUndoerTest, GotoLevelStopsAtADeedThatDoesNotChange)
{
    PostAll("abc", true);
    LogDeed* b = dynamic_cast<LogDeed*>(*std::next(mUndoer->begin()));
    b->mViable = false;
    mUndoer->GotoLevel(3);
    // "b" refuses, so the walk ends there and "a" stays done. The selection comes from "c", the
    // last deed that did change.
    EXPECT_EQ(mLog, (Log{"deed:null", "undo:c", "restore:c<", "items"}));
    EXPECT_EQ(History(), "abC");
    EXPECT_EQ(mUndoer->CouldUndoDeed(), b);

    // A plain Undo takes that deed all the same and puts its selection back.
    mLog.clear();
    mUndoer->Undo();
    // There is no "undo:b" line: the deed did not run and keeps its place, but its before
    // selection is restored.
    EXPECT_EQ(mLog, (Log{"deed:null", "restore:b<", "items"}));
    EXPECT_EQ(History(), "abC");

    // Viable again for a moment so that the rest of the deeds can be undone. On the way back the
    // redo of "a" works, "b" refuses, and "c" stays undone although it could be redone.
    b->mViable = true;
    mUndoer->GotoLevel(3);
    b->mViable = false;
    mLog.clear();
    mUndoer->GotoLevel(0);
    EXPECT_EQ(mLog, (Log{"deed:null", "redo:a", "restore:a>", "items"}));
    EXPECT_EQ(History(), "aBC");
}

// The steps taken before a failure stay taken, and listeners hear of them.
TEST_F(MultiUndoerTest, FailingGotoLevelAnnouncesTheStepsTaken)
{
    PostAll("abc", true);
    dynamic_cast<LogDeed*>(*std::next(mUndoer->begin()))->mUndo = Outcome::eThrows;
    EXPECT_THROW(mUndoer->GotoLevel(3), std::runtime_error);
    // No selection is put back when a step fails, not even that of "c", which was undone.
    EXPECT_EQ(mLog, (Log{"deed:null", "undo:c", "undo:b", "items"}));
    EXPECT_EQ(History(), "abC");
}

TEST_F(MultiUndoerTest, OperationsDoNotNest)
{
    PostAll("ab");
    ryncore::testing::ClearContractReports();
    mUndoer->SetHooks(&mHooks);
    mHooks.mAction = [this](const std::string& inHook) {
        if (inHook == "BeforeUndo")
            mUndoer->Undo();
    };
    EXPECT_THROW(mUndoer->Undo(), ryncore::Error);
    // There is a single "deed:null", so the nested call is refused before it announces anything.
    // Its error leaves the hook as any other would, so "b" is not undone and AfterUndo is not
    // called.
    EXPECT_EQ(mLog, (Log{"deed:null", "BeforeUndo:b"}));
    EXPECT_EQ(History(), "ab");

    mUndoer->SetHooks(nullptr);
    mLog.clear();
    auto nesting = Make("c");
    nesting->mOnRedo = [this] { Post("x"); };
    EXPECT_THROW(Post(std::move(nesting)), ryncore::Error);
    // The inner post fails without a "deed:x" line and deletes "x". The error then makes the redo
    // of "c" fail, which deletes "c" too.
    EXPECT_EQ(mLog, (Log{"deed:c", "redo:c", "~x", "~c"}));
    EXPECT_EQ(History(), "ab");

    EXPECT_THROW(mUndoer->PostDeed(nullptr), ryncore::Error);
    EXPECT_EQ(ryncore::testing::ContractReports().size(), 3u);
}

// The deed broadcast comes before anything is looked at: a listener may finish pending
// work there by posting it, and the undo then takes that back. (The busy listener does not
// hear its own post.)
TEST_F(MultiUndoerTest, DeedListenerMayPostBeforeTheStep)
{
    PostAll("a");
    bool pending = true;
    mDeedLog.mAction = [this, &pending](Deed* inDeed) {
        if (inDeed == nullptr && pending)
        {
            // Cleared before the post, so that a later null message does not post a second time.
            pending = false;
            Post("p");
        }
    };
    mUndoer->Undo();
    // The undo takes "p", which became the newest deed during the broadcast, and leaves "a" done.
    EXPECT_EQ(mLog, (Log{"deed:null", "redo:p", "items", "undo:p", "items"}));
    EXPECT_EQ(History(), "aP");
}

// A listener or hook may drop the last reference: the undoer lasts until the operation ends.
TEST_F(MultiUndoerTest, DroppingTheLastReferenceMidOperationIsSafe)
{
    PostAll("a");
    mItemsLog.mAction = [this] { mUndoer.reset(); };
    Post("b");
    EXPECT_EQ(mUndoer, nullptr);
    // The last reference goes during "items", but the deeds are deleted only after it, when the
    // operation is over.
    EXPECT_EQ(mLog, (Log{"deed:b", "redo:b", "items", "~a", "~b"}));

    // Left in place, the action would drop the new undoer at the first post below.
    mItemsLog.mAction = nullptr;
    MakeUndoer(10);
    PostAll("c");
    mUndoer->Undo();
    mUndoer->SetHooks(&mHooks);
    mHooks.mAction = [this](const std::string&) { mUndoer.reset(); };
    mLog.clear();
    // A plain copy that adds no reference. The first hook empties mUndoer while Redo is still
    // running, and the redo goes on to its items message before "c" is deleted.
    MultiUndoer* undoer = mUndoer.get();
    undoer->Redo();
    EXPECT_EQ(mLog, (Log{"deed:null", "BeforeRedo:c", "redo:c", "AfterRedo:c", "items", "~c"}));
}

TEST_F(MultiUndoerTest, DestructorDeletesOldestFirstAndLeavesTheHooks)
{
    PostAll("abc");
    mUndoer->Undo();
    mUndoer->SetHooks(&mHooks);
    mLog.clear();
    mUndoer.reset();
    // The undone "c" is deleted in its turn like the done ones. No hook is called, and the hook
    // object is a member of the fixture, so the undoer must not delete it.
    EXPECT_EQ(mLog, (Log{"~a", "~b", "~c"}));
}

// A deed whose own Undo or Redo changes it and then fails, or whose Redo leaves it undone:
// the place in the history follows the deed's flag, so that level, serial number and the
// next deed to undo or redo stay right.
class HalfwayDeed : public LogDeed
{
public:
    using LogDeed::LogDeed;

    bool mThrowAfterStep = false;
    bool mRedoDoesNothing = false;

    void Undo() override
    {
        // The base class has already moved the flag when the exception leaves, unlike a deed set
        // to Outcome::eThrows, whose flag stays as it was.
        LogDeed::Undo();
        if (mThrowAfterStep)
            throw std::runtime_error("after undo");
    }
    void Redo() override
    {
        if (!mRedoDoesNothing)
            LogDeed::Redo();
        if (mThrowAfterStep)
            throw std::runtime_error("after redo");
    }
};

TEST_F(MultiUndoerTest, ThePlaceInTheHistoryFollowsADeedThatFailsAfterItsStep)
{
    PostAll("ab");
    auto made = std::make_unique<HalfwayDeed>("c", mLog);
    HalfwayDeed* c = made.get();
    Post(std::move(made));
    // Set after the post, so that the deed enters the history normally and fails only from the
    // undo on.
    c->mThrowAfterStep = true;

    EXPECT_THROW(mUndoer->Undo(), std::runtime_error);
    // "c" is undone in spite of the exception, so it counts as undone: level 1, and serial number
    // 2, that of "b". The failing redo below moves both back to 0 and 3.
    EXPECT_EQ(History(), "abC");
    EXPECT_EQ(mUndoer->GetLevel(), 1);
    EXPECT_EQ(mUndoer->CouldRedoDeed(), c);
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 2);

    EXPECT_THROW(mUndoer->Redo(), std::runtime_error);
    EXPECT_EQ(History(), "abc");
    EXPECT_EQ(mUndoer->GetLevel(), 0);
    EXPECT_EQ(mUndoer->CouldUndoDeed(), c);
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 3);
}

// The after hooks see the history as the step left it, a failed step's included.
TEST_F(MultiUndoerTest, AfterHooksSeeTheNewPlaceInTheHistory)
{
    PostAll("abc");
    mUndoer->SetHooks(&mHooks);
    Log seen;
    mHooks.mAction = [this, &seen](const std::string& inHook) {
        // True for names that start with "After", so the before hooks are left out.
        if (inHook.rfind("After", 0) == 0)
            seen.push_back(inHook + " level " + std::to_string(mUndoer->GetLevel()) + " serial "
                + std::to_string(mUndoer->GetCurSerialNumber()) + " next " + NameOf(mUndoer->CouldUndoDeed()));
    };
    mUndoer->Undo();
    mUndoer->GotoLevel(3);
    mUndoer->Redo();
    // "b" is the next deed to redo. It fails and stays undone, so its AfterRedo reports the same
    // place as the one after the redo of "a": level 2, serial 1.
    dynamic_cast<LogDeed*>(*std::next(mUndoer->begin()))->mRedo = Outcome::eThrows;
    EXPECT_THROW(mUndoer->GotoLevel(0), std::runtime_error);
    EXPECT_EQ(seen, (Log{"AfterUndo level 1 serial 2 next b", "AfterUndo level 2 serial 1 next a",
                        "AfterUndo level 3 serial 0 next null", "AfterRedo level 2 serial 1 next a",
                        "AfterRedo level 2 serial 1 next a"}));
}

TEST_F(MultiUndoerTest, ADeedThatStaysUndoneWhenPostedIsTheUndoneTail)
{
    PostAll("ab");
    auto made = std::make_unique<HalfwayDeed>("c", mLog);
    made->mRedoDoesNothing = true;
    HalfwayDeed* c = made.get();
    Post(std::move(made));

    EXPECT_EQ(History(), "abC");
    EXPECT_EQ(mUndoer->GetLevel(), 1);
    EXPECT_EQ(mUndoer->CouldRedoDeed(), c);
    EXPECT_EQ(NameOf(mUndoer->CouldUndoDeed()), "b");
    // "c" took number 3 when it was posted, but it is not done, so the state is still that of "b".
    // The next post deletes "c" as an undone deed and gets 4.
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 2);

    Post("d");
    EXPECT_EQ(History(), "abd");
    EXPECT_EQ(mUndoer->GetCurSerialNumber(), 4);
}

} // namespace
