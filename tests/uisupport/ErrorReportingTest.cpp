/*
 * Checks which text ReportError shows for each failure, and when the box appears. An exception is
 * turned into text by built-in rules, by its own message or by registered interpreters; the report
 * is then shown at once or queued for the idle pass of DeferredActionManager. Message boxes are
 * recorded and answered by win32testing, so tests compare the recorded texts and can run code
 * while a box is open. The expectations count boxes from none and assume that no interpreter
 * registered by another test is still active.
 */
#include "zyl/uisupport/ReportError.h"

#include "zyl/uisupport/DeferredActionManager.h"
#include "zyl/uisupport/MessageException.h"
#include "zyl/undo/NonCriticalDeedFailure.h"

#include "app/TestApp.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/filesupport/FileErrors.h"
#include "rynworkspace/workspace/Workspace.h"
#include "win32/Testing.h"

#include <gtest/gtest.h>

#include <future>
#include <ios>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace zyl::uisupport;
using ryncore::UTF16String;
using win32testing::MessageBoxCall;

const UTF16String kGeneral = u"General Error.";
const UTF16String kInternal = u"Internal error.";
const UTF16String kOutOfMemory = u"Out of memory. Save and exit immediately to avoid data loss.";

// Gives the texts of all boxes recorded so far in the test, oldest first, so later expectations
// repeat the earlier texts.
std::vector<UTF16String> ShownTexts()
{
    std::vector<UTF16String> texts;
    for (const MessageBoxCall& call : win32testing::MessageBoxCalls())
        texts.push_back(call.text);
    return texts;
}

// Inside a box: what the test wants done while the user reads it.
void WhileBoxIsOpen(std::function<void()> inAction)
{
    // The answer waits for the next box to open, so this must be called before the report that
    // opens it. The action is copied into the answer because a deferred box may open long after
    // this function returns.
    win32testing::QueueMessageBoxAnswer([inAction](const MessageBoxCall&) {
        inAction();
        return IDOK;
    });
}

// Kinds that the built-in rules meet in a surprising order or through inheritance.
struct MessageAndLogic : MessageException, std::logic_error
{
    MessageAndLogic() : std::logic_error("both") {}
    void GetMsg(UTF16String& outMsg) const override { outMsg = u"from the message"; }
};

// Here the memory rule has to win over a message that is available and not empty.
struct MessageAndMemory : StringException, std::bad_alloc
{
    MessageAndMemory() : StringException(u"from the message") {}
};

struct NoMessage : MessageException
{
    // Writes part of a text before failing, so the test can tell that the half-written text is
    // discarded in favour of the general one.
    void GetMsg(UTF16String& outMsg) const override { outMsg = u"half"; throw std::runtime_error("no message"); }
};

// Such a kind has two std::exception parts: it is reported through the one its thrower names.
template <class Base, class Kind>
std::shared_ptr<std::exception> ThroughBase()
{
    const auto error = std::make_shared<Kind>();
    // The aliasing constructor keeps the whole object alive while pointing at one base part. Going
    // through Base is needed because a direct conversion from Kind to std::exception would be
    // ambiguous.
    return std::shared_ptr<std::exception>(error, static_cast<Base*>(error.get()));
}

// A derived kind, so that silence has to extend to subclasses and not just to the exact type.
struct QuietFailure : zyl::undo::NonCriticalDeedFailure
{
};

