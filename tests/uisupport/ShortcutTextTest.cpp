/*
 * Checks the text KeyCommandManager gives for a shortcut, asked for either by key and modifiers or
 * by command number. Two tables drive parameterised tests through one helper: the first pairs key
 * codes with names, the second mixes modifiers with named, unnamed and printable keys. Two further
 * tests change shared state first, by installing a localizer or by binding shortcuts, and then
 * look at what the text follows.
 */
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/Localizer.h"

#include "uisupport/KeyTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using namespace keytest;
using ryncore::UTF16String;
using zyl::uisupport::KeyCommandManager;

UTF16String Text(KeyboardCode inCode, unsigned char inModifiers = 0)
{
    return KeyCommandManager::GetShortcutString(inCode, inModifiers);
}

struct KeyNameCase
{
    std::uint32_t code;
    const char16_t* name;
};

std::ostream& operator<<(std::ostream& ioStream, const KeyNameCase& inCase)
{
    return ioStream << std::hex << inCase.code;
}

// Codes must be compared whole: 0x4000002E is "Num Lock" while 0xC000002E, which differs in the
// top bit alone, is "Num .".
const KeyNameCase kKeyNames[] = {
    {1, u"Space"}, {2, u"Backspace"}, {3, u"Tab"}, {4, u"Enter"}, {6, u"Esc"},
    {7, u"F1"}, {8, u"F2"}, {9, u"F3"}, {10, u"F4"}, {11, u"F5"}, {12, u"F6"},
    {13, u"F7"}, {14, u"F8"}, {15, u"F9"}, {16, u"F10"}, {17, u"F11"}, {18, u"F12"},
    {33, u"Pause"}, {34, u"Ins"}, {35, u"Del"}, {36, u"Home"}, {37, u"End"},
    {38, u"Page Up"}, {39, u"Page Down"},
    {42, u"Left Arrow"}, {43, u"Right Arrow"}, {44, u"Up Arrow"}, {45, u"Down Arrow"},
    {0x4000002E, u"Num Lock"},
    {0xC000002A, u"Num *"}, {0xC000002B, u"Num +"}, {0xC000002D, u"Num -"},
    {0xC000002E, u"Num ."}, {0xC000002F, u"Num /"},
    {0xC0000030, u"Num 0"}, {0xC0000031, u"Num 1"}, {0xC0000032, u"Num 2"}, {0xC0000033, u"Num 3"},
    {0xC0000034, u"Num 4"}, {0xC0000035, u"Num 5"}, {0xC0000036, u"Num 6"}, {0xC0000037, u"Num 7"},
    {0xC0000038, u"Num 8"}, {0xC0000039, u"Num 9"},
    {0xC000003D, u"Num ="},
};

class KeyNames : public ::testing::TestWithParam<KeyNameCase>
{
};

TEST_P(KeyNames, NameTheKeyAloneAndAfterThePrefixes)
{
    const KeyNameCase& key = GetParam();
    EXPECT_EQ(Text(KeyboardCode(key.code)), key.name);
    // The modifiers are or-ed into one mask, so the order they are written in here is lost.
    // "Ctrl+Shift+Alt+" is the manager's own order.
    EXPECT_EQ(Text(KeyboardCode(key.code), kAlt | kShift | kCtrl), u"Ctrl+Shift+Alt+" + UTF16String(key.name));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyNames, ::testing::ValuesIn(kKeyNames));

struct PrefixCase
{
    const char* name;
    KeyboardCode code;
    unsigned char modifiers;
    const char16_t* text;
};

std::ostream& operator<<(std::ostream& ioStream, const PrefixCase& inCase)
{
    return ioStream << inCase.name;
}

// Bit 0x01 and kCtrl both stand for Control, and setting both still gives one "Ctrl+". A key
// without text gives an empty string even with modifiers, so no bare "Ctrl+Shift+" appears.
const PrefixCase kPrefixCases[] = {
    {"ControlAndShift", Control(38), kCtrl | kShift, u"Ctrl+Shift+Page Up"},
    {"ControlBit01", Control(38), 0x01, u"Ctrl+Page Up"},
    {"BothControlBitsShowOnce", Control(38), 0x01 | kCtrl, u"Ctrl+Page Up"},
    {"IgnoredBitShowsNothing", Control(38), kIgnored, u"Page Up"},
    {"ShiftAlt", Control(3), kAlt | kShift, u"Shift+Alt+Tab"},
    {"ControlAlt", Control(3), kAlt | kCtrl, u"Ctrl+Alt+Tab"},
    {"TabAlone", Control(3), 0, u"Tab"},
    {"LetterKeepsItsCase", Char(u'q'), kCtrl, u"Ctrl+q"},
    {"LetterAlone", Char(u'Q'), 0, u"Q"},
    {"PrintableExtendedWithoutName", Char(u'q', true), kShift, u"Shift+q"},
    {"UnnamedControlKeyHasNoText", Control(5), kCtrl | kShift, u""},
    {"ExtendedNamedControlCodeHasNoName", Control(36, true), kCtrl, u""},
    {"NoKeyHasNoText", KeyboardCode(0), kAlt, u""},
};

class ShortcutText : public ::testing::TestWithParam<PrefixCase>
{
};

TEST_P(ShortcutText, PutsPrefixesInControlShiftAltOrderBeforeTheKey)
{
    EXPECT_EQ(Text(GetParam().code, GetParam().modifiers), GetParam().text);
}

// The case name becomes part of the test name, so names must be unique and made of letters, digits
// or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ShortcutText, ::testing::ValuesIn(kPrefixCases),
    [](const ::testing::TestParamInfo<PrefixCase>& inInfo) { return std::string(inInfo.param.name); });

// Answers every key's default text in brackets, or in braces once switched.
class MarkingLocalizer : public ryncore::config::Localizer
{
public:
    bool mBraces = false;

private:
    UTF16String DoLocalize(const char* inKey) const override
    {
        const UTF16String text = DefaultText(inKey);
        return mBraces ? u"{" + text + u"}" : u"[" + text + u"]";
    }
};

TEST(ShortcutTextLanguage, NamesAreTranslatedOnceAndPrefixesOnEveryCall)
{
    MarkingLocalizer localizer;
    ryncore::config::Localizer::Set(&localizer);
    EXPECT_EQ(Text(Control(36), kShift), u"[Shift+][Home]");

    localizer.mBraces = true;
    // The prefix follows the switch to braces, while the key name keeps the brackets from the call
    // before.
    EXPECT_EQ(Text(Control(36), kShift), u"{Shift+}[Home]");
    // The localizer is a local object, so it must be taken out before it goes out of scope.
    ryncore::config::Localizer::Set(nullptr);
}

TEST(ShortcutTextByCommand, IsTheTextOfTheLastGlobalShortcut)
{
    KeyCommandManager& manager = KeyCommandManager::Get();
    // The preset text shows that a failed lookup leaves the output argument alone.
    UTF16String text = u"untouched";
    EXPECT_FALSE(manager.GetShortcutString(5, text));
    EXPECT_EQ(text, u"untouched");

    Bind(5, kF5, kCtrl);
    Bind(5, Char(u'R'), kAlt);
    // This binding of command 5 is the newest but carries "Editor", so it is passed over and the
    // answer is the one before it, Alt+R.
    Bind(5, kHome, 0, "Editor");
    Bind(6, kHome);
    ASSERT_TRUE(manager.GetShortcutString(5, text));
    EXPECT_EQ(text, u"Alt+R");
}

} // namespace
