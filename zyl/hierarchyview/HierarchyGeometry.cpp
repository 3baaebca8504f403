/*
 * Lays out the rows of a tree control by stepping a cursor through the entries, and finds rows by
 * number or height without stepping when row heights allow it. Iterators carry the cursor;
 * NextEntry and PreviousEntry move it, adding or taking off row heights. When LocatesRowsDirectly
 * holds, FindEntry, LastRow and FindRowOf work out a row number and let Locate descend by the
 * entries' shown row counts; a row that does not fit the tree sends them back to a walk. List
 * places and row samples are remembered between calls, so const methods write too; stamps and a
 * generation tell when those are stale.
 */
#include "zyl/hierarchyview/HierarchyGeometry.h"

#include "zyl/hierarchyview/TreeControlBase.h"

#include <algorithm>
#include <cmath>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

namespace {

// The position of inEntry among its parent's children; end () when the parent does not
// list it (it was removed or added elsewhere), which the walks treat as the last child.
HierarchyEntryList::const_iterator FindInParent(const HierarchyEntryBase& inEntry)
{
    // The entry must have a parent. The search is linear in the number of siblings, which is why
    // PositionOf tries the remembered places first.
    const HierarchyEntryList& siblings = inEntry.GetParent()->GetChildren();
    return std::find_if(siblings.begin(), siblings.end(),
        [&inEntry](const HierarchyEntryPtr& inSibling) { return inSibling.get() == &inEntry; });
}

using Position = HierarchyEntryList::const_iterator;

// Long child lists keep every kSampleStride-th child for searches by row.
constexpr std::size_t kSampleStride = 32;

// Asks the virtual GetNodeState, so a subclass's answer counts here, not the stored state. True
// also promises a non-empty list, which lets callers take front () or back () unchecked.
bool ShowsChildren(const HierarchyEntryBase& inEntry, bool inDeep)
{
    return (inDeep || inEntry.GetNodeState() != kCollapsed) && !inEntry.GetChildren().empty();
}

// Moves the cursor's row top by inHeight. Sums of floats drift once past a float's mantissa
// (a million rows of 19 would end 118,000 units high), so the sum is kept in a double and
// rounded once; a cursor made with a cookie of its own starts from that.
void MoveTop(HierarchyGeometry::TraverseEntry& ioCursor, float inHeight)
{
    // With top 0.0 and a cookie placed at y 57, the two disagree, so the sum restarts from 57
    // before the height is added.
    if (static_cast<float>(ioCursor.top) != ioCursor.cookie.y)
        ioCursor.top = ioCursor.cookie.y;
    ioCursor.top += inHeight;
    ioCursor.cookie.y = static_cast<float>(ioCursor.top);
}

// Whether sums of inHeight come out exact (quarter units), so that a row top computed from
// its number equals the one a walk adds up.
bool AddsUpExactly(float inHeight)
{
    // A float holds every whole number up to 16777216 (2^24), so quarters below that are exact.
    // 19.25 gives 77 quarters and passes; 19.1 gives about 76.4 and fails. NaN fails the
    // comparisons.
    const float quarters = inHeight * 4.0f;
    return inHeight >= 0.0f && quarters < 16777216.0f && quarters == std::floor(quarters);
}

} // namespace

// Every constructor allocates a cursor, and with copying declared but no move, a moved iterator is
// copied as well. So mCursor is never null and is used unchecked throughout.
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
    // An iterator made by the default constructor has no geometry, so stepping it does nothing.
    if (mCursor->geometry != nullptr)
        mCursor->geometry->NextEntry(*mCursor, false);
    return *this;
}

HierarchyGeometry::iterator HierarchyGeometry::iterator::operator++(int)
{
    // The copy has a cursor of its own, so it stays on the old row while this one moves.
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

// Counts the entry and all its ancestors, then takes off those above the control's root. If the
// root has one parent, a child of the root counts 3 - 1 = 2. A null entry gives 0, since the
// result is kept from going negative.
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
    // A reverse iterator reads by stepping a copy back, so reading this one asks PreviousEntry for
    // the row before the end, which is the last row.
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
    // The end position has no entry to measure, so its area has no size.
    if (cursor.entry == nullptr)
        return FloatRect(cursor.cookie, FloatPoint());
    return FloatRect(cursor.cookie, EntryWidthHeight(cursor.entry));
}

FloatPoint HierarchyGeometry::GetTraverseCookie(const iterator& inIterator) const
{
    return inIterator.GetCursor().cookie;
}

float HierarchyGeometry::UniformRowHeight() const
{
    // Zero makes LocatesRowsDirectly false, so every search walks unless a subclass overrides
    // this.
    return 0.0f;
}

