#pragma once

#include "rynui/ui/UI_Node.h"

namespace rynui::ui::detail {

// A count on inNode for the length of a call that may drop every other one; a node nobody
// counts yet is left alone, since a count taken and dropped here would delete it.
inline UI_NodeP KeepCounted(UI_Node* inNode)
{
    return inNode != nullptr && inNode->GetRefCount() > 0 ? UI_NodeP(inNode) : UI_NodeP();
}

} // namespace rynui::ui::detail
