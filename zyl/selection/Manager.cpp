#include "zyl/selection/Manager.h"

#include "zyl/selection/ActiveManager.h"
#include "zyl/selection/Junction.h"
#include "zyl/selection/SelectionRegistry.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>
#include <functional>
#include <set>

namespace zyl::selection {

namespace detail {

using NodeSet = std::set<Node*, std::less<>>;

// A manager's state. It outlives the manager when the manager is destroyed by a listener of
// one of its own broadcasts: the outermost of those broadcasts deletes it as it ends.
struct ManagerState
{
    explicit ManagerState(Junction* inJunction) : mJunction(inJunction) {}

    // Destroyed in reverse: the junction broadcaster, the selection broadcaster, the set.
    Junction* mJunction;
    NodeSet mSelected;
    SelectionChangeBroadcaster mSelectionNotifier;
    JunctionChangeBroadcaster mJunctionNotifier;

    std::int32_t mNotifyDepth = 0;
    bool mManagerGone = false;
};

namespace {

// The state of every live manager. Made once and never destroyed, so that nodes destroyed
// at exit still find it.
std::set<ManagerState*>& LiveStates()
{
    static std::set<ManagerState*>* const sStates = new std::set<ManagerState*>;
    return *sStates;
}

// Marks one broadcast on a manager's behalf; the last to end deletes an orphaned state.
class NotifyScope
{
public:
    explicit NotifyScope(ManagerState& ioState) : mState(ioState) { ++mState.mNotifyDepth; }
    NotifyScope(const NotifyScope&) = delete;
    NotifyScope& operator=(const NotifyScope&) = delete;
    ~NotifyScope()
    {
        if (--mState.mNotifyDepth == 0 && mState.mManagerGone)
            delete &mState;
    }

