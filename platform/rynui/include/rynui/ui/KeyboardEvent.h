#pragma once

#include "rynui/Export.h"
#include "rynui/ui/KeyboardCode.h"

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace rynui::ui {

class OS_Event;

// One key event as the library delivers it to a node: what happened, to which key, with
// which modifier keys held, and the characters it typed.
class KeyboardEvent
{
public:
    enum Action : std::int32_t
    {
        kKeyDown = 1,
        kKeyUp = 2,
        // Characters typed, apart from the key-down that typed them.
        kCharacters = 3
    };

    // inOSCode is the Win32 virtual-key code, negative for an extended key. inRepeat marks
    // a key-down made by the key's auto-repeat.
    KeyboardEvent(Action inAction, KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        bool inRepeat, std::int16_t inOSCode = 0, ryncore::UTF16String inCharacters = {})
        : mAction(inAction), mCode(inCode), mModifiers(inModifiers), mRepeat(inRepeat),
          mOSCode(inOSCode), mCharacters(std::move(inCharacters))
    {
    }

    Action GetAction() const { return mAction; }
    KeyboardCode GetCode() const { return mCode; }
    // The modifier keys held: 0x02 shift, 0x04 command (the control key), 0x10 alt.
    ryncore::utility::ModifierFlags GetModKey() const { return mModifiers; }
    bool IsRepeat() const { return mRepeat; }
    std::int16_t GetOSCode() const { return mOSCode; }

    // The library's control code of a Win32 virtual-key code (negative: extended): 1 Space,
    // 2 Backspace, 3 Tab, 4 Enter, 6 Esc, 7 to 18 F1 to F12, 33 Pause, 34 Ins, 35 Del, 36
    // Home, 37 End, 38 Page Up, 39 Page Down, 42 to 45 the arrows left, right, up, down;
    // the lock and modifier keys alone are 46 Num Lock, 47 Caps Lock, 48 Scroll Lock, 49
    // Shift, 50 Control, 51 Alt, 52 Windows. Any other key is 0xFFFF.
    RYNUI_API static std::uint16_t GetControlCode(std::int16_t inOSCode);

    std::size_t GetNumCharacters() const { return mCharacters.size(); }
    // The typed character at inIndex; 0 past the end.
    char16_t GetCharacter(std::size_t inIndex) const
    {
        return inIndex < mCharacters.size() ? mCharacters[inIndex] : u'\0';
    }
    // The window message the event came from; null for a synthesised event.
    const OS_Event* GetOSEvent() const { return mOSEvent; }
    void SetOSEvent(const OS_Event* inEvent) { mOSEvent = inEvent; }

private:
    Action mAction;
    KeyboardCode mCode;
    ryncore::utility::ModifierFlags mModifiers;
    bool mRepeat;
    std::int16_t mOSCode;
    ryncore::UTF16String mCharacters;
    const OS_Event* mOSEvent = nullptr;
};

} // namespace rynui::ui
