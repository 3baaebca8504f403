#include "zyl/hierarchyview/HierarchyGeometry.h"

#include "zyl/hierarchyview/TreeControlBase.h"

#include <algorithm>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

namespace {

// The position of inEntry among its parent's children; end () when the parent does not
// list it (it was removed or added elsewhere), which the walks treat as the last child.
HierarchyEntryList::const_iterator FindInParent(const HierarchyEntryBase& inEntry)
{
    const HierarchyEntryList& siblings = inEntry.GetParent()->GetChildren();
    return std::find_if(siblings.begin(), siblings.end(),
        [&inEntry](const HierarchyEntryPtr& inSibling) { return inSibling.get() == &inEntry; });
}

using Position = HierarchyEntryList::const_iterator;

// Remembers inPosition as the place of the cursor's entry among inOwner's children.
void Remember(HierarchyGeometry::TraverseEntry& ioCursor, Position inPosition, const HierarchyEntryBase* inOwner)
{
    ioCursor.position = inPosition;
    ioCursor.positionOwner = inOwner;
    ioCursor.positionStamp = inOwner->GetChildListStamp();
}

// The place of inEntry among its parent's children: the remembered one while the list is
// unchanged, else found by a search.
Position PositionOf(const HierarchyGeometry::TraverseEntry& inCursor, const HierarchyEntryBase& inEntry)
{
    const HierarchyEntryBase* parent = inEntry.GetParent();
    if (inCursor.entry == &inEntry && inCursor.positionOwner == parent
        && inCursor.positionStamp == parent->GetChildListStamp())
        return inCursor.position;
    return FindInParent(inEntry);
}

bool ShowsChildren(const HierarchyEntryBase& inEntry, bool inDeep)
{
    return (inDeep || inEntry.GetNodeState() != kCollapsed) && !inEntry.GetChildren().empty();
}

} // namespace

HierarchyGeometry::iterator::iterator() : mCursor(std::make_unique<TraverseEntry>()) {}

HierarchyGeometry::iterator::iterator(const TraverseEntry& inCursor)
    : mCursor(std::make_unique<TraverseEntry>(inCursor))
{
}

HierarchyGeometry::iterator::iterator(const iterator& inOther)
    : mCursor(std::make_unique<TraverseEntry>(*inOther.mCursor))
{
}

HierarchyGeometry::iterator& HierarchyGeometry::iterator::operator=(const iterator& inOther)
{
    if (this != &inOther)
        *mCursor = *inOther.mCursor;
    return *this;
}

HierarchyGeometry::iterator::~iterator() = default;

HierarchyGeometry::iterator& HierarchyGeometry::iterator::operator++()
{
    if (mCursor->geometry != nullptr)
        mCursor->geometry->NextEntry(*mCursor, false);
    return *this;
}

HierarchyGeometry::iterator HierarchyGeometry::iterator::operator++(int)
{
    iterator old(*this);
    ++*this;
    return old;
}

HierarchyGeometry::iterator& HierarchyGeometry::iterator::operator--()
{
    if (mCursor->geometry != nullptr)
        mCursor->geometry->PreviousEntry(*mCursor);
    return *this;
}

HierarchyGeometry::iterator HierarchyGeometry::iterator::operator--(int)
{
    iterator old(*this);
    --*this;
    return old;
}

HierarchyGeometry::HierarchyGeometry(TreeControlBase* inControl, float inIndent)
    : mControl(inControl), mIndent(inIndent)
{
}

HierarchyGeometry::~HierarchyGeometry() = default;

std::uint16_t HierarchyGeometry::EntryLevel(const HierarchyEntryBase* inEntry) const
{
    int depth = 0;
    for (const HierarchyEntryBase* entry = inEntry; entry != nullptr; entry = entry->GetParent())
        ++depth;
    const HierarchyEntryBase* top = WalkTop();
    for (const HierarchyEntryBase* entry = top != nullptr ? top->GetParent() : nullptr; entry != nullptr;
         entry = entry->GetParent())
        --depth;
    return static_cast<std::uint16_t>(std::max(depth, 0));
}

HierarchyGeometry::iterator HierarchyGeometry::begin() const
{
    return Start(false);
}

HierarchyGeometry::iterator HierarchyGeometry::end() const
{
    return Finish(false);
}

HierarchyGeometry::iterator HierarchyGeometry::beginDeep() const
{
    return Start(true);
}

HierarchyGeometry::iterator HierarchyGeometry::endDeep() const
{
    return Finish(true);
}

HierarchyGeometry::reverse_iterator HierarchyGeometry::rbegin() const
{
    return reverse_iterator(end());
}

HierarchyGeometry::reverse_iterator HierarchyGeometry::rend() const
{
    return reverse_iterator(begin());
}

FloatRect HierarchyGeometry::GetRowRect(const iterator& inIterator) const
{
    return EntryArea(inIterator);
}

