/*
 * Pins down how a command travels through handlers and their attachments, what happens when links
 * are removed or destroyed during a walk, and how focus changes and unified dispatch behave. World
 * owns named test links; their hooks end in Link::Ask, which logs the name, runs the test's action
 * and gives the set answer. A test builds a World, calls World::Ask and compares the log with the
 * expected order. The current handler, the default handler and the callback list are static and
 * shared by all tests, so tests rely on destroyed handlers giving up their roles and empty the
 * callbacks they registered.
 */
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandHandler.h"
#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/UnifiedDispatch.h"

#include "ryncore/config/Error.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using ryncore::UTF16String;
using zyl::uisupport::CommandAttachment;
using zyl::uisupport::CommandHandler;
using zyl::uisupport::CommandHandlerBase;
using Log = std::vector<std::string>;

// What one link does when it is asked: logs its name, runs its action, gives its answer.
class Link
{
public:
    Link(std::string inName, Log& ioLog) : mName(std::move(inName)), mLog(&ioLog) {}

    bool Ask()
    {
        // Logged before the action runs, so entries of a nested walk follow this one, and a link
        // that throws still appears.
        mLog->push_back(mName);
        // Copies, because the action may destroy this link.
        const bool answer = mAnswer;
        // The copy also lets an action clear or replace mAction while it is running, which several
        // tests do to act only once.
        const auto action = mAction;
        if (action)
            action();
        return answer;
    }

    bool AskEnabled(bool& ioEnabled, bool& ioChecked, UTF16String& ioText)
    {
        // Must come before Ask, since the action run there may destroy this link. The write
        // function itself is called in place, so it must not destroy the link.
        if (mWrite)
            mWrite(ioEnabled, ioChecked, ioText);
        return Ask();
    }

    std::string mName;
    // False means "not handled", so by default a walk goes on past this link.
    bool mAnswer = false;
    std::function<void()> mAction;
    std::function<void(bool&, bool&, UTF16String&)> mWrite;

private:
    // Borrowed from the World or test that made the link. A copied link writes into the same log
    // as its original.
    Log* mLog;
};

// The inherited Link constructor leaves the CommandAttachment part default-constructed, so a new
// attachment belongs to no handler. All three hooks ignore the command number and differ only in
// enablement, which can also write the out values.
class TestAttachment : public CommandAttachment, public Link
{
public:
    using Link::Link;

private:
    bool DoHandleCommand(std::int32_t) override { return Ask(); }
    bool DoCommandEnabled(std::int32_t, bool& ioEnabled, bool& ioChecked, UTF16String& ioText) override
    {
        return AskEnabled(ioEnabled, ioChecked, ioText);
    }
    bool DoEndHoldCommand(std::int32_t) override { return Ask(); }
};

class TestHandler : public CommandHandler, public Link
{
public:
    TestHandler(std::string inName, Log& ioLog, CommandHandler* inParent)
        : CommandHandler(inParent), Link(std::move(inName), ioLog), mFocusLog(&ioLog)
    {
    }

    // Handed out by reference through DoGetCommandContext, so reading the context touches this
    // handler's own memory; World::Probe depends on that.
    ryncore::UTF8String mContext;
    // The parent in place while OnParentHandlerSet runs, and its arguments.
    std::vector<std::array<CommandHandler*, 3>> mParentChanges;

private:
    bool DoHandleCommand(std::int32_t) override { return Ask(); }
    bool DoCommandEnabled(std::int32_t, bool& ioEnabled, bool& ioChecked, UTF16String& ioText) override
    {
        return AskEnabled(ioEnabled, ioChecked, ioText);
    }
    bool DoEndHoldCommand(std::int32_t) override { return Ask(); }
    const ryncore::UTF8String& DoGetCommandContext() const override { return mContext; }
    void DoLostCommandFocus() override { mFocusLog->push_back(mName + " lost"); }
    void DoGainedCommandFocus() override { mFocusLog->push_back(mName + " gained"); }
    void OnParentHandlerSet(CommandHandler* inOld, CommandHandler* inNew) override
    {
        // Reading the parent inside the hook records whether the change has already happened. A
        // hook that runs before the change gives the old parent in both of the first two slots.
        mParentChanges.push_back({GetParentHandler(), inOld, inNew});
    }

    // A second pointer to the same log, needed because the one in Link is private.
    Log* mFocusLog;
};

enum class Question
{
    Execute,
    Enable,
    EndHold
};
// Most rules hold for all three questions, so tests loop over this array and build a new World for
// each.
constexpr Question kQuestions[] = {Question::Execute, Question::Enable, Question::EndHold};

const char* NameOf(Question inQuestion)
{
    switch (inQuestion)
    {
    case Question::Execute:
        return "execute";
    case Question::Enable:
        return "enable";
    case Question::EndHold:
        return "end hold";
    }
    return "?";
}

// The enablement values are dropped here; only the answer goes back. Tests about those values call
// the chain directly.
bool AskChains(Question inQuestion, std::int32_t inCommand)
{
    bool enabled = false;
    bool checked = false;
    UTF16String text;
    switch (inQuestion)
    {
    case Question::Execute:
        return CommandHandlerBase::CallCommandChain(inCommand);
    case Question::Enable:
        return CommandHandlerBase::CallEnablementChain(inCommand, enabled, checked, text);
    case Question::EndHold:
        return CommandHandlerBase::CallEndHoldCommand(inCommand);
    }
    return false;
}

// Handlers and attachments by name, each destroyable at any moment.
class World
{
public:
    TestHandler& AddHandler(const std::string& inName, const std::string& inParent = "")
    {
        // The parent must exist already, or the lookup throws before an entry for the new name is
        // made.
        CommandHandler* parent = inParent.empty() ? nullptr : &H(inParent);
        auto& handler = mHandlers[inName];
        // Reusing a name destroys the handler that had it, but only after the new one has been
        // built.
        handler = std::make_unique<TestHandler>(inName, mLog, parent);
        return *handler;
    }

    // Attaches inCount attachments named inPrefix0, inPrefix1, ... in ascending address order,
    // adding them in descending order so that only the addresses can explain the asking order.
    void Attach(const std::string& inHandler, const std::string& inPrefix, int inCount)
    {
        std::vector<TestAttachment*> made = MakeAttachments(inPrefix, inCount);
        // Walks the address-sorted list backwards: for three attachments the order of adding is 2,
        // 1, 0.
        for (auto attachment = made.rbegin(); attachment != made.rend(); ++attachment)
            H(inHandler).AddAttachment(*attachment);
    }

