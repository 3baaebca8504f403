#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyl::uisupport {

// A table from keys to values in one array, found by linear probing from the key's hash:
// no node per entry, so that filling it for a whole key map allocates a few times, and
// emptying it keeps the array for the next filling. A value whose mFirst is null marks a
// free slot. A pointer to a value lasts until the next Reserve or Erase.
template <class Key, class Value, class Hash>
class KeyCommandIndex
{
public:
    bool Empty() const { return mCount == 0; }

    const Value* Find(const Key& inKey) const
    {
        const std::size_t at = SlotOf(inKey);
        return at != kNone ? &mSlots[at].mValue : nullptr;
    }
    Value* Find(const Key& inKey)
    {
        const std::size_t at = SlotOf(inKey);
        return at != kNone ? &mSlots[at].mValue : nullptr;
    }

    // Makes room for inMore more keys, so that as many Adds cannot fail.
    void Reserve(std::size_t inMore = 1)
    {
        while ((mCount + inMore) * 2 > mSlots.size())
            Grow();
    }
    // Fetches the key's first slot ahead of an Add or Find. Inlined always: GCC takes a
    // call of its own for one without effects, and drops it.
    [[gnu::always_inline]] void Prefetch(const Key& inKey) const
    {
        if (!mSlots.empty())
            __builtin_prefetch(&mSlots[Home(inKey)]);
    }
    // The value of the key; a new one, with mFirst null, when the key is new, which the
    // caller sets before the next call. Reserve first.
    Value& Add(const Key& inKey)
    {
        std::size_t at = Home(inKey);
        for (; mSlots[at].mValue.mFirst != nullptr; at = (at + 1) & mMask)
        {
            if (mSlots[at].mKey == inKey)
                return mSlots[at].mValue;
        }
        ++mCount;
        mSlots[at].mKey = inKey;
        return mSlots[at].mValue;
    }

    // Forgets the key; the later keys of its run move up, so that no search stops short.
    void Erase(const Key& inKey)
    {
        std::size_t hole = SlotOf(inKey);
        if (hole == kNone)
            return;
        for (std::size_t at = (hole + 1) & mMask; mSlots[at].mValue.mFirst != nullptr; at = (at + 1) & mMask)
        {
            // A key may fill the hole when the hole lies on its way from its home to here.
            const std::size_t home = Home(mSlots[at].mKey);
            if (((at - home) & mMask) >= ((at - hole) & mMask))
            {
                mSlots[hole] = mSlots[at];
                hole = at;
            }
        }
        mSlots[hole].mValue = Value();
        --mCount;
    }

    void Clear()
    {
        if (mCount == 0)
            return;
        for (Slot& slot : mSlots)
            slot.mValue = Value();
        mCount = 0;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t(0);

    struct Slot
    {
        Key mKey;
        Value mValue;
    };

    // The hash mixed (as MurmurHash3's finaliser does) so that keys differing in a few bits
    // only, as neighbouring characters and modifier sets do, spread over the whole array.
    std::size_t Home(const Key& inKey) const
    {
        std::uint64_t mixed = static_cast<std::uint64_t>(Hash()(inKey));
        mixed ^= mixed >> 33;
        mixed *= 0xFF51AFD7ED558CCDull;
        mixed ^= mixed >> 33;
        return static_cast<std::size_t>(mixed >> mShift) & mMask;
    }

    std::size_t SlotOf(const Key& inKey) const
    {
        if (mCount == 0)
            return kNone;
        for (std::size_t at = Home(inKey);; at = (at + 1) & mMask)
        {
            if (mSlots[at].mValue.mFirst == nullptr)
                return kNone;
            if (mSlots[at].mKey == inKey)
                return at;
        }
    }

    void Grow()
    {
        std::vector<Slot> old(mSlots.size() < 16 ? 16 : mSlots.size() * 2);
        old.swap(mSlots);
        mMask = mSlots.size() - 1;
        mShift = 64;
        for (std::size_t size = mSlots.size(); size > 1; size >>= 1)
            --mShift;
        mCount = 0;
        for (const Slot& slot : old)
        {
            if (slot.mValue.mFirst != nullptr)
                Add(slot.mKey) = slot.mValue;
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mMask = 0;
    unsigned mShift = 64;
    std::size_t mCount = 0;
};

} // namespace zyl::uisupport