    bool ManagerAlive() const { return !mState.mManagerGone; }

private:
    ManagerState& mState;
};

bool HoldsNoNull(const NodeList& inNodes)
{
    return std::find(inNodes.begin(), inNodes.end(), nullptr) == inNodes.end();
}

// The selected set cut down to what the junction offers now. The set itself is untouched,
// so that a throwing junction changes nothing.
NodeSet PrunedSelection(const ManagerState& inState)
{
    NodeSet kept;
    if (inState.mJunction == nullptr)
        return kept;
    const NodeList offered = inState.mJunction->AllSelectables();
    for (Node* node : offered)
    {
        if (inState.mSelected.count(node) != 0)
            kept.insert(node);
    }
    return kept;
}

// What Select must flip: the listed nodes not selected, each once, in list order; then,
// when others go, the selected nodes not listed, in pointer order.
NodeList NodesToToggle(
    const NodeSet& inSelected, const NodeList& inNodes, DeselectOthersEnum inDeselectOthers)
{
    NodeList toggled;
    NodeSet listed;
    for (Node* node : inNodes)
    {
        if (listed.insert(node).second && inSelected.count(node) == 0)
            toggled.push_back(node);
    }
    if (inDeselectOthers != kDeselectOthers)
        return toggled;
    for (Node* node : inSelected)
    {
        if (listed.count(node) == 0)
            toggled.push_back(node);
    }
    return toggled;
}

void Flip(NodeSet& ioSelected, const NodeList& inNodes)
{
    for (Node* node : inNodes)
    {
        const auto [position, inserted] = ioSelected.insert(node);
        if (!inserted)
            ioSelected.erase(position);
    }
}

} // namespace

void ForgetNode(const Node* inNode) noexcept
{
    for (ManagerState* state : LiveStates())
    {
        const auto position = state->mSelected.find(inNode);
        if (position != state->mSelected.end())
            state->mSelected.erase(position);
    }
}

void ForgetJunction(const Junction* inJunction) noexcept
{
    for (ManagerState* state : LiveStates())
    {
        if (state->mJunction == inJunction)
            state->mJunction = nullptr;
    }
}

} // namespace detail

using detail::ManagerState;
using detail::NodeSet;

Manager::Manager(Junction* inJunction) : mState(std::make_unique<ManagerState>(inJunction))
{
    detail::LiveStates().insert(mState.get());
}

Manager::~Manager()
{
    if (GetActiveManager() == this)
        SetActiveManager(nullptr);
    detail::LiveStates().erase(mState.get());
    if (mState->mNotifyDepth == 0)
        return;
    // A listener of this manager is destroying it: the running broadcast still needs the
    // broadcasters, so the state goes when that broadcast ends.
    ManagerState* const orphan = mState.release();
    orphan->mManagerGone = true;
    orphan->mSelected.clear();
}

void Manager::SelectAll()
{
    const Junction* junction = GetJunction();
    Select(junction != nullptr ? junction->AllSelectables() : NodeList(), kDontDeselectOthers,
        kDontSuppressMessages);
}

void Manager::DeselectAll()
{
    Select(NodeList(), kDeselectOthers, kDontSuppressMessages);
}

RestorerFactory* Manager::NewRestorerFactory()
{
    return nullptr;
}

Junction* Manager::GetJunction() const
{
    return mState->mJunction;
}

SelectionChangeBroadcaster& Manager::GetSelectionChangeNotifier()
{
    return mState->mSelectionNotifier;
}

JunctionChangeBroadcaster& Manager::GetJunctionChangeNotifier()
{
    return mState->mJunctionNotifier;
}

bool Manager::Selected(const Node* inNode) const
{
    return mState->mSelected.find(inNode) != mState->mSelected.end();
}

bool Manager::AnySelectableNodes() const
{
    const Junction* junction = GetJunction();
    return junction != nullptr && !junction->AllSelectables().empty();
}

NodeList Manager::SelectedSelectables()
{
    NodeSet kept = detail::PrunedSelection(*mState);
    mState->mSelected.swap(kept);
    return NodeList(mState->mSelected.begin(), mState->mSelected.end());
}

// The flips are made on the pruned copy and then committed, so that a failure on the way
// leaves the selection as it was.
void Manager::ToggleSelectables(const NodeList& inNodes, SuppressMessagesEnum inSuppress)
{
    RYN_REQUIRE(detail::HoldsNoNull(inNodes));
    if (inNodes.empty())
        return;
    NodeSet selected = detail::PrunedSelection(*mState);
    detail::Flip(selected, inNodes);
    mState->mSelected.swap(selected);
    if (inSuppress == kDontSuppressMessages)
        AnnounceSelectionChange(inNodes);
}

void Manager::Select(
    const NodeList& inNodes, DeselectOthersEnum inDeselectOthers, SuppressMessagesEnum inSuppress)
{
    SelectNodes(inNodes, inDeselectOthers, inSuppress);
}

void Manager::SetJunction(Junction* inJunction)
{
    if (!SelectNodes(NodeList(), kDeselectOthers, kDontSuppressMessages))
        return;
    const Junction* previous = mState->mJunction;
    mState->mJunction = inJunction;
    AnnounceJunctionChange(previous);
}

// Select's work, answering false when a listener destroyed this manager meanwhile. The set
// is pruned once: the flips follow from the pruned set with no call in between.
bool Manager::SelectNodes(
    const NodeList& inNodes, DeselectOthersEnum inDeselectOthers, SuppressMessagesEnum inSuppress)
{
    RYN_REQUIRE(detail::HoldsNoNull(inNodes));
    if (inNodes.empty() && (inDeselectOthers == kDontDeselectOthers || mState->mSelected.empty()))
        return true;
    NodeSet selected = detail::PrunedSelection(*mState);
    const NodeList toggled = detail::NodesToToggle(selected, inNodes, inDeselectOthers);
    detail::Flip(selected, toggled);
    mState->mSelected.swap(selected);
    if (toggled.empty() || inSuppress != kDontSuppressMessages)
        return true;
    return AnnounceSelectionChange(toggled);
}

// Nothing of this manager is touched once the broadcasts begin but through the scope, which
// keeps the state alive: a listener may destroy the manager.
bool Manager::AnnounceSelectionChange(const NodeList& inAffectedNodes)
{
    const SelectionChangeMessage message(inAffectedNodes);
    ManagerState& state = *mState;
    const detail::NotifyScope scope(state);
    state.mSelectionNotifier.Broadcast(message);
    GetGlobalSelectionChangeNotifier().Broadcast(message);
    return scope.ManagerAlive();
}

bool Manager::AnnounceJunctionChange(const Junction* inPrevious)
{
    const JunctionChangeMessage message(inPrevious, mState->mJunction);
    ManagerState& state = *mState;
    const detail::NotifyScope scope(state);
    state.mJunctionNotifier.Broadcast(message);
    GetGlobalJunctionChangeNotifier().Broadcast(message);
    return scope.ManagerAlive();
}

} // namespace zyl::selection
