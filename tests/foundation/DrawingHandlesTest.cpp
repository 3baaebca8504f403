/*
 * Checks the reference counting of the drawing handles (fonts, brushes, paths, pens) and the value
 * rules of ColorRGBA. A handle asks a supplier for an implementation object and shares it with its
 * copies; here FakeSupplier makes fakes that report their birth and death to the fixture's Census.
 * Tests therefore look at two things: the count inside the object and the census, in some cases
 * after an inner scope has ended the handles. ThrowingSupplier covers the failure path.
 */
#include "rynui/pictor/ColorRGBA.h"
#include "rynui/pictor/DrawingHandles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using namespace rynui::pictor;

// Counts the implementations alive, so that a leak or an early deletion shows as a wrong
// number; a double deletion is the sanitizer's to report.
struct Census
{
    // Goes up and down, whereas mDeleted only grows, so a replacement shows as a deletion with the
    // same number alive.
    int mAlive = 0;
    int mDeleted = 0;
};

// Makes the implementation objects of Base and keeps the census up to date.
template <class Base>
class FakeImpl : public Base
{
public:
    explicit FakeImpl(Census& inCensus) : mCensus(inCensus) { ++mCensus.mAlive; }
    ~FakeImpl() override
    {
        --mCensus.mAlive;
        ++mCensus.mDeleted;
    }

private:
    // The census must outlive every implementation, since their destructors write to it.
    Census& mCensus;
};

struct FakeFont : FakeImpl<FontInterface>
{
    FakeFont(Census& inCensus, const char16_t* inName, std::int32_t inOption, float inSize)
        : FakeImpl(inCensus), mName(inName), mOption(inOption), mSize(inSize)
    {
    }
    std::u16string mName;
    std::int32_t mOption;
    float mSize;
};

struct FakeBrush : FakeImpl<BrushInterface>
{
    FakeBrush(Census& inCensus, const ColorRGBA& inColor) : FakeImpl(inCensus), mColor(inColor) {}
    ColorRGBA mColor;
};

// A path that may hold another path, for checking the order in which Adopt counts.
struct FakePath : FakeImpl<PathInterface>
{
    using FakeImpl::FakeImpl;
    // Deleting this path releases the path held here.
    rynui::utility::SharedPImpl<PathInterface> mInner;
};

struct FakePen : FakeImpl<PenInterface>
{
    FakePen(Census& inCensus, const ColorRGBA& inColor, float inWidth)
        : FakeImpl(inCensus), mColor(inColor), mWidth(inWidth)
    {
    }
    ColorRGBA mColor;
    float mWidth;
};

class FakeSupplier : public SupplierInterface
{
public:
    explicit FakeSupplier(Census& inCensus) : mCensus(inCensus) {}

    FontInterface* MakeFont(const char16_t* inName, std::int32_t inOption, float inSize) override
    {
        return new FakeFont(mCensus, inName, inOption, inSize);
    }
    BrushInterface* MakeSolidBrush(const ColorRGBA& inColor) override
    {
        return new FakeBrush(mCensus, inColor);
    }
    PathInterface* MakePath() override { return new FakePath(mCensus); }
    PenInterface* MakePen(const ColorRGBA& inColor, float inWidth) override
    {
        return new FakePen(mCensus, inColor, inWidth);
    }

private:
    Census& mCensus;
};

class ThrowingSupplier : public SupplierInterface
{
public:
    FontInterface* MakeFont(const char16_t*, std::int32_t, float) override { Fail(); }
    BrushInterface* MakeSolidBrush(const ColorRGBA&) override { Fail(); }
    PathInterface* MakePath() override { Fail(); }
    PenInterface* MakePen(const ColorRGBA&, float) override { Fail(); }

private:
    // The noreturn attribute lets the overrides above do without a return statement although they
    // return pointers.
    [[noreturn]] static void Fail() { throw std::runtime_error("no surface"); }
};

const ColorRGBA kRed(1.0f, 0.0f, 0.0f, 1.0f);
const ColorRGBA kBlue(0.0f, 0.0f, 1.0f, 1.0f);

class DrawingHandlesTest : public ::testing::Test
{
protected:
    // Declared first, so that it is built before and destroyed after the supplier that refers to
    // it.
    Census mCensus;
    FakeSupplier mSupplier{mCensus};
};

const FakeBrush& BrushOf(const BrushP& inHandle)
{
    // The cast is unchecked: it holds only for a non-empty handle filled by FakeSupplier.
    return static_cast<const FakeBrush&>(*inHandle.Get());
}

