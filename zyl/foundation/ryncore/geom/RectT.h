#pragma once

#include "ryncore/geom/PointT.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ryncore::geom {

namespace detail {

// right - left of two converted edges; saturated, since saturated edges can lie more than
// 32 bits apart.
inline std::int32_t SaturatingDifference(std::int32_t inRight, std::int32_t inLeft)
{
    const std::int64_t difference = static_cast<std::int64_t>(inRight) - inLeft;
    if (difference > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}

} // namespace detail

// Rounding modes of the float-to-integer rectangle conversion.
inline constexpr int kRectEnclosing = 0; // any mode other than 1 and 2 acts like this one
inline constexpr int kRectInside = 1;
inline constexpr int kRectNearest = 2;

// A rectangle stored as origin (x, y) and size (width, height), never as two corners, over
// float (data and view coordinates) or std::int32_t (whole pixels). The right edge is
// x + width, the bottom edge y + height; containment is half-open. A width or height of 0
// or less, or NaN, makes it empty. A plain value: copied freely, fields public. Integer
// results are computed in 64 bits and saturated at the 32-bit bounds, so an edge or size
// beyond them gives the nearest bound instead of overflowing.
template <class T>
class RectT
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>,
        "RectT exists over float and std::int32_t only");

public:
    using Value = T;

    T x;
    T y;
    T width;
    T height;

    // The empty rectangle (0, 0, 0, 0).
    RectT() : x(), y(), width(), height() {}

    RectT(T inX, T inY, T inWidth, T inHeight)
        : x(detail::Stored(inX))
        , y(detail::Stored(inY))
        , width(detail::Stored(inWidth))
        , height(detail::Stored(inHeight))
    {
    }

    // x and y from inOrigin, width and height from inSize.
    RectT(const PointT<T>& inOrigin, const PointT<T>& inSize)
        : x(inOrigin.x), y(inOrigin.y), width(inSize.x), height(inSize.y)
    {
    }

    // Integer to float rectangle: each field converted, exact up to 2 to the power 24.
    template <class U, std::enable_if_t<std::is_same_v<T, float> && std::is_same_v<U, std::int32_t>,
        int> = 0>
    explicit RectT(const RectT<U>& inRect)
        : x(detail::Stored(static_cast<float>(inRect.x)))
        , y(detail::Stored(static_cast<float>(inRect.y)))
        , width(detail::Stored(static_cast<float>(inRect.width)))
        , height(detail::Stored(static_cast<float>(inRect.height)))
    {
    }

    // Float to integer rectangle. Each edge is made whole: kRectNearest rounds each to
    // nearest, kRectInside gives the largest whole rectangle inside (ceiling of left and
    // top, floor of right and bottom), any other mode the smallest one enclosing it. Width
    // and height are differences of the whole edges, never rounded sizes; kRectInside may
    // give a negative size, which is simply empty.
    template <class U, std::enable_if_t<std::is_same_v<T, std::int32_t> && std::is_same_v<U, float>,
        int> = 0>
    RectT(const RectT<U>& inRect, int inMode) : RectT()
    {
        const float left = inRect.x;
        const float top = inRect.y;
        const float right = inRect.Right();
        const float bottom = inRect.Bottom();
        std::int32_t edges[4];
        if (inMode == kRectNearest)
        {
            edges[0] = detail::NearestInt32(left);
            edges[1] = detail::NearestInt32(top);
            edges[2] = detail::NearestInt32(right);
            edges[3] = detail::NearestInt32(bottom);
        }
        else if (inMode == kRectInside)
        {
            edges[0] = detail::SaturatingToInt32(std::ceil(left));
            edges[1] = detail::SaturatingToInt32(std::ceil(top));
            edges[2] = detail::SaturatingToInt32(std::floor(right));
            edges[3] = detail::SaturatingToInt32(std::floor(bottom));
        }
        else
        {
            edges[0] = detail::SaturatingToInt32(std::floor(left));
            edges[1] = detail::SaturatingToInt32(std::floor(top));
            edges[2] = detail::SaturatingToInt32(std::ceil(right));
            edges[3] = detail::SaturatingToInt32(std::ceil(bottom));
        }
        x = edges[0];
        y = edges[1];
        width = detail::SaturatingDifference(edges[2], edges[0]);
        height = detail::SaturatingDifference(edges[3], edges[1]);
    }

    T Top() const { return y; }
    T Right() const { return detail::Narrow(WideRight()); }
    T Bottom() const { return detail::Narrow(WideBottom()); }
    PointT<T> TopLeft() const { return PointT<T>(x, y); }
    PointT<T> Size() const { return PointT<T>(width, height); }
    PointT<T> BottomRight() const { return PointT<T>(Right(), Bottom()); }

    // (x + width * 0.5, y + height * 0.5); float rectangles only.
    PointT<T> Center() const
    {
        static_assert(std::is_same_v<T, float>, "Center exists for float rectangles only");
        return PointT<T>(detail::Stored(x + detail::Stored(width * 0.5f)),
            detail::Stored(y + detail::Stored(height * 0.5f)));
    }

    void SetHeight(T inHeight) { height = detail::Stored(inHeight); }

    // Sets the rectangle from its four edges.
    void SetEdges(T inLeft, T inTop, T inRight, T inBottom)
    {
        x = detail::Stored(inLeft);
        y = detail::Stored(inTop);
        width = detail::Narrow(detail::Widen(inRight) - inLeft);
        height = detail::Narrow(detail::Widen(inBottom) - inTop);
    }

    // True when the width or height is 0 or less, or NaN.
    bool IsEmpty() const { return !(width > 0) || !(height > 0); }

    // Moves each edge inward by inDx horizontally and inDy vertically (outward if negative).
    void Inset(T inDx, T inDy)
    {
        x = detail::Narrow(detail::Widen(x) + inDx);
        width = detail::Narrow(detail::Widen(width) - detail::Stored(detail::Widen(T(2)) * inDx));
        y = detail::Narrow(detail::Widen(y) + inDy);
        height = detail::Narrow(detail::Widen(height) - detail::Stored(detail::Widen(T(2)) * inDy));
    }

    void Inset(T inD) { Inset(inD, inD); }

    // Half-open: the left and top edges are inside, the right and bottom ones outside, so an
    // empty rectangle contains nothing. The edges are summed in double precision.
    bool Contains(const PointT<T>& inPoint) const
    {
        return x <= inPoint.x && inPoint.x < RightInDouble() && y <= inPoint.y
            && inPoint.y < BottomInDouble();
    }

    // True when inOther's left and top edges are not less than these, and its right and
    // bottom edges are strictly less (edges in double precision): a rectangle does not
    // contain an equal one.
    bool ContainsRect(const RectT& inOther) const
    {
        return inOther.x >= x && inOther.y >= y && inOther.RightInDouble() < RightInDouble()
            && inOther.BottomInDouble() < BottomInDouble();
    }

    // Keeps only the overlap with inOther; no overlap (rectangles that merely touch
    // included) gives (0, 0, 0, 0).
    void Intersect(const RectT& inOther)
    {
        const auto right = WideRight();
        const auto bottom = WideBottom();
        x = std::max(x, inOther.x);
        y = std::max(y, inOther.y);
        width = detail::Narrow(std::min(right, inOther.WideRight()) - x);
        height = detail::Narrow(std::min(bottom, inOther.WideBottom()) - y);
        if (IsEmpty())
            *this = RectT();
    }

    RectT GetIntersection(const RectT& inOther) const
    {
        RectT intersection = *this;
        intersection.Intersect(inOther);
        return intersection;
    }

    // Grows to the smallest rectangle spanning both. An empty rectangle takes inOther as it
    // is, even an empty one; an empty inOther changes nothing.
    void Union(const RectT& inOther)
    {
        if (IsEmpty())
        {
            *this = inOther;
            return;
        }
        if (inOther.IsEmpty())
            return;
        const auto right = WideRight();
        const auto bottom = WideBottom();
        x = std::min(x, inOther.x);
        y = std::min(y, inOther.y);
        width = detail::Narrow(std::max(right, inOther.WideRight()) - x);
        height = detail::Narrow(std::max(bottom, inOther.WideBottom()) - y);
    }

    RectT GetUnion(const RectT& inOther) const
    {
        RectT united = *this;
        united.Union(inOther);
        return united;
    }

    // Exact comparison of the four fields.
    friend bool operator==(const RectT& inA, const RectT& inB)
    {
        return inA.x == inB.x && inA.y == inB.y && inA.width == inB.width
            && inA.height == inB.height;
    }

    friend bool operator!=(const RectT& inA, const RectT& inB) { return !(inA == inB); }

