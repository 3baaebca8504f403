#pragma once

#include <cstdint>
#include <type_traits>

namespace rynui::pictor {

// A colour of the drawing layer: red, green, blue and alpha as floats from 0 to 1, held
// by value.
//
// Callers pick the constructor by the argument types: floats or doubles give components
// directly; exactly four std::uint8_t give 8-bit channels (or call FromChannels, which
// takes any integer that fits). Four plain int literals are refused at compile time,
// because (1, 0, 0, 1) could mean either.
class ColorRGBA
{
    template <class... Args>
    static constexpr bool kAreChannels = (std::is_same_v<Args, std::uint8_t> && ...);

    template <class... Args>
    static constexpr bool kAreOtherIntegers =
        (std::is_integral_v<Args> && ...) && !kAreChannels<Args...>;

public:
    // The four components as given.
    constexpr ColorRGBA(float inRed, float inGreen, float inBlue, float inAlpha) noexcept
        : mRed(inRed), mGreen(inGreen), mBlue(inBlue), mAlpha(inAlpha)
    {
    }

    // A gray: red, green and blue all inGray.
    constexpr ColorRGBA(float inGray, float inAlpha) noexcept
        : ColorRGBA(inGray, inGray, inGray, inAlpha)
    {
    }

    // From four 8-bit channels: 255 gives exactly 1 and 0 gives 0.
    template <class R, class G, class B, class A,
        std::enable_if_t<kAreChannels<R, G, B, A>, int> = 0>
    constexpr ColorRGBA(R inRed, G inGreen, B inBlue, A inAlpha) noexcept
        : ColorRGBA(FromChannel(inRed), FromChannel(inGreen), FromChannel(inBlue),
              FromChannel(inAlpha))
    {
    }

    // Integers that are not all std::uint8_t: components or channels? Say which.
    template <class R, class G, class B, class A,
        std::enable_if_t<kAreOtherIntegers<R, G, B, A>, int> = 0>
    ColorRGBA(R, G, B, A) = delete;

    // From four 8-bit channels, whatever integer type the caller holds them in.
    static constexpr ColorRGBA FromChannels(std::uint8_t inRed, std::uint8_t inGreen,
        std::uint8_t inBlue, std::uint8_t inAlpha) noexcept
    {
        return ColorRGBA(inRed, inGreen, inBlue, inAlpha);
    }

    constexpr float GetRed() const noexcept { return mRed; }
    constexpr float GetGreen() const noexcept { return mGreen; }
    constexpr float GetBlue() const noexcept { return mBlue; }
    constexpr float GetAlpha() const noexcept { return mAlpha; }

    friend constexpr bool operator==(const ColorRGBA& inLeft, const ColorRGBA& inRight) noexcept
    {
        return inLeft.mRed == inRight.mRed && inLeft.mGreen == inRight.mGreen
            && inLeft.mBlue == inRight.mBlue && inLeft.mAlpha == inRight.mAlpha;
    }
    friend constexpr bool operator!=(const ColorRGBA& inLeft, const ColorRGBA& inRight) noexcept
    {
        return !(inLeft == inRight);
    }

private:
    // 1/255 rounded to single precision; the product is taken in double and only then
    // rounded to float, which is what makes 255 land exactly on 1.
    static constexpr double kChannelScale = 0.003921568859368563;

    static constexpr float FromChannel(std::uint8_t inChannel) noexcept
    {
        return static_cast<float>(inChannel * kChannelScale);
    }

    float mRed;
    float mGreen;
    float mBlue;
    float mAlpha;
};

} // namespace rynui::pictor