TEST_F(DrawingHandlesTest, ConstructorsPassTheirArgumentsToTheSupplier)
{
    const FontP font(mSupplier, u"Sans", 3, 11.5f);
    const BrushP brush(mSupplier, kRed);
    const PathP path(mSupplier);
    const PenP pen(mSupplier, kBlue, 2.0f);

    const auto& fakeFont = static_cast<const FakeFont&>(*font.Get());
    EXPECT_EQ(fakeFont.mName, u"Sans");
    EXPECT_EQ(fakeFont.mOption, 3);
    EXPECT_EQ(fakeFont.mSize, 11.5f);
    EXPECT_EQ(BrushOf(brush).mColor, kRed);
    EXPECT_NE(path.Get(), nullptr);
    const auto& fakePen = static_cast<const FakePen&>(*pen.Get());
    EXPECT_EQ(fakePen.mColor, kBlue);
    EXPECT_EQ(fakePen.mWidth, 2.0f);


    // Each handle holds the only reference to what its supplier made.
    EXPECT_EQ(font.Get()->GetRefCount(), 1);
    EXPECT_EQ(brush.Get()->GetRefCount(), 1);
    EXPECT_EQ(path.Get()->GetRefCount(), 1);
    EXPECT_EQ(pen.Get()->GetRefCount(), 1);
}

TEST_F(DrawingHandlesTest, CopiesShareAndTheLastOneReleasesOnce)
{
    {
        // The inner scope ends all three handles, so that the census below sees the final state:
        // one object, deleted once.
        const BrushP original(mSupplier, kRed);
        const BrushP first(original);
        const BrushP second(first);
        EXPECT_EQ(second.Get(), original.Get());
        EXPECT_EQ(original.Get()->GetRefCount(), 3);
    }
    EXPECT_EQ(mCensus.mAlive, 0);
    EXPECT_EQ(mCensus.mDeleted, 1);
}

TEST_F(DrawingHandlesTest, AssignmentReleasesTheOldOneAndSharesTheNewOne)
{
    {
        BrushP target(mSupplier, kRed);
        const BrushP source(mSupplier, kBlue);

        // The red brush had target as its only owner, so it dies at the assignment, not at the end
        // of the scope. The blue one then has two owners but adds only one deletion, which makes
        // two.
        target = source;

        EXPECT_EQ(mCensus.mDeleted, 1);
        EXPECT_EQ(target.Get(), source.Get());
        EXPECT_EQ(source.Get()->GetRefCount(), 2);
        EXPECT_EQ(BrushOf(target).mColor, kBlue);
    }
    EXPECT_EQ(mCensus.mAlive, 0);
    EXPECT_EQ(mCensus.mDeleted, 2);
}

TEST_F(DrawingHandlesTest, SelfAssignmentChangesNothing)
{
    FontP font(mSupplier, u"Serif", 0, 9.0f);
    const FontInterface* impl = font.Get();

    const FontP& alias = font;
    // The font has one owner, so releasing before counting would delete the object being assigned.
    font = alias;

    EXPECT_EQ(font.Get(), impl);
    EXPECT_EQ(impl->GetRefCount(), 1);
    EXPECT_EQ(mCensus.mDeleted, 0);
}

TEST_F(DrawingHandlesTest, AdoptingTheHeldImplementationLeavesTheCount)
{
    PenP pen(mSupplier, kRed, 1.0f);
    // The count goes from 1 to 2 and back to 1; the other order would pass through 0 and delete
    // the pen.
    pen.Adopt(pen.Get());
    EXPECT_EQ(pen.Get()->GetRefCount(), 1);
    EXPECT_EQ(mCensus.mDeleted, 0);
}

// The old implementation is the new one's only owner: releasing it first would delete
// the new one before it is counted.
TEST_F(DrawingHandlesTest, AdoptCountsTheNewOneBeforeReleasingTheOld)
{
    PathP outer(mSupplier);
    auto& outerImpl = static_cast<FakePath&>(*outer.Get());
    // A fresh object has no reference yet; Adopt counts the first.
    outerImpl.mInner.Adopt(mSupplier.MakePath());
    PathInterface* inner = outerImpl.mInner.Get();

    // Counting inner first takes it from 1 to 2. Releasing the outer path then deletes it, and its
    // mInner drops inner back to 1. From here on outerImpl refers to a deleted object, so the
    // checks use inner.
    outer.Adopt(inner);

    EXPECT_EQ(outer.Get(), inner);
    EXPECT_EQ(inner->GetRefCount(), 1);
    EXPECT_EQ(mCensus.mAlive, 1);
}

TEST_F(DrawingHandlesTest, EmptyHandles)
{
    PathP empty;
    EXPECT_EQ(empty.Get(), nullptr);

    PathP copy(empty);
    EXPECT_EQ(copy.Get(), nullptr);

    PathP full(mSupplier);
    full = empty;
    EXPECT_EQ(full.Get(), nullptr);
    EXPECT_EQ(mCensus.mDeleted, 1);

    BrushP brush(mSupplier, kRed);
    brush.Reset();
    EXPECT_EQ(brush.Get(), nullptr);
    EXPECT_EQ(mCensus.mAlive, 0);
}