HierarchyGeometry::iterator HierarchyGeometry::FindEntry(const FloatPoint& inPoint) const
{
    // A NaN y goes to the walk, where no row's bottom compares as reaching it and the answer is
    // end ().
    if (LocatesRowsDirectly() && !std::isnan(inPoint.y))
    {
        const HierarchyEntryBase* top = WalkTop();
        const float topHeight = EntryWidthHeight(top).y;
        const float height = UniformRowHeight();
        const std::uint32_t rows = top->GetShownRowCount();
        if (topHeight > 0.0f && topHeight >= inPoint.y)
            return begin();
        // The first row whose bottom, topHeight + row × height, reaches the point.
        const double beyond = (static_cast<double>(inPoint.y) - topHeight) / height;
        // With a root 20 high and rows of 19, y 58 gives 38 / 19 = 2, and row 2 does end at 58; y
        // 59 gives 2.05, rounded up to row 3. Row 1 is the least, as the root has been ruled out.
        // Limiting to rows first keeps the cast within range of the integer.
        std::uint32_t row = 1;
        if (beyond >= static_cast<double>(rows))
            row = rows;
        else if (beyond > 1.0)
            row = static_cast<std::uint32_t>(std::ceil(beyond));
        if (row >= rows)
            return end();
        TraverseEntry cursor;
        if (Locate(row, cursor) && EntryWidthHeight(cursor.entry).y == height)
            return iterator(cursor);
    }
    const iterator last = end();
    for (iterator it = begin(); it != last; ++it)
    {
        // Rows without height are passed over, so a point never lands on one.
        const float height = EntryWidthHeight(*it).y;
        if (height > 0.0f && it.GetCursor().cookie.y + height >= inPoint.y)
            return it;
    }
    return last;
}

FloatRect HierarchyGeometry::Area() const
{
    // Visits every shown row even when rows can be located directly, since a uniform height says
    // nothing about widths.
    FloatRect area;
    const iterator last = end();
    for (iterator it = begin(); it != last; ++it)
        area.Union(EntryArea(it));
    return area;
}

HierarchyGeometry::iterator HierarchyGeometry::LastRow() const
{
    if (LocatesRowsDirectly())
    {
        const HierarchyEntryBase* top = WalkTop();
        TraverseEntry cursor;
        // The count includes the root, so a lone root gives row 0. The root is exempt from the
        // height check because its height may differ from the uniform one.
        if (Locate(top->GetShownRowCount() - 1u, cursor)
            && (cursor.entry == top || EntryWidthHeight(cursor.entry).y == UniformRowHeight()))
            return iterator(cursor);
    }
    return LastRowByWalk(false);
}

HierarchyGeometry::iterator HierarchyGeometry::FindRowOf(const HierarchyEntryBase* inEntry) const
{
    if (inEntry != nullptr && LocatesRowsDirectly())
    {
        std::uint32_t row = 0;
        switch (RowNumberOf(*inEntry, row))
        {
        case ERowNumber::kShown:
        {
            TraverseEntry cursor;
            // The climb gave only a number; Locate goes down again to build the cursor and its
            // cookie. Landing on another entry means the counts are off, and the walk below
            // decides.
            if (Locate(row, cursor) && cursor.entry == inEntry)
                return iterator(cursor);
            break;
        }
        case ERowNumber::kNotShown:
            return end();
        case ERowNumber::kUnknown:
            break;
        }
    }
    // Counts that disagree with the tree, or rows that differ in height: walk.
    const iterator last = end();
    for (iterator it = begin(); it != last; ++it)
    {
        if (*it == inEntry)
            return it;
    }
    return last;
}

HierarchyGeometry::ERowNumber HierarchyGeometry::RowNumberOf(const HierarchyEntryBase& inEntry, std::uint32_t& outRow) const
{
    // Up from the entry: each level adds its parent's row and the rows of the earlier children.
    const HierarchyEntryBase* top = WalkTop();
    // Suppose the root's first child A shows 3 rows, and the entry is the second child of the next
    // child B, after a one-row sibling. The first level adds 1 + 1 and the second 1 + 3, so the
    // row is 6.
    bool hidden = false;
    outRow = 0;
    for (const HierarchyEntryBase* entry = &inEntry; entry != top; entry = entry->GetParent())
    {
        const HierarchyEntryBase* parent = entry->GetParent();
        if (parent == nullptr)
            return ERowNumber::kNotShown;
        // The empty cursor matches no entry, so the place comes from the entry's own memory or
        // from a search.
        const Position position = PositionOf(TraverseEntry(), *entry);
        const HierarchyEntryList& siblings = parent->GetChildren();
        // Listed elsewhere than under its parent: only a walk can tell.
        if (position == siblings.end())
            return ERowNumber::kUnknown;
        // A collapsed parent is noted but does not end the climb: an ancestor missing from its
        // parent's list further up must still give kUnknown.
        hidden = hidden || parent->GetNodeState() == kCollapsed;
        outRow += 1u;
        for (auto earlier = siblings.begin(); earlier != position; ++earlier)
            outRow += (*earlier)->GetShownRowCount();
    }
    return hidden ? ERowNumber::kNotShown : ERowNumber::kShown;
}

