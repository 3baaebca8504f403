/*
 * Drops a dying junction from every live manager, without a broadcast.
 */
#include "zyl/selection/Junction.h"

#include "zyl/selection/SelectionRegistry.h"

namespace zyl::selection {

Junction::~Junction()
{
    // Selected sets stay untouched here; the next pruning empties them.
    detail::ForgetJunction(this);
}

NodeList Junction::DefaultSelectables() const
{
    return NodeList();
}

} // namespace zyl::selection
