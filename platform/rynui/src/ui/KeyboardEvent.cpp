#include "rynui/ui/KeyboardEvent.h"

#include <cstdlib>

namespace rynui::ui {

namespace {

struct KeyPair
{
    int virtualKey;
    std::uint16_t controlCode;
};

constexpr KeyPair kKeys[] = {
    {0x20, 1}, {0x08, 2}, {0x09, 3}, {0x0D, 4}, {0x1B, 6}, {0x13, 33}, {0x2D, 34}, {0x2E, 35},
    {0x24, 36}, {0x23, 37}, {0x21, 38}, {0x22, 39}, {0x25, 42}, {0x27, 43}, {0x26, 44}, {0x28, 45},
    {0x90, 46}, {0x14, 47}, {0x91, 48}, {0x10, 49}, {0xA0, 49}, {0xA1, 49}, {0x11, 50}, {0xA2, 50},
    {0xA3, 50}, {0x12, 51}, {0xA4, 51}, {0xA5, 51}, {0x5B, 52}, {0x5C, 52}};

constexpr int kF1 = 0x70;
constexpr int kF12 = 0x7B;

} // namespace

std::uint16_t KeyboardEvent::GetControlCode(std::int16_t inOSCode)
{
    const int key = std::abs(static_cast<int>(inOSCode));
    if (key >= kF1 && key <= kF12)
        return static_cast<std::uint16_t>(7 + key - kF1);
    for (const KeyPair& pair : kKeys)
    {
        if (pair.virtualKey == key)
            return pair.controlCode;
    }
    return 0xFFFF;
}

} // namespace rynui::ui
