#pragma once

// The inside of a property list, shared by the list and its XML reader and writer.

#include "ryncore/proplist/PropList.h"

#include <memory>
#include <variant>
#include <vector>

namespace ryncore::proplist {

namespace detail {

// A nested list held by a value: owned and copied deeply; never null unless moved from.
class SubList
{
public:
    SubList() : mList(std::make_unique<PropList>()) {}
    explicit SubList(const PropList& inList) : mList(std::make_unique<PropList>(inList)) {}
    SubList(const SubList& inOther) : mList(std::make_unique<PropList>(*inOther.mList)) {}
    SubList(SubList&&) noexcept = default;
    SubList& operator=(const SubList& inOther)
    {
        mList = std::make_unique<PropList>(*inOther.mList);
        return *this;
    }
    SubList& operator=(SubList&&) noexcept = default;

    PropList& Get() { return *mList; }
    const PropList& Get() const { return *mList; }
    bool operator==(const SubList& inOther) const { return *mList == *inOther.mList; }

private:
    std::unique_ptr<PropList> mList;
};

using Value = std::variant<std::int32_t, std::uint32_t, float, bool, UTF16String, UTF8String,
    std::vector<std::int32_t>, std::vector<std::uint32_t>, std::vector<float>, std::vector<bool>,
    std::vector<UTF16String>, std::vector<UTF8String>, SubList>;

} // namespace detail

struct PropList::Entry
{
    Entry(const UTF8String& inKey, detail::Value&& inValue) : key(inKey), value(std::move(inValue)) {}

    UTF8String key;
    detail::Value value;
};

namespace detail {

// What the XML reader and writer see of a list.
class PropListAccess
{
public:
    static const std::vector<PropList::Entry>& Entries(const PropList& inList) { return inList.mEntries; }
    // Stores the value as SetValue does and returns where it lies now.
    static Value& Store(PropList& inList, const UTF8String& inKey, Value&& inValue);
    static void Reserve(PropList& inList, std::size_t inEntries) { inList.mEntries.reserve(inEntries); }
};

} // namespace detail
} // namespace ryncore::proplist
