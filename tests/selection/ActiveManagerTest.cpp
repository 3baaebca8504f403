/*
 * Checks the process-wide active manager and the change messages sent when it is replaced, held
 * back or destroyed. A recorder on the global notifier writes each message as text into the
 * fixture's log, which the tests compare with the expected lines. Run plays a short string of
 * steps from a chosen start, while other tests call the functions directly. The active manager and
 * the hold-backs outlive a fixture, so each test has to pair its hold-backs.
 */
#include "selection/SelectionTestSupport.h"

#include "zyl/selection/ActiveManager.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/ManagerChangeMessage.h"

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace zyl::selection;
using selectiontest::Log;
using selectiontest::Recorder;

// Three managers A, B and C, and a recorder of the active-manager changes ("B>A"; "-" for
// null). Each test leaves no manager active and nothing held back.
class ActiveManagerTest : public ::testing::Test
{
protected:
    ActiveManagerTest() { GetManagerChangeNotifier().AddListener(&mRecorder); }
    ~ActiveManagerTest() override
    {
        // The recorder leaves before the active manager is cleared. Otherwise that last change
        // would reach it and run an action whose captured locals went away with the test body.
        GetManagerChangeNotifier().RemoveListener(&mRecorder);
        SetActiveManager(nullptr);
    }

    // Any other letter, such as the '0' of the step strings, gives null.
    Manager* M(char inName)
    {
        switch (inName)
        {
        case 'A': return mA.get();
        case 'B': return mB.get();
        case 'C': return mC.get();
        default: return nullptr;
        }
    }

    // Compares addresses and never looks into the manager, so it also works for one that is being
    // destroyed. Such a manager is no longer held by the fixture and shows as "?".
    std::string Name(const Manager* inManager) const
    {
        if (inManager == nullptr)
            return "-";
        if (inManager == mA.get())
            return "A";
        return inManager == mB.get() ? "B" : inManager == mC.get() ? "C" : "?";
    }

    // Makes inStart active unheard, then runs the steps: a letter sets that manager ('0'
    // nobody), '[' holds notices back, ']' ends one hold-back and is logged before it does.
    Log Run(char inStart, const std::string& inSteps)
    {
        // Only the recorder is deaf here; the change itself takes place, so the steps start from a
        // known manager.
        mRecorder.SuspendListening();
        SetActiveManager(M(inStart));
        mRecorder.ResumeListening();
        mLog.clear();
        for (char step : inSteps)
        {
            if (step == '[')
                InhibitManagerChangeNotification();
            else if (step == ']')
            {
                mLog.push_back("]");
                EnableManagerChangeNotification();
            }
            else
                SetActiveManager(M(step));
        }
        Log log;
        log.swap(mLog);
        return log;
    }

    // The log is declared before the recorder, which keeps a reference to it, and so outlives it.
    boost::intrusive_ptr<Manager> mA = new Manager(nullptr);
    boost::intrusive_ptr<Manager> mB = new Manager(nullptr);
    boost::intrusive_ptr<Manager> mC = new Manager(nullptr);
    Log mLog;
    Recorder<ManagerChangeMessage> mRecorder{"change",
        [this](const ManagerChangeMessage& inMessage) {
            return Name(inMessage.GetPreviousManager()) + ">"
                + Name(inMessage.GetCurrentManager());
        },
        mLog};
};

TEST_F(ActiveManagerTest, ChangesAreAnnouncedAtOnceOrOnceAtTheOutermostEndOfAHoldBack)
{
    struct Case
    {
        const char* name;
        char start;
        std::string steps;
        Log expected;
        char end;
    };
    // The last case shows that an unpaired end is remembered. The balance goes to -1 at "]", A is
    // announced at once, "[" only brings it back to 0, so C is announced at once too, and the
    // final "[]" holds nothing. It ends at 0, ready for the next test.
    const Case cases[] = {
        {"at once; the same again is silent", 'B', "AA", {"change:B>A"}, 'A'},
        {"to nobody", 'A', "0", {"change:A>-"}, '0'},
        {"held: only the end counts", 'B', "[AC]", {"]", "change:B>C"}, 'C'},
        {"nested: outermost end, outermost start", 'B', "[A[C]A]", {"]", "]", "change:B>A"},
            'A'},
        {"back to the start is still a change", 'B', "[AB]", {"]", "change:B>B"}, 'B'},
        {"setting the active one is no change", 'B', "[B]", {"]"}, 'B'},
        {"a quiet hold-back leaves nothing saved", 'B', "[]A[C]",
            {"]", "change:B>A", "]", "change:A>C"}, 'C'},
        {"an unpaired end announces at once", 'B', "]A[C[]",
            {"]", "change:B>A", "change:A>C", "]"}, 'C'},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Run(test.start, test.steps), test.expected);
        EXPECT_EQ(GetActiveManager(), M(test.end));
    }
}

TEST_F(ActiveManagerTest, TheOutermostInhibitorSendsThePendingMessageAlsoWhenLeftByAnException)
{
    Run('B', "");
    {
        StManagerChangeMsgInhibitor outer;
        SetActiveManager(mA.get());
        {
            StManagerChangeMsgInhibitor inner;
            SetActiveManager(mC.get());
        }
        // Leaving the inner scope sent nothing, because the outer one still holds. The message
        // that follows goes from B to C and doesn't mention A.
        EXPECT_EQ(mLog, Log{});
    }
    EXPECT_EQ(mLog, Log{"change:B>C"});

    mLog.clear();
    try
    {
        StManagerChangeMsgInhibitor inhibitor;
        SetActiveManager(mA.get());
        // Unwinding destroys the inhibitor, which sends the pending message before the handler
        // runs.
        throw std::runtime_error("left early");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(mLog, Log{"change:C>A"});
}

TEST_F(ActiveManagerTest, AHoldBackBegunByAListenerOfTheFinalMessageKeepsItsStart)
{
    Run('B', "");
    bool again = true;
    // Begins a hold-back from inside the first message only; a second one would be left without
    // its end.
    mRecorder.mAction = [&again](const ManagerChangeMessage&) {
        if (again)
            InhibitManagerChangeNotification();
        again = false;
    };
    InhibitManagerChangeNotification();
    SetActiveManager(mA.get());
    EnableManagerChangeNotification();

    // Held back by the listener's call, not by the one above, which has ended. The next line ends
    // it, and its message starts from A rather than from the B of the first hold-back.
    SetActiveManager(mC.get());
    EnableManagerChangeNotification();

    EXPECT_EQ(mLog, (Log{"change:B>A", "change:A>C"}));
}

TEST_F(ActiveManagerTest, DestroyingAManagerClearsTheActiveOneOnlyWhenItIsThatOne)
{
    Run('A', "");
    // Kept for comparing addresses only, as the manager is gone by the time it is used.
    const Manager* const a = mA.get();
    const Manager* named = nullptr;
    mRecorder.mAction = [&named](const ManagerChangeMessage& inMessage) {
        named = inMessage.GetPreviousManager();
    };
    mB.reset();
    EXPECT_EQ(mLog, Log{});
    EXPECT_EQ(GetActiveManager(), mA.get());

    // The pointer is already null while the manager is destroyed, hence the "?" in the log. The
    // message still carries the old address.
    mA.reset();
    EXPECT_EQ(mLog, Log{"change:?>-"});
    EXPECT_EQ(named, a);
    EXPECT_EQ(GetActiveManager(), nullptr);
}

} // namespace