    // As Attach, without attaching them.
    std::vector<TestAttachment*> MakeAttachments(const std::string& inPrefix, int inCount)
    {
        std::vector<std::unique_ptr<TestAttachment>> made;
        for (int index = 0; index < inCount; ++index)
            made.push_back(std::make_unique<TestAttachment>("", mLog));
        // Names can be given only after this sort, since addresses are known only once the objects
        // exist. unique_ptr compares by address, so index 0 is the lowest. The order holds within
        // one call, not between two batches.
        std::sort(made.begin(), made.end());
        std::vector<TestAttachment*> result;
        for (int index = 0; index < inCount; ++index)
        {
            const std::string name = inPrefix + std::to_string(index);
            made[index]->mName = name;
            // Taken before the move below, which empties the unique_ptr but leaves the attachment
            // at its address.
            result.push_back(made[index].get());
            mAttachments[name] = std::move(made[index]);
        }
        return result;
    }

    TestHandler& H(const std::string& inName) { return *mHandlers.at(inName); }
    TestAttachment& A(const std::string& inName) { return *mAttachments.at(inName); }
    // Handlers are looked up first, so a handler and an attachment with the same name would hide
    // the attachment.
    Link& L(const std::string& inName)
    {
        if (mHandlers.count(inName) != 0)
            return H(inName);
        return A(inName);
    }

    // A name that is already gone is ignored, so an action may run twice, as d0's does in some
    // walks.
    void Destroy(const std::string& inName)
    {
        if (mHandlers.erase(inName) == 0)
            mAttachments.erase(inName);
    }
    std::function<void()> Destroying(std::vector<std::string> inNames)
    {
        // Holds the names by value and destroys them in the given order. Since Link::Ask runs a
        // copy of the action, the list survives even when it names the link that is running it.
        return [this, inNames] {
            for (const std::string& name : inNames)
                Destroy(name);
        };
    }

    // Touches every pointer that links hold to each other, so that a dangling one shows.
    void Probe()
    {
        for (const auto& entry : mAttachments)
        {
            if (CommandHandler* handler = entry.second->GetContainingHandler())
            {
                // No test uses "?" as a context, so the comparison holds whenever the pointer is
                // valid; the read through the pointer is what matters.
                EXPECT_FALSE(handler->GetCommandContext() == "?");
            }
        }
        for (const auto& entry : mHandlers)
        {
            if (CommandHandler* parent = entry.second->GetParentHandler())
            {
                EXPECT_FALSE(parent->GetCommandContext() == "?");
            }
        }
    }

    // Asks one question through the static chains; hands back the links asked.
    Log Ask(Question inQuestion, std::int32_t inCommand = 7)
    {
        // Drops what the set-up logged, such as the "view gained" entry from making a handler
        // current.
        mLog.clear();
        // If a link throws, this assignment is skipped, but mLog still holds the names asked up to
        // then.
        mResult = AskChains(inQuestion, inCommand);
        return mLog;
    }

    // Declared before the maps and therefore destroyed after them, so links can still write to it
    // while they die. Attachments go first, then handlers.
    Log mLog;
    bool mResult = false;

private:
    std::map<std::string, std::unique_ptr<TestHandler>> mHandlers;
    std::map<std::string, std::unique_ptr<TestAttachment>> mAttachments;
};

// The current handler "view" under "doc"; the default handler "app", a root of its own.
// The view has attachments v0, v1, ..., the others one each, d0 and p0.
void BuildViewDocApp(World& ioWorld, int inViewAttachments = 2)
{
    ioWorld.AddHandler("app");
    // Has no parent, so "app" can be reached only through its role as the default handler.
    ioWorld.AddHandler("doc");
    ioWorld.AddHandler("view", "doc");
    ioWorld.Attach("view", "v", inViewAttachments);
    ioWorld.Attach("doc", "d", 1);
    ioWorld.Attach("app", "p", 1);
    CommandHandlerBase::SetDefaultCommandHandler(&ioWorld.H("app"));
    CommandHandlerBase::SetCurrentCommandHandler(&ioWorld.H("view"));
}

// ---------------------------------------------------------------------------------------------
// Asking order

TEST(CommandChainOrderTest, WithoutHandlersEveryChainAnswersFalseAndLeavesTheOutValues)
{
    // Starting from true and a filled text makes any reset by an empty chain visible.
    bool enabled = true;
    bool checked = true;
    UTF16String text = u"Keep";
    EXPECT_FALSE(CommandHandlerBase::CallCommandChain(1));
    EXPECT_FALSE(CommandHandlerBase::CallEnablementChain(1, enabled, checked, text));
    EXPECT_FALSE(CommandHandlerBase::CallEndHoldCommand(1));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked);
    EXPECT_EQ(text, u"Keep");
}

TEST(CommandChainOrderTest, AsksAttachmentsByAddressThenTheHandlerThenUpThenTheDefaultChain)
{
    for (Question question : kQuestions)
    {
        SCOPED_TRACE(NameOf(question));
        World world;
        BuildViewDocApp(world);
        // The order reads as: the view's attachments, the view, its parent's attachment, the
        // parent, and then the default handler's chain in the same manner.
        EXPECT_EQ(world.Ask(question), (Log{"v0", "v1", "view", "d0", "doc", "p0", "app"}));
        EXPECT_FALSE(world.mResult);
    }
}

TEST(CommandChainOrderTest, DefaultChainIsAskedAgainWhenTheCurrentHandlerIsOrLiesBelowIt)
{
    for (Question question : kQuestions)
    {
        SCOPED_TRACE(NameOf(question));
        World world;
        world.AddHandler("app");
        world.AddHandler("doc", "app");
        world.Attach("app", "p", 1);
        CommandHandlerBase::SetDefaultCommandHandler(&world.H("app"));

        CommandHandlerBase::SetCurrentCommandHandler(&world.H("doc"));
        // "app" is asked first as the parent of "doc" and again as the default handler, because
        // the two chains are not compared for links they share.
        EXPECT_EQ(world.Ask(question), (Log{"doc", "p0", "app", "p0", "app"}));
        CommandHandlerBase::SetCurrentCommandHandler(&world.H("app"));
        EXPECT_EQ(world.Ask(question), (Log{"p0", "app", "p0", "app"}));
        CommandHandlerBase::SetCurrentCommandHandler(nullptr);
        // Without a current handler only the default chain remains, so its links are asked once.
        EXPECT_EQ(world.Ask(question), (Log{"p0", "app"}));
    }
}

