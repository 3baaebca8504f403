/*
 * Checks how a selection manager changes its set of nodes, prunes it against its junction and
 * announces the result. Four recorders, on the manager's own broadcasters and on the global ones,
 * write into one log, so a test sees both the content and the order of the messages. The tests set
 * what the junction offers, preselect some nodes silently, run an operation and compare the log
 * and the remaining selection. Reading the selection through the fixture prunes it, so tests about
 * unpruned state ask the manager for single nodes first. Further tests destroy nodes, junctions
 * and managers while they are in use.
 */
#include "selection/SelectionTestSupport.h"

#include "zyl/selection/ActiveManager.h"
#include "zyl/selection/JunctionChangeMessage.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Restorer.h"
#include "zyl/selection/SelectionChangeMessage.h"

#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zyl::selection;
using selectiontest::Log;
using selectiontest::Recorder;
using selectiontest::TestJunction;

// A manager over a junction offering the nodes a to d, which lie in that pointer order,
// with recorders on its own broadcasters and on the process-wide ones.
class ManagerTest : public ::testing::Test
{
protected:
    ManagerTest()
    {
        mJunction.mOffered = Nodes("abcd");
        mManager = new Manager(&mJunction);
        mManager->GetSelectionChangeNotifier().AddListener(&mOwn);
        GetGlobalSelectionChangeNotifier().AddListener(&mGlobal);
        mManager->GetJunctionChangeNotifier().AddListener(&mOwnJunction);
        GetGlobalJunctionChangeNotifier().AddListener(&mGlobalJunction);
    }

    // Turns a letter into an index, so 'c' gives node 2. A letter outside a to d throws from at().
    Node* N(char inName) { return &mNodes.at(static_cast<std::size_t>(inName - 'a')); }

    NodeList Nodes(const std::string& inNames)
    {
        NodeList nodes;
        for (char name : inNames)
            nodes.push_back(N(name));
        return nodes;
    }

    std::string Names(const NodeList& inNodes) const
    {
        std::string names;
        for (const Node* node : inNodes)
        {
            // Goes by address alone, so a node outside the array shows as "?" without being
            // touched. The third node lies 2 past the front and gives 'c'.
            const bool known = node >= &mNodes.front() && node <= &mNodes.back();
            names += known ? static_cast<char>('a' + (node - &mNodes.front())) : '?';
        }
        return names;
    }

    // Gives "J" for the fixture's first junction, "K" for its second, "-" for null and "?" for any
    // other.
    std::string JunctionName(const Junction* inJunction) const
    {
        if (inJunction == nullptr)
            return "-";
        return inJunction == &mJunction ? "J" : inJunction == &mOther ? "K" : "?";
    }

    // The selection after pruning, as names in pointer order.
    std::string Selection() { return Names(mManager->SelectedSelectables()); }

    // Replaces the whole selection, so an empty string clears it. It also empties the log, so a
    // test must take any lines it wants beforehand.
    void Preselect(const std::string& inNames)
    {
        mManager->Select(Nodes(inNames), kDeselectOthers, kSuppressMessages);
        mLog.clear();
    }

    // Leaves the log empty, so each call returns only what was logged since the last one.
    Log TakeLog()
    {
        Log log;
        log.swap(mLog);
        return log;
    }

    // The order of these members matters. The manager is destroyed before the junctions and nodes
    // it points to, and the log outlives the recorders that refer to it. The array keeps the nodes
    // in address order, which is what makes "pointer order" read as a, b, c, d.
    Log mLog;
    std::array<Node, 4> mNodes;
    TestJunction mJunction;
    TestJunction mOther;
    boost::intrusive_ptr<Manager> mManager;

    // Declared ahead of the recorders, because members are initialised in order and each recorder
    // copies its function while being built.
    Recorder<SelectionChangeMessage>::Describe mDescribeNodes = [this](
        const SelectionChangeMessage& inMessage) { return Names(inMessage.GetAffectedNodes()); };
    Recorder<JunctionChangeMessage>::Describe mDescribeJunctions = [this](
        const JunctionChangeMessage& inMessage) {
        return JunctionName(inMessage.GetPreviousJunction()) + ">"
            + JunctionName(inMessage.GetCurrentJunction());
    };
    Recorder<SelectionChangeMessage> mOwn{"own", mDescribeNodes, mLog};
    Recorder<SelectionChangeMessage> mGlobal{"global", mDescribeNodes, mLog};
    Recorder<JunctionChangeMessage> mOwnJunction{"own-junction", mDescribeJunctions, mLog};
    Recorder<JunctionChangeMessage> mGlobalJunction{"global-junction", mDescribeJunctions, mLog};
};

