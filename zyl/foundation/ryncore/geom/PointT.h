#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ryncore::geom {

namespace detail {

// Rounds a float result to single precision (and a double one to double precision) before
// it is stored, returned or compared. Where the compiler evaluates float arithmetic in its
// own type (FLT_EVAL_METHOD 0: x86-64, ARM, SSE builds) this is free. On 32-bit x87 builds a
// value may keep extended precision in a register, so there it is stored through a volatile,
// the one portable way to force the rounding without compile flags. On x87 a double sum of
// two floats whose exponents lie more than 40 apart can still be rounded twice (extended,
// then double); no view coordinate comes near that.
inline float Stored(float inValue)
{
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    return inValue;
#else
    volatile float stored = inValue;
    return stored;
#endif
}

inline double Stored(double inValue)
{
#if defined(FLT_EVAL_METHOD) && (FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1)
    return inValue;
#else
    volatile double stored = inValue;
    return stored;
#endif
}

// Integer results are exact already.
inline std::int32_t Stored(std::int32_t inValue)
{
    return inValue;
}

inline std::int64_t Stored(std::int64_t inValue)
{
    return inValue;
}

// Integer coordinates are summed, subtracted and multiplied in 64 bits, where two 32-bit
// values never overflow, and the result saturated back to 32 bits: every result that fits
// is exact, one beyond the range gives the nearest bound (never undefined behaviour).
// Float arithmetic stays in float.
inline float Widen(float inValue)
{
    return inValue;
}

inline std::int64_t Widen(std::int32_t inValue)
{
    return inValue;
}

inline float Narrow(float inValue)
{
    return Stored(inValue);
}

inline std::int32_t Narrow(std::int64_t inValue)
{
    if (inValue > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (inValue < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(inValue);
}

// Converts a whole number to 32 bits without undefined behaviour: NaN gives 0, and values
// beyond the range (infinities included) give the nearest bound. View coordinates never
// reach these cases, so normal results are unchanged.
inline std::int32_t SaturatingToInt32(double inWhole)
{
    if (std::isnan(inWhole))
        return 0;
    if (inWhole >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    if (inWhole < -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(inWhole);
}

// floor(v + 0.5) with the sum in double precision, where it is exact, so halves go upward.
inline std::int32_t NearestInt32(float inValue)
{
    return SaturatingToInt32(std::floor(static_cast<double>(Stored(inValue)) + 0.5));
}

} // namespace detail

// Rounding modes of the float-to-integer point conversion.
inline constexpr int kPointCeiling = 0;
inline constexpr int kPointFloor = 1;
inline constexpr int kPointNearest = 2; // any mode other than 0 and 1 acts like this one

// A point (x, y) of view or data coordinates (T = float) or of whole pixels
// (T = std::int32_t). A plain value: copied freely, fields public. Integer arithmetic
// saturates at the 32-bit bounds instead of overflowing.
template <class T>
class PointT
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>,
        "PointT exists over float and std::int32_t only");

public:
    using Value = T;

    T x;
    T y;

    // The origin (0, 0).
    PointT() : x(), y() {}

    PointT(T inX, T inY) : x(detail::Stored(inX)), y(detail::Stored(inY)) {}

    // Integer to float point: each coordinate converted, exact up to 2 to the power 24.
    template <class U, std::enable_if_t<std::is_same_v<T, float> && std::is_same_v<U, std::int32_t>,
        int> = 0>
    explicit PointT(const PointT<U>& inPoint)
        : x(detail::Stored(static_cast<float>(inPoint.x)))
        , y(detail::Stored(static_cast<float>(inPoint.y)))
    {
    }

    // Float to integer point: kPointCeiling, kPointFloor or (any other mode) the nearest
    // whole number of each coordinate, halves upward.
    template <class U, std::enable_if_t<std::is_same_v<T, std::int32_t> && std::is_same_v<U, float>,
        int> = 0>
    PointT(const PointT<U>& inPoint, int inMode)
        : x(ConvertCoordinate(inPoint.x, inMode)), y(ConvertCoordinate(inPoint.y, inMode))
    {
    }

    void Set(T inX, T inY)
    {
        x = detail::Stored(inX);
        y = detail::Stored(inY);
    }

    // Moves the point in place by (dx, dy).
    void Offset(T inDx, T inDy)
    {
        x = detail::Narrow(detail::Widen(x) + inDx);
        y = detail::Narrow(detail::Widen(y) + inDy);
    }

    PointT& operator+=(const PointT& inOther)
    {
        Offset(inOther.x, inOther.y);
        return *this;
    }

    PointT& operator-=(const PointT& inOther)
    {
        x = detail::Narrow(detail::Widen(x) - inOther.x);
        y = detail::Narrow(detail::Widen(y) - inOther.y);
        return *this;
    }

    // Component-wise product, as used to scale a point by per-axis factors.
    PointT& operator*=(const PointT& inOther)
    {
        x = detail::Narrow(detail::Widen(x) * inOther.x);
        y = detail::Narrow(detail::Widen(y) * inOther.y);
        return *this;
    }

    // Exact comparison of both coordinates (a NaN coordinate equals nothing).
    friend bool operator==(const PointT& inA, const PointT& inB)
    {
        return inA.x == inB.x && inA.y == inB.y;
    }

    friend bool operator!=(const PointT& inA, const PointT& inB) { return !(inA == inB); }

    friend PointT operator+(const PointT& inA, const PointT& inB)
    {
        PointT sum = inA;
        sum += inB;
        return sum;
    }

    // Component-wise product.
    friend PointT operator*(const PointT& inA, const PointT& inB)
    {
        PointT product = inA;
        product *= inB;
        return product;
    }

private:
    static std::int32_t ConvertCoordinate(float inValue, int inMode)
    {
        const float value = detail::Stored(inValue);
        if (inMode == kPointCeiling)
            return detail::SaturatingToInt32(std::ceil(value));
        if (inMode == kPointFloor)
            return detail::SaturatingToInt32(std::floor(value));
        return detail::NearestInt32(value);
    }
};

// Data and view coordinates.
using FloatPoint = PointT<float>;
// Whole pixels, for invalidation and the UI library's integer calls.
using IntPoint = PointT<std::int32_t>;

} // namespace ryncore::geom
