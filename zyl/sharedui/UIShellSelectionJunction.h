#pragma once

#include "zyl/Export.h"
#include "zyl/selection/Junction.h"

namespace zyl::sharedui {

// Offers the entries of one file-system tree that exist now: each entry adds itself when it
// is made and takes itself out when it is destroyed.
class ZYL_API UIShellSelectionJunction : public selection::Junction
{
public:
    // A copy of the list.
    selection::NodeList AllSelectables() const override;

    void AddNode(selection::Node* inNode);
    // Takes out one occurrence of inNode; nothing when it is not listed.
    void RemoveNode(const selection::Node* inNode);

private:
    selection::NodeList mNodes;
};

} // namespace zyl::sharedui