bool HierarchyGeometry::LocatesRowsDirectly() const
{
    const HierarchyEntryBase* top = WalkTop();
    const float height = UniformRowHeight();
    // The root's height may differ and may be 0, but it must add up exactly too, since every later
    // top includes it. The null test has to come before the root is measured.
    return top != nullptr && height > 0.0f && AddsUpExactly(height) && AddsUpExactly(EntryWidthHeight(top).y);
}

HierarchyGeometry::iterator HierarchyGeometry::Start(bool inDeep) const
{
    TraverseEntry cursor;
    cursor.geometry = this;
    // Without a root the entry is null, so begin () equals end () and the loops over rows do not
    // run.
    cursor.entry = const_cast<HierarchyEntryBase*>(WalkTop());
    cursor.deep = inDeep;
    return iterator(cursor);
}

HierarchyGeometry::iterator HierarchyGeometry::Finish(bool inDeep) const
{
    iterator last = Start(inDeep);
    // Stepping over the root without its children ends the walk at once, whatever the size of the
    // tree. The cookie of this end position has therefore moved by the root's height only, unlike
    // that of an iterator that walked here.
    NextEntry(*last.mCursor, true);
    return last;
}

void HierarchyGeometry::NextEntry(TraverseEntry& ioCursor, bool inSkipChildren) const
{
    HierarchyEntryBase* entry = ioCursor.entry;
    if (entry == nullptr)
        return;
    // The cookie moves while the cursor still stands on the old entry, whose height is what
    // separates the two tops.
    MoveTop(ioCursor, EntryWidthHeight(entry).y);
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
        // On the first pass the cursor's own place usually answers. Further up, the cursor still
        // stands on the starting entry, so an ancestor's place comes from what Remember stored in
        // it.
        auto position = PositionOf(ioCursor, *entry);
        // The condition itself advances position, so below it is the next sibling. An entry its
        // parent does not list skips this and the climb goes on.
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
        const iterator last = ioCursor.deep ? LastRowByWalk(true) : LastRow();
        // In a control without a root there is no last row, and the cursor stays at the end.
        if (*last != nullptr)
            ioCursor = last.GetCursor();
        return;
    }
    // Going back from the first row gives the end position, from which another step back would
    // reach the last row.
    if (entry == top || entry->GetParent() == nullptr)
    {
        ioCursor.entry = nullptr;
        return;
    }
    const HierarchyEntryList& siblings = entry->GetParent()->GetChildren();
    const auto position = PositionOf(ioCursor, *entry);
    // The row before is the parent, unless there is an earlier sibling; then it is the last row of
    // that sibling's subtree, reached by following last children down.
    HierarchyEntryBase* previous = entry->GetParent();
    // The remembered place belonged to the entry being left, and a step to the parent stores no
    // new one.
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
    // The row moved to starts its own height above the current top: from 58 back to a row 19 high
    // gives 39.
    MoveTop(ioCursor, -EntryWidthHeight(previous).y);
    ioCursor.cookie.x =
        previous == top ? 0.0f : (static_cast<float>(EntryLevel(previous)) - 1.0f) * mIndent;
}

bool HierarchyGeometry::Locate(std::uint32_t inRow, TraverseEntry& outCursor) const
{
    const HierarchyEntryBase* top = WalkTop();
    // When the answer is false the cursor must not be used: it stands on the root, while the place
    // it remembers may be deeper.
    outCursor = TraverseEntry();
    outCursor.geometry = this;
    outCursor.entry = const_cast<HierarchyEntryBase*>(top);
    if (top == nullptr || inRow == 0)
        return top != nullptr;
    // Down from the root: at each level the child whose subtree holds the row.
    const HierarchyEntryBase* parent = top;
    std::uint32_t rest = inRow;
    for (;;)
    {
        // The counts follow the stored state while this asks GetNodeState; if the two differ, the
        // row cannot be trusted.
        if (!ShowsChildren(*parent, false))
            return false;
        // Skips the parent's own row. It cannot go below zero, because a rest of 0 returns before
        // the next level.
        --rest;
        const HierarchyEntryList& children = parent->GetChildren();
        const auto position = ChildHolding(*parent, rest);
        if (position == children.end())
            return false;
        Remember(outCursor, position, parent);
        if (rest == 0)
        {
            outCursor.entry = position->get();
            // As the walk sets it: a first child at its parent's level, others by their own.
            outCursor.cookie.x = position == children.begin()
                ? static_cast<float>(EntryLevel(parent)) * mIndent
                : (static_cast<float>(EntryLevel(outCursor.entry)) - 1.0f) * mIndent;
            outCursor.top = RowTop(inRow);
            outCursor.cookie.y = static_cast<float>(outCursor.top);
            return true;
        }
        parent = position->get();
    }
}

