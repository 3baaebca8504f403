#include "zyl/uisupport/CommandHandler.h"

#include "zyl/uisupport/CommandAttachment.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace zyl::uisupport {

namespace {

// Sets are ordered by address as plain integers, so that the address of an attachment
// destroyed during a walk can still serve as the place to resume from.
template <class T>
std::uintptr_t AddressOf(const T* inItem)
{
    return reinterpret_cast<std::uintptr_t>(inItem);
}

template <class T>
typename std::vector<T*>::iterator LowerBound(std::vector<T*>& ioSet, std::uintptr_t inAddress)
{
    return std::lower_bound(ioSet.begin(), ioSet.end(), inAddress,
        [](const T* inItem, std::uintptr_t inValue) { return AddressOf(inItem) < inValue; });
}

template <class T>
void InsertInto(std::vector<T*>& ioSet, T* inItem)
{
    const auto place = LowerBound(ioSet, AddressOf(inItem));
    if (place == ioSet.end() || *place != inItem)
        ioSet.insert(place, inItem);
}

template <class T>
bool EraseFrom(std::vector<T*>& ioSet, const T* inItem) noexcept
{
    const auto place = LowerBound(ioSet, AddressOf(inItem));
    if (place == ioSet.end() || *place != inItem)
        return false;
    ioSet.erase(place);
    return true;
}

// A slot of the set while it holds its attachment; a removed or destroyed one is stamped
// otherwise.
constexpr std::uint32_t kInTheSet = std::numeric_limits<std::uint32_t>::max();

template <class Slot>
bool IsLive(const Slot& inSlot)
{
    return inSlot.mRemoved == kInTheSet;
}

// Whether an executing step that began at inStamp asks the slot: it was in the set then and
// has not been destroyed since.
template <class Slot>
bool AskedBy(const Slot& inSlot, std::uint32_t inStamp)
{
    return inSlot.mAdded <= inStamp && inStamp < inSlot.mRemoved;
}

template <class Slots>
std::size_t SlotLowerBound(const Slots& inSlots, std::uintptr_t inAddress)
{
    const auto found = std::lower_bound(inSlots.begin(), inSlots.end(), inAddress,
        [](const auto& inSlot, std::uintptr_t inValue) { return AddressOf(inSlot.mAttachment) < inValue; });
    return static_cast<std::size_t>(found - inSlots.begin());
}

template <class Slots>
std::size_t SlotUpperBound(const Slots& inSlots, std::uintptr_t inAddress)
{
    const auto found = std::upper_bound(inSlots.begin(), inSlots.end(), inAddress,
        [](std::uintptr_t inValue, const auto& inSlot) { return inValue < AddressOf(inSlot.mAttachment); });
    return static_cast<std::size_t>(found - inSlots.begin());
}

// The first slot from inIndex on that holds its attachment, or the size.
template <class Slots>
std::size_t NextLive(const Slots& inSlots, std::size_t inIndex)
{
    while (inIndex < inSlots.size() && !IsLive(inSlots[inIndex]))
        ++inIndex;
    return inIndex;
}

} // namespace

// One running chain walk, from the handler it was started on up to the root. Walks nest
// (a link may run a command itself) and are kept as a stack, so that destroying a handler or
// changing a set can correct every walk that would otherwise go wrong: a destroyed handler
// hands the walk to its parent, a destroyed attachment is marked in the sets that executing
// walks stand on, and every walk standing on a changed set is told to find its place again.
class CommandHandler::ChainWalk
{
public:
    ChainWalk(CommandHandler* inFirst, bool inExecuting) noexcept
        : mHandler(inFirst), mExecuting(inExecuting), mOuter(sInnermost)
    {
        sInnermost = this;
    }
    ~ChainWalk() { sInnermost = mOuter; }
    ChainWalk(const ChainWalk&) = delete;
    ChainWalk& operator=(const ChainWalk&) = delete;

    // Runs inStep for each handler up to the root; true as soon as one step is.
    template <class Step>
    bool Run(Step inStep);

    // Executes the command from handler to handler up to the root; true as soon as a link
    // takes it.
    bool Execute(std::int32_t inCommand);
    // One handler's step for the two other questions.
    bool CommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText);
    bool EndHoldCommand(std::int32_t inCommand);

    static ChainWalk* sInnermost;

    // The handler being asked; when it is destroyed, its parent, with mHandlerGone set.
    CommandHandler* mHandler;
    bool mHandlerGone = false;
    // True for a walk that executes a command. mDisturbed tells any walk that the set of
    // mHandler changed or the handler went (mHandlerGone) since the step began or since it
    // noticed.
    const bool mExecuting;
    bool mDisturbed = false;
    ChainWalk* const mOuter;

