/*
 * Checks points and rectangles in int32 and float, and the conversions between them. Rectangles
 * are stored as x, y, width and height, and their right and bottom edges are derived, so much of
 * the testing is about how those sums behave: float sums round to single precision, int sums stop
 * at the nearest bound, yet containment and int intersection work on the true edges. Where an
 * operation has an in-place and a returning form, one table of cases can feed both, so the pair
 * must agree.
 */
#include "ryncore/geom/GeomConversions.h"
#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

using namespace ryncore::geom;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// NaN is unequal to everything, itself included, so it shows which way a comparison was written.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// 2 to the power 24: from here on floats are even integers only, so 2^24 + 1 is not a float.
constexpr float kTwo24 = 16777216.0f;

// The fields as an array, so that failures print every value.
template <class T>
std::array<T, 4> Fields(const RectT<T>& inRect)
{
    return {inRect.x, inRect.y, inRect.width, inRect.height};
}

template <class T>
std::array<T, 2> Fields(const PointT<T>& inPoint)
{
    return {inPoint.x, inPoint.y};
}

static_assert(std::is_same_v<IntPoint::Value, std::int32_t>);
static_assert(std::is_same_v<FloatRect::Value, float>);
// Integer to float is a deliberate step, never an implicit one.
static_assert(!std::is_convertible_v<IntRect, FloatRect>);
// The explicit forms, such as FloatPoint(IntPoint(3, -4)), exist and are checked in
// IntegerToFloat.
static_assert(!std::is_convertible_v<IntPoint, FloatPoint>);
static_assert(std::is_trivially_copyable_v<FloatRect>);

TEST(GeometryPoint, ArithmeticIsComponentWise)
{
    // p carries over from step to step, so each expected value builds on the one before: (1.5, -2)
    // + (0.5, 1) = (2, -1). The numbers are exact in binary, which makes EXPECT_EQ usable on
    // floats.
    FloatPoint p(1.5f, -2.0f);
    p.Offset(0.5f, 1.0f);
    EXPECT_EQ(Fields(p), (std::array<float, 2>{2.0f, -1.0f}));
    p += FloatPoint(1.0f, 1.0f);
    EXPECT_EQ(Fields(p), (std::array<float, 2>{3.0f, 0.0f}));
    p -= FloatPoint(4.0f, 2.0f);
    EXPECT_EQ(Fields(p), (std::array<float, 2>{-1.0f, -2.0f}));
    p *= FloatPoint(3.0f, -0.5f);
    EXPECT_EQ(Fields(p), (std::array<float, 2>{-3.0f, 1.0f}));

    const FloatPoint a(2.0f, 3.0f);
    const FloatPoint b(4.0f, -1.0f);
    EXPECT_EQ(Fields(a + b), (std::array<float, 2>{6.0f, 2.0f}));
    EXPECT_EQ(Fields(a * b), (std::array<float, 2>{8.0f, -3.0f}));

    IntPoint q(7, 8);
    q.Set(-1, 2);
    EXPECT_EQ(Fields(q), (std::array<std::int32_t, 2>{-1, 2}));
    EXPECT_EQ(Fields(IntPoint()), (std::array<std::int32_t, 2>{0, 0}));
}

TEST(GeometryPoint, EqualityComparesBothCoordinates)
{
    const FloatPoint p(1.0f, 2.0f);
    EXPECT_TRUE(p == FloatPoint(1.0f, 2.0f));
    EXPECT_FALSE(p != FloatPoint(1.0f, 2.0f));
    EXPECT_TRUE(p != FloatPoint(1.0f, 3.0f));
    EXPECT_TRUE(p != FloatPoint(0.0f, 2.0f));
    EXPECT_FALSE(p == FloatPoint(0.0f, 2.0f));
    const FloatPoint nan(kNaN, 0.0f);
    EXPECT_TRUE(nan != nan);
}