TEST_F(DrawingHandlesTest, RemakeReplacesAndReleasesTheOldOne)
{
    BrushP brush(mSupplier, kRed);
    const BrushP keeper(brush);
    BrushP alone(mSupplier, kRed);

    // Four brushes are made in all. The red one shared with keeper survives with a count of 1,
    // while the one held by alone has no other owner and is deleted: one deleted, three alive.
    brush.Remake(mSupplier, kBlue);
    alone.Remake(mSupplier, kBlue);

    EXPECT_EQ(BrushOf(brush).mColor, kBlue);
    EXPECT_EQ(brush.Get()->GetRefCount(), 1);
    EXPECT_EQ(BrushOf(keeper).mColor, kRed);
    EXPECT_EQ(keeper.Get()->GetRefCount(), 1);
    EXPECT_EQ(mCensus.mDeleted, 1);
    EXPECT_EQ(mCensus.mAlive, 3);
}

TEST_F(DrawingHandlesTest, ThrowingSupplierLeavesNothingBehind)
{
    ThrowingSupplier failing;
    EXPECT_THROW(FontP(failing, u"Sans", 0, 10.0f), std::runtime_error);
    EXPECT_THROW(BrushP(failing, kRed), std::runtime_error);
    // Braces are needed: with parentheses the statement would declare a new variable named
    // failing.
    EXPECT_THROW(PathP{failing}, std::runtime_error);
    EXPECT_THROW(PenP(failing, kRed, 1.0f), std::runtime_error);

    PenP pen(mSupplier, kRed, 1.0f);
    const PenInterface* impl = pen.Get();
    // The supplier is asked before the old pen is let go, so a throw leaves the handle as it was.
    EXPECT_THROW(pen.Remake(failing, kBlue, 2.0f), std::runtime_error);
    EXPECT_EQ(pen.Get(), impl);
    EXPECT_EQ(impl->GetRefCount(), 1);
}

TEST(ColorRGBATest, ChannelsScaleBy255ToExactEnds)
{
    struct Case
    {
        std::uint8_t channel;
        float expected;
    };
    // The comparison is exact: 128 / 255 is about 0.50196078, whose nearest float is written here
    // as 0.50196081.
    const Case cases[] = {{0, 0.0f}, {1, 1.0f / 255.0f}, {128, 0.50196081f}, {255, 1.0f}};
    for (const Case& testCase : cases)
    {
        // A uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(testCase.channel));
        const ColorRGBA color(testCase.channel, testCase.channel, testCase.channel, testCase.channel);
        EXPECT_EQ(color.GetRed(), testCase.expected);
        EXPECT_EQ(color.GetAlpha(), testCase.expected);
    }

    // Typed variables choose the channel constructor; plain int literals do not compile there, and
    // FromChannels takes them instead.
    const std::uint8_t red = 255, green = 128, blue = 0, alpha = 255;
    const ColorRGBA color(red, green, blue, alpha);
    EXPECT_EQ(color, ColorRGBA(1.0f, 0.50196081f, 0.0f, 1.0f));
    EXPECT_EQ(ColorRGBA::FromChannels(255, 128, 0, 255), color);
}

TEST(ColorRGBATest, ComponentsAndGray)
{
    const ColorRGBA color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(color.GetRed(), 0.1f);
    EXPECT_EQ(color.GetGreen(), 0.2f);
    EXPECT_EQ(color.GetBlue(), 0.3f);
    EXPECT_EQ(color.GetAlpha(), 0.4f);

    // Two values mean gray and alpha.
    EXPECT_EQ(ColorRGBA(0.25f, 0.5f), ColorRGBA(0.25f, 0.25f, 0.25f, 0.5f));

    // Doubles are components, not channels.
    EXPECT_EQ(ColorRGBA(0.5, 1.0, 0.0, 1.0), ColorRGBA(0.5f, 1.0f, 0.0f, 1.0f));
}

// Plain int literals could mean components or channels, so they do not compile.
static_assert(!std::is_constructible_v<ColorRGBA, int, int, int, int>);
static_assert(std::is_constructible_v<ColorRGBA, double, double, double, double>);
// One int among floats is still accepted, as in an alpha written 1.
static_assert(std::is_constructible_v<ColorRGBA, float, float, float, int>);
static_assert(std::is_constructible_v<ColorRGBA, std::uint8_t, std::uint8_t, std::uint8_t,
    std::uint8_t>);

} // namespace
