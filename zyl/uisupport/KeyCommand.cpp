#include "zyl/uisupport/KeyCommand.h"

#include "zyl/uisupport/KeyCommandManager.h"

namespace zyl::uisupport {

KeyCommand::KeyCommand(const std::int32_t& inCommandID, rynui::ui::KeyboardCode inCode,
    ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction, bool inRepeat)
    : mCommandID(inCommandID), mModifiers(inModifiers), mCode(inCode), mAction(inAction), mRepeat(inRepeat)
{
}

KeyCommand::~KeyCommand() = default;

ryncore::UTF16String KeyCommand::GetAsString() const
{
    return KeyCommandManager::GetShortcutString(mCode, mModifiers);
}

bool KeyCommand::SameAs(const rynui::ui::KeyboardEvent& inEvent) const
{
    constexpr unsigned char kIgnored = ryncore::utility::modifiers::kIgnoredByMatching;
    if (mModifiers.Without(kIgnored) != inEvent.GetModKey().Without(kIgnored))
        return false;
    const rynui::ui::KeyboardCode eventCode = inEvent.GetCode();
    const bool keysAgree = eventCode.IsPrintable() || mCode.IsPrintable()
        ? eventCode == mCode
        : rynui::ui::KeyboardCode(eventCode.GetControlCode()) == mCode;
    return keysAgree && inEvent.GetAction() == mAction && inEvent.IsRepeat() == mRepeat;
}

} // namespace zyl::uisupport