TEST(CommandChainOrderTest, FirstLinkThatAnswersEndsTheSearch)
{
    const Log fullOrder{"v0", "v1", "view", "d0", "doc", "p0", "app"};
    for (Question question : kQuestions)
    {
        for (std::size_t answering = 0; answering < fullOrder.size(); ++answering)
        {
            SCOPED_TRACE(std::string(NameOf(question)) + " answered by " + fullOrder[answering]);
            // A new World per row keeps the answer set for one link from ending the next search
            // too early.
            World world;
            BuildViewDocApp(world);
            world.L(fullOrder[answering]).mAnswer = true;
            // For answering = 2 this keeps v0, v1 and view: everything up to and including the
            // link that answers.
            const Log expected(fullOrder.begin(), fullOrder.begin() + answering + 1);
            EXPECT_EQ(world.Ask(question), expected);
            EXPECT_TRUE(world.mResult);
        }
    }
}

TEST(CommandChainOrderTest, CallMyChainsStopAtTheRootAndSkipTheDefaultHandler)
{
    World world;
    BuildViewDocApp(world);
    bool enabled = false;
    bool checked = false;
    UTF16String text;
    world.mLog.clear();
    EXPECT_FALSE(world.H("doc").CallMyCommandChain(1));
    EXPECT_FALSE(world.H("doc").CallMyEnablementChain(1, enabled, checked, text));
    EXPECT_FALSE(world.H("doc").CallMyEndHoldCommand(1));
    // The calls start at "doc", so neither the current handler "view" below it nor the default
    // "app" is asked, and the same two links appear once per question.
    EXPECT_EQ(world.mLog, (Log{"d0", "doc", "d0", "doc", "d0", "doc"}));
}

TEST(CommandChainOrderTest, EveryLinkGetsTheSameOutValuesAndNothingResetsThem)
{
    World world;
    BuildViewDocApp(world);
    world.L("v1").mWrite = [](bool& ioEnabled, bool& ioChecked, UTF16String& ioText) {
        ioEnabled = true;
        ioChecked = true;
        ioText = u"Zoom";
    };
    std::vector<std::pair<bool, UTF16String>> seen;
    // Records what arrives before changing it, to show that the values written by v1 have passed
    // through view, d0 and doc untouched.
    world.L("app").mWrite = [&seen](bool& ioEnabled, bool&, UTF16String& ioText) {
        seen.emplace_back(ioEnabled, ioText);
        ioText += u" In";
    };

    bool enabled = false;
    bool checked = false;
    UTF16String text;
    EXPECT_FALSE(CommandHandlerBase::CallEnablementChain(1, enabled, checked, text));
    EXPECT_EQ(seen, (std::vector<std::pair<bool, UTF16String>>{{true, u"Zoom"}}));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked);
    EXPECT_EQ(text, u"Zoom In");

    // Now doc answers and the walk ends there. v1 writes "Zoom" again into the cleared text, doc
    // switches enabled off, and app no longer adds " In".
    world.L("doc").mAnswer = true;
    world.L("doc").mWrite = [](bool& ioEnabled, bool&, UTF16String&) { ioEnabled = false; };
    text.clear();
    EXPECT_TRUE(CommandHandlerBase::CallEnablementChain(1, enabled, checked, text));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(text, u"Zoom");
}

// ---------------------------------------------------------------------------------------------
// Sets changed while a walk runs

TEST(CommandChainWalkTest, AnAttachmentThatRemovesItselfDoesNotDisturbTheWalk)
{
    for (Question question : kQuestions)
    {
        SCOPED_TRACE(NameOf(question));
        World world;
        BuildViewDocApp(world);
        TestAttachment& first = world.A("v0");
        // Removes the attachment from its set but does not destroy it, so its containing handler
        // must read null afterwards.
        first.mAction = [&first] { first.GetContainingHandler()->RemoveAttachment(&first); };

        EXPECT_EQ(world.Ask(question), (Log{"v0", "v1", "view", "d0", "doc", "p0", "app"}));
        EXPECT_EQ(first.GetContainingHandler(), nullptr);
        EXPECT_EQ(world.Ask(question), (Log{"v1", "view", "d0", "doc", "p0", "app"}));
    }
}

TEST(CommandChainWalkTest, ExecutionWalksACopyWhileTheLiveWalksSeeChanges)
{
    struct Case
    {
        Question question;
        Log removingA2;  // a0 removes a2, which is not destroyed
        Log addingA1;    // a0 adds a1, which lies between a0 and a2
    };
    // Execution ignores both changes: the removed a2 is still asked and the new a1 is not.
    // Enablement notices the removal but not the addition, while end hold notices both.
    const Case cases[] = {
        {Question::Execute, {"a0", "a1", "a2", "view"}, {"a0", "a2", "view"}},
        {Question::Enable, {"a0", "a1", "view"}, {"a0", "a2", "view"}},
        {Question::EndHold, {"a0", "a1", "view"}, {"a0", "a1", "a2", "view"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(NameOf(testCase.question));
        {
            World world;
            world.AddHandler("view");
            world.Attach("view", "a", 3);
            CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));
            world.A("a0").mAction = [&world] { world.H("view").RemoveAttachment(&world.A("a2")); };
            EXPECT_EQ(world.Ask(testCase.question), testCase.removingA2);
        }
        {
            World world;
            world.AddHandler("view");
            world.Attach("view", "a", 3);
            // Leaves a0 and a2 in the set, so that a1, added back during the walk, falls right
            // after the attachment being asked.
            world.H("view").RemoveAttachment(&world.A("a1"));
            CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));
            world.A("a0").mAction = [&world] { world.H("view").AddAttachment(&world.A("a1")); };
            EXPECT_EQ(world.Ask(testCase.question), testCase.addingA1);
        }
    }
}