TEST_F(ManagerTest, ToggleFlipsEachNodeAndAnnouncesTheVeryListOnItsOwnBroadcasterFirst)
{
    Preselect("a");
    // With a selected, toggling a and b turns a off and b on.
    const NodeList listed = Nodes("ab");
    const NodeList* heard = nullptr;
    mGlobal.mAction = [&heard](const SelectionChangeMessage& inMessage) {
        heard = &inMessage.GetAffectedNodes();
    };

    mManager->ToggleSelectables(listed, kDontSuppressMessages);

    EXPECT_EQ(TakeLog(), (Log{"own:ab", "global:ab"}));
    // Compares addresses: the message refers to the caller's own list, not to a copy.
    EXPECT_EQ(heard, &listed);
    EXPECT_EQ(Selection(), "b");
}

TEST_F(ManagerTest, ToggleFlipsANodeListedTwiceTwiceAndTakesNodesTheJunctionDoesNotOffer)
{
    mJunction.mOffered = Nodes("ab");

    mManager->ToggleSelectables(Nodes("caa"), kDontSuppressMessages);

    EXPECT_EQ(TakeLog(), (Log{"own:caa", "global:caa"}));
    // The a listed twice goes on and off again, yet the message repeats the list as given. The two
    // single checks come before Selection(), which prunes c because the junction offers only a and
    // b.
    EXPECT_FALSE(mManager->Selected(N('a')));
    EXPECT_TRUE(mManager->Selected(N('c')));
    EXPECT_EQ(Selection(), "");
}

TEST_F(ManagerTest, ToggleOfAnEmptyListDoesNothingNotEvenPrune)
{
    Preselect("ab");
    // Leaves b selected but no longer offered. Any pruning would drop it, so finding it still
    // selected shows that none took place.
    mJunction.mOffered = Nodes("a");

    mManager->ToggleSelectables(NodeList(), kDontSuppressMessages);

    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_TRUE(mManager->Selected(N('b')));
}

