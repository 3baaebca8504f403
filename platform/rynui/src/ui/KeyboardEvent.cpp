#include "rynui/ui/KeyboardEvent.h"

#include <cstdlib>

#include <windows.h>

namespace rynui::ui {

namespace {

struct KeyPair
{
    int virtualKey;
    std::uint16_t controlCode;
};

constexpr KeyPair kKeys[] = {
    {VK_SPACE, 1}, {VK_BACK, 2}, {VK_TAB, 3}, {VK_RETURN, 4}, {VK_ESCAPE, 6}, {VK_PAUSE, 33},
    {VK_INSERT, 34}, {VK_DELETE, 35}, {VK_HOME, 36}, {VK_END, 37}, {VK_PRIOR, 38}, {VK_NEXT, 39},
    {VK_LEFT, 42}, {VK_RIGHT, 43}, {VK_UP, 44}, {VK_DOWN, 45}, {VK_NUMLOCK, 46}, {VK_CAPITAL, 47},
    {VK_SCROLL, 48}, {VK_SHIFT, 49}, {VK_LSHIFT, 49}, {VK_RSHIFT, 49}, {VK_CONTROL, 50},
    {VK_LCONTROL, 50}, {VK_RCONTROL, 50}, {VK_MENU, 51}, {VK_LMENU, 51}, {VK_RMENU, 51},
    {VK_LWIN, 52}, {VK_RWIN, 52}};

} // namespace

std::uint16_t KeyboardEvent::GetControlCode(std::int16_t inOSCode)
{
    const int key = std::abs(static_cast<int>(inOSCode));
    if (key >= VK_F1 && key <= VK_F12)
        return static_cast<std::uint16_t>(7 + key - VK_F1);
    for (const KeyPair& pair : kKeys)
    {
        if (pair.virtualKey == key)
            return pair.controlCode;
    }
    return 0xFFFF;
}

} // namespace rynui::ui