TEST(GeometryRect, ConstructorsAndAccessors)
{
    EXPECT_EQ(Fields(FloatRect()), (std::array<float, 4>{0, 0, 0, 0}));

    // The second point is the size, not the opposite corner: right is 1 + 3 = 4 and bottom 2 + 4 =
    // 6.
    const FloatRect r(FloatPoint(1.0f, 2.0f), FloatPoint(3.0f, 4.0f));
    EXPECT_EQ(Fields(r), (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r.Top(), 2.0f);
    EXPECT_EQ(r.Right(), 4.0f);
    EXPECT_EQ(r.Bottom(), 6.0f);
    EXPECT_EQ(Fields(r.TopLeft()), (std::array<float, 2>{1, 2}));
    EXPECT_EQ(Fields(r.Size()), (std::array<float, 2>{3, 4}));
    EXPECT_EQ(Fields(r.BottomRight()), (std::array<float, 2>{4, 6}));
    EXPECT_EQ(Fields(r.Center()), (std::array<float, 2>{2.5f, 4.0f}));

    EXPECT_TRUE(r == FloatRect(1, 2, 3, 4));
    EXPECT_TRUE(r != FloatRect(1, 2, 3, 5));
}

TEST(GeometryRect, SumsAreRoundedToSinglePrecision)
{
    // 2^24 + 1 rounds to 2^24 (ties to even) wherever a float sum is kept.
    const FloatRect r(kTwo24, kTwo24, 1.0f, 1.0f);
    EXPECT_EQ(r.Right(), kTwo24);
    EXPECT_EQ(r.Bottom(), kTwo24);
    EXPECT_EQ(Fields(r.BottomRight()), (std::array<float, 2>{kTwo24, kTwo24}));
    const FloatRect wide(kTwo24, 0.0f, 2.0f, 0.0f);
    // The centre, 2^24 + 2 / 2, would be 2^24 + 1, which rounds back to 2^24.
    EXPECT_EQ(wide.Center().x, kTwo24);

    FloatPoint p(kTwo24, 0.0f);
    p.Offset(1.0f, 0.0f);
    EXPECT_EQ(p.x, kTwo24);
}

TEST(GeometryRect, SettersAndInsets)
{
    FloatRect r(1, 2, 3, 4);
    r.SetHeight(9.0f);
    EXPECT_EQ(Fields(r), (std::array<float, 4>{1, 2, 3, 9}));

    IntRect edges;
    // Takes left, top, right, bottom. The width is 5 - (-2) = 7; the height, 1 - 3 = -2, stays
    // negative, since edges are not swapped.
    edges.SetEdges(-2, 3, 5, 1);
    EXPECT_EQ(Fields(edges), (std::array<std::int32_t, 4>{-2, 3, 7, -2}));

    FloatRect inset(0, 0, 10, 20);
    // Each edge moves inward, so a size shrinks by twice the inset: 10 - 2 * 1 = 8 and 20 - 2 * 2
    // = 16.
    inset.Inset(1.0f, 2.0f);
    EXPECT_EQ(Fields(inset), (std::array<float, 4>{1, 2, 8, 16}));
    inset.Inset(-0.5f);
    EXPECT_EQ(Fields(inset), (std::array<float, 4>{0.5f, 1.5f, 9, 17}));

    const IntRect source(0, 0, 10, 4);
    // The size is not held at zero: 4 - 2 * 3 = -2. InsetRect returns a new rectangle, and source
    // stays as it was.
    EXPECT_EQ(Fields(InsetRect(source, 3)), (std::array<std::int32_t, 4>{3, 3, 4, -2}));
    EXPECT_EQ(Fields(source), (std::array<std::int32_t, 4>{0, 0, 10, 4}));
}

TEST(GeometryRect, IsEmptyWhenASizeIsNotPositive)
{
    struct Case
    {
        FloatRect rect;
        bool empty;
    };
    // A check written as width <= 0 would miss the NaN rows, because that comparison is false for
    // NaN; the size has to be tested for being greater than zero. No tolerance applies: 1e-30 is
    // still a size.
    const Case cases[] = {
        {FloatRect(5, 5, 1, 1), false},
        {FloatRect(5, 5, 0, 1), true},
        {FloatRect(5, 5, 1, -1), true},
        {FloatRect(5, 5, -1, -1), true},
        {FloatRect(0, 0, kNaN, 1), true},
        {FloatRect(0, 0, 1, kNaN), true},
        {FloatRect(0, 0, 1e-30f, 1e-30f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rect.IsEmpty(), c.empty) << c.rect.width << " x " << c.rect.height;

    EXPECT_TRUE(IntRect(3, 3, 0, 4).IsEmpty());
    EXPECT_TRUE(IntRect(3, 3, 4, -1).IsEmpty());
    EXPECT_FALSE(IntRect(3, 3, 1, 1).IsEmpty());
}

TEST(GeometryRect, ContainsIsHalfOpen)
{
    const FloatRect r(10, 20, 5, 5);
    struct Case
    {
        FloatPoint point;
        bool inside;
    };
    // x runs over [10, 15) and y over [20, 25), so two rectangles side by side never both hold a
    // point on their common edge.
    const Case cases[] = {
        {FloatPoint(10, 20), true},      // top-left corner
        {FloatPoint(12, 20), true},      // top edge
        {FloatPoint(10, 22), true},      // left edge
        {FloatPoint(14.999f, 24.999f), true},
        {FloatPoint(15, 22), false},     // right edge
        {FloatPoint(12, 25), false},     // bottom edge
        {FloatPoint(9.999f, 22), false},
        {FloatPoint(12, 19.999f), false},
        {FloatPoint(kNaN, 22), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;

    EXPECT_TRUE(IntRect(0, 0, 2, 2).Contains(IntPoint(1, 1)));
    EXPECT_FALSE(IntRect(0, 0, 2, 2).Contains(IntPoint(2, 1)));
    // The int edge is summed without overflow.
    EXPECT_TRUE(IntRect(kMax - 1, 0, kMax, 1).Contains(IntPoint(kMax, 0)));
}

TEST(GeometryRect, EmptyRectangleContainsNothing)
{
    const FloatRect empties[] = {
        FloatRect(0, 0, 0, 5), FloatRect(0, 0, 5, 0), FloatRect(0, 0, -1, 5),
        FloatRect(0, 0, kNaN, 5)};
    for (const FloatRect& r : empties)
    {
        // The top-left corner would be inside if the far edge were not excluded: with width 0, x <
        // x + 0 fails.
        EXPECT_FALSE(r.Contains(r.TopLeft())) << r.width << " x " << r.height;
        // This point lies between the edges -1 and 0 of the rectangle of width -1, so swapping its
        // edges would wrongly find it inside.
        EXPECT_FALSE(r.Contains(FloatPoint(-0.5f, 1.0f)));
    }
}

TEST(GeometryRect, ContainsComparesAgainstTheDoublePrecisionEdge)
{
    // The right edge is 2^24 + 1 in double precision but 2^24 in single: the point on x is
    // inside although it equals the rounded Right().
    const FloatRect r(kTwo24, kTwo24, 1.0f, 1.0f);
    ASSERT_EQ(r.Right(), kTwo24);
    EXPECT_TRUE(r.Contains(FloatPoint(kTwo24, kTwo24)));
    // The next float after 2^24 is 2^24 + 2, already past the edge.
    EXPECT_FALSE(r.Contains(FloatPoint(kTwo24 + 2.0f, kTwo24)));
}

TEST(GeometryRect, ContainsRectIsStrictOnTheRightAndBottom)
{
    const FloatRect outer(0, 0, 10, 10);
    struct Case
    {
        FloatRect inner;
        bool contained;
    };
    // The left and top edges may coincide, but the right and bottom ones of inner must be smaller:
    // 1 + 9 = 10 is not less than 10, 0 + 9 is. So a rectangle does not contain itself.
    const Case cases[] = {
        {FloatRect(0, 0, 10, 10), false},  // equal
        {FloatRect(0, 0, 9, 9), true},     // shares the left and top edges
        {FloatRect(1, 1, 9, 5), false},    // reaches the right edge
        {FloatRect(1, 1, 5, 9), false},    // reaches the bottom edge
        {FloatRect(-1, 1, 5, 5), false},
        {FloatRect(1, -1, 5, 5), false},
        {FloatRect(2, 2, 3, 3), true},
        {FloatRect(20, 20, 1, 1), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(outer.ContainsRect(c.inner), c.contained)
            << c.inner.x << ", " << c.inner.y << ", " << c.inner.width << ", " << c.inner.height;
    }

    // inner's right edge is 2^24 + 3 in double but 2^24 + 4 in single, equal to outer's.
    const FloatRect bigOuter(kTwo24, 0, 4, 10);
    const FloatRect bigInner(kTwo24 + 2.0f, 1, 1, 5);
    // 2^24 + 3 lies midway between two floats and goes to the one with the even mantissa, 2^24 +
    // 4; compared in single precision, inner would be turned away.
    ASSERT_EQ(bigInner.Right(), bigOuter.Right());
    EXPECT_TRUE(bigOuter.ContainsRect(bigInner));
}

struct TwoRectCase
{
    FloatRect a;
    FloatRect b;
    std::array<float, 4> expected;
};

TEST(GeometryRect, IntersectKeepsTheOverlapOrGivesZeros)
{
    // The overlap runs from the larger left edge to the smaller right one. For the first row both
    // are 10, so nothing is left, and the result is all zeros instead of an empty rectangle at
    // (10, 0).
    const TwoRectCase cases[] = {
        {FloatRect(0, 0, 10, 10), FloatRect(10, 0, 5, 5), {0, 0, 0, 0}},  // touch on the right
        {FloatRect(0, 0, 10, 10), FloatRect(0, 10, 5, 5), {0, 0, 0, 0}},  // touch on the bottom
        {FloatRect(0, 0, 10, 10), FloatRect(5, 5, 10, 10), {5, 5, 5, 5}},
        {FloatRect(5, 5, 10, 10), FloatRect(0, 0, 10, 10), {5, 5, 5, 5}},
        {FloatRect(0, 0, 10, 10), FloatRect(2, 3, 4, 5), {2, 3, 4, 5}},
        {FloatRect(-5, -5, 2, 2), FloatRect(5, 5, 2, 2), {0, 0, 0, 0}},
        {FloatRect(0, 0, 10, 10), FloatRect(2, 2, 0, 5), {0, 0, 0, 0}},
    };
    for (const TwoRectCase& c : cases)
    {
        FloatRect r = c.a;
        r.Intersect(c.b);
        EXPECT_EQ(Fields(r), c.expected);
        EXPECT_EQ(Fields(c.a.GetIntersection(c.b)), c.expected);
    }

    IntRect r(0, 0, 4, 4);
    // Left is max(0, 2) = 2, top max(0, -1) = 0, right min(4, 12) = 4 and bottom min(4, 1) = 1.
    r.Intersect(IntRect(2, -1, 10, 2));
    EXPECT_EQ(Fields(r), (std::array<std::int32_t, 4>{2, 0, 2, 1}));
}

TEST(GeometryRect, UnionSpansBothAndSkipsEmptyOperands)
{
    // The rectangle itself is tested for emptiness before the other one, which decides what two
    // empty ones give: the other. For two non-empty ones the span counts: (0, 0, 2, 2) and (5, -1,
    // 1, 1) reach from 0 to 6 across and from -1 to 2 down.
    const TwoRectCase cases[] = {
        // An empty rectangle, whatever its position, becomes the other one.
        {FloatRect(50, 60, 0, 0), FloatRect(1, 2, 3, 4), {1, 2, 3, 4}},
        {FloatRect(50, 60, 5, -1), FloatRect(1, 2, 3, 4), {1, 2, 3, 4}},
        // ... even an empty other.
        {FloatRect(50, 60, 0, 0), FloatRect(1, 2, -3, 4), {1, 2, -3, 4}},
        // An empty other changes nothing.
        {FloatRect(1, 2, 3, 4), FloatRect(-50, -50, 0, 10), {1, 2, 3, 4}},
        {FloatRect(1, 2, 3, 4), FloatRect(-50, -50, kNaN, 10), {1, 2, 3, 4}},
        {FloatRect(0, 0, 2, 2), FloatRect(5, -1, 1, 1), {0, -1, 6, 3}},
        {FloatRect(0, 0, 10, 10), FloatRect(-5, 2, 3, 3), {-5, 0, 15, 10}},
        {FloatRect(0, 0, 10, 10), FloatRect(2, 2, 3, 3), {0, 0, 10, 10}},
    };
    for (const TwoRectCase& c : cases)
    {
        FloatRect r = c.a;
        r.Union(c.b);
        EXPECT_EQ(Fields(r), c.expected);
        EXPECT_EQ(Fields(c.a.GetUnion(c.b)), c.expected);
    }
}

TEST(GeometryRect, MakeRectFromPointsNormalises)
{
    struct Case
    {
        FloatPoint a;
        FloatPoint b;
        std::array<float, 4> expected;
    };
    // The first four rows name the same rectangle by its two diagonals in both directions; the
    // smaller coordinates become x and y, the differences the size.
    const Case cases[] = {
        {FloatPoint(5, 1), FloatPoint(2, 4), {2, 1, 3, 3}},
        {FloatPoint(2, 4), FloatPoint(5, 1), {2, 1, 3, 3}},
        {FloatPoint(2, 1), FloatPoint(5, 4), {2, 1, 3, 3}},
        {FloatPoint(5, 4), FloatPoint(2, 1), {2, 1, 3, 3}},
        {FloatPoint(3, 3), FloatPoint(3, 3), {3, 3, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fields(MakeRectFromPoints(c.a, c.b)), c.expected);

    EXPECT_EQ(Fields(MakeRectFromPoints(IntPoint(-1, 7), IntPoint(4, -3))),
        (std::array<std::int32_t, 4>{-1, -3, 5, 10}));
}

// Integer arithmetic at the 32-bit limits: a result that fits is exact even where a
// partial sum would not (Intersect's edges), one that does not fit gives the nearest bound.
TEST(GeometryIntegerLimits, PointArithmeticSaturates)
{
    struct Case
    {
        IntPoint a;
        IntPoint b;
        IntPoint sum;
        IntPoint difference;
        IntPoint product;
    };
    // Values just past a bound show where saturation starts: 65536 * 32768 is 2^31, one more than
    // kMax. 46340 squared, 2147395600, still fits, while -46341 * 46341 = -2147488281 is below
    // kMin. kMin * -1 has no int32 result either and gives kMax.
    const Case cases[] = {
        {{kMax, kMin}, {1, -1}, {kMax, kMin}, {kMax - 1, kMin + 1}, {kMax, kMax}},
        {{kMax, kMin}, {-1, 1}, {kMax - 1, kMin + 1}, {kMax, kMin}, {-kMax, kMin}},
        {{kMin, kMax}, {kMin, kMax}, {kMin, kMax}, {0, 0}, {kMax, kMax}},
        {{kMax, 65536}, {kMin, 32768}, {-1, 98304}, {kMax, 32768}, {kMin, kMax}},
        {{-46341, 46340}, {46341, 46340}, {0, 92680}, {-92682, 0}, {kMin, 2147395600}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y);
        EXPECT_EQ(c.a + c.b, c.sum);
        IntPoint difference = c.a;
        difference -= c.b;
        EXPECT_EQ(difference, c.difference);
        EXPECT_EQ(c.a * c.b, c.product);
        IntPoint offset = c.a;
        offset.Offset(c.b.x, c.b.y);
        EXPECT_EQ(offset, c.sum);
    }
}

TEST(GeometryIntegerLimits, RectEdgesAndSizesSaturate)
{
    const IntRect far(kMax - 10, kMin, 100, kMax);
    // The right edge, kMax + 90, is held at kMax; the bottom, kMin + kMax, is exactly -1.
    EXPECT_EQ(far.Right(), kMax);
    EXPECT_EQ(far.Bottom(), -1);
    EXPECT_EQ(far.BottomRight(), IntPoint(kMax, -1));
    EXPECT_EQ(IntRect(kMin, 0, -1, 0).Right(), kMin);

    struct EdgesCase
    {
        std::array<std::int32_t, 4> edges; // left, top, right, bottom
        std::array<std::int32_t, 4> fields;
    };
    // Left and top are stored as given and only the size saturates: kMax - kMin is 2^32 - 1 and
    // becomes kMax. From -1 to kMax - 1 the width is kMax exactly, so the third row loses nothing.
    const EdgesCase edges[] = {
        {{kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
        {{kMax, kMax, kMin, kMin}, {kMax, kMax, kMin, kMin}},
        {{-1, 0, kMax - 1, kMax}, {-1, 0, kMax, kMax}},
        {{kMin + 1, 0, 0, -kMax}, {kMin + 1, 0, kMax, -kMax}},
    };
    for (const EdgesCase& c : edges)
    {
        IntRect r;
        r.SetEdges(c.edges[0], c.edges[1], c.edges[2], c.edges[3]);
        EXPECT_EQ(Fields(r), c.fields);
    }

    struct InsetCase
    {
        IntRect rect;
        std::int32_t d;
        std::array<std::int32_t, 4> fields;
    };
    // The size changes by 2 * d, which may itself leave 32 bits: 10 - 2 * kMin becomes kMax. In
    // the last row kMax / 2 is 1073741823, so kMax - 2 * 1073741823 leaves 1.
    const InsetCase insets[] = {
        {IntRect(0, 0, 10, 10), kMin, {kMin, kMin, kMax, kMax}},
        {IntRect(kMax, kMax, kMin, kMin), kMax, {kMax, kMax, kMin, kMin}},
        {IntRect(-5, -5, kMax, kMax), -kMax / 2, {-5 - kMax / 2, -5 - kMax / 2, kMax, kMax}},
        {IntRect(0, 0, kMax, kMax), kMax / 2, {kMax / 2, kMax / 2, 1, 1}},
    };
    for (const InsetCase& c : insets)
        EXPECT_EQ(Fields(InsetRect(c.rect, c.d)), c.fields) << c.d;

    EXPECT_EQ(Fields(MakeRectFromPoints(IntPoint(kMax, kMin), IntPoint(kMin, kMax))),
        (std::array<std::int32_t, 4>{kMin, kMin, kMax, kMax}));
    // The width, kMax - (-1) = 2^31, is one too large and becomes kMax.
    EXPECT_EQ(Fields(MakeRectFromPoints(IntPoint(kMax, 0), IntPoint(-1, 5))),
        (std::array<std::int32_t, 4>{-1, 0, kMax, 5}));
}

TEST(GeometryIntegerLimits, IntersectAndUnionKeepEveryResultThatFits)
{
    struct Case
    {
        IntRect a;
        IntRect b;
        std::array<std::int32_t, 4> intersection;
        std::array<std::int32_t, 4> united;
    };
    // In the first row the right edges are kMax + 95 and kMax + 40, so the overlap from kMax - 5
    // is 45 wide; edges cut to kMax beforehand would give 5. In the third the first rectangle ends
    // at -1 and the second starts at -10, hence 9.
    const Case cases[] = {
        // Both right edges lie beyond the range, the overlap does not.
        {IntRect(kMax - 5, kMax - 5, 100, 100), IntRect(kMax - 10, kMax - 10, 50, 50), {kMax - 5, kMax - 5, 45, 45},
            {kMax - 10, kMax - 10, 105, 105}},
        // The span of both is wider than the range.
        {IntRect(kMin, kMin, 10, 10), IntRect(kMax - 10, kMax - 10, 10, 10), {0, 0, 0, 0},
            {kMin, kMin, kMax, kMax}},
        {IntRect(kMin, kMin, kMax, kMax), IntRect(-10, -10, kMax, kMax), {-10, -10, 9, 9}, {kMin, kMin, kMax, kMax}},
        {IntRect(0, 0, kMax, kMax), IntRect(kMax - 1, kMax - 1, kMax, kMax), {kMax - 1, kMax - 1, 1, 1},
            {0, 0, kMax, kMax}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a.x << " " << c.b.x);
        EXPECT_EQ(Fields(c.a.GetIntersection(c.b)), c.intersection);
        EXPECT_EQ(Fields(c.b.GetIntersection(c.a)), c.intersection);
        EXPECT_EQ(Fields(c.a.GetUnion(c.b)), c.united);
    }
    // Containment looks at the true edges, beyond the range too.
    const IntRect wide(kMax - 5, 0, 100, 10);
    // The true right edge is kMax + 95, so kMax is inside; compared with Right(), which stops at
    // kMax, the strict test would reject it.
    EXPECT_TRUE(wide.Contains(IntPoint(kMax, 5)));
    EXPECT_TRUE(wide.ContainsRect(IntRect(kMax - 1, 1, 50, 5)));
}

TEST(GeometryConversion, ToNearestIntRoundsHalvesUpward)
{
    struct Case
    {
        float value;
        std::int32_t expected;
    };
    // Halves go toward positive infinity, as in floor(v + 0.5): -2.5 + 0.5 = -2. std::round would
    // give -3, and rounding halves to even would give 2 for 2.5.
    const Case cases[] = {
        {2.5f, 3},
        {-2.5f, -2},
        {-0.5f, 0},
        {0.5f, 1},
        {1.4f, 1},
        {-1.6f, -2},
        // The largest float below 0.5: a single-precision v + 0.5 would round up to 1.
        {0.49999997f, 0},
        // Odd integers above 2^23: a single-precision v + 0.5 would round to even.
        {8388609.0f, 8388609},
        {-8388609.0f, -8388609},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToNearestInt(c.value), c.expected) << c.value;
}

TEST(GeometryConversion, OutOfRangeValuesSaturate)
{
    struct Case
    {
        float value;
        std::int32_t expected;
    };
    // Converting a NaN or an out-of-range float to int is undefined in C++, so these need a check
    // before the cast. 2147483648 is 2^31, one past kMax; its negative is kMin itself and fits.
    // Just below 2^31 floats lie 128 apart, hence 2147483520.
    const Case cases[] = {
        {kNaN, 0},
        {kInf, kMax},
        {-kInf, kMin},
        {3e9f, kMax},
        {-3e9f, kMin},
        {2147483648.0f, kMax},
        {-2147483648.0f, kMin},
        {2147483520.0f, 2147483520},  // the largest float below 2^31 still converts
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToNearestInt(c.value), c.expected) << c.value;
        // These values have no fraction, so modes 0 to 2 must all give the same result.
        for (int mode = 0; mode <= 2; ++mode)
        {
            const IntPoint p = ToIntegerPoint(FloatPoint(c.value, c.value), mode);
            EXPECT_EQ(Fields(p), (std::array<std::int32_t, 2>{c.expected, c.expected}))
                << c.value << " mode " << mode;
        }
    }
}

TEST(GeometryConversion, ToIntegerPointModes)
{
    struct Case
    {
        FloatPoint point;
        int mode;
        std::array<std::int32_t, 2> expected;
    };
    // For negative values ceiling goes toward zero and floor away from it: -1.2 gives -1 and -2.
    // Whole values are left as they are.
    const Case cases[] = {
        {FloatPoint(1.2f, -1.2f), kPointCeiling, {2, -1}},
        {FloatPoint(1.2f, -1.2f), kPointFloor, {1, -2}},
        {FloatPoint(1.2f, -1.2f), kPointNearest, {1, -1}},
        {FloatPoint(2.5f, -2.5f), kPointNearest, {3, -2}},
        {FloatPoint(2.5f, -2.5f), 7, {3, -2}},  // any other mode rounds to nearest
        {FloatPoint(3.0f, -3.0f), kPointCeiling, {3, -3}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Fields(ToIntegerPoint(c.point, c.mode)), c.expected) << "mode " << c.mode;
        // The constructor has to agree with the free function.
        EXPECT_EQ(Fields(IntPoint(c.point, c.mode)), c.expected) << "mode " << c.mode;
    }
}

TEST(GeometryConversion, ToIntegerRectModes)
{
    struct Case
    {
        FloatRect rect;
        int mode;
        std::array<std::int32_t, 4> expected;
    };
    // Each edge is rounded on its own, and the size is taken afterwards. With edges 0.2 and 1.8,
    // enclosing rounds outward to 0 and 2, while inside rounds inward to 1 and 1, which leaves
    // size 0. With -1.5 and -0.5, nearest gives -1 and 0.
    const Case cases[] = {
        {FloatRect(0.2f, 0.2f, 1.6f, 1.6f), kRectEnclosing, {0, 0, 2, 2}},
        {FloatRect(0.2f, 0.2f, 1.6f, 1.6f), kRectInside, {1, 1, 0, 0}},
        {FloatRect(0.2f, 0.2f, 1.6f, 1.6f), kRectNearest, {0, 0, 2, 2}},
        {FloatRect(0.2f, 0.2f, 1.6f, 1.6f), 9, {0, 0, 2, 2}},  // any other mode encloses
        // Left 0.5 rounds to 1, right 1.5 to 2.
        {FloatRect(0.5f, 0.5f, 1, 1), kRectNearest, {1, 1, 1, 1}},
        // The size is the difference of the rounded edges (0 and 2), not the rounded size.
        {FloatRect(0.4f, 0.4f, 1.2f, 1.2f), kRectNearest, {0, 0, 2, 2}},
        // A rectangle too thin to hold a whole pixel keeps its negative size.
        {FloatRect(0.2f, 0.2f, 0.6f, 0.6f), kRectInside, {1, 1, -1, -1}},
        {FloatRect(-1.5f, -1.5f, 1, 1), kRectEnclosing, {-2, -2, 2, 2}},
        {FloatRect(-1.5f, -1.5f, 1, 1), kRectInside, {-1, -1, 0, 0}},
        {FloatRect(-1.5f, -1.5f, 1, 1), kRectNearest, {-1, -1, 1, 1}},
        // The right edge is the single-precision sum 2^24, not 2^24 + 1.
        {FloatRect(kTwo24, 0, 1, 1), kRectEnclosing, {16777216, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Fields(ToIntegerRect(c.rect, c.mode)), c.expected)
            << c.rect.x << ", " << c.rect.y << ", " << c.rect.width << ", " << c.rect.height
            << " mode " << c.mode;
        EXPECT_EQ(Fields(IntRect(c.rect, c.mode)), c.expected) << "mode " << c.mode;
    }
}

TEST(GeometryConversion, ToIntegerRectSaturatesEdgesAndSizes)
{
    struct Case
    {
        FloatRect rect;
        std::array<std::int32_t, 4> expected;
    };
    // The edges saturate first, then their difference does: -3e9 and 3e9 become kMin and kMax, and
    // the width between them becomes kMax. In the last row 0 - kMin is 2^31, which also ends at
    // kMax.
    const Case cases[] = {
        {FloatRect(kNaN, kNaN, kNaN, kNaN), {0, 0, 0, 0}},
        {FloatRect(0, 0, 3e9f, kInf), {0, 0, kMax, kMax}},
        // Saturated edges more than 32 bits apart.
        {FloatRect(-3e9f, -3e9f, 6e9f, 6e9f), {kMin, kMin, kMax, kMax}},
        {FloatRect(3e9f, 3e9f, -6e9f, -6e9f), {kMax, kMax, kMin, kMin}},
        // -inf + inf is NaN, so the right edge is 0.
        {FloatRect(-kInf, 0, kInf, 1), {kMin, 0, kMax, 1}},
    };
    for (const Case& c : cases)
    {
        for (int mode = 0; mode <= 2; ++mode)
        {
            EXPECT_EQ(Fields(ToIntegerRect(c.rect, mode)), c.expected)
                << c.rect.x << ", " << c.rect.width << " mode " << mode;
        }
    }
}

TEST(GeometryConversion, IntegerToFloat)
{
    EXPECT_EQ(Fields(ToFloatPoint(IntPoint(3, -4))), (std::array<float, 2>{3, -4}));
    EXPECT_EQ(Fields(FloatPoint(IntPoint(3, -4))), (std::array<float, 2>{3, -4}));
    EXPECT_EQ(Fields(ToFloatRect(IntRect(-1, 2, 30, 40))), (std::array<float, 4>{-1, 2, 30, 40}));
    EXPECT_EQ(Fields(FloatRect(IntRect(-1, 2, 30, 40))), (std::array<float, 4>{-1, 2, 30, 40}));

    // Beyond 2^24 the conversion rounds to the nearest float.
    const FloatRect big = ToFloatRect(IntRect(16777217, kMax, kMin, 16777219));
    // Each field is converted on its own. 16777217 and 16777219 lie midway between floats and go
    // to the neighbour with the even mantissa, 16777216 and 16777220; kMax becomes 2^31, and kMin
    // is exact.
    EXPECT_EQ(Fields(big), (std::array<float, 4>{kTwo24, 2147483648.0f, -2147483648.0f, 16777220.0f}));
}

} // namespace
