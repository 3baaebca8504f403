/*
 * Builds a path holding one rounded rectangle; if the supplier yields no path, the empty pointer
 * is returned.
 */
#include "rynui/pictor/RoundedRectPath.h"

namespace rynui {

pictor::PathP GetRoundedRectPath(pictor::SupplierInterface& inSupplier, const ryncore::geom::FloatRect& inRect,
    float inRadius)
{
    pictor::PathP path(inSupplier);
    if (path.Get() != nullptr)
        path.Get()->AddRoundedRect(inRect, inRadius);
    return path;
}

} // namespace rynui
