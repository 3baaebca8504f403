#pragma once

#include "zyl/hierarchyview/DynamicHierarchyEntry.h"
#include "zyl/hierarchyview/HierarchyEntry.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include <boost/make_shared.hpp>

#include <string>

namespace hierarchytest {

using namespace zyl::hierarchyview;

// The attribute whose cell text is an entry's name.
inline constexpr std::uint32_t kNameAttribute = 5;

// An entry whose label is its name; it counts destructions into an optional counter.
class NamedEntry : public HierarchyEntry
{
public:
    NamedEntry(std::string inName, HierarchyEntryBase* inParent, int* ioDestroyed = nullptr)
        : HierarchyEntry(kExpanded, inParent), mName(std::move(inName)), mDestroyed(ioDestroyed)
    {
    }
    NamedEntry(std::string inName, const ENodeState& inState, HierarchyEntryBase* inParent,
        const HierarchyEntryList& inChildren)
        : HierarchyEntry(inState, inParent, inChildren), mName(std::move(inName)), mDestroyed(nullptr)
    {
    }
    ~NamedEntry() override
    {
        if (mDestroyed != nullptr)
            ++*mDestroyed;
    }

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t& /*inAttribute*/, ryncore::UTF16String& outText) override
    {
        outText.assign(mName.begin(), mName.end());
    }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }

    const std::string& Name() const { return mName; }

    using HierarchyEntryBase::RemoveAllChildren;
    using HierarchyEntryBase::RemoveChild;

private:
    std::string mName;
    int* mDestroyed;
};

// A named entry that is not a HierarchyEntry: it has no sort axis of its own.
class PlainEntry : public HierarchyEntryBase
{
public:
    PlainEntry(std::string inName, HierarchyEntryBase* inParent)
        : HierarchyEntryBase(kExpanded, inParent), mName(std::move(inName))
    {
    }

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void SortChildren(const std::uint32_t&, bool, CompareFxnPtr) override {}
    void ResortChildren() override {}
    bool HasSortAxis() const override { return false; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override
    {
        outText.assign(mName.begin(), mName.end());
    }
    bool Selected(zyl::selection::Manager*) const override { return false; }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }
    zyl::selection::Node* GetDataAsSelNode() const override { return nullptr; }

private:
    std::string mName;
};

// A new named child of ioParent, added without a resort; ioParent holds the only reference.
inline NamedEntry* AddNamed(HierarchyEntryBase& ioParent, const std::string& inName,
    int* ioDestroyed = nullptr)
{
    auto* child = new NamedEntry(inName, &ioParent, ioDestroyed);
    ioParent.AddChild(HierarchyEntryPtr(child), false);
    return child;
}

// The name of any test entry.
inline std::string NameOf(const HierarchyEntryBase* inEntry)
{
    ryncore::UTF16String text;
    const_cast<HierarchyEntryBase*>(inEntry)->GetCellText(kNameAttribute, text);
    return std::string(text.begin(), text.end());
}

// The children's names, space-separated, in list order.
inline std::string ChildNames(const HierarchyEntryBase& inEntry)
{
    std::string names;
    for (const HierarchyEntryPtr& child : inEntry.GetChildren())
        names += (names.empty() ? "" : " ") + NameOf(child.get());
    return names;
}

// Orders by the first letter of the name only, so that "a1" and "a2" compare equal.
inline CompareFxnPtr ByInitial()
{
    return boost::make_shared<CompareFxn>(
        [](std::uint32_t, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs) {
            return NameOf(inLhs).at(0) < NameOf(inRhs).at(0);
        });
}

} // namespace hierarchytest
