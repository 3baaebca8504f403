#include "zyl/uisupport/CommandHandler.h"

#include "zyl/uisupport/CommandAttachment.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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
typename std::vector<T*>::iterator UpperBound(std::vector<T*>& ioSet, std::uintptr_t inAddress)
{
    return std::upper_bound(ioSet.begin(), ioSet.end(), inAddress,
        [](std::uintptr_t inValue, const T* inItem) { return inValue < AddressOf(inItem); });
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

} // namespace

// One running chain walk, from the handler it was started on up to the root. Walks nest
// (a link may run a command itself) and are kept as a stack, so that destroying a handler or
// an attachment can correct every walk that would otherwise reach it: a destroyed handler
// hands the walk to its parent, a destroyed attachment is blanked in the copy of the set.
class CommandHandler::ChainWalk
{
public:
    explicit ChainWalk(CommandHandler* inFirst) noexcept : mHandler(inFirst), mOuter(sInnermost)
    {
        sInnermost = this;
    }
    ~ChainWalk() { sInnermost = mOuter; }
    ChainWalk(const ChainWalk&) = delete;
    ChainWalk& operator=(const ChainWalk&) = delete;

    // Runs inStep for each handler up to the root; true as soon as one step is.
    template <class Step>
    bool Run(Step inStep);

    // One handler's step for each of the three questions.
    bool HandleCommand(std::int32_t inCommand);
    bool CommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText);
    bool EndHoldCommand(std::int32_t inCommand);

    static ChainWalk* sInnermost;

    // The handler being asked; when it is destroyed, its parent, with mHandlerGone set.
    CommandHandler* mHandler;
    bool mHandlerGone = false;
    ChainWalk* const mOuter;

    // HandleCommand's copy of the attachment set: in place for sets of up to
    // kInPlaceAttachments, so that the common walk allocates nothing, else spilled to the
    // heap (once per walk: later steps reuse the room).
    static constexpr std::size_t kInPlaceAttachments = 8;
    std::array<CommandAttachment*, kInPlaceAttachments> mInPlace{};
    std::vector<CommandAttachment*> mSpilled;
    CommandAttachment** mCopy = nullptr;
    std::size_t mCopySize = 0;

private:
    void CopyAttachments(const std::vector<CommandAttachment*>& inSet);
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
        if (mHandlerGone)
            mHandlerGone = false; // mHandler names the parent already
        else
            mHandler = handler->mParent;
    }
    return false;
}

// Walks a copy of the set: attachments added meanwhile are not asked, removed ones still
// are, destroyed ones are passed by. The step ends when its handler is destroyed.
bool CommandHandler::ChainWalk::HandleCommand(std::int32_t inCommand)
{
    CommandHandler* const handler = mHandler;
    CopyAttachments(handler->mAttachments);
    for (std::size_t index = 0; index < mCopySize; ++index)
    {
        CommandAttachment* const attachment = mCopy[index];
        if (attachment == nullptr)
            continue;
        if (attachment->HandleCommand(inCommand))
            return true;
        if (mHandlerGone)
            return false;
    }
    return handler->DoHandleCommand(inCommand);
}

// Walks the live set, fixing the next attachment before asking one: attachments removed
// meanwhile are not asked, nor are those added below that next one.
bool CommandHandler::ChainWalk::CommandEnabled(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    CommandHandler* const handler = mHandler;
    auto next = handler->mAttachments.begin();
    while (next != handler->mAttachments.end())
    {
        CommandAttachment* const attachment = *next++;
        const bool wasLast = next == handler->mAttachments.end();
        const std::uintptr_t resumeAt = wasLast ? 0 : AddressOf(*next);
        if (attachment->CommandEnabled(inCommand, ioEnabled, ioChecked, ioText))
            return true;
        if (mHandlerGone)
            return false;
        if (wasLast)
            break;
        next = LowerBound(handler->mAttachments, resumeAt);
    }
    return handler->DoCommandEnabled(inCommand, ioEnabled, ioChecked, ioText);
}

// Walks the live set, moving on after each answer: the next one asked is the first
// attachment above the one that answered, whatever it did to the set.
bool CommandHandler::ChainWalk::EndHoldCommand(std::int32_t inCommand)
{
    CommandHandler* const handler = mHandler;
    auto next = handler->mAttachments.begin();
    while (next != handler->mAttachments.end())
    {
        CommandAttachment* const attachment = *next;
        const std::uintptr_t asked = AddressOf(attachment);
        if (attachment->EndHoldCommand(inCommand))
            return true;
        if (mHandlerGone)
            return false;
        next = UpperBound(handler->mAttachments, asked);
    }
    return handler->DoEndHoldCommand(inCommand);
}

void CommandHandler::ChainWalk::CopyAttachments(const std::vector<CommandAttachment*>& inSet)
{
    if (inSet.size() <= kInPlaceAttachments)
    {
        std::copy(inSet.begin(), inSet.end(), mInPlace.begin());
        mCopy = mInPlace.data();
    }
    else
    {
        mSpilled.assign(inSet.begin(), inSet.end());
        mCopy = mSpilled.data();
    }
    mCopySize = inSet.size();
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
    InsertInto(mAttachments, inAttachment);
    CommandHandler* const formerHandler = inAttachment->mContainingHandler;
    if (formerHandler != nullptr && formerHandler != this)
        EraseFrom(formerHandler->mAttachments, inAttachment);
    inAttachment->mContainingHandler = this;
}

void CommandHandler::RemoveAttachment(CommandAttachment* inAttachment)
{
    if (inAttachment != nullptr && EraseFrom(mAttachments, inAttachment))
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
    ChainWalk walk(this);
    return walk.Run([inCommand](ChainWalk& ioWalk) { return ioWalk.HandleCommand(inCommand); });
}

bool CommandHandler::DoCallMyEnablementChain(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
{
    ChainWalk walk(this);
    return walk.Run([&](ChainWalk& ioWalk) {
        return ioWalk.CommandEnabled(inCommand, ioEnabled, ioChecked, ioText);
    });
}

bool CommandHandler::DoCallEndHoldCommand(std::int32_t inCommand)
{
    ChainWalk walk(this);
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

void CommandHandler::ReleaseAttachments() noexcept
{
    for (CommandAttachment* attachment : mAttachments)
        attachment->mContainingHandler = nullptr;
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
    }
}

void CommandHandler::ForgetInWalks(const CommandAttachment* inAttachment) noexcept
{
    for (ChainWalk* walk = ChainWalk::sInnermost; walk != nullptr; walk = walk->mOuter)
        std::replace(walk->mCopy, walk->mCopy + walk->mCopySize,
            const_cast<CommandAttachment*>(inAttachment), static_cast<CommandAttachment*>(nullptr));
}

} // namespace zyl::uisupport