private:
    // The edges unsaturated: in 64 bits for integers, rounded to float for floats.
    auto WideRight() const { return detail::Stored(detail::Widen(x) + width); }
    auto WideBottom() const { return detail::Stored(detail::Widen(y) + height); }

    double RightInDouble() const
    {
        return detail::Stored(static_cast<double>(x) + static_cast<double>(width));
    }

    double BottomInDouble() const
    {
        return detail::Stored(static_cast<double>(y) + static_cast<double>(height));
    }
};

// A new rectangle with each edge moved inward by inD: (x + d, y + d, width - 2d, height - 2d).
template <class T>
RectT<T> InsetRect(const RectT<T>& inRect, typename RectT<T>::Value inD)
{
    RectT<T> inset = inRect;
    inset.Inset(inD);
    return inset;
}

// The normalised rectangle spanning two corners: x and y are the smaller coordinates (a's
// when equal), width and height the distances between them.
template <class T>
RectT<T> MakeRectFromPoints(const PointT<T>& inA, const PointT<T>& inB)
{
    const bool swapX = inB.x < inA.x;
    const bool swapY = inB.y < inA.y;
    const T left = swapX ? inB.x : inA.x;
    const T right = swapX ? inA.x : inB.x;
    const T top = swapY ? inB.y : inA.y;
    const T bottom = swapY ? inA.y : inB.y;
    return RectT<T>(
        left, top, detail::Narrow(detail::Widen(right) - left), detail::Narrow(detail::Widen(bottom) - top));
}

// Data and view coordinates.
using FloatRect = RectT<float>;
// Whole pixels, for invalidation and the UI library's integer calls.
using IntRect = RectT<std::int32_t>;

} // namespace ryncore::geom
