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
    return MatchedModifiers(mModifiers) == MatchedModifiers(inEvent.GetModKey())
        && MatchedKey(mCode) == MatchedKey(inEvent.GetCode()) && mAction == inEvent.GetAction()
        && mRepeat == inEvent.IsRepeat();
}

} // namespace zyl::uisupport
