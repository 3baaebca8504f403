#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <cstdint>

namespace zyl::uisupport {

// A keyboard shortcut: a command bound to a key, modifier keys, a key action and a repeat
// flag. One with the repeat flag is a hold command: it matches only the key's auto-repeat,
// and the key's release ends it. The key-command manager makes and owns them.
class ZYL_API KeyCommand
{
public:
    KeyCommand(const std::int32_t& inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction,
        bool inRepeat);
    virtual ~KeyCommand();

    // The shortcut text of the key and modifiers ("Ctrl+Shift+Page Up").
    virtual ryncore::UTF16String GetAsString() const;
    // True when the event is this shortcut: the same modifiers (0x08 aside), key, action
    // and repeat flag. Keys without a character compare by control code alone, whatever
    // other bits (the extended one included) either code carries.
    virtual bool SameAs(const rynui::ui::KeyboardEvent& inEvent) const;

    // What matching compares, and so what replacing a binding compares too: of a key, a
    // printable code's whole value, else its control code; of modifiers, all but 0x08.
    static constexpr std::uint32_t MatchedKey(rynui::ui::KeyboardCode inCode)
    {
        return inCode.IsPrintable() ? inCode.GetValue(true) : inCode.GetControlCode();
    }
    static constexpr unsigned char MatchedModifiers(ryncore::utility::ModifierFlags inModifiers)
    {
        return inModifiers.Without(ryncore::utility::modifiers::kIgnoredByMatching).Get();
    }

    std::int32_t GetCommandID() const { return mCommandID; }
    rynui::ui::KeyboardCode GetKeyboardCode() const { return mCode; }
    ryncore::utility::ModifierFlags GetModifiers() const { return mModifiers; }
    rynui::ui::KeyboardEvent::Action GetKeyType() const { return mAction; }
    bool GetIsRepeat() const { return mRepeat; }

private:
    std::int32_t mCommandID;
    ryncore::utility::ModifierFlags mModifiers;
    rynui::ui::KeyboardCode mCode;
    rynui::ui::KeyboardEvent::Action mAction;
    bool mRepeat;
};

} // namespace zyl::uisupport