TEST(CommandChainWalkTest, AttachmentsDestroyedDuringAWalkAreNeverAskedAgain)
{
    for (Question question : kQuestions)
    {
        SCOPED_TRACE(NameOf(question));
        World world;
        BuildViewDocApp(world, 4);
        // An earlier one destroys a later one, a later one an earlier one, one itself.
        world.L("v0").mAction = world.Destroying({"v2"});
        world.L("v1").mAction = world.Destroying({"v0", "v1"});
        world.L("d0").mAction = world.Destroying({"v3", "p0"});

        // v0 takes out v2; v1 takes out v0 and itself, and the walk still finds v3. Then d0
        // destroys p0 before the default chain starts, so app is asked alone.
        EXPECT_EQ(world.Ask(question), (Log{"v0", "v1", "v3", "view", "d0", "doc", "app"}));
        // d0 had also destroyed v3 after its turn, so the view has no attachments left. Its action
        // runs again here and finds nothing to destroy.
        EXPECT_EQ(world.Ask(question), (Log{"view", "d0", "doc", "app"}));
    }
}

TEST(CommandChainWalkTest, ALargeSetSurvivesDestructionDuringExecution)
{
    World world;
    world.AddHandler("view");
    world.Attach("view", "a", 12);
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));
    // Destroys one attachment that was already asked and eight still to come, leaving only a2 and
    // a11 to follow a1.
    world.L("a1").mAction = world.Destroying({"a0", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"});

    EXPECT_EQ(world.Ask(Question::Execute), (Log{"a0", "a1", "a2", "a11", "view"}));
}

TEST(CommandChainWalkTest, AWalkInsideAWalkKeepsTheOuterCopySound)
{
    World world;
    BuildViewDocApp(world, 3);
    world.L("v0").mAction = [&world] {
        // Without this the inner walk would run the same action again and never end.
        world.L("v0").mAction = nullptr;
        // Set only now, so v1 dies near the end of the inner walk, while the outer walk is still
        // waiting at v0.
        world.L("d0").mAction = world.Destroying({"v1"});
        CommandHandlerBase::CallCommandChain(8);
    };

    // The inner walk asks all eight links, v1 among them. The outer one then resumes after v0,
    // skips the destroyed v1 and goes on with v2; when d0 runs again, v1 is already gone.
    EXPECT_EQ(world.Ask(Question::Execute),
        (Log{"v0", "v0", "v1", "v2", "view", "d0", "doc", "p0", "app", "v2", "view", "d0", "doc",
            "p0", "app"}));
}

// A command run from inside an attachment's execute walks the set as it is then, while the
// outer walk goes on with the set as it was when its step began.
TEST(CommandChainWalkTest, AWalkInsideAWalkAsksTheSetOfItsOwnStart)
{
    struct Case
    {
        const char* name;
        // What a0 does, once, around the inner walk; a1 starts out removed.
        std::function<void(World&)> before;
        std::function<void(World&)> after;
        // The log of the walk with the inner command nested in it, and below it that of a plain
        // second walk, which shows the set left behind.
        Log asked;
        Log askedNext;
    };
    const auto remove = [](const char* inName) {
        return [inName](World& ioWorld) { ioWorld.H("view").RemoveAttachment(&ioWorld.A(inName)); };
    };
    const auto add = [](const char* inName) {
        return [inName](World& ioWorld) { ioWorld.H("view").AddAttachment(&ioWorld.A(inName)); };
    };
    const auto none = [](World&) {};
    // Every row starts with a0, a2 and a3 in the set. In the last row the inner walk asks a0, a2
    // and a3; a3 then swaps a2 for a1 and is destroyed afterwards. The outer walk still asks a2
    // from its own copy, skips the dead a3 and reaches the view.
    const Case cases[] = {
        {"removed and added before it", [&](World& ioWorld) { remove("a2")(ioWorld); add("a1")(ioWorld); }, none,
            {"a0", "a0", "a1", "a3", "view", "a2", "a3", "view"}, {"a0", "a1", "a3", "view"}},
        {"removed before it, added back after it", remove("a2"), add("a2"),
            {"a0", "a0", "a3", "view", "a2", "a3", "view"}, {"a0", "a2", "a3", "view"}},
        {"changed by the inner walk itself",
            [](World& ioWorld) {
                ioWorld.A("a3").mAction = [&ioWorld] {
                    ioWorld.A("a3").mAction = nullptr;
                    ioWorld.H("view").RemoveAttachment(&ioWorld.A("a2"));
                    ioWorld.H("view").AddAttachment(&ioWorld.A("a1"));
                };
            },
            [](World& ioWorld) { ioWorld.Destroy("a3"); },
            {"a0", "a0", "a2", "a3", "view", "a2", "view"}, {"a0", "a1", "view"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        World world;
        world.AddHandler("view");
        world.Attach("view", "a", 4);
        world.H("view").RemoveAttachment(&world.A("a1"));
        CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));
        world.A("a0").mAction = [&world, &testCase] {
            // Makes the changes happen once: the inner walk and the second Ask find a0 without an
            // action.
            world.A("a0").mAction = nullptr;
            testCase.before(world);
            CommandHandlerBase::CallCommandChain(8);
            testCase.after(world);
        };

        EXPECT_EQ(world.Ask(Question::Execute), testCase.asked);
        EXPECT_EQ(world.Ask(Question::Execute), testCase.askedNext);
        world.Probe();
    }
}

// A walk that executes a command from inside an enablement question tidies what an earlier
// command left in the set; the question still goes on with the right attachment.
TEST(CommandChainWalkTest, ALiveWalkGoesOnRightWhenAnInnerWalkTidiesTheSet)
{
    World world;
    world.AddHandler("view");
    world.Attach("view", "a", 4);
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));
    // Removed and destroyed during a command: their slots stay until the set is next used.
    world.A("a0").mAction = [&world] {
        world.A("a0").mAction = nullptr;
        world.H("view").RemoveAttachment(&world.A("a1"));
        world.Destroy("a2");
    };
    // The removed a1 is still asked because it is alive and in the copy, while the destroyed a2 is
    // skipped.
    ASSERT_EQ(world.Ask(Question::Execute), (Log{"a0", "a1", "a3", "view"}));

    world.A("a0").mAction = [&world] {
        world.A("a0").mAction = nullptr;
        CommandHandlerBase::CallCommandChain(8);
    };
    // Inside a0's enablement step the command asks a0, a3 and view on the tidied set. The
    // enablement walk then continues with a3, neither repeating a0 nor skipping ahead.
    EXPECT_EQ(world.Ask(Question::Enable), (Log{"a0", "a0", "a3", "view", "a3", "view"}));
    EXPECT_EQ(world.Ask(Question::EndHold), (Log{"a0", "a3", "view"}));
}

