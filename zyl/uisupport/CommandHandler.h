#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/CommandHandlerBase.h"

#include <cstdint>
#include <vector>

namespace zyl::uisupport {

class CommandAttachment;

// A node of the tree of command handlers. Asked about a command it asks its attachments
// (ascending address), then itself, then its parent, and so on up to the root; the first
// link that answers true ends the search. It owns neither its parent nor its attachments,
// and whoever builds a tree takes it apart; still, destroying a handler leaves no pointer
// to it behind: its attachments and children forget it, and a chain walking through it goes
// on with its parent, asking nothing more of it.
//
// A link may add, remove or destroy attachments and handlers while it answers. Executing a
// command walks the set as it was when the handler's step began: attachments added meanwhile
// are not asked, removed ones still are, destroyed ones are passed by. The enablement
// question walks the live set and fixes the next attachment before asking one: removed ones
// are not asked, added ones only from that next one up. Ending a hold walks the live set and
// moves on after each answer: the next asked is the first attachment above the one that
// answered. No walk copies the set or allocates: while a walk executes a command on a
// handler, its set stamps what is added and removed, and drops removed attachments once no
// such walk stands on it.
class ZYL_API CommandHandler : public CommandHandlerBase
{
public:
    // A handler under inParent, or a root when it is null. OnParentHandlerSet is not called.
    explicit CommandHandler(CommandHandler* inParent);
    CommandHandler(const CommandHandler&) = delete;
    CommandHandler& operator=(const CommandHandler&) = delete;

    // Makes this handler the current one, as SetCurrentCommandHandler does; but when inForce
    // is false, a handler that is the current one or one of its ancestors changes nothing,
    // so that it does not take command focus from a more specific handler.
    void SetAsCurrentCommandHandler(bool inForce) override;

    // Silently, as the two roles are cleared: empties the attachment set (the attachments
    // survive, contained by nobody), leaves each child without a parent (OnParentHandlerSet
    // is not called), and hands a chain walk that stands on this handler to its parent.
    ~CommandHandler() override;

    // The parent handler, or null for a root.
    CommandHandler* GetParentHandler() const { return mParent; }
    // Calls OnParentHandlerSet (old, new) while the old parent is still in place, then
    // stores inParent. Throws the contract error when inParent is this handler or one of
    // its descendants, since the chains would never end.
    void SetParentHandler(CommandHandler* inParent);

    // Inserts inAttachment into the set (unchanged if it is there) and makes this handler
    // its containing handler; an attachment contained by another handler leaves that one
    // first, so that it sits in one set at most.
    void AddAttachment(CommandAttachment* inAttachment);
    // Removes inAttachment from the set and clears its containing handler; an attachment
    // that this handler does not contain is left alone.
    void RemoveAttachment(CommandAttachment* inAttachment);

    // True when this handler is the current handler or one of its ancestors.
    bool IsOnCurrentCommandChain() const;

private:
    class ChainWalk;
    friend class CommandAttachment;

    // Called by SetParentHandler before the new parent is stored; by default does nothing.
    virtual void OnParentHandlerSet(CommandHandler* inOldParent, CommandHandler* inNewParent);
    // This handler's own answers, asked after its attachments: execute the command; answer
    // the enablement question; end a hold (by default false). True: this link takes it.
    virtual bool DoHandleCommand(std::int32_t inCommand) = 0;
    virtual bool DoCommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText)
        = 0;
    virtual bool DoEndHoldCommand(std::int32_t inCommand);

    // Plumbing: the chain walk from this handler up to the root.
    bool DoCallMyCommandChain(std::int32_t inCommand) override;
    bool DoCallMyEnablementChain(std::int32_t inCommand, bool& ioEnabled, bool& ioChecked,
        ryncore::UTF16String& ioText) override;
    bool DoCallEndHoldCommand(std::int32_t inCommand) override;

    bool IsSelfOrAncestorOf(const CommandHandler* inHandler) const;
    void StoreParent(CommandHandler* inParent);
    void ReleaseAttachments() noexcept;
    void OrphanChildren() noexcept;
    // Walks standing on this handler go on with its parent.
    void LeaveWalks() noexcept;
    // Marks a destroyed attachment in the sets that running steps still walk.
    static void ForgetInWalks(const CommandAttachment* inAttachment) noexcept;

    // One attachment of the set. While walks executing a command stand on this handler, an
    // attachment added gets a stamp above theirs and one removed keeps its place with the
    // stamp of its removal, so that each step asks exactly those in the set when it began; a
    // destroyed one is stamped as never added. The set is settled (every stamp 0, no removed
    // slot) when it is next changed or walked with no such walk on it.
    struct Slot
    {
        CommandAttachment* mAttachment;
        std::uint32_t mAdded;
        std::uint32_t mRemoved;
    };

    std::vector<Slot>::iterator LiveSlot(const CommandAttachment* inAttachment);
    void InsertSlot(CommandAttachment* inAttachment);
    bool RemoveSlot(const CommandAttachment* inAttachment) noexcept;
    // Whether a walk executing a command, other than inExcept, stands on this handler.
    bool HasExecutingWalk(const ChainWalk* inExcept) const noexcept;
    // Tells the walks standing on this handler that its set changed.
    void DisturbWalks() noexcept;
    // Drops the removed slots and the stamps, once no executing walk stands on this handler.
    void Settle() noexcept;

    // Ascending address (a removed slot and the same attachment added again side by side);
    // not owned.
    std::vector<Slot> mAttachments;
    // The last stamp handed out; 0 when the set holds no stamped slot.
    std::uint32_t mStamp = 0;
    // Not owned; may be null.
    CommandHandler* mParent = nullptr;
    // The handlers whose parent this is, ascending address, so that none keeps a dangling
    // parent; not owned.
    std::vector<CommandHandler*> mChildren;
};

} // namespace zyl::uisupport
