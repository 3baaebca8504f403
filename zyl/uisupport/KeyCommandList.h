#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandIndex.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace zyl::uisupport {

// One table of the key-command manager (the global list or one context's): key commands
// in the order they were appended, which it owns, indexed by key and by command so that
// neither routing a key nor finding a command's shortcut walks the list. Every key command
// is appended at the end, so each index keeps list order.
class ZYL_API KeyCommandList
{
    struct Node;

public:
    // Walks the key commands in list order.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KeyCommand;
        using difference_type = std::ptrdiff_t;
        using pointer = const KeyCommand*;
        using reference = const KeyCommand&;

        explicit Iterator(const Node* inNode = nullptr) : mNode(inNode) {}

        reference operator*() const { return mNode->mCommand; }
        pointer operator->() const { return &mNode->mCommand; }
        Iterator& operator++()
        {
            mNode = mNode->mInList.mNext;
            return *this;
        }
        bool operator==(const Iterator& inOther) const { return mNode == inOther.mNode; }
        bool operator!=(const Iterator& inOther) const { return mNode != inOther.mNode; }

    private:
        const Node* mNode;
    };

    KeyCommandList();
    ~KeyCommandList();

    KeyCommandList(const KeyCommandList&) = delete;
    KeyCommandList& operator=(const KeyCommandList&) = delete;

    // The key commands, in list order.
    Iterator begin() const { return Iterator(mList.mFirst); }
    Iterator end() const { return Iterator(); }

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
        return mByKey.Empty() ? nullptr : FindFirstIndexed(inKey);
    }
    // The last key command of the command in list order, or null.
    const KeyCommand* FindLastFor(std::int32_t inCommandID) const;
    // Appends the key commands of the command to outList, in list order.
    void CollectFor(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const;

private:
    friend class KeyCommandManager;

    // For a loader that appends a whole table: appends to the list only, and IndexAppended
    // files what was appended in both indexes at once, each slot fetched ahead, where one
    // by one among the parse each would wait for memory. In between, nothing but further
    // such appends and Clear may be called.
    void AppendUnindexed(std::int32_t inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    void IndexAppended();

    struct Link
    {
        Node* mPrevious = nullptr;
        Node* mNext = nullptr;
    };
    // A key command with its places in the list and in the chains of its key and of its
    // command, so that one slot of the pool serves all three.
    struct Node
    {
        KeyCommand mCommand;
        Link mInList;
        Link mSameKey;
        Link mSameCommand;
    };
    // The first and last key command of the list, of one key or of one command.
    struct Chain
    {
        Node* mFirst = nullptr;
        Node* mLast = nullptr;
    };
    // The pool's storage: a free slot holds the next free one.
    union Slot
    {
        Slot() {}
        ~Slot() {}
        Slot* mNextFree;
        Node mNode;
    };

    static MatchKey KeyOf(rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    static MatchKey KeyOf(const KeyCommand& inCommand);

    const KeyCommand* FindFirstIndexed(const MatchKey& inKey) const;

    // The first key command filed under the key of these values (those that may be equal
    // to them), or null.
    Node* FirstWithKey(rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat) const;
    // A new key command at the end of the list, in no index yet.
    Node* NewNode(std::int32_t inCommandID, rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers,
        rynui::ui::KeyboardEvent::Action inAction, bool inRepeat);
    // Files the node last in the chains of its key and its command; the indexes have room.
    void Index(Node* inNode);
    void Erase(Node* inNode);

    Slot* TakeSlot();
    void GiveBack(Slot* inSlot) noexcept;

    Chain mList;
    Node* mUnindexed = nullptr; // the first node that AppendUnindexed left out of the indexes
    std::size_t mUnindexedCount = 0;
    struct MatchKeyHash
    {
        std::size_t operator()(const MatchKey& inKey) const { return inKey.mHash; }
    };
    struct CommandHash
    {
        std::size_t operator()(std::int32_t inCommandID) const { return static_cast<std::uint32_t>(inCommandID); }
    };
    KeyCommandIndex<MatchKey, Chain, MatchKeyHash> mByKey;
    KeyCommandIndex<std::int32_t, Chain, CommandHash> mByCommand;
    // The nodes live in blocks that only Clear frees; the slots of destroyed ones are reused.
    std::vector<std::unique_ptr<Slot[]>> mBlocks;
    std::size_t mUsedInLastBlock = 0;
    Slot* mFreeSlots = nullptr;
};

} // namespace zyl::uisupport
