#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/KeyCommand.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include <boost/unordered_map.hpp>
#include <vector>

namespace zyl::uisupport {

// One table of the key-command manager (the global list or one context's): key commands
// in the order they were appended, which it owns, indexed by key and by command so that
// neither routing a key nor finding a command's shortcut walks the list. Every key command
// is appended at the end, so each index keeps list order.
class ZYL_API KeyCommandList
{
public:
    using Entries = std::list<std::unique_ptr<KeyCommand>>;

    KeyCommandList();
    ~KeyCommandList();

    KeyCommandList(const KeyCommandList&) = delete;
    KeyCommandList& operator=(const KeyCommandList&) = delete;

    // The key commands, in list order.
    const Entries& Items() const { return mEntries; }

    // Appends a new key command; an earlier one with the same key stays in front of it.
    void Append(std::int32_t inCommandID, rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    // Destroys every key command that fires on the same events as these values would
    // (KeyCommand::MatchedKey and MatchedModifiers), whatever its command.
    void RemoveSameKey(rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    // Destroys the first key command equal to these five values; false when there is none.
    bool RemoveFirstEqual(std::int32_t inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    // Destroys every key command.
    void Clear();

    // What SameAs compares, reduced to one value per side: KeyCommand::MatchedKey and
    // MatchedModifiers, the action and the repeat flag. A command and an event are the
    // same exactly when their match keys are equal. The hash is worked out once, so that
    // one key serves the lookups in several lists.
    struct MatchKey
    {
        std::uint32_t mValue;
        unsigned char mModifiers;
        bool mRepeat;
        std::int32_t mAction;
        std::size_t mHash;

        bool operator==(const MatchKey& inOther) const
        {
            return mValue == inOther.mValue && mModifiers == inOther.mModifiers && mRepeat == inOther.mRepeat
                && mAction == inOther.mAction;
        }
    };
    static MatchKey KeyOf(const rynui::ui::KeyboardEvent& inEvent);

    // The first key command in list order that is the same as the event (KeyCommand::SameAs),
    // or null.
    const KeyCommand* FindFirstMatch(const rynui::ui::KeyboardEvent& inEvent) const;
    // The same for the event's match key; an empty list answers at once.
    const KeyCommand* FindFirstMatch(const MatchKey& inKey) const
    {
        return mByKey.empty() ? nullptr : FindFirstIndexed(inKey);
    }
    // The last key command of the command in list order, or null.
    const KeyCommand* FindLastFor(std::int32_t inCommandID) const;
    // Appends the key commands of the command to outList, in list order.
    void CollectFor(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const;

private:
    using Position = Entries::iterator;
    using Positions = std::vector<Position>;

    static MatchKey KeyOf(rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    static MatchKey KeyOf(const KeyCommand& inCommand);

    const KeyCommand* FindFirstIndexed(const MatchKey& inKey) const;

    // The key commands filed under the key of these values (those that may be equal to them).
    const Positions* SameKeyPositions(rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat) const;
    void Erase(Position inPosition);

    Entries mEntries;
    struct MatchKeyHash
    {
        std::size_t operator()(const MatchKey& inKey) const { return inKey.mHash; }
    };
    // Boost's map spreads the hash over a power-of-two table, sparing each keystroke a
    // division.
    boost::unordered_map<MatchKey, Positions, MatchKeyHash> mByKey;
    std::unordered_map<std::int32_t, Positions> mByCommand;
};

} // namespace zyl::uisupport
