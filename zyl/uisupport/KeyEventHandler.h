#pragma once

#include "zyl/Export.h"

#include "rynui/ui/KeyboardEvent.h"

namespace zyl::uisupport {

// A host's own receiver of key events. The framework neither derives from it nor calls
// it: a host hands it the keys it wants to see.
class ZYL_API KeyEventHandler
{
public:
    virtual ~KeyEventHandler() = default;

    // True when the handler used the event.
    virtual bool HandleKeyEvent(const rynui::ui::KeyboardEvent& inEvent) = 0;
};

} // namespace zyl::uisupport
