/*
 * Drives single deeds through Redo and Undo and checks flags, descriptions and the ownership of
 * selection restorers. Deeds and restorers from the test support write each step and each deletion
 * into a shared log, so comparing the log proves both what ran and in which order. The state test
 * walks a table of flag combinations, and the restorer tests share a fixture that holds the log.
 */
#include "undo/UndoTestSupport.h"

#include "zyl/undo/Deed.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace undotest;

struct StateCase
{
    const char* name;
    bool undoable;
    bool madeDone;
    bool redoneAndUndone; // before the checks, as a deed made not done
    bool viable;
    bool canRedo;
    bool canUndo;
};

// Viability does not stop a first Redo: the deed that was never done and is not viable can still
// be redone, while the one that was undone and is not viable cannot.
const StateCase kStateCases[] = {
    {"never done, not undoable", false, false, false, true, true, false},
    {"never done, not viable", true, false, false, false, true, false},
    {"made done", true, true, false, true, false, true},
    {"made done, not undoable", false, true, false, true, false, false},
    {"made done, not viable", true, true, false, false, false, false},
    {"undone", true, false, true, true, true, false},
    {"undone, not viable", true, false, true, false, false, false},
};

// Redo and Undo run their Self halves exactly when CanRedo and CanUndo say so, and move the
// flags only then.
TEST(DeedTest, RedoAndUndoFollowTheStateTable)
{
    for (const StateCase& c : kStateCases)
    {
        SCOPED_TRACE(c.name);
        // Each direction gets a fresh deed, because a step that runs changes the flags the other
        // direction would start from.
        for (const bool redo : {true, false})
        {
            Log log;
            LogDeed deed("a", log, c.undoable, c.madeDone);
            if (c.redoneAndUndone)
            {
                // Doing and undoing leaves the deed not done but no longer never done, a state the
                // constructor flags used here don't give. It has to happen before mViable is set,
                // since a deed that is not viable refuses the Undo.
                deed.Redo();
                deed.Undo();
            }
            deed.mViable = c.viable;
            log.clear();
            EXPECT_EQ(deed.CanRedo(), c.canRedo);
            EXPECT_EQ(deed.CanUndo(), c.canUndo);
            const bool wasDone = deed.IsDone();
            const bool wasNeverDone = deed.NeverDone();
            if (redo)
                deed.Redo();
            else
                deed.Undo();
            // For "made done" with Undo, ran is true, so the log must hold "undo:a" and IsDone
            // must turn false. For "undone, not viable" with Redo, ran is false, so the log stays
            // empty and both flags keep their values.
            const bool ran = redo ? c.canRedo : c.canUndo;
            EXPECT_EQ(log, ran ? Log{redo ? "redo:a" : "undo:a"} : Log{});
            EXPECT_EQ(deed.IsDone(), ran ? redo : wasDone);
            EXPECT_EQ(deed.NeverDone(), ran && redo ? false : wasNeverDone);
        }
    }
}

TEST(DeedTest, FailingSelfLeavesTheFlags)
{
    Log log;
    LogDeed neverDone("a", log);
    neverDone.mRedo = Outcome::eThrows;
    // The flags may move only once the step has succeeded. Otherwise a deed whose redo failed
    // would count as done and could be undone.
    EXPECT_THROW(neverDone.Redo(), std::runtime_error);
    EXPECT_FALSE(neverDone.IsDone());
    EXPECT_TRUE(neverDone.NeverDone());

    LogDeed done("b", log, true, true);
    done.mUndo = Outcome::eThrows;
    EXPECT_THROW(done.Undo(), std::runtime_error);
    EXPECT_TRUE(done.IsDone());
}

// Answers "[key]" for every key, so that the test sees which keys are asked.
class KeyEchoLocalizer : public ryncore::config::Localizer
{
    ryncore::UTF16String DoLocalize(const char* inKey) const override
    {
        return u"[" + ryncore::UTF16String(inKey, inKey + std::strlen(inKey)) + u"]";
    }
};

