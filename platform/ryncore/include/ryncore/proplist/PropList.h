#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ryncore::proplist {

namespace detail {
class PropListAccess;
}

// A tree of typed values under UTF-8 keys, kept in the order the keys were first set: the
// settings of an application, the layouts of dialogs. A value is a signed or unsigned
// 32-bit integer, a float, a bool, a UTF-16 string, a UTF-8 string, an array of one of
// these, or a nested list. Lists are values: a copy holds copies of every entry.
// utils::LoadPropList and SavePropList read and write them as XML.
class RYNCORE_API PropList
{
public:
    PropList();
    PropList(const PropList& inOther);
    PropList(PropList&& inOther) noexcept;
    PropList& operator=(const PropList& inOther);
    PropList& operator=(PropList&& inOther) noexcept;
    ~PropList();

    // Stores the value under the key, replacing a value of any type held there; a
    // replaced value keeps its key's place in the order.
    void SetValue(const UTF8String& inKey, std::int32_t inValue);
    void SetValue(const UTF8String& inKey, std::uint32_t inValue);
    void SetValue(const UTF8String& inKey, float inValue);
    void SetValue(const UTF8String& inKey, bool inValue);
    void SetValue(const UTF8String& inKey, const UTF16String& inValue);
    void SetValue(const UTF8String& inKey, const char16_t* inValue);
    void SetValue(const UTF8String& inKey, const UTF8String& inValue);
    void SetValue(const UTF8String& inKey, const char* inValue); // UTF-8
    void SetValue(const UTF8String& inKey, const std::vector<std::int32_t>& inValue);
    void SetValue(const UTF8String& inKey, const std::vector<std::uint32_t>& inValue);
    void SetValue(const UTF8String& inKey, const std::vector<float>& inValue);
    void SetValue(const UTF8String& inKey, const std::vector<bool>& inValue);
    void SetValue(const UTF8String& inKey, const std::vector<UTF16String>& inValue);
    void SetValue(const UTF8String& inKey, const std::vector<UTF8String>& inValue);
    // Stores a copy of the list as a nested list.
    void SetValue(const UTF8String& inKey, const PropList& inValue);

    // Copies the value under the key into the out value and answers true. Answers false,
    // leaving the out value untouched, when the key is absent or holds another type
    // (a signed integer is no unsigned one, an array of strings no array of UTF-16
    // strings).
    bool GetValue(const UTF8String& inKey, std::int32_t& outValue) const;
    bool GetValue(const UTF8String& inKey, std::uint32_t& outValue) const;
    bool GetValue(const UTF8String& inKey, float& outValue) const;
    bool GetValue(const UTF8String& inKey, bool& outValue) const;
    bool GetValue(const UTF8String& inKey, UTF16String& outValue) const;
    bool GetValue(const UTF8String& inKey, UTF8String& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<std::int32_t>& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<std::uint32_t>& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<float>& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<bool>& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<UTF16String>& outValue) const;
    bool GetValue(const UTF8String& inKey, std::vector<UTF8String>& outValue) const;
    // Copies a nested list.
    bool GetValue(const UTF8String& inKey, PropList& outValue) const;

    // Removes the key and its value; answers whether the key was there.
    bool RemoveValue(const UTF8String& inKey);
    bool HasKey(const UTF8String& inKey) const;

    // The nested list under the key, or null when the key is absent or holds another
    // type. The pointer stays valid until that entry is replaced or removed, or this list
    // is cleared, assigned or destroyed.
    PropList* GetSubList(const UTF8String& inKey);
    const PropList* GetSubList(const UTF8String& inKey) const;
    // Stores a new, empty nested list under the key (replacing what was there) and
    // returns it; it stays valid as GetSubList's result does.
    PropList& NewSubList(const UTF8String& inKey);

    // The keys in order.
    std::vector<UTF8String> Keys() const;
    std::size_t Size() const;
    void Clear();

    // Lists are equal when they hold equal values under the same keys in the same order.
    bool operator==(const PropList& inOther) const;
    bool operator!=(const PropList& inOther) const { return !(*this == inOther); }

private:
    friend class detail::PropListAccess;
    struct Entry;
    using Index = std::unordered_map<UTF8String, std::size_t>;

    template <class T>
    void Store(const UTF8String& inKey, T&& inValue);
    template <class T>
    bool Fetch(const UTF8String& inKey, T& outValue) const;
    const Entry* Find(const UTF8String& inKey) const;
    Entry* Find(const UTF8String& inKey);
    void RebuildIndex();

    std::vector<Entry> mEntries;
    // Key to position, kept only once a list is long enough for a linear search to cost.
    std::unique_ptr<Index> mIndex;
};

} // namespace ryncore::proplist
