#pragma once

#include <cstdint>
#include <type_traits>

namespace ryncore::utility {

// A set of bits held by value: modifier keys, view and control options.
template <class T>
class Flags
{
    static_assert(std::is_unsigned_v<T>, "Flags holds an unsigned bit field");

public:
    // Holds inBits (none by default); a plain T converts implicitly.
    constexpr Flags(T inBits = T()) noexcept : mBits(inBits) {}

    // Replaces every bit with inBits.
    constexpr Flags& operator=(T inBits) noexcept
    {
        mBits = inBits;
        return *this;
    }

    // The bits themselves.
    constexpr T Get() const noexcept { return mBits; }

    // True when any bit of inMask is set.
    constexpr bool IsSet(T inMask) const noexcept { return (mBits & inMask) != 0; }

    // True when no bit of inMask is set.
    constexpr bool IsClear(T inMask) const noexcept { return (mBits & inMask) == 0; }

    // Sets the bits of inMask when inOn, otherwise clears them.
    constexpr void Set(T inMask, bool inOn) noexcept
    {
        mBits = inOn ? static_cast<T>(mBits | inMask) : ClearedBits(inMask);
    }

    // A copy with the bits of inMask cleared; this set is unchanged.
    constexpr Flags Without(T inMask) const noexcept { return Flags(ClearedBits(inMask)); }

    friend constexpr bool operator==(Flags inLeft, Flags inRight) noexcept
    {
        return inLeft.mBits == inRight.mBits;
    }
    friend constexpr bool operator!=(Flags inLeft, Flags inRight) noexcept
    {
        return !(inLeft == inRight);
    }

private:
    // Narrow bit types are promoted for ~ and &, so the result is cut back to T here.
    constexpr T ClearedBits(T inMask) const noexcept { return static_cast<T>(mBits & ~inMask); }

    T mBits;
};

// The modifier keys of keyboard and mouse events and of key commands.
using ModifierFlags = Flags<unsigned char>;

// The option sets of views and controls.
using OptionFlags = Flags<std::uint32_t>;

// The bits of ModifierFlags. Shortcut texts show kControl and kCommand both as the
// control key.
namespace modifiers {
inline constexpr unsigned char kControl = 0x01;
inline constexpr unsigned char kShift = 0x02;
// The command key: Ctrl on Windows.
inline constexpr unsigned char kCommand = 0x04;
// A further modifier that key-command matching disregards.
inline constexpr unsigned char kIgnoredByMatching = 0x08;
inline constexpr unsigned char kAlt = 0x10;
} // namespace modifiers

} // namespace ryncore::utility
