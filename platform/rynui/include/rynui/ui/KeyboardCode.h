#pragma once

#include <cstdint>

namespace rynui::ui {

// The identity of a key: a 32-bit value compared as a whole. A printable key carries its
// character (bit 31 set), any other key its control code; bit 30 marks an extended key
// (the numeric keypad's). The code made from 0 is no key at all.
class KeyboardCode
{
public:
    static constexpr std::uint32_t kPrintableBit = 0x80000000u;
    static constexpr std::uint32_t kExtendedBit = 0x40000000u;

    // The code with exactly this value; 0 by default.
    constexpr explicit KeyboardCode(std::uint32_t inValue = 0) noexcept : mValue(inValue) {}

    // A key without a character (Space, Tab, F1, the arrows...), by control code.
    static constexpr KeyboardCode CreateFromControlCode(std::uint16_t inControlCode, bool inExtended) noexcept
    {
        return KeyboardCode(inControlCode | (inExtended ? kExtendedBit : 0u));
    }
    // A printable key, by its character (one UTF-16 code unit).
    static constexpr KeyboardCode CreateFromKeyboardChar(char16_t inCharacter, bool inExtended) noexcept
    {
        return KeyboardCode(kPrintableBit | inCharacter | (inExtended ? kExtendedBit : 0u));
    }

    // The whole value with inWithExtended; without it, the value less the extended bit.
    constexpr std::uint32_t GetValue(bool inWithExtended) const noexcept
    {
        return inWithExtended ? mValue : (mValue & ~kExtendedBit);
    }

    constexpr bool IsPrintable() const noexcept { return (mValue & kPrintableBit) != 0; }
    constexpr bool IsExtended() const noexcept { return (mValue & kExtendedBit) != 0; }

    // The low 16 bits: the control code of a key without a character.
    constexpr std::uint16_t GetControlCode() const noexcept { return static_cast<std::uint16_t>(mValue & 0xFFFFu); }
    // The low 16 bits: the character of a printable key.
    constexpr char16_t GetCharacter() const noexcept { return static_cast<char16_t>(mValue & 0xFFFFu); }

    friend constexpr bool operator==(KeyboardCode inLeft, KeyboardCode inRight) noexcept
    {
        return inLeft.mValue == inRight.mValue;
    }
    friend constexpr bool operator!=(KeyboardCode inLeft, KeyboardCode inRight) noexcept
    {
        return !(inLeft == inRight);
    }

private:
    std::uint32_t mValue;
};

} // namespace rynui::ui
