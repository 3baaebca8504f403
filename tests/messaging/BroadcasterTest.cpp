#include "zyl/messaging/Broadcaster.h"
#include "zyl/messaging/Listener.h"

#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using zyl::messaging::Broadcaster;
using zyl::messaging::Listener;
using Log = std::vector<std::string>;

struct Note
{
    int value;
};

using NoteBroadcaster = Broadcaster<const Note&>;

// Logs each message as its name and the value ("A1"), then runs its action, if any.
class Recorder : public Listener<const Note&>
{
public:
    Recorder(std::string inName, Log& ioLog) : mName(std::move(inName)), mLog(ioLog) {}

    void ListenToMessage(const Note& inNote) override
    {
        mLog.push_back(mName + std::to_string(inNote.value));
        // A copy, because the action may destroy this listener and mAction with it.
        auto action = mAction;
        if (action)
            action(inNote);
    }

    std::function<void(const Note&)> mAction;

private:
    std::string mName;
    Log& mLog;
};

class BroadcastTest : public ::testing::Test
{
protected:
    Recorder& Attach(const std::string& inName, NoteBroadcaster& ioBroadcaster)
    {
        mListeners.push_back(std::make_unique<Recorder>(inName, mLog));
        ioBroadcaster.AddListener(mListeners.back().get());
        return *mListeners.back();
    }
    Recorder& Attach(const std::string& inName) { return Attach(inName, mBroadcaster); }

    // Runs one broadcast and hands back what it logged.
    Log Send(int inValue, NoteBroadcaster& ioBroadcaster)
    {
        mLog.clear();
        ioBroadcaster.Broadcast(Note{inValue});
        return mLog;
    }
    Log Send(int inValue) { return Send(inValue, mBroadcaster); }

    Log mLog;
    NoteBroadcaster mBroadcaster;
    std::vector<std::unique_ptr<Recorder>> mListeners;
};

TEST_F(BroadcastTest, WithoutListenersCallsNothingAndLeavesNoEntry)
{
    ryncore::testing::ClearTraceLines();
    EXPECT_EQ(Send(1), Log{});
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 0u);
    EXPECT_TRUE(ryncore::testing::TraceLines().empty());
}

TEST_F(BroadcastTest, ReachesListenersInAttachmentOrder)
{
    Recorder& a = Attach("A");
    Attach("B");
    Attach("C");
    EXPECT_EQ(Send(1), (Log{"A1", "B1", "C1"}));
    EXPECT_TRUE(a.IsAttachedTo(&mBroadcaster));
}

// A detaches or destroys itself or the next listener B while handling message 1.
struct DetachCase
{
    const char* name;
    std::size_t victim; // 0: A itself, 1: B
    bool destroy;
    Log firstBroadcast;
    Log secondBroadcast;
};

void PrintTo(const DetachCase& inCase, std::ostream* outStream)
{
    *outStream << inCase.name;
}

class DetachDuringBroadcast : public BroadcastTest, public ::testing::WithParamInterface<DetachCase>
{
};

TEST_P(DetachDuringBroadcast, PassesTheDetachedListenerByAndCompactsAtTheEnd)
{
    const DetachCase& param = GetParam();
    Recorder& a = Attach("A");
    Attach("B");
    Attach("C");
    Recorder* victim = mListeners[param.victim].get();
    std::size_t entriesAfterDetach = 0;
    a.mAction = [&](const Note& inNote) {
        if (inNote.value != 1)
            return;
        if (param.destroy)
            mListeners[param.victim].reset();
        else
            mBroadcaster.RemoveListener(victim);
        entriesAfterDetach = mBroadcaster.GetEntryCount();
    };

    EXPECT_EQ(Send(1), param.firstBroadcast);
    EXPECT_EQ(entriesAfterDetach, 3u) << "the entry is only emptied while the broadcast runs";
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 2u);
    if (!param.destroy)
    {
        EXPECT_FALSE(victim->IsAttachedTo(&mBroadcaster));
    }
    EXPECT_EQ(Send(2), param.secondBroadcast);
}

INSTANTIATE_TEST_SUITE_P(Cases, DetachDuringBroadcast,
    ::testing::Values(
        DetachCase{"DetachesItself", 0, false, {"A1", "B1", "C1"}, {"B2", "C2"}},
        DetachCase{"DestroysItself", 0, true, {"A1", "B1", "C1"}, {"B2", "C2"}},
        DetachCase{"DetachesTheNext", 1, false, {"A1", "C1"}, {"A2", "C2"}},
        DetachCase{"DestroysTheNext", 1, true, {"A1", "C1"}, {"A2", "C2"}}),
    [](const ::testing::TestParamInfo<DetachCase>& inInfo) { return inInfo.param.name; });

