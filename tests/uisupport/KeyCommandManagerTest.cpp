/*
 * Sends made-up keyboard events through KeyCommandManager and checks which command runs, which
 * handlers are asked on the way, and whether the key counts as consumed. Bind replaces earlier
 * bindings of the same key while Append keeps them, so Append is the way to build lists with
 * duplicates. Route returns whether the key was handled, and the handlers write "enabled?", "run"
 * and "end" entries to one log, whose order is most of what the tests compare. The manager and the
 * current and default handlers are shared state reached through static calls, so routing has to be
 * switched on and a handler installed before keys are sent. The last two tests measure the manager
 * against a plain vector kept by the same rules.
 */
#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "uisupport/KeyMatchCases.h"
#include "uisupport/KeyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace keytest;
using zyl::uisupport::CommandHandlerBase;
using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommand;
using zyl::uisupport::KeyCommandManager;
using Entries = std::vector<std::string>;

KeyCommandManager& Manager()
{
    return KeyCommandManager::Get();
}

// Appends without replacing, as a key map read from a file does.
void Append(std::int32_t inCommand, KeyboardCode inCode, unsigned char inModifiers = 0, bool inHold = false)
{
    // The null context stands for the global list.
    Manager().AppendKeyMapping(inCommand, inCode, inModifiers, KeyboardEvent::kKeyDown, nullptr, inHold);
}

// Takes out a binding by command, key, context and hold flag. The modifiers are fixed at 0, so a
// binding made with Shift, for example, has to be removed through the manager directly.
void Unbind(std::int32_t inCommand, KeyboardCode inCode, const char* inContext = nullptr, bool inHold = false)
{
    Manager().RemoveKeyMapping(inCommand, inCode, 0, KeyboardEvent::kKeyDown, inContext, inHold);
}

// The commands of the global key commands bound to inCommand, in list order.
std::vector<std::int32_t> ShortcutIDs(std::int32_t inCommand)
{
    // The list is already limited to inCommand, so the result repeats that id once for each global
    // binding: {1} means that one binding of command 1 is left, and an empty vector that none is.
    std::vector<const KeyCommand*> list;
    Manager().GetShortcutList(inCommand, list);
    std::vector<std::int32_t> ids;
    for (const KeyCommand* command : list)
        ids.push_back(command->GetCommandID());
    return ids;
}

// Routing switched on and the application as the default handler; a test may make the
// document handler, whose context is "Document", current.
class KeyRouting : public ::testing::Test
{
protected:
    // The members below are complete before this body runs, so the address handed over is that of
    // a finished handler.
    KeyRouting()
    {
        KeyCommandManager::Init();
        CommandHandlerBase::SetDefaultCommandHandler(&mApp);
    }

    // Must stay declared ahead of the handlers, which are given it when they are built; members
    // are initialized in the order of their declaration.
    Log mLog;
    KeyHandler mApp{"app", mLog};
    KeyHandler mDocument{"doc", mLog, "Document"};
};

// Uses no fixture, because the constructor of KeyRouting would switch routing on. The handler
// answers for the command and the binding fits the key, so only the missing Init can account for
// the empty log.
TEST(KeyRoutingOff, BeforeInitNoEventIsRoutedAndNoHandlerAsked)
{
    Log log;
    KeyHandler app("app", log);
    app.Answer(1, true);
    CommandHandlerBase::SetDefaultCommandHandler(&app);
    Bind(1, kHome);

    EXPECT_FALSE(KeyCommandManager::IsRoutingOn());
    EXPECT_FALSE(Route(KeyDown(kHome)));
    EXPECT_TRUE(log.empty());
}