private:
    // After the step on inAsked: on to its parent, which the walk names already when inAsked
    // was destroyed.
    void MoveOnFrom(const CommandHandler& inAsked)
    {
        if (mHandlerGone)
            mHandlerGone = false;
        else
            mHandler = inAsked.mParent;
    }

    // The attachments' part of one handler's executing step; true when one took the command.
    bool ExecuteAttachments(CommandHandler& ioHandler, std::int32_t inCommand);
    // The same from inIndex on, testing each slot's stamps, once the set has changed.
    bool ExecuteChangedAttachments(
        CommandHandler& ioHandler, std::uint32_t inBegan, std::size_t inIndex, std::int32_t inCommand);
};

CommandHandler::ChainWalk* CommandHandler::ChainWalk::sInnermost = nullptr;

template <class Step>
bool CommandHandler::ChainWalk::Run(Step inStep)
{
    while (mHandler != nullptr)
    {
        CommandHandler* const handler = mHandler;
        if (inStep(*this))
            return true;
        MoveOnFrom(*handler);
    }
    return false;
}

// The whole walk in one loop, since every menu command and shortcut runs through it: each
// handler's attachments, then the handler, then its parent.
bool CommandHandler::ChainWalk::Execute(std::int32_t inCommand)
{
    while (mHandler != nullptr)
    {
        CommandHandler* const handler = mHandler;
        if (ExecuteAttachments(*handler, inCommand))
            return true;
        if (!mHandlerGone && handler->DoHandleCommand(inCommand))
            return true;
        MoveOnFrom(*handler);
    }
    return false;
}

// Asks the set as it was when the step began: attachments added meanwhile are not asked,
// removed ones still are, destroyed ones are passed by. While no stamp is handed out every
// slot counts, and nothing needs checking until the set changes. The step ends when its
// handler is destroyed.
inline bool CommandHandler::ChainWalk::ExecuteAttachments(CommandHandler& ioHandler, std::int32_t inCommand)
{
    std::uint32_t began = ioHandler.mStamp;
    if (began != 0)
    {
        if (ioHandler.HasExecutingWalk(this))
            return ExecuteChangedAttachments(ioHandler, began, 0, inCommand);
        ioHandler.Settle();
        began = 0;
    }
    mDisturbed = false;
    const Slot* slot = ioHandler.mAttachments.data();
    const Slot* const end = slot + ioHandler.mAttachments.size();
    for (; slot != end; ++slot)
    {
        CommandAttachment* const attachment = slot->mAttachment;
        if (attachment->HandleCommand(inCommand))
            return true;
        if (mDisturbed)
        {
            if (mHandlerGone)
                return false;
            return ExecuteChangedAttachments(
                ioHandler, began, SlotUpperBound(ioHandler.mAttachments, AddressOf(attachment)), inCommand);
        }
    }
    return false;
}

// After a change slots may have been inserted before the step's place, so it finds its
// place again by the address it asked last.
bool CommandHandler::ChainWalk::ExecuteChangedAttachments(
    CommandHandler& ioHandler, std::uint32_t inBegan, std::size_t inIndex, std::int32_t inCommand)
{
    const std::vector<Slot>& set = ioHandler.mAttachments;
    mDisturbed = false;
    for (std::size_t index = inIndex; index < set.size(); ++index)
    {
        if (!AskedBy(set[index], inBegan))
            continue;
        CommandAttachment* const attachment = set[index].mAttachment;
        if (attachment->HandleCommand(inCommand))
            return true;
        if (mDisturbed)
        {
            if (mHandlerGone)
                return false;
            mDisturbed = false;
            index = SlotUpperBound(set, AddressOf(attachment)) - 1;
        }
    }
    return false;
}

// Walks the live set, fixing the next attachment before asking one: attachments removed
// meanwhile are not asked, nor are those added below that next one. Only a change to the
// set makes the walk look that one up again.
bool CommandHandler::ChainWalk::CommandEnabled(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    CommandHandler* const handler = mHandler;
    const std::vector<Slot>& set = handler->mAttachments;
    mDisturbed = false;
    std::size_t next = NextLive(set, 0);
    while (next < set.size())
    {
        CommandAttachment* const attachment = set[next].mAttachment;
        next = NextLive(set, next + 1);
        const std::uintptr_t following = next < set.size() ? AddressOf(set[next].mAttachment) : 0;
        if (attachment->CommandEnabled(inCommand, ioEnabled, ioChecked, ioText))
            return true;
        if (mDisturbed)
        {
            if (mHandlerGone)
                return false;
            mDisturbed = false;
            if (following == 0)
                break;
            next = NextLive(set, SlotLowerBound(set, following));
        }
    }
    return handler->DoCommandEnabled(inCommand, ioEnabled, ioChecked, ioText);
}