TEST_F(BroadcastTest, ListenerAttachedDuringBroadcastIsReachedByIt)
{
    Recorder& a = Attach("A");
    Attach("B");
    a.mAction = [&](const Note& inNote) {
        if (inNote.value == 1)
            Attach("D");
    };
    EXPECT_EQ(Send(1), (Log{"A1", "B1", "D1"}));
    EXPECT_EQ(Send(2), (Log{"A2", "B2", "D2"}));
}

TEST_F(BroadcastTest, ListenerDetachedAndAttachedAgainDuringBroadcastIsReachedAtTheEnd)
{
    Recorder& a = Attach("A");
    Recorder& b = Attach("B");
    Attach("C");
    a.mAction = [&](const Note& inNote) {
        if (inNote.value != 1)
            return;
        mBroadcaster.RemoveListener(&b);
        mBroadcaster.AddListener(&b);
    };
    EXPECT_EQ(Send(1), (Log{"A1", "C1", "B1"}));
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 3u);
    // Detaching now must find B's new entry, not the purged one.
    mBroadcaster.RemoveListener(&b);
    EXPECT_EQ(Send(2), (Log{"A2", "C2"}));
}

TEST_F(BroadcastTest, NestedBroadcastSkipsTheBusyListenerAndPurgesOnlyWhenTheOuterEnds)
{
    Recorder& a = Attach("A");
    Attach("B");
    Recorder& c = Attach("C");
    std::size_t entriesAfterNested = 0;
    a.mAction = [&](const Note& inNote) {
        if (inNote.value != 1)
            return;
        mBroadcaster.Broadcast(Note{2});
        entriesAfterNested = mBroadcaster.GetEntryCount();
    };
    c.mAction = [&](const Note& inNote) {
        if (inNote.value == 2)
            mBroadcaster.RemoveListener(&c);
    };

    // A never gets 2, and C, detached by the nested broadcast, does not get 1.
    EXPECT_EQ(Send(1), (Log{"A1", "B2", "C2", "B1"}));
    EXPECT_EQ(entriesAfterNested, 3u);
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 2u);
    EXPECT_EQ(Send(3), (Log{"A3", "B3"}));
}

TEST_F(BroadcastTest, ListenerBusyWithOneBroadcasterIsPassedByAnotherOfTheSameType)
{
    NoteBroadcaster second;
    Recorder& both = Attach("L");
    second.AddListener(&both);
    Attach("M", second);
    both.mAction = [&](const Note& inNote) {
        if (inNote.value == 1)
            second.Broadcast(Note{7});
    };

    EXPECT_EQ(Send(1), (Log{"L1", "M7"}));
    EXPECT_EQ(Send(8, second), (Log{"L8", "M8"}));
}

TEST_F(BroadcastTest, ThrowingListenerIsTracedAndDoesNotStopTheBroadcast)
{
    Recorder& a = Attach("A");
    Recorder& b = Attach("B");
    Attach("C");
    a.mAction = [](const Note&) { throw std::runtime_error("boom"); };
    b.mAction = [](const Note&) { throw 42; };
    ryncore::testing::ClearTraceLines();

    Log log;
    EXPECT_NO_THROW(log = Send(1));
    EXPECT_EQ(log, (Log{"A1", "B1", "C1"}));
    const auto traces = ryncore::testing::TraceLines();
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("Broadcaster::Broadcast"), std::string::npos);
    EXPECT_NE(traces[0].find("boom"), std::string::npos);
    EXPECT_NE(traces[1].find("Broadcaster::Broadcast"), std::string::npos);
    EXPECT_NE(traces[1].find("unknown exception"), std::string::npos);
    // The throwers are not left busy.
    EXPECT_EQ(Send(2), (Log{"A2", "B2", "C2"}));
}

TEST_F(BroadcastTest, DestroyingABroadcasterDetachesItsListenersWithoutCallingThem)
{
    auto first = std::make_unique<NoteBroadcaster>();
    NoteBroadcaster second;
    Recorder& listener = Attach("L", *first);
    second.AddListener(&listener);

    const NoteBroadcaster* gone = first.get();
    mLog.clear();
    first.reset();
    EXPECT_EQ(mLog, Log{});
    EXPECT_FALSE(listener.IsAttachedTo(gone));
    EXPECT_TRUE(listener.IsAttachedTo(&second));
    EXPECT_EQ(Send(1, second), Log{"L1"});
    // The fixture destroys the listener last: it must not reach back to the first broadcaster.
}

// Notes each broadcaster that goes while it listens, and whether it was still attached then.
class GoneRecorder : public Listener<const Note&>
{
public:
    void ListenToMessage(const Note&) override {}

    std::vector<std::pair<const NoteBroadcaster*, bool>> mGone;

protected:
    void BroadcasterDestroyed(const NoteBroadcaster* inBroadcaster) override
    {
        mGone.emplace_back(inBroadcaster, IsAttachedTo(inBroadcaster));
    }
};