TEST(CommandChainWalkTest, AHandlerDestroyedDuringItsStepHandsTheWalkToItsParent)
{
    struct Case
    {
        const char* name;
        const char* destroyer;
        std::vector<std::string> destroyed;
        Log asked;
    };
    // Current "view" under "doc" under "top"; default "app".
    const Case cases[] = {
        {"by its own answer", "view", {"view"}, {"v0", "v1", "view", "d0", "doc", "top", "p0", "app"}},
        {"by an attachment", "v0", {"view"}, {"v0", "d0", "doc", "top", "p0", "app"}},
        {"with its parent", "v0", {"view", "doc"}, {"v0", "top", "p0", "app"}},
        {"parent first", "v0", {"doc", "view"}, {"v0", "p0", "app"}},
        {"only its parent", "v1", {"doc"}, {"v0", "v1", "view", "p0", "app"}},
        {"with the default", "view", {"view", "app"}, {"v0", "v1", "view", "d0", "doc", "top"}},
    };
    for (Question question : kQuestions)
    {
        for (const Case& testCase : cases)
        {
            SCOPED_TRACE(std::string(NameOf(question)) + ", " + testCase.name);
            World world;
            BuildViewDocApp(world);
            world.AddHandler("top");
            // Extends the shared set-up to three levels, so there is still a handler to continue
            // with after both view and doc are gone.
            world.H("doc").SetParentHandler(&world.H("top"));
            world.L(testCase.destroyer).mAction = world.Destroying(testCase.destroyed);

            EXPECT_EQ(world.Ask(question), testCase.asked);
            // The current role must be empty exactly when view was among the destroyed, and still
            // be set when only its parent died.
            EXPECT_EQ(CommandHandlerBase::GetCurrentCommandHandler() == nullptr,
                std::count(testCase.destroyed.begin(), testCase.destroyed.end(), "view") == 1);
        }
    }
}

TEST(CommandChainWalkTest, AnExceptionLeavesTheChainAndLaterWalksStaySound)
{
    for (Question question : kQuestions)
    {
        SCOPED_TRACE(NameOf(question));
        World world;
        BuildViewDocApp(world);
        world.L("v1").mAction = [] { throw std::runtime_error("host failure"); };

        EXPECT_THROW(world.Ask(question), std::runtime_error);
        // World::Ask never returned, so the log is read directly: v1 threw after its name was
        // noted, and nothing was asked after it.
        EXPECT_EQ(world.mLog, (Log{"v0", "v1"}));
        // Destroying links that took part in the broken walk shows whether it left any record of
        // them behind.
        world.Destroy("v0");
        world.Destroy("view");
        // The current role went with view, so only the default chain is left. v1 still carries its
        // throwing action but no longer belongs to a handler.
        EXPECT_EQ(world.Ask(question), (Log{"p0", "app"}));
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction leaves no pointer behind

TEST(CommandChainLifetimeTest, AnyDestructionOrderLeavesNoDanglingPointer)
{
    // Must start in sorted order: next_permutation returns false once it wraps round to the sorted
    // sequence, so only then does the loop cover all 120 orders.
    std::array<std::string, 5> order{"a0", "child", "d0", "mid", "root"};
    do
    {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2] + " " + order[3] + " " + order[4]);
        World world;
        world.AddHandler("root");
        world.AddHandler("mid", "root");
        world.AddHandler("child", "mid");
        world.Attach("child", "a", 1);
        world.Attach("mid", "d", 1);
        CommandHandlerBase::SetDefaultCommandHandler(&world.H("root"));
        CommandHandlerBase::SetCurrentCommandHandler(&world.H("child"));
        for (const std::string& name : order)
        {
            world.Destroy(name);
            world.Probe();
            // The answers and logs are not compared; the walks run to follow whatever pointers the
            // last destruction left.
            for (Question question : kQuestions)
                world.Ask(question);
        }
        EXPECT_EQ(CommandHandlerBase::GetCurrentCommandHandler(), nullptr);
        EXPECT_EQ(CommandHandlerBase::GetDefaultCommandHandler(), nullptr);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(CommandChainLifetimeTest, DestroyingAHandlerReleasesItsAttachmentsAndChildren)
{
    World world;
    world.AddHandler("root");
    world.AddHandler("child", "root");
    world.Attach("root", "a", 2);

    world.Destroy("root");
    EXPECT_EQ(world.A("a0").GetContainingHandler(), nullptr);
    EXPECT_EQ(world.A("a1").GetContainingHandler(), nullptr);
    EXPECT_EQ(world.H("child").GetParentHandler(), nullptr);
    // The child lost its parent without a call to the hook, which is reserved for changes made
    // through SetParentHandler.
    EXPECT_TRUE(world.H("child").mParentChanges.empty());

    CommandHandlerBase::SetCurrentCommandHandler(&world.H("child"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"child"}));
}

TEST(CommandChainLifetimeTest, DestroyingTheCurrentOrDefaultHandlerClearsTheRoleSilently)
{
    World world;
    world.AddHandler("app");
    world.AddHandler("doc", "app");
    CommandHandlerBase::SetDefaultCommandHandler(&world.H("app"));
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("doc"));
    int callbacks = 0;
    const auto callback = boost::make_shared<boost::function<void(CommandHandlerBase*)>>(
        [&callbacks](CommandHandlerBase*) { ++callbacks; });
    // The list keeps a share in this callback beyond the end of the test, while the callback
    // refers to a local counter. That is why it is emptied on the last line.
    CommandHandlerBase::NotifyWhenCurrHandlerChanges(callback);
    world.mLog.clear();

    // Destroys the current handler first and then the default one, so each role is seen to clear
    // without touching the other.
    world.Destroy("doc");
    EXPECT_EQ(CommandHandlerBase::GetCurrentCommandHandler(), nullptr);
    EXPECT_EQ(CommandHandlerBase::GetDefaultCommandHandler(), &world.H("app"));
    world.Destroy("app");
    EXPECT_EQ(CommandHandlerBase::GetDefaultCommandHandler(), nullptr);
    EXPECT_EQ(world.mLog, Log{});
    EXPECT_EQ(callbacks, 0);
    *callback = boost::function<void(CommandHandlerBase*)>();
}