FloatRect HierarchyGeometry::EntryArea(const iterator& inIterator) const
{
    const TraverseEntry& cursor = inIterator.GetCursor();
    if (cursor.entry == nullptr)
        return FloatRect(cursor.cookie, FloatPoint());
    return FloatRect(cursor.cookie, EntryWidthHeight(cursor.entry));
}

FloatPoint HierarchyGeometry::GetTraverseCookie(const iterator& inIterator) const
{
    return inIterator.GetCursor().cookie;
}

HierarchyGeometry::iterator HierarchyGeometry::FindEntry(const FloatPoint& inPoint) const
{
    const iterator last = end();
    for (iterator it = begin(); it != last; ++it)
    {
        const float height = EntryWidthHeight(*it).y;
        if (height > 0.0f && it.GetCursor().cookie.y + height >= inPoint.y)
            return it;
    }
    return last;
}

FloatRect HierarchyGeometry::Area() const
{
    FloatRect area;
    const iterator last = end();
    for (iterator it = begin(); it != last; ++it)
        area.Union(EntryArea(it));
    return area;
}

HierarchyGeometry::iterator HierarchyGeometry::Start(bool inDeep) const
{
    TraverseEntry cursor;
    cursor.geometry = this;
    cursor.entry = const_cast<HierarchyEntryBase*>(WalkTop());
    cursor.deep = inDeep;
    return iterator(cursor);
}

HierarchyGeometry::iterator HierarchyGeometry::Finish(bool inDeep) const
{
    iterator last = Start(inDeep);
    NextEntry(*last.mCursor, true);
    return last;
}

void HierarchyGeometry::NextEntry(TraverseEntry& ioCursor, bool inSkipChildren) const
{
    HierarchyEntryBase* entry = ioCursor.entry;
    if (entry == nullptr)
        return;
    ioCursor.cookie.y += EntryWidthHeight(entry).y;
    ioCursor.cookie.x = static_cast<float>(EntryLevel(entry)) * mIndent;
    if (!inSkipChildren && ShowsChildren(*entry, ioCursor.deep))
    {
        ioCursor.entry = entry->GetChildren().front().get();
        Remember(ioCursor, entry->GetChildren().begin(), entry);
        return;
    }
    // Climb until an entry has a next sibling. The walk never leaves the control's root,
    // even when the root has a parent of its own.
    const HierarchyEntryBase* top = WalkTop();
    for (;;)
    {
        if (entry == top || entry->GetParent() == nullptr)
        {
            ioCursor.entry = nullptr;
            return;
        }
        const HierarchyEntryList& siblings = entry->GetParent()->GetChildren();
        auto position = PositionOf(ioCursor, *entry);
        if (position != siblings.end() && ++position != siblings.end())
        {
            Remember(ioCursor, position, entry->GetParent());
            ioCursor.entry = position->get();
            ioCursor.cookie.x = (static_cast<float>(EntryLevel(ioCursor.entry)) - 1.0f) * mIndent;
            return;
        }
        entry = entry->GetParent();
    }
}

void HierarchyGeometry::PreviousEntry(TraverseEntry& ioCursor) const
{
    HierarchyEntryBase* entry = ioCursor.entry;
    const HierarchyEntryBase* top = WalkTop();
    if (entry == nullptr)
    {
        // From the end: the last row of the walk.
        iterator it = Start(ioCursor.deep);
        if (*it == nullptr)
            return;
        for (iterator next = it; *++next != nullptr;)
            it = next;
        ioCursor = it.GetCursor();
        return;
    }
    if (entry == top || entry->GetParent() == nullptr)
    {
        ioCursor.entry = nullptr;
        return;
    }
    const HierarchyEntryList& siblings = entry->GetParent()->GetChildren();
    const auto position = PositionOf(ioCursor, *entry);
    HierarchyEntryBase* previous = entry->GetParent();
    ioCursor.positionOwner = nullptr;
    if (position != siblings.end() && position != siblings.begin())
    {
        Remember(ioCursor, std::prev(position), entry->GetParent());
        previous = std::prev(position)->get();
        while (ShowsChildren(*previous, ioCursor.deep))
        {
            Remember(ioCursor, std::prev(previous->GetChildren().end()), previous);
            previous = previous->GetChildren().back().get();
        }
    }
    ioCursor.entry = previous;
    ioCursor.cookie.y -= EntryWidthHeight(previous).y;
    ioCursor.cookie.x =
        previous == top ? 0.0f : (static_cast<float>(EntryLevel(previous)) - 1.0f) * mIndent;
}

const HierarchyEntryBase* HierarchyGeometry::WalkTop() const
{
    return mControl != nullptr ? mControl->GetRootEntry() : nullptr;
}

} // namespace zyl::hierarchyview