// Walks the live set, moving on after each answer: the next one asked is the first
// attachment above the one that answered, whatever it did to the set.
bool CommandHandler::ChainWalk::EndHoldCommand(std::int32_t inCommand)
{
    CommandHandler* const handler = mHandler;
    const std::vector<Slot>& set = handler->mAttachments;
    mDisturbed = false;
    std::size_t next = NextLive(set, 0);
    while (next < set.size())
    {
        CommandAttachment* const attachment = set[next].mAttachment;
        const std::uintptr_t asked = AddressOf(attachment);
        if (attachment->EndHoldCommand(inCommand))
            return true;
        if (mDisturbed)
        {
            if (mHandlerGone)
                return false;
            mDisturbed = false;
            next = NextLive(set, SlotUpperBound(set, asked));
        }
        else
        {
            next = NextLive(set, next + 1);
        }
    }
    return handler->DoEndHoldCommand(inCommand);
}

// ---------------------------------------------------------------------------------------------
// CommandHandler

CommandHandler::CommandHandler(CommandHandler* inParent)
{
    StoreParent(inParent);
}

CommandHandler::~CommandHandler()
{
    LeaveWalks();
    ReleaseAttachments();
    OrphanChildren();
    StoreParent(nullptr);
}

void CommandHandler::SetAsCurrentCommandHandler(bool inForce)
{
    if (!inForce && IsOnCurrentCommandChain())
        return;
    DoSetAsCurrentCommandHandler();
}

void CommandHandler::SetParentHandler(CommandHandler* inParent)
{
    RYN_REQUIRE(inParent == nullptr || !IsSelfOrAncestorOf(inParent));
    OnParentHandlerSet(mParent, inParent);
    StoreParent(inParent);
}

void CommandHandler::AddAttachment(CommandAttachment* inAttachment)
{
    RYN_REQUIRE(inAttachment != nullptr);
    if (LiveSlot(inAttachment) == mAttachments.end())
        InsertSlot(inAttachment);
    CommandHandler* const formerHandler = inAttachment->mContainingHandler;
    if (formerHandler != nullptr && formerHandler != this)
        formerHandler->RemoveSlot(inAttachment);
    inAttachment->mContainingHandler = this;
}

void CommandHandler::RemoveAttachment(CommandAttachment* inAttachment)
{
    if (inAttachment != nullptr && RemoveSlot(inAttachment))
        inAttachment->mContainingHandler = nullptr;
}

bool CommandHandler::IsOnCurrentCommandChain() const
{
    const auto* current = dynamic_cast<const CommandHandler*>(GetCurrentCommandHandler());
    return current != nullptr && IsSelfOrAncestorOf(current);
}

void CommandHandler::OnParentHandlerSet(CommandHandler*, CommandHandler*) {}

bool CommandHandler::DoEndHoldCommand(std::int32_t)
{
    return false;
}

bool CommandHandler::DoCallMyCommandChain(std::int32_t inCommand)
{
    ChainWalk walk(this, true);
    return walk.Execute(inCommand);
}

bool CommandHandler::DoCallMyEnablementChain(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    ChainWalk walk(this, false);
    return walk.Run([&](ChainWalk& ioWalk) {
        return ioWalk.CommandEnabled(inCommand, ioEnabled, ioChecked, ioText);
    });
}

bool CommandHandler::DoCallEndHoldCommand(std::int32_t inCommand)
{
    ChainWalk walk(this, false);
    return walk.Run([inCommand](ChainWalk& ioWalk) { return ioWalk.EndHoldCommand(inCommand); });
}

bool CommandHandler::IsSelfOrAncestorOf(const CommandHandler* inHandler) const
{
    for (const CommandHandler* handler = inHandler; handler != nullptr; handler = handler->mParent)
    {
        if (handler == this)
            return true;
    }
    return false;
}

// Joins the new parent's children before leaving the old one's, so that a failed
// allocation changes nothing.
void CommandHandler::StoreParent(CommandHandler* inParent)
{
    if (inParent == mParent)
        return;
    if (inParent != nullptr)
        InsertInto(inParent->mChildren, this);
    if (mParent != nullptr)
        EraseFrom(mParent->mChildren, this);
    mParent = inParent;
}

