#pragma once

#include "zyl/Export.h"
#include "zyl/selection/Node.h"

namespace zyl::selection {

// Says which nodes may be selected at the moment: the rows of a tree, the entries of a file
// browser. A control makes one and hands it to its manager, which never owns it. Destroying
// a junction leaves every manager still on it without a junction (offering nothing) rather
// than with a pointer to a dead object.
class ZYL_API Junction
{
public:
    Junction() = default;
    // A copy is a junction of its own, used by no manager.
    Junction(const Junction&) = default;
    // Assigning leaves the managers on this junction as they were.
    Junction& operator=(const Junction&) = default;

    virtual ~Junction();

    // A new list of every node that may be selected now. The only operation a manager
    // calls; it prunes its selection to this list. May throw; the manager then changes
    // nothing. Must not hold null.
    virtual NodeList AllSelectables() const = 0;

    // A new list of the nodes to select when nothing else is. The default is empty.
    virtual NodeList DefaultSelectables() const;
};

} // namespace zyl::selection
