// The virtual-key codes by name, with the values Windows gives them, so that host code
// naming keys reads the same keys here and on Windows (where this checks the real header).

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Compares virtual-key names with the numbers Windows uses, through one table and one loop.
// ZYL_KEY writes a row: #name keeps the spelling for the failure message, while the plain name
// becomes the header's value. ZYL_KEY(VK_TAB, 0x09) gives the text "VK_TAB", the header's VK_TAB
// and 0x09; the text stays a name because an argument of # is not expanded first. A name that the
// header lacks stops the build rather than the test.
#define ZYL_KEY(name, value) {#name, name, value}

TEST(VirtualKeyTest, NamedCodesHaveWindowsValues)
{
    // Runs of keys are sampled, often by their ends: VK_F1 is 0x70 and VK_F24 is 0x87, 23 higher,
    // which leaves just enough room for the 22 keys between them.
    const struct
    {
        const char* name;
        int code;
        int windows;
    } cases[] = {
        ZYL_KEY(VK_LBUTTON, 0x01), ZYL_KEY(VK_RBUTTON, 0x02), ZYL_KEY(VK_MBUTTON, 0x04),
        ZYL_KEY(VK_XBUTTON2, 0x06), ZYL_KEY(VK_BACK, 0x08), ZYL_KEY(VK_TAB, 0x09),
        ZYL_KEY(VK_CLEAR, 0x0C), ZYL_KEY(VK_RETURN, 0x0D), ZYL_KEY(VK_SHIFT, 0x10),
        ZYL_KEY(VK_CONTROL, 0x11), ZYL_KEY(VK_MENU, 0x12), ZYL_KEY(VK_PAUSE, 0x13),
        ZYL_KEY(VK_CAPITAL, 0x14), ZYL_KEY(VK_KANJI, 0x19), ZYL_KEY(VK_ESCAPE, 0x1B),
        ZYL_KEY(VK_SPACE, 0x20), ZYL_KEY(VK_PRIOR, 0x21), ZYL_KEY(VK_NEXT, 0x22),
        ZYL_KEY(VK_END, 0x23), ZYL_KEY(VK_HOME, 0x24), ZYL_KEY(VK_LEFT, 0x25),
        ZYL_KEY(VK_UP, 0x26), ZYL_KEY(VK_RIGHT, 0x27), ZYL_KEY(VK_DOWN, 0x28),
        ZYL_KEY(VK_SNAPSHOT, 0x2C), ZYL_KEY(VK_INSERT, 0x2D), ZYL_KEY(VK_DELETE, 0x2E),
        ZYL_KEY(VK_HELP, 0x2F), ZYL_KEY(VK_LWIN, 0x5B), ZYL_KEY(VK_APPS, 0x5D),
        ZYL_KEY(VK_SLEEP, 0x5F), ZYL_KEY(VK_NUMPAD0, 0x60), ZYL_KEY(VK_NUMPAD9, 0x69),
        ZYL_KEY(VK_MULTIPLY, 0x6A), ZYL_KEY(VK_ADD, 0x6B), ZYL_KEY(VK_SEPARATOR, 0x6C),
        ZYL_KEY(VK_SUBTRACT, 0x6D), ZYL_KEY(VK_DECIMAL, 0x6E), ZYL_KEY(VK_DIVIDE, 0x6F),
        ZYL_KEY(VK_F1, 0x70), ZYL_KEY(VK_F12, 0x7B), ZYL_KEY(VK_F24, 0x87),
        ZYL_KEY(VK_NUMLOCK, 0x90), ZYL_KEY(VK_SCROLL, 0x91), ZYL_KEY(VK_LSHIFT, 0xA0),
        ZYL_KEY(VK_RCONTROL, 0xA3), ZYL_KEY(VK_RMENU, 0xA5), ZYL_KEY(VK_VOLUME_MUTE, 0xAD),
        ZYL_KEY(VK_MEDIA_PLAY_PAUSE, 0xB3), ZYL_KEY(VK_LAUNCH_APP2, 0xB7), ZYL_KEY(VK_OEM_1, 0xBA),
        ZYL_KEY(VK_OEM_PLUS, 0xBB), ZYL_KEY(VK_OEM_COMMA, 0xBC), ZYL_KEY(VK_OEM_MINUS, 0xBD),
        ZYL_KEY(VK_OEM_PERIOD, 0xBE), ZYL_KEY(VK_OEM_2, 0xBF), ZYL_KEY(VK_OEM_3, 0xC0),
        ZYL_KEY(VK_OEM_4, 0xDB), ZYL_KEY(VK_OEM_7, 0xDE), ZYL_KEY(VK_OEM_102, 0xE2),
        ZYL_KEY(VK_PROCESSKEY, 0xE5), ZYL_KEY(VK_PACKET, 0xE7), ZYL_KEY(VK_ATTN, 0xF6),
        ZYL_KEY(VK_PLAY, 0xFA), ZYL_KEY(VK_ZOOM, 0xFB), ZYL_KEY(VK_PA1, 0xFD),
        ZYL_KEY(VK_OEM_CLEAR, 0xFE),
    };
    // EXPECT_EQ lets the loop go on, so one run reports every wrong code by its name.
    for (const auto& key : cases)
        EXPECT_EQ(key.code, key.windows) << key.name;
}

#undef ZYL_KEY

} // namespace
