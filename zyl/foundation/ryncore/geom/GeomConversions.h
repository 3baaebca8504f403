#pragma once

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <cstdint>

// Conversions between float and integer geometry. Each one is also a constructor of its
// target type taking the same arguments (FloatRect(intRect), IntRect(floatRect, mode), ...).
// Float to integer never has undefined behaviour: NaN becomes 0, and infinities and values
// beyond 32 bits become INT32_MIN or INT32_MAX.
namespace ryncore::geom {

// floor(v + 0.5) as a 32-bit integer, the sum taken in double precision: halves go upward,
// so 2.5 gives 3, -2.5 gives -2 and -0.5 gives 0.
inline std::int32_t ToNearestInt(float inValue)
{
    return detail::NearestInt32(inValue);
}

// Each coordinate converted to float, exact up to 2 to the power 24.
inline FloatPoint ToFloatPoint(const IntPoint& inPoint)
{
    return FloatPoint(inPoint);
}

// Each field converted to float, exact up to 2 to the power 24.
inline FloatRect ToFloatRect(const IntRect& inRect)
{
    return FloatRect(inRect);
}

// inMode kPointCeiling (0): ceiling of each coordinate; kPointFloor (1): floor; any other
// (kPointNearest, 2): ToNearestInt of each.
inline IntPoint ToIntegerPoint(const FloatPoint& inPoint, int inMode)
{
    return IntPoint(inPoint, inMode);
}

// inMode kRectNearest (2): each edge rounded to nearest; kRectInside (1): the largest whole
// rectangle inside, possibly of negative size; any other (kRectEnclosing, 0): the smallest
// whole rectangle enclosing it. Sizes are differences of the whole edges.
inline IntRect ToIntegerRect(const FloatRect& inRect, int inMode)
{
    return IntRect(inRect, inMode);
}

} // namespace ryncore::geom
