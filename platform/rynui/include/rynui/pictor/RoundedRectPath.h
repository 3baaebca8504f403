#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/DrawingHandles.h"

#include "ryncore/geom/RectT.h"

namespace rynui {

// A new path of the supplier's surface holding one rectangle (local coordinates) whose
// corners are rounded by inRadius.
RYNUI_API pictor::PathP GetRoundedRectPath(pictor::SupplierInterface& inSupplier,
    const ryncore::geom::FloatRect& inRect, float inRadius);

} // namespace rynui