// The handler is asked whether the command is enabled before it is told to run it, and one
// key-down gives exactly one question and one run.
TEST_F(KeyRouting, AnEnabledMatchRunsThroughTheChainsAndConsumesTheKey)
{
    mApp.Answer(1, true);
    Bind(1, kHome, kShift);

    EXPECT_TRUE(Route(KeyDown(kHome, kShift)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 1", "app run 1"}));
}

// Each event misses the binding in one respect: another key, an extra modifier, a key-up, and a
// characters event. The empty log shows that handlers are not even asked unless a key command
// matches.
TEST_F(KeyRouting, UnmatchedKeysAndOtherActionsGoBackUnhandled)
{
    mApp.Answer(1, true);
    Bind(1, kHome);

    EXPECT_FALSE(Route(KeyDown(kF5)));
    EXPECT_FALSE(Route(KeyDown(kHome, kShift)));
    EXPECT_FALSE(Route(KeyUp(kHome)));
    EXPECT_FALSE(Route(KeyboardEvent(KeyboardEvent::kCharacters, kHome, 0, false)));
    EXPECT_TRUE(mLog.empty());
}

// A handler that answers "disabled" still knows the command, so the key is swallowed. That differs
// from a command no handler answers for, where the search goes on and the key may come back
// unhandled.
TEST_F(KeyRouting, ADisabledMatchConsumesTheKeyWithoutRunning)
{
    mApp.Answer(1, false);
    Bind(1, kHome);

    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 1"}));
}

// Command 2 is bound and matches, but neither handler has an answer for it. Being unanswered must
// not consume the key, or a context binding without a handler would block the global one.
TEST_F(KeyRouting, AMatchThatNoLinkAnswersForIsPassedOver)
{
    mApp.Answer(1, true);
    Bind(1, kHome);
    Bind(2, kHome, 0, "Document");
    Bind(3, kF5);
    mDocument.SetAsCurrentCommandHandler(true);

    // The context's command has no answer: the global one runs.
    EXPECT_TRUE(Route(KeyDown(kHome)));
    // The context list is tried first, and for each match the question goes from the current
    // handler to the default one. Only after both have passed on command 2 does the global command
    // 1 get its turn.
    EXPECT_EQ(mLog, (Entries{"doc enabled? 2", "app enabled? 2", "doc enabled? 1", "app enabled? 1", "app run 1"}));

    mLog.clear();
    EXPECT_FALSE(Route(KeyDown(kF5)));
    // With no further match to try, the key goes back unhandled although a binding fitted it.
    EXPECT_EQ(mLog, (Entries{"doc enabled? 3", "app enabled? 3"}));
}

// Answer has no effect here, since mApp is taken out as the default handler and no current handler
// was set. A match with nobody to ask must neither fail nor consume the key.
TEST_F(KeyRouting, WithoutAnyHandlerAMatchStillGoesBackUnhandled)
{
    mApp.Answer(1, true);
    Bind(1, kHome);
    CommandHandlerBase::SetDefaultCommandHandler(nullptr);

    EXPECT_FALSE(Route(KeyDown(kHome)));
    EXPECT_TRUE(mLog.empty());
}

// Both bindings fit the same key, so the command that runs tells which list was searched first.
TEST_F(KeyRouting, TheContextOfTheCurrentHandlerComesBeforeTheGlobalList)
{
    mApp.Answer(1, true);
    mApp.Answer(2, true);
    Bind(1, kHome);
    Bind(2, kHome, 0, "Document");

    mDocument.SetAsCurrentCommandHandler(true);
    EXPECT_TRUE(Route(KeyDown(kHome)));
    // Through the static chains, not through the handler whose context was used.
    EXPECT_EQ(mLog, (Entries{"doc enabled? 2", "app enabled? 2", "app run 2"}));

    mLog.clear();
    // Without a current handler the chain consists of mApp alone and the "Document" list no longer
    // applies, so the same key now runs the global command.
    CommandHandlerBase::SetCurrentCommandHandler(nullptr);
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 1", "app run 1"}));
}

// The handler is asked for its context on every key: a name changed in place, even to one
// of the same length, or a table loaded afresh, takes effect at the next key.
TEST_F(KeyRouting, EachKeyUsesTheContextTheHandlerNamesNow)
{
    // All four commands are answered for, so what runs depends on the context alone.
    mApp.Answer(1, true);
    mApp.Answer(2, true);
    mApp.Answer(3, true);
    mApp.Answer(4, true);
    Bind(1, kHome);
    Bind(2, kHome, 0, "Document");
    Bind(3, kHome, 0, "Documenu");
    Bind(4, kHome, 0, "A long context name beyond sixteen bytes");
    mDocument.SetAsCurrentCommandHandler(true);

    // "Documenu" differs from "Document" in its last letter only, "Documen" is a mere prefix, and
    // the second long name differs from the bound one in the case of its last letter. The last two
    // of these have no list of their own and fall back to the global command 1, so names are
    // compared over their whole length and with case. Returning to "Document" in between shows
    // that an earlier result is not kept for too long.
    const std::pair<const char*, const char*> steps[] = {
        {"Document", "app run 2"},
        {"Documenu", "app run 3"},
        {"Documen", "app run 1"},
        {"Document", "app run 2"},
        {"A long context name beyond sixteen bytes", "app run 4"},
        {"A long context name beyond sixteen byteS", "app run 1"},
        {"", "app run 1"},
        {"Document", "app run 2"},
    };
    for (const auto& [context, ran] : steps)
    {
        // The name is changed behind the manager's back; nothing tells it that the context is a
        // different one now.
        mDocument.Context() = context;
        mLog.clear();
        EXPECT_TRUE(Route(KeyDown(kHome)));
        EXPECT_EQ(mLog.back(), ran) << context;
    }

    // Loading an empty buffer empties all lists while the handler still names "Document". The key
    // must go unhandled at once, and the binding made next under that same name must be found, so
    // nothing remembered about the context may outlive the load.
    Manager().LoadKeyMappingsFromBuffer("");
    EXPECT_FALSE(Route(KeyDown(kHome)));
    Bind(3, kHome, 0, "Document");
    mLog.clear();
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog.back(), "app run 3");
}

// Nothing is current, so the default handler supplies both the context and the answer. The global
// command 1 is never asked about, because the "Document" list already gave a command that ran.
TEST_F(KeyRouting, WithoutACurrentHandlerTheDefaultHandlersContextCounts)
{
    mDocument.Answer(2, true);
    Bind(1, kHome);
    Bind(2, kHome, 0, "Document");
    CommandHandlerBase::SetDefaultCommandHandler(&mDocument);

    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"doc enabled? 2", "doc run 2"}));
}

