/*
 * Keeps typed values under string keys, in the order in which the keys were first stored. The
 * entries lie in a vector, searched one by one while it is short; beyond kIndexedSize entries an
 * index from key to position takes over. The setters run through PropListAccess::Store and lookups
 * through Find, so these two and RebuildIndex, RemoveValue and Clear must keep index and entries
 * in step. Getters demand the exact stored type and leave the output alone when they return false.
 */
#include "ryncore/proplist/PropList.h"

#include "PropListValue.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace ryncore::proplist {

namespace {

// Lists longer than this keep an index of their keys.
constexpr std::size_t kIndexedSize = 16;

// The keys of one list often differ only at their end (numbered keys), so the last byte is
// compared before the rest.
bool SameKey(const UTF8String& inLeft, const UTF8String& inRight)
{
    // The test for size 0 comes before the look at the last byte, which an empty key lacks.
    // "item1" and "item2" differ there, and memcmp is not called.
    const std::size_t size = inLeft.size();
    return size == inRight.size()
        && (size == 0
            || (inLeft[size - 1] == inRight[size - 1] && std::memcmp(inLeft.data(), inRight.data(), size - 1) == 0));
}

} // namespace

PropList::PropList() = default;

// The index holds positions, not pointers, so a copy of it fits the copied entries.
PropList::PropList(const PropList& inOther)
    : mEntries(inOther.mEntries), mIndex(inOther.mIndex ? std::make_unique<Index>(*inOther.mIndex) : nullptr)
{
}

PropList::PropList(PropList&& inOther) noexcept = default;

PropList& PropList::operator=(const PropList& inOther)
{
    // The copy is complete before anything is replaced, so a failed copy leaves this list
    // unchanged. It also permits assigning a list to itself, or one of its own sublists to it.
    PropList copy(inOther);
    return *this = std::move(copy);
}

PropList& PropList::operator=(PropList&& inOther) noexcept = default;

PropList::~PropList() = default;

template <class T>
void PropList::Store(const UTF8String& inKey, T&& inValue)
{
    // The type is named explicitly, so the value is stored as exactly that alternative, with no
    // conversion between numbers, bool and text.
    detail::PropListAccess::Store(*this, inKey,
        detail::Value(std::in_place_type<std::decay_t<T>>, std::forward<T>(inValue)));
}

template <class T>
bool PropList::Fetch(const UTF8String& inKey, T& outValue) const
{
    const Entry* entry = Find(inKey);
    if (entry == nullptr)
        return false;
    // No conversion on reading either: a value stored as std::int32_t is not found as
    // std::uint32_t or float.
    const T* value = std::get_if<T>(&entry->value);
    if (value == nullptr)
        return false;
    outValue = *value;
    return true;
}

void PropList::SetValue(const UTF8String& inKey, std::int32_t inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, std::uint32_t inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, float inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, bool inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const UTF16String& inValue) { Store(inKey, inValue); }
// A null pointer is stored as an empty string.
void PropList::SetValue(const UTF8String& inKey, const char16_t* inValue) { Store(inKey, UTF16String(inValue != nullptr ? inValue : u"")); }
void PropList::SetValue(const UTF8String& inKey, const UTF8String& inValue) { Store(inKey, inValue); }
// Without a pointer overload a string literal would convert to bool, which the language prefers to
// a conversion to a string class.
void PropList::SetValue(const UTF8String& inKey, const char* inValue) { Store(inKey, UTF8String(inValue != nullptr ? inValue : "")); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<std::int32_t>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<std::uint32_t>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<float>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<bool>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<UTF16String>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const std::vector<UTF8String>& inValue) { Store(inKey, inValue); }
void PropList::SetValue(const UTF8String& inKey, const PropList& inValue) { Store(inKey, detail::SubList(inValue)); }

bool PropList::GetValue(const UTF8String& inKey, std::int32_t& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::uint32_t& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, float& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, bool& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, UTF16String& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, UTF8String& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<std::int32_t>& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<std::uint32_t>& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<float>& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<bool>& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<UTF16String>& outValue) const { return Fetch(inKey, outValue); }
bool PropList::GetValue(const UTF8String& inKey, std::vector<UTF8String>& outValue) const { return Fetch(inKey, outValue); }

bool PropList::GetValue(const UTF8String& inKey, PropList& outValue) const
{
    const PropList* list = GetSubList(inKey);
    if (list == nullptr)
        return false;
    // Copies the sublist; GetSubList gives access to the stored one itself.
    outValue = *list;
    return true;
}

