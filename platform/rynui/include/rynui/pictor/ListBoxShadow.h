#pragma once

#include "rynui/Export.h"

#include "ryncore/geom/RectT.h"

namespace rynui {

namespace pictor {
class Pictor;
}

// Draws the theme's inner shadow of a list box along the edges of inRect (local
// coordinates). An empty rectangle draws nothing.
RYNUI_API void DrawListBoxShadow(const ryncore::geom::FloatRect& inRect, pictor::Pictor& ioPictor);

} // namespace rynui
