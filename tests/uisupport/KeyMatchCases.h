/*
 * Lists pairs of a key command and a key event, each with the expected answer to whether the two
 * are the same. Both sides are built from the keys and modifier masks of KeyTestSupport.h and have
 * the same shape, so a row reads as command, event, answer. The rows vary one point at a time: the
 * key code, the modifiers, the action or the auto-repeat flag.
 */
#pragma once

// When a key command is the same as a key event: the cases that both the key command's own
// rule and the manager's indexed lookup must answer alike.

#include "uisupport/KeyTestSupport.h"

#include <ostream>

namespace keytest {

struct KeySide
{
    KeyboardCode code;
    // A mask of kShift, kCtrl and the like. The kIgnored bit counts on neither side: kShift |
    // kIgnored is 0x0A and must still equal kShift, 0x02.
    unsigned char modifiers;
    KeyboardEvent::Action action;
    // On a command this asks for a hold binding, on an event it marks an auto-repeat. The two must
    // be equal, so a hold command skips the first key-down.
    bool repeat;
};

struct KeyMatchCase
{
    const char* name;
    KeySide command;
    KeySide event;
    bool same;
};

// Lets the test library print a case by its name. The operator is found through the namespace of
// its argument, so it has to stay in keytest.
inline std::ostream& operator<<(std::ostream& ioStream, const KeyMatchCase& inCase)
{
    return ioStream << inCase.name;
}

constexpr auto kDown = KeyboardEvent::kKeyDown;
constexpr auto kUp = KeyboardEvent::kKeyUp;

// Control codes match whatever their high bits are: 0x20000024 ends in 0x24, which is 36, and so
// equals kHome. Printable characters are compared whole, so the extended bit or the other letter
// case makes a different key. A control code and a character of the same value, such as u'A', do
// not match.
const KeyMatchCase kKeyMatchCases[] = {
    {"PlainKey", {kHome, 0, kDown, false}, {kHome, 0, kDown, false}, true},
    {"ShiftBoundMatchesShift", {kHome, kShift, kDown, false}, {kHome, kShift, kDown, false}, true},
    {"UnshiftedDoesNotMatchShift", {kHome, 0, kDown, false}, {kHome, kShift, kDown, false}, false},
    {"ShiftDoesNotMatchUnshifted", {kHome, kShift, kDown, false}, {kHome, 0, kDown, false}, false},
    {"ExtraModifierOnEventFails", {kHome, kCtrl, kDown, false}, {kHome, kCtrl | kShift, kDown, false}, false},
    {"IgnoredBitOnCommand", {kHome, kShift | kIgnored, kDown, false}, {kHome, kShift, kDown, false}, true},
    {"IgnoredBitOnEvent", {kHome, kShift, kDown, false}, {kHome, kShift | kIgnored, kDown, false}, true},
    {"IgnoredBitAlone", {kHome, kIgnored, kDown, false}, {kHome, 0, kDown, false}, true},
    {"ControlKeyMatchesExtendedEvent", {kHome, 0, kDown, false}, {Control(36, true), 0, kDown, false}, true},
    {"ControlKeyMatchesEventWithHighBits", {kHome, 0, kDown, false}, {KeyboardCode(0x20000024), 0, kDown, false}, true},
    {"OtherControlKey", {kHome, 0, kDown, false}, {Control(37), 0, kDown, false}, false},
    {"ExtendedControlCommandMatchesExtendedEvent", {Control(36, true), 0, kDown, false}, {Control(36, true), 0, kDown, false}, true},
    {"ExtendedControlCommandMatchesPlainEvent", {Control(36, true), 0, kDown, false}, {kHome, 0, kDown, false}, true},
    {"NumLockAsTheLibraryDeliversIt", {KeyboardCode(0x4000002E), 0, kDown, false}, {Control(46, true), 0, kDown, false}, true},
    {"ExtendedControlCommandAgainstOtherKey", {Control(36, true), 0, kDown, false}, {Control(37, true), 0, kDown, false}, false},
    {"PrintableExact", {kLetterA, 0, kDown, false}, {kLetterA, 0, kDown, false}, true},
    {"PrintableNeedsExtendedBitToo", {kLetterA, 0, kDown, false}, {Char(u'A', true), 0, kDown, false}, false},
    {"PrintableKeepsCase", {kLetterA, 0, kDown, false}, {Char(u'a'), 0, kDown, false}, false},
    {"PrintableCommandAgainstControlEvent", {kLetterA, 0, kDown, false}, {Control(u'A'), 0, kDown, false}, false},
    {"ControlCommandAgainstPrintableEvent", {Control(u'A'), 0, kDown, false}, {kLetterA, 0, kDown, false}, false},
    {"ExtendedPrintableExact", {Char(u'*', true), 0, kDown, false}, {Char(u'*', true), 0, kDown, false}, true},
    {"OtherAction", {kHome, 0, kDown, false}, {kHome, 0, kUp, false}, false},
    {"NormalCommandSkipsAutoRepeat", {kHome, 0, kDown, false}, {kHome, 0, kDown, true}, false},
    {"HoldCommandMatchesAutoRepeat", {kHome, 0, kDown, true}, {kHome, 0, kDown, true}, true},
    {"HoldCommandSkipsFirstKeyDown", {kHome, 0, kDown, true}, {kHome, 0, kDown, false}, false},
};

} // namespace keytest