TEST(ReportError, EachKindOfExceptionGetsItsText)
{
    // Several rows depend on inheritance: bad_array_new_length is a bad_alloc, and out_of_range
    // and future_error are logic errors, so they share those texts. An empty message falls back to
    // the general text. A key shows what follows its equals sign, or the whole key if there is
    // none; the byte 0xE9 in a key comes out as U+00E9.
    const struct
    {
        const char* name;
        std::shared_ptr<std::exception> error;
        UTF16String shown;
    } cases[] = {
        {"bad_alloc", std::make_shared<std::bad_alloc>(), kOutOfMemory},
        {"bad_array_new_length", std::make_shared<std::bad_array_new_length>(), kOutOfMemory},
        {"eof_error", std::make_shared<ryncore::filesupport::eof_error>(), u"Unexpected end of data."},
        {"ios_base::failure", std::make_shared<std::ios_base::failure>("io"), u"I/O error."},
        {"bad_cast", std::make_shared<std::bad_cast>(), kInternal},
        {"bad_exception", std::make_shared<std::bad_exception>(), kInternal},
        {"bad_typeid", std::make_shared<std::bad_typeid>(), kInternal},
        {"logic_error", std::make_shared<std::logic_error>("x"), kInternal},
        {"out_of_range", std::make_shared<std::out_of_range>("x"), kInternal},
        {"future_error", std::make_shared<std::future_error>(std::future_errc::no_state), kInternal},
        {"runtime_error", std::make_shared<std::runtime_error>("x"), kGeneral},
        {"std::exception", std::make_shared<std::exception>(), kGeneral},
        {"ryncore::Error", std::make_shared<ryncore::Error>(1, "$$$/x=Core text", 1, 2, false,
            ryncore::Error::Values{}), kGeneral},
        {"StringException", std::make_shared<StringException>(u"Disk \u00e9 full"), u"Disk \u00e9 full"},
        {"empty StringException", std::make_shared<StringException>(u""), kGeneral},
        {"StringKeyException", std::make_shared<StringKeyException>("$$$/zyl/test/Key=Translated"),
            u"Translated"},
        {"key with no text", std::make_shared<StringKeyException>("$$$/zyl/test/NoText"),
            u"$$$/zyl/test/NoText"},
        {"key of bytes", std::make_shared<StringKeyException>("caf\xe9"), u"caf\u00e9"},
        {"message and logic error", ThroughBase<std::logic_error, MessageAndLogic>(), kInternal},
        {"message and bad_alloc", ThroughBase<std::bad_alloc, MessageAndMemory>(), kOutOfMemory},
        {"GetMsg throws", std::make_shared<NoMessage>(), kGeneral},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        ReportError(*test.error, false);
        const std::vector<MessageBoxCall> calls = win32testing::MessageBoxCalls();
        // Must stop the test when nothing was shown, since back() on an empty vector is undefined.
        ASSERT_FALSE(calls.empty());
        // Boxes pile up over the loop, so the newest one belongs to this row.
        EXPECT_EQ(calls.back().text, test.shown);
        EXPECT_EQ(calls.back().caption, u"Error");
        EXPECT_EQ(calls.back().icon, static_cast<UINT>(MB_ICONWARNING));
        EXPECT_EQ(calls.back().buttons, std::vector<int>{IDOK});
        EXPECT_EQ(calls.back().owner, nullptr);
    }
    EXPECT_FALSE(ExecutingDeferredReportError());
}

// The brackets mark whatever passed through the localiser. The caption, the general text and
// exception keys do; a text handed over directly does not, even if it looks like a key. When the
// localiser returns nothing, the complete key is shown, including its default part.
TEST(ReportError, TextsAndKeysGoThroughTheLocaliser)
{
    class Shouting : public ryncore::config::Localizer
    {
        UTF16String DoLocalize(const char* inKey) const override
        {
            if (std::string(inKey) == "$$$/zyl/test/Silent=Dropped")
                return {};
            return u"[" + DefaultText(inKey) + u"]";
        }
    } localizer;
    ryncore::config::Localizer::Set(&localizer);

    ReportError(std::runtime_error("x"), false);
    ReportError(StringKeyException("$$$/zyl/test/Key=Translated"), false);
    ReportError(StringKeyException("$$$/zyl/test/Silent=Dropped"), false);
    ReportError(u"$$$/zyl/test/Raw=Not localised", 4, false);
    // Reset before the assertions: a failed ASSERT leaves the function, and the pointer would then
    // refer to a destroyed local object.
    ryncore::config::Localizer::Set(nullptr);

    const std::vector<MessageBoxCall> calls = win32testing::MessageBoxCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].caption, u"[Error]");
    EXPECT_EQ(ShownTexts(), (std::vector<UTF16String>{u"[General Error.]", u"[Translated]",
                                u"$$$/zyl/test/Silent=Dropped", u"$$$/zyl/test/Raw=Not localised"}));
}

TEST(ReportError, TheAbnormalConditionTextIsShownAsWritten)
{
    ReportError(false);
    EXPECT_EQ(ShownTexts(), std::vector<UTF16String>{
        u"Sorry, an abnormal condition has been detected. \n"
        u"Before quitting, you have one chance to save your project \n"
        u"(don't use the same name as the original)."});
}

// The idle pass is part of the check, because a deferred report that had been queued by mistake
// would show up only there.
TEST(ReportError, NonCriticalDeedFailuresAreNeverReported)
{
    for (const bool deferred : {false, true})
    {
        ReportError(zyl::undo::NonCriticalDeedFailure(), deferred);
        ReportError(QuietFailure(), deferred);
    }
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());
}

// The interpreters of the test below; each leaves its trace in sAsked.
std::string sAsked;

struct Known : std::exception
{
};
struct Scribbled : std::exception
{
};
struct Failing : std::exception
{
};

// Declines without touching the text, so it must have no effect beyond its trace.
bool Ignores(const std::exception&, UTF16String&)
{
    sAsked += "ignores ";
    return false;
}