TEST_F(ManagerTest, SelectChangesAndAnnouncesExactlyTheNodesWhoseStateFlips)
{
    struct Case
    {
        const char* name;
        std::string before;
        std::string listed;
        DeselectOthersEnum deselectOthers;
        std::string after;
        std::string announced; // empty: no message
    };
    // Newly selected nodes come first in the message, in list order, followed by the deselected
    // ones in pointer order. With a and b selected and "bc" listed, c is new, b stays unmentioned
    // and a goes, which gives "ca".
    const Case cases[] = {
        {"all listed already selected", "ab", "ab", kDontDeselectOthers, "ab", ""},
        {"new ones in list order", "", "dba", kDontDeselectOthers, "abd", "dba"},
        {"others after, in pointer order", "ac", "b", kDeselectOthers, "b", "bac"},
        {"listed and selected stays", "ab", "bc", kDeselectOthers, "bc", "ca"},
        {"listed twice is selected once", "", "bb", kDontDeselectOthers, "b", "b"},
        {"listed twice while others go", "a", "cc", kDeselectOthers, "c", "ca"},
        {"nothing listed, others go", "abc", "", kDeselectOthers, "", "abc"},
        {"nothing listed, nothing selected", "", "", kDeselectOthers, "", ""},
        {"nothing listed, others stay", "ab", "", kDontDeselectOthers, "ab", ""},
        {"only exactly 1 deselects others", "ab", "c", DeselectOthersEnum(2), "abc", "c"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Preselect(test.before);

        mManager->Select(Nodes(test.listed), test.deselectOthers, kDontSuppressMessages);

        // Where no node flips, no broadcaster hears anything, not even an empty list.
        const Log expected = test.announced.empty()
            ? Log{}
            : Log{"own:" + test.announced, "global:" + test.announced};
        EXPECT_EQ(TakeLog(), expected);
        EXPECT_EQ(Selection(), test.after);
    }
}

TEST_F(ManagerTest, SelectAllAndDeselectAllAnnounceOneChangeEach)
{
    // The offered order differs from pointer order to tell the two apart. Selecting all announces
    // the missing nodes as the junction lists them, "dab" without the c already selected, while
    // deselecting all goes in pointer order, "abcd".
    mJunction.mOffered = Nodes("dacb");
    Preselect("c");

    mManager->SelectAll();
    EXPECT_EQ(TakeLog(), (Log{"own:dab", "global:dab"}));
    EXPECT_EQ(Selection(), "abcd");

    mManager->DeselectAll();
    EXPECT_EQ(TakeLog(), (Log{"own:abcd", "global:abcd"}));

    mManager->DeselectAll();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(Selection(), "");
}

TEST_F(ManagerTest, SelectedAnswersWithoutPruningAndSelectedSelectablesPrunes)
{
    Preselect("abc");
    // b is withdrawn while selected. Asking about b alone still says yes, until reading the whole
    // selection prunes it, and that pruning sends no message.
    mJunction.mOffered = Nodes("acd");

    EXPECT_TRUE(mManager->Selected(N('b')));
    EXPECT_EQ(Selection(), "ac");
    EXPECT_FALSE(mManager->Selected(N('b')));
    EXPECT_FALSE(mManager->Selected(nullptr));
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(ManagerTest, ChangesPruneSilentlyBeforeTheyFlip)
{
    const std::function<void()> changes[] = {
        [this] { mManager->ToggleSelectables(Nodes("c"), kDontSuppressMessages); },
        [this] { mManager->Select(Nodes("c"), kDontDeselectOthers, kDontSuppressMessages); },
    };
    for (const auto& change : changes)
    {
        // The full offer is restored first, since the previous round ended with b withdrawn.
        mJunction.mOffered = Nodes("abcd");
        Preselect("ab");
        mJunction.mOffered = Nodes("acd");

        change();

        // Only c is announced, although b left the selection as well.
        EXPECT_EQ(TakeLog(), (Log{"own:c", "global:c"}));
        // Asked before Selection(), which would prune b by itself and hide a change that had
        // failed to.
        EXPECT_FALSE(mManager->Selected(N('b')));
        EXPECT_EQ(Selection(), "ac");
    }
}

TEST_F(ManagerTest, SuppressedChangesReachNoBroadcasterButChangeTheSet)
{
    // The value 7 lies outside the named ones and suppresses as well, unlike the flag for
    // deselecting others, where only exactly 1 counts.
    for (const SuppressMessagesEnum suppress : {kSuppressMessages, SuppressMessagesEnum(7)})
    {
        Preselect("a");
        mManager->ToggleSelectables(Nodes("ab"), suppress);
        EXPECT_EQ(Selection(), "b");
        mManager->Select(Nodes("c"), kDeselectOthers, suppress);
        EXPECT_EQ(Selection(), "c");
        EXPECT_EQ(TakeLog(), Log{});
    }
}

TEST_F(ManagerTest, AFailingJunctionLeavesTheSelectionAsItWas)
{
    // Each operation asks the current junction for its nodes and so meets the exception.
    // SetJunction does too, though the new junction works, because it first deselects against the
    // old one.
    const std::function<void()> operations[] = {
        [this] { mManager->ToggleSelectables(Nodes("c"), kDontSuppressMessages); },
        [this] { mManager->Select(Nodes("c"), kDeselectOthers, kDontSuppressMessages); },
        [this] { mManager->SelectedSelectables(); },
        [this] { mManager->SelectAll(); },
        [this] { mManager->SetJunction(&mOther); },
    };
    for (const auto& operation : operations)
    {
        Preselect("ab");
        // Set only after the preselection and lifted again before the checks, because both ask the
        // junction and would throw themselves.
        mJunction.mFailing = true;

        EXPECT_THROW(operation(), std::runtime_error);

        mJunction.mFailing = false;
        EXPECT_EQ(TakeLog(), Log{});
        EXPECT_EQ(mManager->GetJunction(), &mJunction);
        EXPECT_EQ(Selection(), "ab");
    }
}

TEST_F(ManagerTest, SetJunctionDeselectsAgainstTheOldJunctionThenAlwaysAnnouncesTheJunction)
{
    Preselect("ab");
    // Withdraws a, so only b is left to deselect: a is pruned without a message, b is announced,
    // and the junction change comes last.
    mJunction.mOffered = Nodes("bcd");

    mManager->SetJunction(&mOther);
    EXPECT_EQ(TakeLog(),
        (Log{"own:b", "global:b", "own-junction:J>K", "global-junction:J>K"}));
    EXPECT_EQ(mManager->GetJunction(), &mOther);

    // Setting the same junction again is still announced, as K>K. No selection message precedes
    // it, since nothing is selected any more.
    mManager->SetJunction(&mOther);
    EXPECT_EQ(TakeLog(), (Log{"own-junction:K>K", "global-junction:K>K"}));
}

TEST_F(ManagerTest, ANullNodeInAListBreaksTheContractAndChangesNothing)
{
    // The first list has a valid c ahead of the null. That c must not be selected either, so the
    // list has to be checked before any node flips.
    const std::function<void()> changes[] = {
        [this] { mManager->ToggleSelectables({N('c'), nullptr}, kDontSuppressMessages); },
        [this] { mManager->Select({nullptr}, kDeselectOthers, kDontSuppressMessages); },
    };
    for (const auto& change : changes)
    {
        Preselect("a");
        // Drops reports from the round before, so the count below belongs to this change alone.
        ryncore::testing::ClearContractReports();

        EXPECT_THROW(change(), ryncore::Error);

        EXPECT_EQ(ryncore::testing::ContractReports().size(), 1u);
        EXPECT_EQ(TakeLog(), Log{});
        EXPECT_EQ(Selection(), "a");
    }
}

TEST_F(ManagerTest, ADestroyedNodeIsForgottenByEveryManagerSoItsAddressInheritsNothing)
{
    // Raw storage lets a second node be built at exactly the address of the first, which separate
    // allocations wouldn't guarantee.
    alignas(Node) unsigned char storage[sizeof(Node)];
    Node* const first = new (storage) Node;
    // The junction goes on offering this address, so pruning can't be what removes the node; its
    // destruction has to.
    mJunction.mOffered = {first};
    Manager second(&mJunction);
    mManager->Select({first}, kDontDeselectOthers, kDontSuppressMessages);
    second.Select({first}, kDontDeselectOthers, kDontSuppressMessages);
    mLog.clear();

    first->~Node();
    Node* const reborn = new (storage) Node;

    // Without equal addresses the checks below would prove nothing.
    ASSERT_EQ(reborn, first);
    EXPECT_FALSE(mManager->Selected(reborn));
    EXPECT_FALSE(second.Selected(reborn));
    EXPECT_EQ(mManager->SelectedSelectables(), NodeList{});
    EXPECT_EQ(TakeLog(), Log{});
    // Storage built with placement new doesn't run the destructor by itself.
    reborn->~Node();
}

TEST_F(ManagerTest, ADestroyedJunctionLeavesItsManagersWithoutOne)
{
    auto junction = std::make_unique<TestJunction>();
    junction->mOffered = Nodes("ab");
    mManager->SetJunction(junction.get());
    Preselect("a");

    // The manager doesn't own its junction. Destroying the junction resets the manager's pointer
    // to null, without a message.
    junction.reset();

    EXPECT_EQ(mManager->GetJunction(), nullptr);
    EXPECT_FALSE(mManager->AnySelectableNodes());
    // Without a junction there is nothing to select, so this neither fails nor announces.
    mManager->SelectAll();
    EXPECT_EQ(TakeLog(), Log{});
    mManager->SetJunction(&mJunction);
    EXPECT_EQ(TakeLog(), (Log{"own-junction:->J", "global-junction:->J"}));
    EXPECT_TRUE(mManager->AnySelectableNodes());
    // The a chosen under the destroyed junction doesn't come back, though this one offers it too.
    EXPECT_EQ(Selection(), "");
}

TEST_F(ManagerTest, AManagerWithoutJunctionOffersNothingAndKeepsNothingPastAPruning)
{
    Manager manager(nullptr);

    EXPECT_FALSE(manager.AnySelectableNodes());
    // A toggle takes the node even though nothing is offered, and it stays until the next pruning.
    // Reading the selection is such a pruning and drops it.
    manager.ToggleSelectables(Nodes("a"), kSuppressMessages);
    EXPECT_TRUE(manager.Selected(N('a')));
    EXPECT_EQ(manager.SelectedSelectables(), NodeList{});
}

// A listener that drops the last pointer to the manager while the manager announces: the
// broadcast goes on, and the manager's work stops there.
TEST_F(ManagerTest, AManagerDestroyedByItsOwnListenersEndsItsAnnouncementSafely)
{
    enum Killer
    {
        kOwnSelection,
        kGlobalSelection,
        kOwnJunction
    };
    struct Case
    {
        const char* name;
        bool toggle; // else SetJunction
        Killer killer;
        Log expected;
    };
    // A broadcast under way still reaches the global recorder after the manager is gone. Nothing
    // new begins, though: when a selection listener kills the manager, SetJunction sends no
    // junction messages.
    const Case cases[] = {
        {"own selection listener, toggling", true, kOwnSelection, {"own:a", "global:a"}},
        {"own selection listener, new junction", false, kOwnSelection, {"own:a", "global:a"}},
        {"global selection listener, new junction", false, kGlobalSelection,
            {"own:a", "global:a"}},
        {"own junction listener", false, kOwnJunction,
            {"own:a", "global:a", "own-junction:J>K", "global-junction:J>K"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each round kills its manager, so the next needs a new one with its own recorders
        // attached again. The global recorders stay attached.
        mManager = new Manager(&mJunction);
        mManager->GetSelectionChangeNotifier().AddListener(&mOwn);
        mManager->GetJunctionChangeNotifier().AddListener(&mOwnJunction);
        Preselect("a");
        // The calls below go through this plain pointer, because the listener empties the owning
        // one in the middle of them.
        Manager* const manager = mManager.get();
        // Generic in its argument, so that it fits both the selection and the junction recorders.
        const auto kill = [this](const auto&) { mManager.reset(); };
        mOwn.mAction = nullptr;
        mGlobal.mAction = nullptr;
        mOwnJunction.mAction = nullptr;
        // Exactly one recorder gets the action in each round; the three were cleared just above
        // because the previous killer is still set.
        if (test.killer == kOwnSelection)
            mOwn.mAction = kill;
        if (test.killer == kGlobalSelection)
            mGlobal.mAction = kill;
        if (test.killer == kOwnJunction)
            mOwnJunction.mAction = kill;

        if (test.toggle)
            manager->ToggleSelectables(Nodes("a"), kDontSuppressMessages);
        else
            manager->SetJunction(&mOther);

        EXPECT_EQ(mManager, nullptr);
        EXPECT_EQ(TakeLog(), test.expected);
    }
    mGlobal.mAction = nullptr;
}

class Unselectable : public Node
{
private:
    bool DoSelectable() const override { return false; }
};

// Overrides only what it must, so that asking for the default nodes reaches the base class.
class EmptyJunction : public Junction
{
public:
    NodeList AllSelectables() const override { return NodeList(); }
};

class SavedNothing : public Restorer
{
public:
    void Restore() override {}
};

// The small classes above leave the functions under test to their base classes, apart from
// Unselectable, which shows that Selectable() follows the override. By default a restorer refuses
// to merge, even with itself, and a manager has no restorer factory.
TEST(SelectionDefaults, OverridablesAnswerAsDocumentedUnlessOverridden)
{
    EXPECT_TRUE(Node().Selectable());
    EXPECT_FALSE(Unselectable().Selectable());
    EXPECT_EQ(EmptyJunction().DefaultSelectables(), NodeList{});
    SavedNothing restorer;
    EXPECT_FALSE(restorer.MergeIn(&restorer));
    Manager manager(nullptr);
    EXPECT_EQ(manager.NewRestorerFactory(), nullptr);
}

} // namespace
