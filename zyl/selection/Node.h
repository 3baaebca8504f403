#pragma once

#include "zyl/Export.h"

#include <vector>

namespace zyl::selection {

// Anything that can be selected: hierarchy entries, list rows, a host's own objects. A node
// is never owned by the selection code. Destroying a node makes every manager forget it at
// once, so that a later node at the same address never inherits its selected state.
class ZYL_API Node
{
public:
    Node() = default;
    // A copy is a node of its own, selected nowhere.
    Node(const Node&) = default;
    // Assigning leaves this node's identity, and so its selected state, as it was.
    Node& operator=(const Node&) = default;

    virtual ~Node();

    // Whether the node may be offered for selection now. Junctions and controls ask it; a
    // manager never does.
    bool Selectable() const { return DoSelectable(); }

private:
    // Override to refuse selection, for a while or for good. The default answers true.
    virtual bool DoSelectable() const;
};

// The one list type of the selection code. It may hold a node more than once.
using NodeList = std::vector<Node*>;

} // namespace zyl::selection