// Leaves a text behind but answers false. The later interpreters are still asked, and if none
// recognises the error this text is shown in place of the general one.
bool ScribblesOnScribbled(const std::exception& inError, UTF16String& ioText)
{
    sAsked += "scribbles ";
    if (dynamic_cast<const Scribbled*>(&inError) != nullptr)
        ioText = u"left behind";
    return false;
}

// Throws after writing. The exception must not escape from ReportError, the written text must be
// dropped, and the next interpreter must still be asked.
bool ThrowsOnFailing(const std::exception& inError, UTF16String& ioText)
{
    sAsked += "throws ";
    if (dynamic_cast<const Failing*>(&inError) == nullptr)
        return false;
    ioText = u"half written";
    throw std::runtime_error("interpreter failed");
}

// Answering true ends the questioning, so Last is not reached for a Known error.
bool KnowsKnown(const std::exception& inError, UTF16String& ioText)
{
    sAsked += "knows ";
    if (dynamic_cast<const Known*>(&inError) == nullptr)
        return false;
    ioText = u"A known failure";
    return true;
}

bool Last(const std::exception&, UTF16String&)
{
    sAsked += "last";
    return false;
}

TEST(ReportError, InterpretersAreAskedInOrderForKindsNoRuleKnows)
{
    // The order of registration is the order of asking, which the traces in the table spell out.
    for (const ErrorInterpreter interpreter : {Ignores, ScribblesOnScribbled, ThrowsOnFailing, KnowsKnown, Last})
        RegisterErrorInterpreter(interpreter);
    // An empty trace means nobody was asked: a logic error is settled by a built-in rule and a
    // StringException by its own text. A plain runtime_error matches neither, so it goes through
    // all five interpreters before getting the general text.
    const struct
    {
        const char* name;
        std::shared_ptr<std::exception> error;
        std::string asked;
        UTF16String shown;
    } cases[] = {
        {"recognised", std::make_shared<Known>(), "ignores scribbles throws knows ", u"A known failure"},
        {"unknown", std::make_shared<std::runtime_error>("x"), "ignores scribbles throws knows last", kGeneral},
        {"written, not recognised", std::make_shared<Scribbled>(), "ignores scribbles throws knows last",
            u"left behind"},
        {"interpreter throws", std::make_shared<Failing>(), "ignores scribbles throws knows last", kGeneral},
        {"built-in rule", std::make_shared<std::logic_error>("x"), "", kInternal},
        {"message", std::make_shared<StringException>(u"Own text"), "", u"Own text"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        sAsked.clear();
        ReportError(*test.error, false);
        EXPECT_EQ(sAsked, test.asked);
        ASSERT_FALSE(win32testing::MessageBoxCalls().empty());
        EXPECT_EQ(win32testing::MessageBoxCalls().back().text, test.shown);
    }
}

bool AnswersNul(const std::exception&, UTF16String& ioText)
{
    // The explicit length keeps the NUL and the six letters after it. Without it the constructor
    // would stop at the NUL and give an empty string, and the case of a non-empty text starting
    // with NUL would go untested.
    ioText = UTF16String(u"\0hidden", 7);
    return true;
}

// The same error is reported both ways, and the idle pass is run so that a queued report would
// have its chance to appear.
TEST(ReportError, AnExceptionWhoseTextStartsWithNulShowsNothing)
{
    RegisterErrorInterpreter(AnswersNul);
    ReportError(std::runtime_error("x"), false);
    ReportError(std::runtime_error("x"), true);
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());
    // A text given outright is shown as it is, even empty.
    ReportError(u"", 0, false);
    EXPECT_EQ(ShownTexts(), std::vector<UTF16String>{u""});
}

TEST(ReportError, ANullInterpreterIsABrokenContract)
{
    EXPECT_THROW(RegisterErrorInterpreter(nullptr), ryncore::Error);
    // A runtime_error is a kind for which interpreters are asked, so this would reach a null entry
    // had the refused registration stored one.
    ReportError(std::runtime_error("x"), false);
    EXPECT_EQ(ShownTexts(), std::vector<UTF16String>{kGeneral});
}

// Deferred reports sit in the idle queue, so an ordinary pass must leave them alone. All three
// forms of ReportError are used to show that they share one order.
TEST(ReportError, DeferredReportsWaitForTheIdlePassAndShowInOrder)
{
    ReportError(std::bad_alloc(), true);
    ReportError(u"Second", 7, true);
    ReportError(true);
    DeferredActionManager::Get().ExecuteActions();
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());

    DeferredActionManager::Get().ExecuteIdleActions();
    const std::vector<UTF16String> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], kOutOfMemory);
    EXPECT_EQ(shown[1], u"Second");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(shown[2].rfind(u"Sorry, an abnormal condition", 0), 0u);

    // The count stays at three because a shown report has left the queue.
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(ShownTexts().size(), 3u);
}