Position HierarchyGeometry::ChildHolding(const HierarchyEntryBase& inParent, std::uint32_t& ioRest) const
{
    const HierarchyEntryList& children = inParent.GetChildren();
    auto position = children.begin();
    // Below 64 children the plain scan does the whole work and nothing is stored.
    if (children.size() >= 2 * kSampleStride)
    {
        const std::uint32_t generation = HierarchyEntryBase::GetShownRowsGeneration();
        // A changed count anywhere may alter the rows before any sample, so the samples of all
        // lists are dropped together.
        if (generation != mRowSamplesGeneration)
        {
            mRowSamples.clear();
            mRowSamplesGeneration = generation;
        }
        RowSamples& kept = mRowSamples[&inParent];
        // A reordering can leave every count and the generation as they were; only the list's
        // stamp shows it. As stamps are unique in the process, samples kept under a reused address
        // do not match either.
        if (kept.stamp != inParent.GetChildListStamp() || kept.samples.empty())
        {
            kept.stamp = inParent.GetChildListStamp();
            kept.samples.clear();
            std::uint32_t rows = 0;
            std::size_t index = 0;
            for (auto each = children.begin(); each != children.end(); ++each, ++index)
            {
                if (index % kSampleStride == 0)
                    kept.samples.push_back(RowSample{each, rows});
                rows += (*each)->GetShownRowCount();
            }
        }
        // The last sample at or before the row, then a short scan.
        const auto after = std::upper_bound(kept.samples.begin(), kept.samples.end(), ioRest,
            [](std::uint32_t inRow, const RowSample& inSample) { return inRow < inSample.rowsBefore; });
        // With 100 one-row children the samples start at rows 0, 32, 64 and 96. Row 70 picks the
        // one at 64 and leaves 6 rows to scan.
        if (after != kept.samples.begin())
        {
            position = std::prev(after)->position;
            ioRest -= std::prev(after)->rowsBefore;
        }
    }
    for (; position != children.end(); ++position)
    {
        const std::uint32_t rows = (*position)->GetShownRowCount();
        // What remains is the row's place in this child's subtree, 0 being the child itself.
        if (ioRest < rows)
            break;
        ioRest -= rows;
    }
    return position;
}

double HierarchyGeometry::RowTop(std::uint32_t inRow) const
{
    if (inRow == 0)
        return 0.0;
    const double topHeight = EntryWidthHeight(WalkTop()).y;
    // Row 3 under a root 20 high with rows of 19 starts at 20 + 2 × 19 = 58.
    return topHeight + static_cast<double>(inRow - 1u) * UniformRowHeight();
}

HierarchyGeometry::iterator HierarchyGeometry::LastRowByWalk(bool inDeep) const
{
    iterator it = Start(inDeep);
    if (*it == nullptr)
        return it;
    // next runs one row ahead, so when it reaches the end, it is still on the last row. This costs
    // a full walk.
    for (iterator next = it; *++next != nullptr;)
        it = next;
    return it;
}

void HierarchyGeometry::Remember(TraverseEntry& ioCursor, Position inPosition, const HierarchyEntryBase* inOwner)
{
    ioCursor.position = inPosition;
    ioCursor.positionOwner = inOwner;
    ioCursor.positionStamp = inOwner->GetChildListStamp();
    // inPosition must not be end (), as it is dereferenced here. The entry keeps a single place,
    // shared by all walks, which the stamp keeps valid for each of them.
    const HierarchyEntryBase& entry = **inPosition;
    entry.mPlace = inPosition;
    entry.mPlaceStamp = ioCursor.positionStamp;
}

Position HierarchyGeometry::PositionOf(const TraverseEntry& inCursor, const HierarchyEntryBase& inEntry)
{
    const HierarchyEntryBase* parent = inEntry.GetParent();
    // The entry must have a parent, since its stamp is read.
    if (inCursor.entry == &inEntry && inCursor.positionOwner == parent
        && inCursor.positionStamp == parent->GetChildListStamp())
        return inCursor.position;
    // The climb back to an ancestor's next sibling: where the walk passed that ancestor.
    if (inEntry.mPlaceStamp == parent->GetChildListStamp() && inEntry.mPlaceStamp != 0)
        return inEntry.mPlace;
    return FindInParent(inEntry);
}

const HierarchyEntryBase* HierarchyGeometry::WalkTop() const
{
    // The root is asked for on each call, so a replaced root takes effect at the next step or
    // search.
    return mControl != nullptr ? mControl->GetRootEntry() : nullptr;
}

} // namespace zyl::hierarchyview
