#include "zyl/uisupport/KeyCommandList.h"

#include <algorithm>

namespace zyl::uisupport {

namespace {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using ryncore::utility::ModifierFlags;

bool HasSameKey(const KeyCommand& inCommand, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    return inCommand.GetKeyboardCode() == inCode && inCommand.GetModifiers() == inModifiers
        && inCommand.GetKeyType() == inAction && inCommand.GetIsRepeat() == inRepeat;
}

// Drops a position from the index entry of inKey (if it is there), and the entry once it
// is empty.
template <class Index, class Key>
void Unindex(Index& ioIndex, const Key& inKey, KeyCommandList::Entries::iterator inPosition)
{
    const auto entry = ioIndex.find(inKey);
    if (entry == ioIndex.end())
        return;
    auto& positions = entry->second;
    const auto found = std::find(positions.begin(), positions.end(), inPosition);
    if (found != positions.end())
        positions.erase(found);
    if (positions.empty())
        ioIndex.erase(entry);
}

} // namespace

KeyCommandList::KeyCommandList() = default;

KeyCommandList::~KeyCommandList() = default;

void KeyCommandList::Append(std::int32_t inCommandID, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    const Position position = mEntries.insert(mEntries.end(),
        std::make_unique<KeyCommand>(inCommandID, inCode, inModifiers, inAction, inRepeat));
    try
    {
        mByKey[KeyOf(**position)].push_back(position);
        mByCommand[inCommandID].push_back(position);
    }
    catch (...)
    {
        Erase(position);
        throw;
    }
}

void KeyCommandList::RemoveSameKey(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    const Positions* candidates = SameKeyPositions(inCode, inModifiers, inAction, inRepeat);
    if (candidates == nullptr)
        return;
    // Every key command filed under the key fires on the same events.
    const Positions doomed = *candidates;
    for (const Position position : doomed)
        Erase(position);
}

bool KeyCommandList::RemoveFirstEqual(std::int32_t inCommandID, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    const Positions* candidates = SameKeyPositions(inCode, inModifiers, inAction, inRepeat);
    if (candidates == nullptr)
        return false;
    const auto found = std::find_if(candidates->begin(), candidates->end(), [&](Position inPosition) {
        const KeyCommand& command = **inPosition;
        return command.GetCommandID() == inCommandID && HasSameKey(command, inCode, inModifiers, inAction, inRepeat);
    });
    if (found == candidates->end())
        return false;
    Erase(*found);
    return true;
}

void KeyCommandList::Clear()
{
    mByKey.clear();
    mByCommand.clear();
    mEntries.clear();
}

const KeyCommand* KeyCommandList::FindFirstMatch(const KeyboardEvent& inEvent) const
{
    return FindFirstMatch(KeyOf(inEvent));
}

const KeyCommand* KeyCommandList::FindFirstIndexed(const MatchKey& inKey) const
{
    const auto entry = mByKey.find(inKey);
    return entry == mByKey.end() ? nullptr : entry->second.front()->get();
}

const KeyCommand* KeyCommandList::FindLastFor(std::int32_t inCommandID) const
{
    const auto entry = mByCommand.find(inCommandID);
    return entry == mByCommand.end() ? nullptr : entry->second.back()->get();
}

void KeyCommandList::CollectFor(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const
{
    const auto entry = mByCommand.find(inCommandID);
    if (entry == mByCommand.end())
        return;
    for (const Position position : entry->second)
        outList.push_back(position->get());
}

KeyCommandList::MatchKey KeyCommandList::KeyOf(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    const std::uint32_t value = KeyCommand::MatchedKey(inCode);
    const unsigned char modifiers = KeyCommand::MatchedModifiers(inModifiers);
    const std::uint64_t packed = (static_cast<std::uint64_t>(value) << 32)
        ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(inAction)) << 9)
        ^ (static_cast<std::uint64_t>(modifiers) << 1) ^ static_cast<std::uint64_t>(inRepeat);
    return MatchKey{value, modifiers, inRepeat, inAction, static_cast<std::size_t>(packed ^ (packed >> 32))};
}

KeyCommandList::MatchKey KeyCommandList::KeyOf(const KeyCommand& inCommand)
{
    return KeyOf(inCommand.GetKeyboardCode(), inCommand.GetModifiers(), inCommand.GetKeyType(), inCommand.GetIsRepeat());
}

KeyCommandList::MatchKey KeyCommandList::KeyOf(const KeyboardEvent& inEvent)
{
    return KeyOf(inEvent.GetCode(), inEvent.GetModKey(), inEvent.GetAction(), inEvent.IsRepeat());
}

const KeyCommandList::Positions* KeyCommandList::SameKeyPositions(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat) const
{
    const auto entry = mByKey.find(KeyOf(inCode, inModifiers, inAction, inRepeat));
    return entry == mByKey.end() ? nullptr : &entry->second;
}

void KeyCommandList::Erase(Position inPosition)
{
    const KeyCommand& command = **inPosition;
    Unindex(mByKey, KeyOf(command), inPosition);
    Unindex(mByCommand, command.GetCommandID(), inPosition);
    mEntries.erase(inPosition);
}

} // namespace zyl::uisupport