// Reports are compared by the text they would show. The differing numbers 1 and 2 do not keep the
// second "Same", and the two runtime errors collapse into one because both become the general
// text.
TEST(ReportError, AReportAlreadyWaitingIsNotQueuedTwice)
{
    ReportError(u"Same", 1, true);
    ReportError(u"Same", 2, true);
    ReportError(std::runtime_error("x"), true);
    ReportError(std::runtime_error("y"), true);
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(ShownTexts(), (std::vector<UTF16String>{u"Same", kGeneral}));

    // Once shown, the same text may be reported again.
    ReportError(u"Same", 1, true);
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(ShownTexts(), (std::vector<UTF16String>{u"Same", kGeneral, u"Same"}));
}

// The flag is sampled from inside each box. It is set for an immediate report as well as a
// deferred one, despite the function's name.
TEST(ReportError, TheAlertFlagIsSetOnlyWhileAnErrorBoxIsOpen)
{
    std::vector<bool> seen;
    const auto look = [&] { seen.push_back(ExecutingDeferredReportError()); };
    WhileBoxIsOpen(look);
    ReportError(u"Now", 0, false);
    // This second answer stays pending until the idle pass opens the deferred box.
    WhileBoxIsOpen(look);
    ReportError(u"Later", 0, true);
    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ExecutingDeferredReportError());
}

// The text itself is not localised but the caption is, so the throwing localiser makes the report
// fail before any box opens. The flag must be cleared on that path too, or the program would go on
// believing a box is open.
TEST(ReportError, TheAlertFlagIsClearedWhenShowingFails)
{
    class Broken : public ryncore::config::Localizer
    {
        UTF16String DoLocalize(const char*) const override { throw std::runtime_error("no language"); }
    } localizer;
    ryncore::config::Localizer::Set(&localizer);
    EXPECT_THROW(ReportError(u"Text", 0, false), std::runtime_error);
    ryncore::config::Localizer::Set(nullptr);
    EXPECT_FALSE(ExecutingDeferredReportError());
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());
}

// An immediate report made under an open box is turned into a waiting one, whichever form of
// ReportError is used. One whose text is already on screen is dropped, so "First" appears once.
TEST(ReportError, AReportMadeWhileABoxIsOpenWaitsForItToClose)
{
    WhileBoxIsOpen([] {
        ReportError(u"First", 0, false);           // already on screen: dropped
        ReportError(u"Second", 0, false);          // waits
        ReportError(StringException(u"Third"), false);
    });
    ReportError(u"First", 0, false);
    EXPECT_EQ(ShownTexts(), std::vector<UTF16String>{u"First"});
    EXPECT_FALSE(ExecutingDeferredReportError());

    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(ShownTexts(), (std::vector<UTF16String>{u"First", u"Second", u"Third"}));
}

// The nested idle pass must neither show the waiting report nor lose it: it is still queued once
// the box closes, and the next idle pass shows it.
TEST(ReportError, AWaitingReportIsNotShownOnTopOfAnOpenBox)
{
    ReportError(u"Waiting", 0, true);
    // The host's idle processing runs while the user reads another box.
    WhileBoxIsOpen([] { DeferredActionManager::Get().ExecuteIdleActions(); });
    ReportError(u"Now", 0, false);
    EXPECT_EQ(ShownTexts(), std::vector<UTF16String>{u"Now"});

    DeferredActionManager::Get().ExecuteIdleActions();
    EXPECT_EQ(ShownTexts(), (std::vector<UTF16String>{u"Now", u"Waiting"}));
}

// The owner is looked up for each report: none before start-up, the main window once Initialize
// has succeeded.
TEST(ReportError, TheBoxBelongsToTheMainWindowOnceTheApplicationHasOne)
{
    apptest::MakePrefsDir();
    apptest::TestApp app;
    zyl::app::AppInitArgs args = apptest::MakeArgs();
    ReportError(u"Before start-up", 0, false);
    ASSERT_TRUE(app.Initialize(args));
    ReportError(u"Running", 0, false);
    // Read while the application is running, since the window is asked for through the workspace,
    // and kept for the comparison after Terminate.
    const HWND mainWindow = app.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
    app.Terminate();

    // Checked only after Terminate, so a failed ASSERT here cannot leave the test with the
    // application still running.
    const std::vector<MessageBoxCall> calls = win32testing::MessageBoxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].owner, nullptr);
    EXPECT_EQ(calls[1].owner, mainWindow);
}

} // namespace