// Removed and destroyed attachments are no longer this handler's to touch.
void CommandHandler::ReleaseAttachments() noexcept
{
    for (const Slot& slot : mAttachments)
    {
        if (IsLive(slot))
            slot.mAttachment->mContainingHandler = nullptr;
    }
    mAttachments.clear();
}

// Silently, as the roles are cleared: no host code runs while a handler is destroyed.
void CommandHandler::OrphanChildren() noexcept
{
    for (CommandHandler* child : mChildren)
        child->mParent = nullptr;
    mChildren.clear();
}

void CommandHandler::LeaveWalks() noexcept
{
    for (ChainWalk* walk = ChainWalk::sInnermost; walk != nullptr; walk = walk->mOuter)
    {
        if (walk->mHandler != this)
            continue;
        walk->mHandler = mParent;
        walk->mHandlerGone = true;
        walk->mDisturbed = true;
    }
}

void CommandHandler::ForgetInWalks(const CommandAttachment* inAttachment) noexcept
{
    for (ChainWalk* walk = ChainWalk::sInnermost; walk != nullptr; walk = walk->mOuter)
    {
        if (!walk->mExecuting || walk->mHandlerGone)
            continue;
        std::vector<Slot>& slots = walk->mHandler->mAttachments;
        for (std::size_t index = SlotLowerBound(slots, AddressOf(inAttachment));
             index < slots.size() && slots[index].mAttachment == inAttachment; ++index)
        {
            slots[index].mAdded = kInTheSet;
            slots[index].mRemoved = 0;
            // So that the set is settled when the step ends.
            ++walk->mHandler->mStamp;
            walk->mDisturbed = true;
        }
    }
}

std::vector<CommandHandler::Slot>::iterator CommandHandler::LiveSlot(const CommandAttachment* inAttachment)
{
    for (std::size_t index = SlotLowerBound(mAttachments, AddressOf(inAttachment));
         index < mAttachments.size() && mAttachments[index].mAttachment == inAttachment; ++index)
    {
        if (IsLive(mAttachments[index]))
            return mAttachments.begin() + static_cast<std::ptrdiff_t>(index);
    }
    return mAttachments.end();
}

// Outside executing walks a plain insertion; during them the slot goes after a removed slot
// of the same attachment, with a stamp that those walks do not ask.
void CommandHandler::InsertSlot(CommandAttachment* inAttachment)
{
    if (!HasExecutingWalk(nullptr))
    {
        Settle();
        const std::size_t place = SlotLowerBound(mAttachments, AddressOf(inAttachment));
        mAttachments.insert(mAttachments.begin() + static_cast<std::ptrdiff_t>(place), Slot{inAttachment, 0, kInTheSet});
    }
    else
    {
        const std::size_t place = SlotUpperBound(mAttachments, AddressOf(inAttachment));
        mAttachments.insert(
            mAttachments.begin() + static_cast<std::ptrdiff_t>(place), Slot{inAttachment, mStamp + 1, kInTheSet});
        ++mStamp;
    }
    DisturbWalks();
}

// During executing walks the slot stays, stamped with its removal, for the steps that began
// before it.
bool CommandHandler::RemoveSlot(const CommandAttachment* inAttachment) noexcept
{
    const auto slot = LiveSlot(inAttachment);
    if (slot == mAttachments.end())
        return false;
    if (!HasExecutingWalk(nullptr))
    {
        mAttachments.erase(slot);
        Settle();
    }
    else
    {
        slot->mRemoved = ++mStamp;
    }
    DisturbWalks();
    return true;
}

bool CommandHandler::HasExecutingWalk(const ChainWalk* inExcept) const noexcept
{
    for (const ChainWalk* walk = ChainWalk::sInnermost; walk != nullptr; walk = walk->mOuter)
    {
        if (walk != inExcept && walk->mExecuting && !walk->mHandlerGone && walk->mHandler == this)
            return true;
    }
    return false;
}

void CommandHandler::DisturbWalks() noexcept
{
    for (ChainWalk* walk = ChainWalk::sInnermost; walk != nullptr; walk = walk->mOuter)
    {
        if (!walk->mHandlerGone && walk->mHandler == this)
            walk->mDisturbed = true;
    }
}

void CommandHandler::Settle() noexcept
{
    if (mStamp == 0)
        return;
    mAttachments.erase(std::remove_if(mAttachments.begin(), mAttachments.end(),
                           [](const Slot& inSlot) { return !IsLive(inSlot); }),
        mAttachments.end());
    for (Slot& slot : mAttachments)
        slot.mAdded = 0;
    mStamp = 0;
    DisturbWalks();
}

} // namespace zyl::uisupport