bool PropList::RemoveValue(const UTF8String& inKey)
{
    const Entry* entry = Find(inKey);
    if (entry == nullptr)
        return false;
    // The pointer's distance from the first entry is its position. Erasing moves all later entries
    // down by one.
    mEntries.erase(mEntries.begin() + (entry - mEntries.data()));
    // The positions after the removed entry are now wrong, so the index is built anew, or dropped
    // when 17 entries have become 16.
    RebuildIndex();
    return true;
}

bool PropList::HasKey(const UTF8String& inKey) const
{
    return Find(inKey) != nullptr;
}

PropList* PropList::GetSubList(const UTF8String& inKey)
{
    Entry* entry = Find(inKey);
    // Null both for a missing key and for one that holds another type.
    detail::SubList* list = entry != nullptr ? std::get_if<detail::SubList>(&entry->value) : nullptr;
    return list != nullptr ? &list->Get() : nullptr;
}

const PropList* PropList::GetSubList(const UTF8String& inKey) const
{
    // Casting const away does no harm here, as the other overload changes nothing.
    return const_cast<PropList*>(this)->GetSubList(inKey);
}

PropList& PropList::NewSubList(const UTF8String& inKey)
{
    // Whatever the key held before, including a filled sublist, is replaced by an empty list. An
    // existing key keeps its place in the order.
    return std::get<detail::SubList>(detail::PropListAccess::Store(*this, inKey, detail::SubList())).Get();
}

std::vector<UTF8String> PropList::Keys() const
{
    std::vector<UTF8String> keys;
    keys.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        keys.push_back(entry.key);
    return keys;
}

std::size_t PropList::Size() const
{
    return mEntries.size();
}

void PropList::Clear()
{
    mEntries.clear();
    // The index must go too, or Find would use its positions on an empty vector.
    mIndex.reset();
}

bool PropList::operator==(const PropList& inOther) const
{
    // The order counts: lists with the same pairs stored in a different order are unequal. The
    // index is derived from the entries and is not compared.
    return std::equal(mEntries.begin(), mEntries.end(), inOther.mEntries.begin(), inOther.mEntries.end(),
        [](const Entry& inLeft, const Entry& inRight) {
            return inLeft.key == inRight.key && inLeft.value == inRight.value;
        });
}

const PropList::Entry* PropList::Find(const UTF8String& inKey) const
{
    if (mIndex != nullptr)
    {
        const auto found = mIndex->find(inKey);
        // The result points into the vector, so adding or removing an entry can make it invalid.
        return found != mIndex->end() ? &mEntries[found->second] : nullptr;
    }
    for (const Entry& entry : mEntries)
        if (SameKey(entry.key, inKey))
            return &entry;
    return nullptr;
}

PropList::Entry* PropList::Find(const UTF8String& inKey)
{
    // Shares the search with the const version; the cast is allowed because this list itself is
    // not const.
    return const_cast<Entry*>(static_cast<const PropList*>(this)->Find(inKey));
}

void PropList::RebuildIndex()
{
    if (mEntries.size() <= kIndexedSize)
    {
        // Find searches the vector whenever there is no index, so short lists do without one.
        mIndex.reset();
        return;
    }
    auto index = std::make_unique<Index>();
    index->reserve(mEntries.size());
    for (std::size_t i = 0; i < mEntries.size(); ++i)
        index->emplace(mEntries[i].key, i);
    mIndex = std::move(index);
}

namespace detail {

Value& PropListAccess::Store(PropList& inList, const UTF8String& inKey, Value&& inValue)
{
    if (PropList::Entry* entry = inList.Find(inKey))
    {
        // Key and position stay the same, so the index needs no change.
        entry->value = std::move(inValue);
        return entry->value;
    }
    inList.mEntries.emplace_back(inKey, std::move(inValue));
    // With an index, the new last position is simply added. Without one, the 17th entry triggers
    // the first build, which takes in all 17.
    if (inList.mIndex != nullptr)
        inList.mIndex->emplace(inKey, inList.mEntries.size() - 1);
    else if (inList.mEntries.size() > kIndexedSize)
        inList.RebuildIndex();
    // The reference lasts until the vector next grows or an entry is removed; NewSubList uses it
    // at once.
    return inList.mEntries.back().value;
}

} // namespace detail
} // namespace ryncore::proplist
