#pragma once

#include "zyl/Export.h"
#include "zyl/selection/JunctionChangeMessage.h"
#include "zyl/selection/Node.h"
#include "zyl/selection/SelectionChangeMessage.h"

#include "ryncore/utility/RefCountedObject.h"

#include <cstdint>
#include <memory>

namespace zyl::selection {

class Junction;
class RestorerFactory;

namespace detail {
struct ManagerState;
}

// Whether a change of the selection is announced: kDontSuppressMessages (0) sends the
// selection-change message, any other value sends none.
enum SuppressMessagesEnum : std::int32_t
{
    kDontSuppressMessages = 0,
    kSuppressMessages = 1
};

// What becomes of the selected nodes that a Select does not list: kDontDeselectOthers (0)
// leaves them selected, kDeselectOthers (1) deselects them.
enum DeselectOthersEnum : std::int32_t
{
    kDontDeselectOthers = 0,
    kDeselectOthers = 1
};

// The set of selected nodes over one junction: it changes the set on request and announces
// each change, first on its own broadcaster and then on the process-wide one. Tree, list and
// browser controls each make one; the host may make its own. Reference counted (held by
// boost::intrusive_ptr, or owned by its control); it owns neither its junction nor its
// nodes. Before most operations it prunes the set to what the junction offers now; a node
// that is destroyed is forgotten at once. User-interface thread only.
class ZYL_API Manager : public ryncore::utility::RefCountedObject
{
public:
    // A manager over inJunction (kept, not copied, not owned), with an empty selection. A
    // null junction offers nothing until SetJunction gives one.
    explicit Manager(Junction* inJunction);
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // If this is the active manager, clears the active manager first (announced as usual).
    // Listeners still attached to the manager's broadcasters are detached; the junction is
    // left alone. May run inside one of this manager's own broadcasts: the broadcast then
    // ends normally and the manager's state goes when it does.
    ~Manager() override;

    // Selects every node the junction offers now, announced as one change.
    virtual void SelectAll();
    // Deselects every selected node, announced as one change (none when nothing was).
    virtual void DeselectAll();
    // A factory of restorers of this manager's selection, owned by the caller. The default
    // answers null: a manager that supports undoing selections overrides it.
    virtual RestorerFactory* NewRestorerFactory();

    // The junction, or null.
    Junction* GetJunction() const;
    // This manager's own broadcasters; the process-wide ones hear the same messages after
    // them.
    SelectionChangeBroadcaster& GetSelectionChangeNotifier();
    JunctionChangeBroadcaster& GetJunctionChangeNotifier();

    // Whether inNode is in the selected set as it stands, without pruning: a node the
    // junction stopped offering stays selected until the next pruning. Null is never
    // selected.
    bool Selected(const Node* inNode) const;
    // Whether the junction offers any node now.
    bool AnySelectableNodes() const;
    // Prunes, then lists the selected nodes in pointer order.
    NodeList SelectedSelectables();

    // Flips each listed node, in list order: a selected one is deselected, any other is
    // selected, whether the junction offers it or not (the next pruning drops it then). A
    // node listed twice flips twice. Unless inSuppress says otherwise, one message that
    // refers to inNodes itself follows. An empty list does nothing, not even prune. A null
    // entry breaks the contract and changes nothing.
    void ToggleSelectables(const NodeList& inNodes, SuppressMessagesEnum inSuppress);

    // Selects the listed nodes not yet selected (each once, however often listed) and, with
    // kDeselectOthers, deselects the selected nodes not listed. The one message lists
    // exactly the nodes that changed: the newly selected in list order, then the deselected
    // in pointer order; none when nothing changed. A null entry breaks the contract and
    // changes nothing.
    void Select(const NodeList& inNodes, DeselectOthersEnum inDeselectOthers,
        SuppressMessagesEnum inSuppress);

    // Deselects everything (pruned against the old junction, announced if anything was
    // selected), then takes inJunction and announces the junction change on this manager's
    // junction broadcaster and then the process-wide one, even when the junction is the
    // same.
    void SetJunction(Junction* inJunction);

private:
    bool SelectNodes(const NodeList& inNodes, DeselectOthersEnum inDeselectOthers,
        SuppressMessagesEnum inSuppress);
    bool AnnounceSelectionChange(const NodeList& inAffectedNodes);
    bool AnnounceJunctionChange(const Junction* inPrevious);

    std::unique_ptr<detail::ManagerState> mState;
};

} // namespace zyl::selection
