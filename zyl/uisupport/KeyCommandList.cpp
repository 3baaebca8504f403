/*
 * Keeps key commands in a doubly linked list and files them in two hash indexes, one by match key
 * and one by command ID, whose entries are chains threaded through the same nodes. Append makes a
 * node and files it at once, while AppendUnindexed leaves the filing to a later IndexAppended, and
 * until then lookups do not see the node. Removal finds a node through its key chain, takes it out
 * of both chains and the list, and hands its slot back to the pool. Nodes do not move while they
 * live, so the chains can hold plain pointers.
 */
#include "zyl/uisupport/KeyCommandList.h"

#include <new>

namespace zyl::uisupport {

namespace {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using ryncore::utility::ModifierFlags;

constexpr std::size_t kSlotsPerBlock = 256;

// Compares the values as given, which is stricter than sharing a match key: codes or modifiers
// that KeyOf reduces to the same key can still differ here.
bool HasSameKey(const KeyCommand& inCommand, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    return inCommand.GetKeyboardCode() == inCode && inCommand.GetModifiers() == inModifiers
        && inCommand.GetKeyType() == inAction && inCommand.GetIsRepeat() == inRepeat;
}

// Appends the node to a chain through its links of that chain.
template <class Node, class Chain, class Link>
void LinkLast(Chain& ioChain, Node* inNode, Link Node::*inLink)
{
    (inNode->*inLink).mPrevious = ioChain.mLast;
    if (ioChain.mLast != nullptr)
        (ioChain.mLast->*inLink).mNext = inNode;
    else
        ioChain.mFirst = inNode;
    // For a chain fresh from an index, mFirst has been set by now, and that is what marks its slot
    // as taken.
    ioChain.mLast = inNode;
}

// Takes the node out of a chain that holds it.
template <class Chain, class Node, class Link>
void UnlinkFrom(Chain& ioChain, Node* inNode, Link Node::*inLink)
{
    // A reference is enough, because only the neighbours' links and the chain's ends are written
    // below, not the node's own link.
    const Link& link = inNode->*inLink;
    if (link.mPrevious != nullptr)
        (link.mPrevious->*inLink).mNext = link.mNext;
    else
        ioChain.mFirst = link.mNext;
    if (link.mNext != nullptr)
        (link.mNext->*inLink).mPrevious = link.mPrevious;
    else
        ioChain.mLast = link.mPrevious;
}

// Takes the node out of the chain of inKey, and the chain out of the index once it is
// empty.
template <class Index, class Key, class Node, class Link>
void Unlink(Index& ioIndex, const Key& inKey, Node* inNode, Link Node::*inLink)
{
    auto* const chain = ioIndex.Find(inKey);
    if (chain == nullptr)
        return;
    const Link& link = inNode->*inLink;
    // A node without neighbours is the whole chain. Unlinking it would leave mFirst null in a slot
    // that is still counted, which reads as free and would cut off the search for later keys of
    // the same run.
    if (link.mPrevious == nullptr && link.mNext == nullptr)
        ioIndex.Erase(inKey);
    else
        UnlinkFrom(*chain, inNode, inLink);
}

} // namespace

KeyCommandList::KeyCommandList() = default;

KeyCommandList::~KeyCommandList()
{
    // Slot's destructor is empty, so freeing the blocks alone would not destroy the key commands
    // in them.
    Clear();
}

void KeyCommandList::Append(std::int32_t inCommandID, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    // Everything that may fail comes first, so that a failure changes nothing.
    mByKey.Reserve();
    mByCommand.Reserve();
    Index(NewNode(inCommandID, inCode, inModifiers, inAction, inRepeat));
}

void KeyCommandList::AppendUnindexed(std::int32_t inCommandID, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    Node* const node = NewNode(inCommandID, inCode, inModifiers, inAction, inRepeat);
    // Only the first node of the batch is noted; the others follow it through mInList, since new
    // nodes go to the end of the list.
    if (mUnindexed == nullptr)
        mUnindexed = node;
    ++mUnindexedCount;
}

// Filed in list order, so that each chain keeps it. A failure to make room leaves the
// nodes unindexed, for the loader's Clear.
void KeyCommandList::IndexAppended()
{
    if (mUnindexed == nullptr)
        return;
    // The node count is an upper bound on new keys, as nodes may share one. With empty indexes and
    // 100 nodes, 200 slots are wanted and the array doubles from 16 up to 256. This precedes the
    // prefetching because a key's home slot depends on the array's size.
    mByKey.Reserve(mUnindexedCount);
    mByCommand.Reserve(mUnindexedCount);
    // The slots lie scattered over both arrays: each is fetched a few nodes ahead.
    Node* ahead = mUnindexed;
    const auto fetchAhead = [this, &ahead] {
        mByKey.Prefetch(KeyOf(ahead->mCommand));
        mByCommand.Prefetch(ahead->mCommand.GetCommandID());
        ahead = ahead->mInList.mNext;
    };
    // Nodes 0 to 7 are fetched before the loop and one more in each round, so node 8 is requested
    // just before node 0 is filed.
    constexpr int kAhead = 8;
    for (int at = 0; at < kAhead && ahead != nullptr; ++at)
        fetchAhead();
    for (Node* node = mUnindexed; node != nullptr; node = node->mInList.mNext)
    {
        if (ahead != nullptr)
            fetchAhead();
        Index(node);
    }
    mUnindexed = nullptr;
    mUnindexedCount = 0;
}

// Every key command filed under the key fires on the same events.
void KeyCommandList::RemoveSameKey(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    Node* node = FirstWithKey(inCode, inModifiers, inAction, inRepeat);
    while (node != nullptr)
    {
        // Read before Erase, which destroys the node and reuses its storage for the free-slot
        // link. The walk holds nodes rather than the chain, since the chain leaves the index with
        // its last node.
        Node* const next = node->mSameKey.mNext;
        Erase(node);
        node = next;
    }
}

bool KeyCommandList::RemoveFirstEqual(std::int32_t inCommandID, KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    for (Node* node = FirstWithKey(inCode, inModifiers, inAction, inRepeat); node != nullptr;
         node = node->mSameKey.mNext)
    {
        const KeyCommand& command = node->mCommand;
        // The chain holds whatever shares the match key, so the command and the unreduced values
        // still have to be compared.
        if (command.GetCommandID() == inCommandID && HasSameKey(command, inCode, inModifiers, inAction, inRepeat))
        {
            Erase(node);
            return true;
        }
    }
    return false;
}

// The indexes keep their arrays for the next filling; the nodes go block by block.
void KeyCommandList::Clear()
{
    mByKey.Clear();
    mByCommand.Clear();
    // Walking the list also reaches nodes that were never indexed. It has to finish before the
    // blocks that hold the nodes are freed.
    for (Node* node = mList.mFirst; node != nullptr;)
    {
        Node* const next = node->mInList.mNext;
        node->~Node();
        node = next;
    }
    mList = Chain();
    mUnindexed = nullptr;
    mUnindexedCount = 0;
    mBlocks.clear();
    mUsedInLastBlock = 0;
    mFreeSlots = nullptr;
}

const KeyCommand* KeyCommandList::FindFirstMatch(const KeyboardEvent& inEvent) const
{
    return FindFirstMatch(KeyOf(inEvent));
}

const KeyCommand* KeyCommandList::FindFirstIndexed(const MatchKey& inKey) const
{
    const Chain* const chain = mByKey.Find(inKey);
    // mFirst needs no check, because Unlink removes a chain from the index together with its last
    // node.
    return chain == nullptr ? nullptr : &chain->mFirst->mCommand;
}

const KeyCommand* KeyCommandList::FindLastFor(std::int32_t inCommandID) const
{
    const Chain* const chain = mByCommand.Find(inCommandID);
    return chain == nullptr ? nullptr : &chain->mLast->mCommand;
}

void KeyCommandList::CollectFor(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const
{
    const Chain* const chain = mByCommand.Find(inCommandID);
    if (chain == nullptr)
        return;
    // The pointers lead into the pool and hold until their key command is removed or the list is
    // cleared.
    for (const Node* node = chain->mFirst; node != nullptr; node = node->mSameCommand.mNext)
        outList.push_back(&node->mCommand);
}

KeyCommandList::MatchKey KeyCommandList::KeyOf(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat)
{
    const std::uint32_t value = KeyCommand::MatchedKey(inCode);
    const unsigned char modifiers = KeyCommand::MatchedModifiers(inModifiers);
    // Repeat takes bit 0, the modifiers bits 1 to 8, the action bit 9 upwards and the key value
    // the high half. Value 7, modifiers 2, action 0 and repeat give 0x700000005, which folds to
    // 0x700000002. Folding keeps the value in play where size_t has 32 bits; collisions are
    // harmless, as equality compares the fields.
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

KeyCommandList::Node* KeyCommandList::FirstWithKey(KeyboardCode inCode, ModifierFlags inModifiers,
    KeyboardEvent::Action inAction, bool inRepeat) const
{
    const Chain* const chain = mByKey.Find(KeyOf(inCode, inModifiers, inAction, inRepeat));
    return chain == nullptr ? nullptr : chain->mFirst;
}

KeyCommandList::Node* KeyCommandList::NewNode(std::int32_t inCommandID, KeyboardCode inCode,
    ModifierFlags inModifiers, KeyboardEvent::Action inAction, bool inRepeat)
{
    Slot* const slot = TakeSlot();
    Node* const node =
        new (&slot->mNode) Node{KeyCommand(inCommandID, inCode, inModifiers, inAction, inRepeat), {}, {}, {}};
    LinkLast(mList, node, &Node::mInList);
    return node;
}

void KeyCommandList::Index(Node* inNode)
{
    // Add does not grow the array, so room must have been reserved for both indexes beforehand.
    LinkLast(mByKey.Add(KeyOf(inNode->mCommand)), inNode, &Node::mSameKey);
    LinkLast(mByCommand.Add(inNode->mCommand.GetCommandID()), inNode, &Node::mSameCommand);
}

void KeyCommandList::Erase(Node* inNode)
{
    // Both index keys are worked out from the command, so the unlinking has to come before the
    // destructor.
    Unlink(mByKey, KeyOf(inNode->mCommand), inNode, &Node::mSameKey);
    Unlink(mByCommand, inNode->mCommand.GetCommandID(), inNode, &Node::mSameCommand);
    UnlinkFrom(mList, inNode, &Node::mInList);
    inNode->~Node();
    GiveBack(reinterpret_cast<Slot*>(inNode));
}

KeyCommandList::Slot* KeyCommandList::TakeSlot()
{
    if (mFreeSlots != nullptr)
    {
        Slot* const slot = mFreeSlots;
        mFreeSlots = slot->mNextFree;
        return slot;
    }
    // Destroyed nodes' slots are used up first. The 257th live node opens a second block at
    // position 0; the count is reset only after push_back, so a failed allocation leaves the old
    // block marked full.
    if (mBlocks.empty() || mUsedInLastBlock == kSlotsPerBlock)
    {
        mBlocks.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
        mUsedInLastBlock = 0;
    }
    return &mBlocks.back()[mUsedInLastBlock++];
}

void KeyCommandList::GiveBack(Slot* inSlot) noexcept
{
    inSlot->mNextFree = mFreeSlots;
    mFreeSlots = inSlot;
}

} // namespace zyl::uisupport
