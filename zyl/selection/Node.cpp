#include "zyl/selection/Node.h"

#include "zyl/selection/SelectionRegistry.h"

namespace zyl::selection {

Node::~Node()
{
    detail::ForgetNode(this);
}

bool Node::DoSelectable() const
{
    return true;
}

} // namespace zyl::selection
