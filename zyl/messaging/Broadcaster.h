#pragma once

#include "ryncore/debug/Trace.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <list>
#include <type_traits>

namespace zyl::messaging {

template <class T>
class Listener;

// Synchronous one-to-many notification: Broadcast hands one message to each attached listener,
// on the caller's thread, before it returns. T is the message exactly as the listener receives
// it (X const&, X const, X or X*). The broadcaster owns none of its listeners; destroying either
// side detaches it from the other. User-interface thread only.
template <class T>
class Broadcaster
{
public:
    // Broadcast takes the message by constant reference, so that a value-type message is copied
    // once per listener (into its parameter) and a reference-type message not at all.
    using MessageArg = std::add_lvalue_reference_t<std::add_const_t<T>>;

    Broadcaster() = default;
    Broadcaster(const Broadcaster&) = delete;
    Broadcaster& operator=(const Broadcaster&) = delete;

    // Detaches every listener still attached, without calling it. A broadcaster must not be
    // destroyed while it is broadcasting (asserted in debug builds).
    virtual ~Broadcaster();

    // Attaches inListener at the end of the list; a broadcast running now reaches it too. The
    // caller sees to it that a listener is attached to a given broadcaster at most once.
    void AddListener(Listener<T>* inListener);

    // Detaches inListener; a broadcast running now passes it by, and its entry is erased when
    // the outermost broadcast ends. Also clears inListener's busy state.
    void RemoveListener(Listener<T>* inListener);

    // Hands inMessage to every attached listener in attachment order, passing by those that are
    // suspended or still handling an earlier message. An exception from a listener is traced
    // and dropped: the broadcast goes on and nothing reaches the caller.
    void Broadcast(MessageArg inMessage);

    // Suspends broadcasting: until the matching ResumeBroadcasts, Broadcast calls no listener.
    // Calls nest.
    void SuspendBroadcasts();
    // Undoes one SuspendBroadcasts.
    void ResumeBroadcasts();

    // The entries of the list: the attached listeners, plus those detached while a broadcast
    // runs, which stay as empty entries until the outermost broadcast ends.
    std::size_t GetEntryCount() const { return mListeners.size(); }

private:
    friend class Listener<T>;
    using Entries = std::list<Listener<T>*>;

    void Deliver(typename Entries::iterator inEntry, MessageArg inMessage);
    void PurgeDetached();
    static void TraceDroppedException(const char* inReason) noexcept;

    Entries mListeners;
    std::int32_t mDisabledCount = 0;
    std::int32_t mNestingCount = 0;
    bool mPurgePending = false;
};

// Receives the messages of the broadcasters of T it is attached to; a host derives from it and
// implements ListenToMessage. Neither side owns the other: destroying a listener detaches it
// from every broadcaster, during a broadcast too.
template <class T>
class Listener
{
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Detaches this listener from every broadcaster it is attached to.
    virtual ~Listener();

    // Handles one message. A reference-type message is the very object given to Broadcast, a
    // value-type message a copy made for this call. May attach, detach or destroy listeners
    // (this one included), broadcast again, or throw.
    virtual void ListenToMessage(T inMessage) = 0;

    // Suspends listening: until the matching ResumeListening, broadcasts pass this listener by.
    // Calls nest.
    void SuspendListening();
    // Undoes one SuspendListening.
    void ResumeListening();

    // Whether this listener is attached to inBroadcaster.
    bool IsAttachedTo(const Broadcaster<T>* inBroadcaster) const;

protected:
    // Told, once for each attachment, that inBroadcaster is being destroyed; this listener
    // is detached from it already, and must neither attach to it nor broadcast through it.
    // Lets a listener forget the object that owned the broadcaster. Does nothing by default.
    virtual void BroadcasterDestroyed(const Broadcaster<T>* inBroadcaster);

private:
    friend class Broadcaster<T>;
    using Entry = typename Broadcaster<T>::Entries::iterator;

    // Where this listener sits in a broadcaster's list, so that detaching never searches that
    // list, which may be long.
    struct Attachment
    {
        Broadcaster<T>* mBroadcaster;
        Entry mEntry;
    };

    void AddBroadcaster(Broadcaster<T>* inBroadcaster, Entry inEntry);
    bool TakeAttachment(const Broadcaster<T>* inBroadcaster, Entry& outEntry);
    void RemoveBroadcaster(const Broadcaster<T>* inBroadcaster);