// ---------------------------------------------------------------------------------------------
// Attachments

TEST(CommandAttachmentTest, AnAttachmentSitsInOneSetAtMost)
{
    World world;
    world.AddHandler("first");
    world.AddHandler("second");
    world.Attach("first", "a", 1);
    TestAttachment& attachment = world.A("a0");

    // Adding an attachment twice to the same handler must not make it be asked twice.
    world.H("first").AddAttachment(&attachment);
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("first"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"a0", "first"}));

    // Removal through a handler that does not hold the attachment leaves it where it is.
    world.H("second").RemoveAttachment(&attachment);
    EXPECT_EQ(attachment.GetContainingHandler(), &world.H("first"));

    // Adding it elsewhere moves it, with no need to remove it from the first handler.
    world.H("second").AddAttachment(&attachment);
    EXPECT_EQ(attachment.GetContainingHandler(), &world.H("second"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"first"}));
    world.Destroy("a0");
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("second"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"second"}));
}

TEST(CommandAttachmentTest, ACopyJoinsTheHandlerOfTheOriginal)
{
    World world;
    world.AddHandler("view");
    world.AddHandler("other");
    world.Attach("view", "a", 1);
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("view"));

    // The copy has to join the set by itself, since no AddAttachment call follows.
    auto copy = std::make_unique<TestAttachment>(world.A("a0"));
    copy->mName = "copy";
    EXPECT_EQ(copy->GetContainingHandler(), &world.H("view"));
    // The set is ordered by address and the allocator decides which of the two lies lower, so the
    // expected order is worked out at run time. std::less gives a total order even for pointers to
    // unrelated objects.
    const Log expected = std::less<TestAttachment*>()(copy.get(), &world.A("a0"))
        ? Log{"copy", "a0", "view"}
        : Log{"a0", "copy", "view"};
    EXPECT_EQ(world.Ask(Question::Execute), expected);

    world.Destroy("view");
    EXPECT_EQ(copy->GetContainingHandler(), nullptr);
    // Destroyed after its handler, so its destructor runs with no set to leave.
    copy.reset();
}

TEST(CommandAttachmentTest, AssignmentMovesTheTargetIntoTheSourcesHandler)
{
    World world;
    world.AddHandler("first");
    world.AddHandler("second");
    world.Attach("first", "a", 1);
    world.Attach("second", "b", 1);
    // Declared after world, so it is destroyed while the log it writes to still exists.
    TestAttachment loose("loose", world.mLog);

    // The cast picks the assignment of the base class alone, so b0 keeps its own name and only its
    // membership changes.
    static_cast<CommandAttachment&>(world.A("b0")) = world.A("a0");
    EXPECT_EQ(world.A("b0").GetContainingHandler(), &world.H("first"));
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("second"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"second"}));

    // The source has no handler, so the assignment takes a0 out of its set. Only b0, moved there
    // above, is left in "first".
    static_cast<CommandAttachment&>(world.A("a0")) = loose;
    EXPECT_EQ(world.A("a0").GetContainingHandler(), nullptr);
    CommandHandlerBase::SetCurrentCommandHandler(&world.H("first"));
    EXPECT_EQ(world.Ask(Question::Execute), (Log{"b0", "first"}));
}

// Overrides only what it has to, so the base class's own end-hold behaviour is what gets tested.
class PlainAttachment : public CommandAttachment
{
private:
    bool DoHandleCommand(std::int32_t) override { return false; }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, UTF16String&) override { return false; }
};

// Like PlainAttachment, it leaves end hold and the command context to the base class. It also
// serves as a neutral holder for dispatch attachments.
class PlainHandler : public CommandHandler
{
public:
    PlainHandler() : CommandHandler(nullptr) {}

private:
    bool DoHandleCommand(std::int32_t) override { return false; }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, UTF16String&) override { return false; }
};

TEST(CommandAttachmentTest, EndHoldAndContextDefaultToNothing)
{
    PlainHandler handler;
    PlainAttachment attachment;
    handler.AddAttachment(&attachment);
    EXPECT_FALSE(attachment.EndHoldCommand(1));
    // Asks the attachment and the handler in turn, so false here means that neither default
    // handles the command.
    EXPECT_FALSE(handler.CallMyEndHoldCommand(1));
    EXPECT_EQ(handler.GetCommandContext(), "");
    EXPECT_FALSE(handler.HasCommandContext());

    World world;
    world.AddHandler("view").mContext = "Timeline";
    EXPECT_EQ(world.H("view").GetCommandContext(), "Timeline");
    EXPECT_TRUE(world.H("view").HasCommandContext());
}

// ---------------------------------------------------------------------------------------------
// Parents

TEST(CommandHandlerParentTest, SetParentHandlerCallsTheHookWhileTheOldParentIsInPlace)
{
    World world;
    world.AddHandler("old");
    world.AddHandler("new");
    TestHandler& child = world.AddHandler("child", "old");
    // A parent given to the constructor is not reported through the hook.
    EXPECT_TRUE(child.mParentChanges.empty());

    child.SetParentHandler(&world.H("new"));
    using Change = std::array<CommandHandler*, 3>;
    // The first slot is the parent as read inside the hook; it is still "old", so the hook runs
    // before the change is made.
    EXPECT_EQ(child.mParentChanges, (std::vector<Change>{{&world.H("old"), &world.H("old"), &world.H("new")}}));
    EXPECT_EQ(child.GetParentHandler(), &world.H("new"));

    // The old parent no longer counts the child as its own.
    world.Destroy("old");
    // Had "old" kept the child in its list, its destruction would have set the child's parent to
    // null.
    EXPECT_EQ(child.GetParentHandler(), &world.H("new"));
}

TEST(CommandHandlerParentTest, AParentThatWouldCloseALoopIsRefused)
{
    World world;
    world.AddHandler("root");
    world.AddHandler("mid", "root");
    world.AddHandler("leaf", "mid");

    // "leaf" lies below "root" by way of "mid", so this parent would make the chain endless. The
    // next line tries the shortest loop, a handler as its own parent.
    EXPECT_THROW(world.H("root").SetParentHandler(&world.H("leaf")), ryncore::Error);
    EXPECT_THROW(world.H("mid").SetParentHandler(&world.H("mid")), ryncore::Error);
    EXPECT_EQ(world.H("root").GetParentHandler(), nullptr);
    // An empty record means the refusal came before the hook was called.
    EXPECT_TRUE(world.H("root").mParentChanges.empty());
    EXPECT_EQ(world.H("mid").GetParentHandler(), &world.H("root"));
}