// One key carries two bindings that differ in the hold flag only: the first key-down takes the
// plain one and the auto-repeats take the hold one. Two repeats run command 3 twice but give a
// single "end". The second key-up finds no hold left and goes back unhandled.
TEST_F(KeyRouting, AHoldCommandRunsOnEachAutoRepeatAndTheNextKeyUpEndsIt)
{
    mApp.Answer(1, true);
    mApp.Answer(3, true);
    Bind(1, kHome);
    Bind(3, kHome, 0, nullptr, true);

    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_FALSE(Manager().IsHandlingHoldCommand());
    EXPECT_TRUE(Route(AutoRepeat(kHome)));
    EXPECT_TRUE(Route(AutoRepeat(kHome)));
    EXPECT_TRUE(Manager().IsHandlingHoldCommand());
    // Whichever key is released.
    EXPECT_TRUE(Route(KeyUp(kF5)));
    EXPECT_FALSE(Manager().IsHandlingHoldCommand());
    EXPECT_FALSE(Route(KeyUp(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 1", "app run 1", "app enabled? 3", "app run 3", "app enabled? 3",
                        "app run 3", "app end 3"}));
}

// The hold is forgotten silently: the log has no "app end 3", and the later key-up of Home is not
// consumed.
TEST_F(KeyRouting, AHandledFirstKeyDownDuringAHoldDropsItWithoutEndingIt)
{
    mApp.Answer(1, true);
    mApp.Answer(3, true);
    Bind(1, kF5);
    Bind(3, kHome, 0, nullptr, true);

    Route(AutoRepeat(kHome));
    EXPECT_TRUE(Route(KeyDown(kF5)));
    EXPECT_FALSE(Manager().IsHandlingHoldCommand());
    EXPECT_FALSE(Route(KeyUp(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 3", "app run 3", "app enabled? 1", "app run 1"}));
}

// The auto-repeat is consumed, as for any disabled match, yet since nothing ran there is nothing
// to end, and the key-up goes back unhandled.
TEST_F(KeyRouting, ADisabledHoldCommandStartsNoHold)
{
    mApp.Answer(3, false);
    Bind(3, kHome, 0, nullptr, true);

    EXPECT_TRUE(Route(AutoRepeat(kHome)));
    EXPECT_FALSE(Manager().IsHandlingHoldCommand());
    EXPECT_FALSE(Route(KeyUp(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 3"}));
}

// Neither a disabled repeat of the held command nor a disabled command on another key touches the
// hold, although both keys are consumed. Only a first key-down whose command really runs drops it.
// The key-up then delivers the end even though command 3 now answers "disabled".
TEST_F(KeyRouting, AHoldWhoseCommandTurnsDisabledStillEndsThroughTheChain)
{
    mApp.Answer(1, false);
    mApp.Answer(3, true);
    Bind(1, kF5);
    Bind(3, kHome, 0, nullptr, true);

    Route(AutoRepeat(kHome));
    mApp.Answer(3, false);
    EXPECT_TRUE(Route(AutoRepeat(kHome)));
    EXPECT_TRUE(Route(KeyDown(kF5)));
    EXPECT_TRUE(Manager().IsHandlingHoldCommand());
    EXPECT_TRUE(Route(KeyUp(kHome)));
    EXPECT_EQ(mLog.back(), "app end 3");
}

// Both failing keys would change the hold if they succeeded: F5 would drop it and the repeat of
// the letter would pass it to command 4. The hold state may therefore change only after a run has
// returned, and the final "end" has to name 3 and not 4.
TEST_F(KeyRouting, AFailingCommandPassesThroughAndLeavesTheHoldAsItWas)
{
    mApp.Answer(1, true);
    mApp.Answer(3, true);
    mApp.Answer(4, true);
    Bind(1, kF5);
    Bind(3, kHome, 0, nullptr, true);
    Bind(4, kLetterA, 0, nullptr, true);
    Route(AutoRepeat(kHome));

    mApp.mOnRun = [](std::int32_t) { throw std::runtime_error("refused"); };
    EXPECT_THROW(Route(KeyDown(kF5)), std::runtime_error);
    EXPECT_THROW(Route(AutoRepeat(kLetterA)), std::runtime_error);
    // Taken away before the key-up, so that the remaining step runs without the forced failure.
    mApp.mOnRun = nullptr;

    EXPECT_TRUE(Manager().IsHandlingHoldCommand());
    EXPECT_TRUE(Route(KeyUp(kHome)));
    EXPECT_EQ(mLog.back(), "app end 3");
}

// The handler would answer for command 0, so an attempt to route it would show in the log. On Home
// the context's binding to 0 is skipped without a question, and the search goes on to the global
// list.
TEST_F(KeyRouting, AKeyCommandBoundToNoCommandNeverMatches)
{
    mApp.Answer(0, true);
    mApp.Answer(1, true);
    Bind(0, kF5);
    Bind(0, kHome, 0, "Document");
    Bind(1, kHome);
    mDocument.SetAsCurrentCommandHandler(true);

    EXPECT_FALSE(Route(KeyDown(kF5)));
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"doc enabled? 1", "app enabled? 1", "app run 1"}));
}

// The empty string and a null context have to mean the same when adding, listing and removing;
// otherwise a binding added with "" could not be found again.
TEST_F(KeyRouting, AnEmptyContextIsTheGlobalList)
{
    mApp.Answer(1, true);
    Bind(1, kHome, 0, "");

    EXPECT_EQ(ShortcutIDs(1), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(Route(KeyDown(kHome)));
    Unbind(1, kHome, "");
    EXPECT_TRUE(ShortcutIDs(1).empty());
}

// Only command 1 loses its key, since command 2 takes the same key, modifiers and hold flag in the
// same list. Shift, the hold flag and the "Document" context each make a separate binding, so 3
// and 4 keep theirs and 5 does not displace 2.
TEST_F(KeyRouting, AddingAKeyAgainGivesItToTheLatestCommandInThatListOnly)
{
    mApp.Answer(2, true);
    Bind(1, kHome);
    Bind(2, kHome);
    Bind(3, kHome, kShift);
    Bind(4, kHome, 0, nullptr, true);
    Bind(5, kHome, 0, "Document");

    EXPECT_TRUE(ShortcutIDs(1).empty());
    EXPECT_EQ(ShortcutIDs(2), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(ShortcutIDs(3), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(ShortcutIDs(4), (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 2", "app run 2"}));
}

// Appending leaves three bindings of Home, for commands 1, 1 and 9, of which the first one runs.
// If Bind replaced only that first one, the second binding of command 1 would still precede the
// new one and win.
TEST_F(KeyRouting, AddingAKeyReplacesEveryEarlierBindingOfItNotOnlyTheFirst)
{
    mApp.Answer(1, true);
    mApp.Answer(2, true);
    mApp.Answer(9, true);
    Append(1, kHome);
    Append(1, kHome);
    Append(9, kHome);
    ASSERT_TRUE(Route(KeyDown(kHome)));
    ASSERT_EQ(mLog.back(), "app run 1");

    Bind(2, kHome);
    EXPECT_TRUE(ShortcutIDs(1).empty());
    EXPECT_TRUE(ShortcutIDs(9).empty());
    mLog.clear();
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 2", "app run 2"}));
}

// A binding replaces every earlier one that would fire on the same keys, by the rule that
// matching uses: the extended bit of a key without a character and modifier bit 0x08 make
// no difference to either, so the latest binding is the one that runs.
TEST_F(KeyRouting, AddingAKeyReplacesWhatMatchingWouldTakeForTheSameKey)
{
    struct Case
    {
        const char* what;
        KeyboardCode firstCode;
        unsigned char firstModifiers;
        KeyboardCode secondCode;
        unsigned char secondModifiers;
    };
    // Each pair looks different when its values are compared but fires on the same key-down.
    const Case cases[] = {
        {"0x08 on the older binding", kHome, kIgnored, kHome, 0},
        {"0x08 on the newer binding", kHome, kShift, kHome, kShift | kIgnored},
        {"extended older binding", Control(36, true), 0, kHome, 0},
        {"extended newer binding", kHome, 0, Control(36, true), 0},
    };
    mApp.Answer(1, true);
    mApp.Answer(2, true);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        Bind(1, test.firstCode, test.firstModifiers);
        Bind(2, test.secondCode, test.secondModifiers);
        EXPECT_TRUE(ShortcutIDs(1).empty());
        EXPECT_EQ(ShortcutIDs(2), (std::vector<std::int32_t>{2}));
        mLog.clear();
        // Home from the cursor block, as the UI library delivers it: extended.
        EXPECT_TRUE(Route(KeyboardEvent(KeyboardEvent::kKeyDown, Control(36, true), test.secondModifiers, false, -0x24)));
        EXPECT_EQ(mLog, (Entries{"app enabled? 2", "app run 2"}));
        // Clears the key for the next case. Left in place after the first case, the plain Home
        // binding would survive the Shift+Home bindings of the second, and command 2 would be
        // listed twice.
        Manager().RemoveKeyMapping(2, test.secondCode, test.secondModifiers, KeyboardEvent::kKeyDown, nullptr, false);
    }
}

// Keys that Windows marks as extended reach routing with the extended bit, and a binding
// made with it fires on them; its shortcut text is the one menus show.
TEST_F(KeyRouting, AnExtendedKeyWithoutACharacterFiresItsBinding)
{
    mApp.Answer(1, true);
    // The low part, 0x2E, is 46, the code that the event below carries together with the extended
    // mark.
    const KeyboardCode numLock(0x4000002E);
    Bind(1, numLock);
    ryncore::UTF16String text;
    ASSERT_TRUE(Manager().GetShortcutString(1, text));
    EXPECT_EQ(text, KeyCommandManager::GetShortcutString(numLock, 0));

    EXPECT_TRUE(Route(KeyboardEvent(KeyboardEvent::kKeyDown, Control(46, true), 0, false, -0x90)));
    EXPECT_EQ(mLog, (Entries{"app enabled? 1", "app run 1"}));
}

// Removal is exact and takes one entry at a time, unlike Bind, which clears every binding that
// matches the key.
TEST_F(KeyRouting, RemovingTakesTheFirstEqualBindingAndTheNextOneRoutes)
{
    mApp.Answer(1, true);
    mApp.Answer(2, true);
    Append(1, kHome);
    Append(2, kHome);
    Append(1, kHome);
    Bind(1, kHome, 0, "Document");

    // Each of these calls is wrong in one respect, namely the hold flag, the key or the context,
    // and must leave the binding of command 2 alone.
    Unbind(2, kHome, nullptr, true);
    Unbind(2, kF5);
    Unbind(2, kHome, "Elsewhere");
    EXPECT_EQ(ShortcutIDs(2), (std::vector<std::int32_t>{2}));

    // The global list is 1, 2, 1. Removing the first entry for 1 leaves 2, 1, so command 1 still
    // has a shortcut but command 2 is now first and runs.
    Unbind(1, kHome);
    EXPECT_EQ(ShortcutIDs(1), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog.back(), "app run 2");
}

TEST_F(KeyRouting, ShortcutQueriesSeeGlobalKeyCommandsOnlyAndTheLastWins)
{
    // Start values that a failed query must leave as they are; the two checks after the query look
    // for them.
    KeyboardCode code(0);
    ryncore::utility::ModifierFlags modifiers(kAlt);
    Bind(5, kHome, 0, "Document");
    EXPECT_FALSE(Manager().GetShortcut(5, code, modifiers));
    EXPECT_EQ(code, KeyboardCode(0));
    EXPECT_EQ(modifiers, kAlt);

    // Command 5 ends up with F5 and then the letter A with Shift, and the later one is reported.
    // The binding of command 6 in between must not disturb that.
    Bind(5, kF5, kCtrl);
    Bind(6, kLetterA);
    Bind(5, kLetterA, kShift);
    ASSERT_TRUE(Manager().GetShortcut(5, code, modifiers));
    EXPECT_EQ(code, kLetterA);
    EXPECT_EQ(modifiers, kShift);

    // Starts with a null entry to show that the call replaces the contents of the list instead of
    // adding to them.
    std::vector<const KeyCommand*> list{nullptr};
    Manager().GetShortcutList(5, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetKeyboardCode(), kF5);
    EXPECT_EQ(list[1]->GetKeyboardCode(), kLetterA);
    // A command without shortcuts must empty a list that still holds the two entries of the
    // previous query.
    Manager().GetShortcutList(7, list);
    EXPECT_TRUE(list.empty());
}

// Every command of the table in one list: each key-down finds the first key command in
// list order that is the same as it, as a walk of the list with SameAs would.
TEST_F(KeyRouting, TheIndexedLookupFindsWhatAWalkWithSameAsFinds)
{
    // Holds the same key commands in the same order as the manager's global list, as the reference
    // for the lookup.
    std::vector<KeyCommand> walked;
    for (std::size_t index = 0; index < std::size(kKeyMatchCases); ++index)
    {
        const KeySide& command = kKeyMatchCases[index].command;
        // Ids start at 1 because a key command with id 0 never matches in routing.
        const auto id = static_cast<std::int32_t>(index + 1);
        mApp.Answer(id, true);
        Manager().AppendKeyMapping(id, command.code, command.modifiers, command.action, nullptr, command.repeat);
        walked.emplace_back(id, command.code, command.modifiers, command.action, command.repeat);
    }

    for (const KeyMatchCase& match : kKeyMatchCases)
    {
        // SameAs alone does not predict routing for other actions: a key-up, for instance, may end
        // a hold or go back unhandled whatever is bound to it.
        if (match.event.action != KeyboardEvent::kKeyDown)
            continue;
        const KeyboardEvent event(match.event.action, match.event.code, match.event.modifiers, match.event.repeat);
        std::string expected = "none";
        for (const KeyCommand& command : walked)
        {
            if (command.SameAs(event))
            {
                expected = "app run " + std::to_string(command.GetCommandID());
                break;
            }
        }
        mLog.clear();
        Route(event);
        // Every id is answered as enabled, so a match always ends in a "run" entry, and an empty
        // log means that no key command matched.
        const std::string ran = mLog.empty() ? "none" : mLog.back();
        EXPECT_EQ(ran, expected) << match.name;
    }
}

// A long run of adding, appending and removing over a few keys and commands, so that
// key commands leave their lists at the front, in the middle and at the end and new ones
// come after them: after every step each command's shortcuts and each key's routing are
// those of a plain list kept by the same rules, and now and then the key map written is
// that of the plain list's entries appended afresh.
TEST_F(KeyRouting, MixedEditsKeepTheOrderOfAPlainList)
{
    struct Entry
    {
        std::int32_t id;
        KeyboardCode code;
        unsigned char modifiers;
    };
    // Chosen to overlap: Home with and without the extended bit fire on the same event, and so do
    // modifiers 0 and kIgnored. Edits therefore often meet entries that matching takes for equal,
    // although their modifier bytes or codes differ.
    const KeyboardCode keys[] = {kHome, Control(36, true), kF5, kLetterA};
    const unsigned char modifierSets[] = {0, kShift, kIgnored};
    constexpr std::int32_t kCommands = 4;
    for (std::int32_t id = 1; id <= kCommands; ++id)
    {
        mApp.Answer(id, true);
        // Adding the id to u'0' gives its digit, so id 3 becomes "Command.3"; this works up to 9.
        // The commands need names because a key command of an unregistered one is left out when
        // the key map is written, which would hollow out the comparison further down.
        CommandRegistry::Get().RegisterCommand(id, u"Command." + ryncore::UTF16String(1, u'0' + id), u"", false);
    }
    // The plain list borrows SameAs for deciding what fires, so it checks order and bookkeeping
    // and not the matching rule itself.
    const auto fires = [](const Entry& inEntry, const KeyboardEvent& inEvent) {
        return KeyCommand(inEntry.id, inEntry.code, inEntry.modifiers, KeyboardEvent::kKeyDown, false).SameAs(inEvent);
    };

    std::vector<Entry> model;
    std::uint32_t seed = 0x6b6d;
    // A small generator with a fixed seed, so every run makes the same edits and a failing step
    // can be repeated. The unsigned arithmetic wraps by definition, and the upper half is used
    // because the low bits of such a generator repeat quickly. inBound must not be 0.
    const auto pick = [&seed](std::uint32_t inBound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % inBound;
    };
    for (int step = 0; step < 600; ++step)
    {
        // Initializers in braces are evaluated from left to right, so the order of the three picks
        // is fixed. The id runs from 1 to 4.
        const Entry entry{static_cast<std::int32_t>(pick(kCommands) + 1), keys[pick(std::size(keys))],
            modifierSets[pick(std::size(modifierSets))]};
        const std::uint32_t edit = pick(3);
        if (edit == 0)
        {
            Bind(entry.id, entry.code, entry.modifiers);
            const KeyboardEvent event = KeyDown(entry.code, entry.modifiers);
            // The old entries have to go before the new one is added, since the new one fires on
            // this event too and would remove itself.
            model.erase(std::remove_if(model.begin(), model.end(), [&](const Entry& inOld) { return fires(inOld, event); }),
                model.end());
            model.push_back(entry);
        }
        else if (edit == 1)
        {
            Append(entry.id, entry.code, entry.modifiers);
            model.push_back(entry);
        }
        else
        {
            Manager().RemoveKeyMapping(entry.id, entry.code, entry.modifiers, KeyboardEvent::kKeyDown, nullptr, false);
            // Removal compares the stored values and not what they fire on: taking out F5 with
            // modifiers 0 leaves F5 with kIgnored in place. Of several equal entries only the
            // first goes, and when there is none nothing changes.
            const auto equal = std::find_if(model.begin(), model.end(), [&](const Entry& inOld) {
                return inOld.id == entry.id && inOld.code == entry.code && inOld.modifiers == entry.modifiers;
            });
            if (equal != model.end())
                model.erase(equal);
        }

        for (std::int32_t id = 1; id <= kCommands; ++id)
        {
            std::vector<const KeyCommand*> list;
            Manager().GetShortcutList(id, list);
            std::vector<std::pair<std::uint32_t, unsigned char>> listed;
            std::vector<std::pair<std::uint32_t, unsigned char>> expected;
            // Compares codes with their extended bit and the raw modifiers, so that a lookalike
            // left in the place of the right entry is noticed.
            for (const KeyCommand* command : list)
                listed.emplace_back(command->GetKeyboardCode().GetValue(true), command->GetModifiers().Get());
            for (const Entry& kept : model)
            {
                if (kept.id == id)
                    expected.emplace_back(kept.code.GetValue(true), kept.modifiers);
            }
            ASSERT_EQ(listed, expected) << "step " << step << ", command " << id;
        }
        // Tries all 12 pairs of key and modifiers after each edit, including those the edit did
        // not touch.
        for (const KeyboardCode key : keys)
        {
            for (const unsigned char modifiers : modifierSets)
            {
                const KeyboardEvent event = KeyDown(key, modifiers);
                const auto first = std::find_if(model.begin(), model.end(), [&](const Entry& inKept) { return fires(inKept, event); });
                mLog.clear();
                Route(event);
                const std::string expected = first == model.end() ? "none" : "app run " + std::to_string(first->id);
                ASSERT_EQ(mLog.empty() ? "none" : mLog.back(), expected) << "step " << step;
            }
        }
        // Lets through steps 99, 199 and so on up to 599, six comparisons in all.
        if (step % 100 != 99)
            continue;
        ryncore::UTF8String written;
        Manager().SaveKeyMappingsToBuffer(written);
        // The table is emptied and filled again from the plain list, and the following steps go on
        // editing this rebuilt table. Append is needed here, because Bind would drop the entries
        // that share a key.
        Manager().LoadKeyMappingsFromBuffer({});
        for (const Entry& kept : model)
            Append(kept.id, kept.code, kept.modifiers);
        ryncore::UTF8String rebuilt;
        Manager().SaveKeyMappingsToBuffer(rebuilt);
        ASSERT_EQ(written, rebuilt) << "step " << step;
    }
}

} // namespace