    // In attachment order, hence in list order for each broadcaster.
    std::list<Attachment> mBroadcasters;
    std::int32_t mDisabledCount = 0;
    bool mBusy = false;
};

// ---------------------------------------------------------------------------------------------
// Broadcaster

template <class T>
Broadcaster<T>::~Broadcaster()
{
    assert(mNestingCount == 0 && "Broadcaster destroyed while broadcasting");
    for (Listener<T>* listener : mListeners)
    {
        if (listener == nullptr)
            continue;
        listener->RemoveBroadcaster(this);
        listener->BroadcasterDestroyed(this);
    }
}

template <class T>
void Broadcaster<T>::AddListener(Listener<T>* inListener)
{
    if (inListener == nullptr)
        return;
    // The listener records the entry before it joins the list, so that a failed allocation
    // leaves both sides as they were; splicing keeps the recorded position valid.
    Entries added(1, inListener);
    inListener->AddBroadcaster(this, added.begin());
    mListeners.splice(mListeners.end(), added);
}

template <class T>
void Broadcaster<T>::RemoveListener(Listener<T>* inListener)
{
    if (inListener == nullptr)
        return;
    typename Entries::iterator entry;
    if (mNestingCount != 0)
    {
        // A running walk may stand on this entry: empty it, and leave the erasing to the
        // outermost broadcast.
        if (inListener->TakeAttachment(this, entry))
        {
            *entry = nullptr;
            mPurgePending = true;
        }
    }
    else
    {
        while (inListener->TakeAttachment(this, entry))
            mListeners.erase(entry);
    }
    inListener->mBusy = false;
}

template <class T>
void Broadcaster<T>::Broadcast(MessageArg inMessage)
{
    if (mDisabledCount == 0 && !mListeners.empty())
    {
        ++mNestingCount;
        // No entry is erased while the walk runs, and end() is tested at each step, so the
        // listeners attached meanwhile are reached too.
        for (auto entry = mListeners.begin(); entry != mListeners.end(); ++entry)
            Deliver(entry, inMessage);
        --mNestingCount;
    }
    if (mPurgePending && mNestingCount == 0)
        PurgeDetached();
}

template <class T>
void Broadcaster<T>::SuspendBroadcasts()
{
    ++mDisabledCount;
}

template <class T>
void Broadcaster<T>::ResumeBroadcasts()
{
    assert(mDisabledCount > 0 && "ResumeBroadcasts without SuspendBroadcasts");
    if (mDisabledCount > 0)
        --mDisabledCount;
}

template <class T>
void Broadcaster<T>::Deliver(typename Entries::iterator inEntry, MessageArg inMessage)
{
    Listener<T>* listener = *inEntry;
    // A busy listener is still handling an earlier message, of this or another broadcaster.
    if (listener == nullptr || listener->mDisabledCount != 0 || listener->mBusy)
        return;
    listener->mBusy = true;
    try
    {
        listener->ListenToMessage(inMessage);
    }
    catch (const std::exception& inError)
    {
        TraceDroppedException(inError.what());
    }
    catch (...)
    {
        TraceDroppedException("unknown exception");
    }
    // An emptied entry means the listener was detached during its call and may be gone.
    if (*inEntry != nullptr)
        listener->mBusy = false;
}

template <class T>
void Broadcaster<T>::PurgeDetached()
{
    // Only emptied entries go, and their listeners forgot them when they were emptied.
    mListeners.remove(nullptr);
    mPurgePending = false;
}

template <class T>
void Broadcaster<T>::TraceDroppedException(const char* inReason) noexcept
{
    try
    {
        ryncore::debug::Trace(
            ryncore::UTF8String("Broadcaster::Broadcast dropped a listener's exception: ")
            + inReason);
    }
    catch (...)
    {
        // Tracing is an aid only; it must not break the promise that nothing escapes.
    }
}

// ---------------------------------------------------------------------------------------------
// Listener

template <class T>
Listener<T>::~Listener()
{
    // Each call takes at least the first attachment, so the loop ends.
    while (!mBroadcasters.empty())
        mBroadcasters.front().mBroadcaster->RemoveListener(this);
}

template <class T>
void Listener<T>::SuspendListening()
{
    ++mDisabledCount;
}

template <class T>
void Listener<T>::ResumeListening()
{
    assert(mDisabledCount > 0 && "ResumeListening without SuspendListening");
    if (mDisabledCount > 0)
        --mDisabledCount;
}

template <class T>
bool Listener<T>::IsAttachedTo(const Broadcaster<T>* inBroadcaster) const
{
    for (const Attachment& attachment : mBroadcasters)
    {
        if (attachment.mBroadcaster == inBroadcaster)
            return true;
    }
    return false;
}

template <class T>
void Listener<T>::BroadcasterDestroyed(const Broadcaster<T>*)
{
}

template <class T>
void Listener<T>::AddBroadcaster(Broadcaster<T>* inBroadcaster, Entry inEntry)
{
    mBroadcasters.push_back(Attachment{inBroadcaster, inEntry});
}

// Forgets the first attachment to inBroadcaster and hands back its entry; false if none.
template <class T>
bool Listener<T>::TakeAttachment(const Broadcaster<T>* inBroadcaster, Entry& outEntry)
{
    for (auto attachment = mBroadcasters.begin(); attachment != mBroadcasters.end(); ++attachment)
    {
        if (attachment->mBroadcaster != inBroadcaster)
            continue;
        outEntry = attachment->mEntry;
        mBroadcasters.erase(attachment);
        return true;
    }
    return false;
}

// Forgets every attachment to inBroadcaster, which is going away, and ends the busy state.
template <class T>
void Listener<T>::RemoveBroadcaster(const Broadcaster<T>* inBroadcaster)
{
    mBroadcasters.remove_if([inBroadcaster](const Attachment& inAttachment) {
        return inAttachment.mBroadcaster == inBroadcaster;
    });
    mBusy = false;
}

} // namespace zyl::messaging