// ---------------------------------------------------------------------------------------------
// Command focus

using FocusCallback = boost::function<void(CommandHandlerBase*)>;

class CommandFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWorld.AddHandler("parent");
        mWorld.AddHandler("child", "parent");
        CommandHandlerBase::NotifyWhenCurrHandlerChanges(mCallback);
    }
    // The list outlives the test: its entries must not reach this fixture afterwards.
    void TearDown() override { *mCallback = FocusCallback(); }

    // Runs inChange; hands back the hooks and callbacks it caused.
    Log Change(const std::function<void()>& inChange)
    {
        // Cleared first, so calls that only prepare the test do not show up in the result.
        mWorld.mLog.clear();
        inChange();
        return mWorld.mLog;
    }

    static std::string HandlerName(CommandHandlerBase* inHandler)
    {
        if (inHandler == nullptr)
            return "null";
        // Handlers need not be TestHandlers; the cast gives null for one such as BareHandler, and
        // a fixed text stands in for the name.
        const auto* handler = dynamic_cast<const TestHandler*>(inHandler);
        return handler != nullptr ? handler->mName : "another kind";
    }

    // Declared before the callback that writes into it, so it is still alive when the fixture
    // drops its share of the callback.
    World mWorld;
    boost::shared_ptr<FocusCallback> mCallback = boost::make_shared<FocusCallback>(
        [this](CommandHandlerBase* inHandler) { mWorld.mLog.push_back("changed to " + HandlerName(inHandler)); });
};

TEST_F(CommandFocusTest, AnAncestorTakesFocusFromTheCurrentHandlerOnlyWhenForced)
{
    TestHandler& parent = mWorld.H("parent");
    TestHandler& child = mWorld.H("child");
    EXPECT_EQ(Change([&] { child.SetAsCurrentCommandHandler(false); }), (Log{"child gained", "changed to child"}));
    EXPECT_TRUE(parent.IsOnCurrentCommandChain());
    EXPECT_FALSE(parent.IsCurrentCommandHandler());

    // parent is already on the current chain through child, so an unforced request changes nothing
    // and logs nothing.
    EXPECT_EQ(Change([&] { parent.SetAsCurrentCommandHandler(false); }), Log{});
    EXPECT_EQ(Change([&] { child.SetAsCurrentCommandHandler(false); }), Log{});
    EXPECT_EQ(Change([&] { parent.SetAsCurrentCommandHandler(true); }),
        (Log{"child lost", "parent gained", "changed to parent"}));
    EXPECT_TRUE(parent.IsCurrentCommandHandler());
    // The chain runs upwards from the current handler, so a child of that handler is not on it.
    EXPECT_FALSE(child.IsOnCurrentCommandChain());
}

TEST_F(CommandFocusTest, SettingTheSameHandlerRunsBothHooksAndNoCallback)
{
    TestHandler& child = mWorld.H("child");
    CommandHandlerBase::SetCurrentCommandHandler(&child);
    // The hooks run although nothing changes, but the callbacks wait for a real change. An
    // unforced request from the current handler, by contrast, does nothing at all.
    EXPECT_EQ(Change([&] { CommandHandlerBase::SetCurrentCommandHandler(&child); }),
        (Log{"child lost", "child gained"}));
    EXPECT_EQ(Change([&] { child.SetAsCurrentCommandHandler(true); }), (Log{"child lost", "child gained"}));
}

TEST_F(CommandFocusTest, NullFocusCallsOnlyTheOldHandlersHook)
{
    // No handler is current yet, so going from null to null runs neither a hook nor a callback.
    EXPECT_EQ(Change([] { CommandHandlerBase::SetCurrentCommandHandler(nullptr); }), Log{});
    CommandHandlerBase::SetCurrentCommandHandler(&mWorld.H("child"));
    EXPECT_EQ(Change([] { CommandHandlerBase::SetCurrentCommandHandler(nullptr); }),
        (Log{"child lost", "changed to null"}));
}

TEST_F(CommandFocusTest, TheDefaultRoleRunsNoHookAndNoCallback)
{
    EXPECT_EQ(Change([&] { CommandHandlerBase::SetDefaultCommandHandler(&mWorld.H("parent")); }), Log{});
    EXPECT_EQ(CommandHandlerBase::GetDefaultCommandHandler(), &mWorld.H("parent"));
}

// A handler that is not a CommandHandler.
class BareHandler : public CommandHandlerBase
{
public:
    void SetAsCurrentCommandHandler(bool) override { DoSetAsCurrentCommandHandler(); }
    // Counts the two answering chain calls made on it, which shows that the static functions
    // really reached this handler.
    int mAsked = 0;

private:
    bool DoCallMyCommandChain(std::int32_t) override { return Asked(false); }
    bool DoCallMyEnablementChain(std::int32_t, bool&, bool&, UTF16String&) override { return Asked(false); }
    // The only hook that answers true, so the test can tell a passed-on answer from a chain that
    // ended without one.
    bool DoCallEndHoldCommand(std::int32_t) override { return Asked(true); }
    bool Asked(bool inAnswer)
    {
        ++mAsked;
        return inAnswer;
    }
};

TEST_F(CommandFocusTest, ACurrentHandlerOfAnotherKindPutsNoCommandHandlerOnTheChain)
{
    BareHandler bare;
    bare.SetAsCurrentCommandHandler(true);
    EXPECT_TRUE(bare.IsCurrentCommandHandler());
    // The chain is climbed through CommandHandler parents, and a handler of another kind offers
    // none to start from.
    EXPECT_FALSE(mWorld.H("parent").IsOnCurrentCommandChain());
    EXPECT_FALSE(CommandHandlerBase::CallCommandChain(1));
    EXPECT_TRUE(CommandHandlerBase::CallEndHoldCommand(1));
    EXPECT_EQ(bare.mAsked, 2);
}