TEST(DeedTest, DescriptionsAreTheLocalisedVerbASpaceAndTheAction)
{
    Log log;
    LogDeed named("Paste", log);
    LogDeed unnamed("", log);
    // Without a localizer the verb is the part of the key after the equals sign, so
    // "$$$/zyl/undo/Undo=Undo" gives "Undo". An empty action still leaves the space after the
    // verb.
    EXPECT_EQ(named.GetUndoDescription(), u"Undo Paste");
    EXPECT_EQ(named.GetRedoDescription(), u"Redo Paste");
    EXPECT_EQ(unnamed.GetUndoDescription(), u"Undo ");
    EXPECT_EQ(unnamed.GetRedoDescription(), u"Redo ");

    KeyEchoLocalizer localizer;
    ryncore::config::Localizer::Set(&localizer);
    named.SetActionString(u"Cut");
    EXPECT_EQ(named.GetUndoDescription(), u"[$$$/zyl/undo/Undo=Undo] Cut");
    EXPECT_EQ(named.GetRedoDescription(), u"[$$$/zyl/redo/Redo=Redo] Cut");
    ryncore::config::Localizer::Set(nullptr);
}

class DeedRestorerTest : public ::testing::Test
{
protected:
    // The caller gets a bare pointer and hands ownership over with the deed's setter.
    LogRestorer* MakeRestorer(const char* inName) { return new LogRestorer(inName, mLog); }

    Log mLog;
};

TEST_F(DeedRestorerTest, SettingTheHeldRestorerAgainKeepsIt)
{
    LogDeed deed("a", mLog);
    LogRestorer* before = MakeRestorer("a<");
    deed.SetBeforeRestorer(before);
    // A setter that deleted the old restorer without comparing the two would free the one it is
    // about to keep.
    deed.SetBeforeRestorer(before);
    deed.RestoreBeforeSelection();
    EXPECT_EQ(mLog, Log{"restore:a<"});
}

TEST_F(DeedRestorerTest, ReplacingOrClearingDeletesTheOldOne)
{
    LogDeed deed("a", mLog);
    deed.SetAfterRestorer(MakeRestorer("old"));
    deed.SetAfterRestorer(MakeRestorer("new"));
    deed.RestoreAfterSelection();
    deed.SetAfterRestorer(nullptr);
    EXPECT_FALSE(deed.HasAfterRestorer());
    // With no restorer held, restoring does nothing and logs nothing.
    deed.RestoreAfterSelection();
    // The extra parentheses keep the commas in the list from splitting the macro's arguments.
    EXPECT_EQ(mLog, (Log{"~old", "restore:new", "~new"}));
}

TEST_F(DeedRestorerTest, ReleasedRestorerBelongsToTheCaller)
{
    // Declared outside the block so that it outlives the deed and shows that the deed's end does
    // not delete it.
    std::unique_ptr<zyl::selection::Restorer> released;
    {
        LogDeed deed("a", mLog);
        deed.SetBeforeRestorer(MakeRestorer("a<"));
        released = deed.ReleaseBeforeRestorer();
        EXPECT_FALSE(deed.HasBeforeRestorer());
        EXPECT_EQ(deed.ReleaseAfterRestorer(), nullptr);
    }
    EXPECT_EQ(mLog, Log{"~a"});
    released.reset();
    EXPECT_EQ(mLog, (Log{"~a", "~a<"}));
}

TEST_F(DeedRestorerTest, DestructorDeletesAfterThenBefore)
{
    {
        LogDeed deed("a", mLog);
        deed.SetBeforeRestorer(MakeRestorer("a<"));
        deed.SetAfterRestorer(MakeRestorer("a>"));
        EXPECT_TRUE(deed.HasBeforeRestorer());
        EXPECT_TRUE(deed.HasAfterRestorer());
    }
    EXPECT_EQ(mLog, (Log{"~a", "~a>", "~a<"}));
}

// One restorer held in both places would be deleted twice.
TEST_F(DeedRestorerTest, OneRestorerCannotBeBothBeforeAndAfter)
{
    ryncore::testing::ClearContractReports();
    LogDeed deed("a", mLog);
    LogRestorer* both = MakeRestorer("a<>");
    deed.SetBeforeRestorer(both);
    // The refused setter takes nothing over: the restorer stays with the before place, which still
    // owns it and restores it below.
    EXPECT_THROW(deed.SetAfterRestorer(both), ryncore::Error);
    EXPECT_FALSE(deed.HasAfterRestorer());
    EXPECT_EQ(ryncore::testing::ContractReports().size(), 1u);
    LogRestorer* after = MakeRestorer("a>");
    deed.SetAfterRestorer(after);
    EXPECT_THROW(deed.SetBeforeRestorer(after), ryncore::Error);
    deed.RestoreBeforeSelection();
    EXPECT_EQ(mLog, Log{"restore:a<>"});
}

} // namespace