TEST(BroadcasterTest, ADestroyedBroadcasterTellsEachListenerAfterDetachingIt)
{
    GoneRecorder listener;
    NoteBroadcaster kept;
    kept.AddListener(&listener);
    const NoteBroadcaster* gone = nullptr;
    {
        NoteBroadcaster going;
        going.AddListener(&listener);
        gone = &going;
    }
    EXPECT_EQ((std::vector<std::pair<const NoteBroadcaster*, bool>>{{gone, false}}), listener.mGone);
    EXPECT_TRUE(listener.IsAttachedTo(&kept));
}

TEST_F(BroadcastTest, DestroyingAListenerDetachesItFromEveryBroadcaster)
{
    NoteBroadcaster second;
    Attach("L");
    second.AddListener(mListeners.back().get());
    Attach("M");
    second.AddListener(mListeners.back().get());

    mListeners.front().reset();
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 1u);
    EXPECT_EQ(second.GetEntryCount(), 1u);
    EXPECT_EQ(Send(1), Log{"M1"});
    EXPECT_EQ(Send(2, second), Log{"M2"});
}

// Attaching twice breaks the callers' rule; it must still leave no dangling entry behind.
TEST_F(BroadcastTest, DoubleAttachedListenerDetachedDuringBroadcastLeavesNoDanglingEntry)
{
    Recorder& a = Attach("A");
    Attach("L");
    mBroadcaster.AddListener(mListeners.back().get());
    a.mAction = [&](const Note& inNote) {
        if (inNote.value == 1)
            mBroadcaster.RemoveListener(mListeners[1].get());
    };

    // Only the first of L's two entries is emptied, so the second one still reaches it.
    EXPECT_EQ(Send(1), (Log{"A1", "L1"}));
    mListeners[1].reset();
    EXPECT_EQ(mBroadcaster.GetEntryCount(), 1u);
    EXPECT_EQ(Send(2), Log{"A2"});
}

TEST_F(BroadcastTest, SuspensionsNestAndPassListenersBy)
{
    Recorder& a = Attach("A");
    Attach("B");

    mBroadcaster.SuspendBroadcasts();
    mBroadcaster.SuspendBroadcasts();
    mBroadcaster.ResumeBroadcasts();
    EXPECT_EQ(Send(1), Log{});
    mBroadcaster.ResumeBroadcasts();

    a.SuspendListening();
    EXPECT_EQ(Send(2), Log{"B2"});
    a.ResumeListening();
    EXPECT_EQ(Send(3), (Log{"A3", "B3"}));
}

#ifndef NDEBUG
TEST(BroadcasterDeathTest, DestroyedWhileBroadcastingAsserts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Log log;
            auto* broadcaster = new NoteBroadcaster;
            Recorder listener("A", log);
            listener.mAction = [&](const Note&) { delete broadcaster; };
            broadcaster->AddListener(&listener);
            broadcaster->Broadcast(Note{1});
        },
        "destroyed while broadcasting");
}
#endif

// Each form of message a listener can take, seen by two listeners in a row.
template <class T>
class FormRecorder : public Listener<T>
{
public:
    void ListenToMessage(T inMessage) override
    {
        const Note* note = nullptr;
        if constexpr (std::is_pointer_v<T>)
            note = inMessage;
        else
            note = &inMessage;
        mValues.push_back(note->value);
        mAddresses.push_back(note);
        // A plain value is this call's own copy: the next listener must not see the change.
        if constexpr (std::is_same_v<T, Note>)
            inMessage.value += 100;
    }

    std::vector<int> mValues;
    std::vector<const Note*> mAddresses;
};

template <class T>
class MessageForm : public ::testing::Test
{
};

struct MessageFormName
{
    template <class T>
    static std::string GetName(int)
    {
        if constexpr (std::is_reference_v<T>)
            return "ConstReference";
        else if constexpr (std::is_pointer_v<T>)
            return "Pointer";
        else if constexpr (std::is_const_v<T>)
            return "ConstValue";
        else
            return "Value";
    }
};

using MessageForms = ::testing::Types<const Note&, const Note, Note, Note*>;
TYPED_TEST_SUITE(MessageForm, MessageForms, MessageFormName);

TYPED_TEST(MessageForm, ReachesEachListenerAsTheSendersObjectOrAsItsOwnCopy)
{
    Broadcaster<TypeParam> broadcaster;
    FormRecorder<TypeParam> first;
    FormRecorder<TypeParam> second;
    broadcaster.AddListener(&first);
    broadcaster.AddListener(&second);

    Note note{5};
    if constexpr (std::is_pointer_v<TypeParam>)
        broadcaster.Broadcast(&note);
    else
        broadcaster.Broadcast(note);

    constexpr bool shared = std::is_reference_v<TypeParam> || std::is_pointer_v<TypeParam>;
    for (const FormRecorder<TypeParam>* listener : {&first, &second})
    {
        EXPECT_EQ(listener->mValues, std::vector<int>{5});
        ASSERT_EQ(listener->mAddresses.size(), 1u);
        EXPECT_EQ(listener->mAddresses[0] == &note, shared);
    }
    EXPECT_EQ(note.value, 5);
}

} // namespace