TEST_F(CommandFocusTest, CallbacksRunPerRegistrationUntilTheirHolderEmptiesThem)
{
    // SetUp has already registered this callback, so the list now holds it twice and one change
    // runs it twice.
    CommandHandlerBase::NotifyWhenCurrHandlerChanges(mCallback);
    EXPECT_EQ(Change([&] { CommandHandlerBase::SetCurrentCommandHandler(&mWorld.H("child")); }),
        (Log{"child gained", "changed to child", "changed to child"}));

    *mCallback = FocusCallback();
    EXPECT_EQ(Change([] { CommandHandlerBase::SetCurrentCommandHandler(nullptr); }), (Log{"child lost"}));
    // One share is the fixture's and two belong to the list: emptying a callback silences its
    // entries but does not remove them at once.
    EXPECT_EQ(mCallback.use_count(), 3);

    CommandHandlerBase::NotifyWhenCurrHandlerChanges(boost::make_shared<FocusCallback>());
    // The new registration cleared out the emptied entries, so only the fixture's share is left.
    EXPECT_EQ(mCallback.use_count(), 1);
}

TEST_F(CommandFocusTest, ACallbackRegisteredOrSilencedDuringTheCallbacksWaitsForTheNextChange)
{
    auto late = boost::make_shared<FocusCallback>([this](CommandHandlerBase*) { mWorld.mLog.push_back("late"); });
    auto silenced = boost::make_shared<FocusCallback>([this](CommandHandlerBase*) { mWorld.mLog.push_back("silenced"); });
    *mCallback = [&](CommandHandlerBase*) {
        mWorld.mLog.push_back("first");
        *silenced = FocusCallback();
        // Registered while the callbacks are running, so it is not called for the change in
        // progress.
        CommandHandlerBase::NotifyWhenCurrHandlerChanges(late);
    };
    // Comes after the fixture's callback in the list, so it is emptied before its turn and never
    // logs.
    CommandHandlerBase::NotifyWhenCurrHandlerChanges(silenced);

    EXPECT_EQ(Change([&] { CommandHandlerBase::SetCurrentCommandHandler(&mWorld.H("child")); }),
        (Log{"child gained", "first"}));
    *mCallback = FocusCallback();
    // "first" has been emptied by now and "silenced" before it, so only the late callback answers
    // this change.
    EXPECT_EQ(Change([&] { CommandHandlerBase::SetCurrentCommandHandler(&mWorld.H("parent")); }),
        (Log{"child lost", "parent gained", "late"}));
    *late = FocusCallback();
}

// ---------------------------------------------------------------------------------------------
// Unified dispatch

struct Dispatch
{
    std::int32_t command;
    // Keeps just whether a state came along, not the pointer, which need not stay valid after the
    // call.
    bool hadRecord;
};

// The base decides whether this is a handler or an attachment; both declare the same dispatch
// hook, so one body serves both.
template <class Base>
class Dispatcher : public Base
{
public:
    std::vector<Dispatch> mDispatches;
    bool mAnswer = true;

private:
    bool DoDispatchCommand(std::int32_t inCommand, zyl::uisupport::CommandEnableState* inState) override
    {
        mDispatches.push_back({inCommand, inState != nullptr});
        // A null state marks execution. Otherwise the state holds pointers, and writing through
        // them must reach the variables the caller passed to the enablement chain.
        if (inState != nullptr)
        {
            *inState->mEnabled = true;
            *inState->mChecked = true;
            *inState->mText = u"Dispatched";
        }
        return mAnswer;
    }
};

template <class T>
class UnifiedDispatchTest : public ::testing::Test
{
};
using DispatchLinks = ::testing::Types<zyl::uisupport::UnifiedDispatchCmdHandler,
    zyl::uisupport::UnifiedDispatchCmdAttachment>;
// Runs the typed test once with the handler and once with the attachment as the base.
TYPED_TEST_SUITE(UnifiedDispatchTest, DispatchLinks);

// Puts the dispatcher on the current chain: a handler directly, an attachment in a handler.
void MakeCurrent(zyl::uisupport::UnifiedDispatchCmdHandler& ioHandler, PlainHandler&)
{
    // A handler needs no holder; the second parameter only gives both overloads the same call
    // form.
    ioHandler.SetAsCurrentCommandHandler(true);
}
void MakeCurrent(zyl::uisupport::UnifiedDispatchCmdAttachment& ioAttachment, PlainHandler& ioHandler)
{
    // An attachment is reached only through a handler, so the holder becomes current and answers
    // false itself, leaving the result to the dispatcher.
    ioHandler.AddAttachment(&ioAttachment);
    ioHandler.SetAsCurrentCommandHandler(true);
}

TYPED_TEST(UnifiedDispatchTest, ExecutionGetsNoRecordAndEnablementWritesThroughOne)
{
    // Declared before the dispatcher, so an attached dispatcher is destroyed first, while its
    // holder still exists.
    PlainHandler holder;
    Dispatcher<TypeParam> dispatcher;
    MakeCurrent(dispatcher, holder);

    EXPECT_TRUE(CommandHandlerBase::CallCommandChain(5));
    bool enabled = false;
    bool checked = false;
    UTF16String text;
    EXPECT_TRUE(CommandHandlerBase::CallEnablementChain(6, enabled, checked, text));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked);
    EXPECT_EQ(text, u"Dispatched");

    // With the dispatcher refusing, no other link answers true, so the chain's result must follow
    // the dispatch answer.
    dispatcher.mAnswer = false;
    EXPECT_FALSE(CommandHandlerBase::CallCommandChain(7));
    // An assertion rather than an expectation, since the lines below index three entries.
    ASSERT_EQ(dispatcher.mDispatches.size(), 3u);
    EXPECT_EQ(dispatcher.mDispatches[0].command, 5);
    EXPECT_FALSE(dispatcher.mDispatches[0].hadRecord);
    EXPECT_EQ(dispatcher.mDispatches[1].command, 6);
    EXPECT_TRUE(dispatcher.mDispatches[1].hadRecord);
    EXPECT_FALSE(dispatcher.mDispatches[2].hadRecord);
}

TEST(UnifiedDispatchHandlerTest, IsMadeWithoutAParent)
{
    Dispatcher<zyl::uisupport::UnifiedDispatchCmdHandler> handler;
    EXPECT_EQ(handler.GetParentHandler(), nullptr);
}

} // namespace
