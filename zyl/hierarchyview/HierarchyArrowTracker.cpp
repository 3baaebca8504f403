/*
 * Turns mouse events on a tree into expansion, selection, a marquee or a drag out. BeginTracking
 * tries the press as a click on a row and, if that fails, as one off the rows; either path may
 * leave a marquee in mSubTracker, which then receives the press and the events after it.
 * mDragPossible carries the hit over to ContinueTracking, which uses it up when a drag out starts.
 * The range selection works on a list of rows made for that one call.
 */
#include "zyl/hierarchyview/HierarchyArrowTracker.h"

#include "ColumnHeaderCursors.h"
#include "zyl/hierarchyview/HierarchyDragSelectTracker.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

namespace {

// How far the mouse may move from a press on an entry before a drag out starts.
constexpr float kDragOutThreshold = 4.0f;

using RowList = std::vector<HierarchyGeometry::iterator>;

// Puts the rows into an indexable list, in the geometry's order, so that a range can be bounded
// and checked by position.
RowList VisibleRows(const HierarchyGeometry& inGeometry)
{
    RowList rows;
    for (HierarchyGeometry::iterator row = inGeometry.begin(); row != inGeometry.end(); ++row)
        rows.push_back(row);
    return rows;
}

// Gives inRows.size() when the entry has no row, which callers must test before using the index.
std::size_t IndexOf(const RowList& inRows, const HierarchyEntryBase* inEntry)
{
    const auto found = std::find_if(inRows.begin(), inRows.end(),
        [inEntry](const HierarchyGeometry::iterator& inRow) { return *inRow == inEntry; });
    return static_cast<std::size_t>(found - inRows.begin());
}

} // namespace

HierarchyArrowTracker::HierarchyArrowTracker(trackview::TrackView* inView, TreeControlBase& inControl,
    bool inSingleSelect, bool inAllowsDragOut)
    : Tracker(inView, true, true), mControl(&inControl), mSingleSelect(inSingleSelect), mAllowsDragOut(inAllowsDragOut)
{
}

HierarchyArrowTracker::~HierarchyArrowTracker() = default;

void HierarchyArrowTracker::BeginTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inHover)
{
    mModifiers = inModifiers;
    if (inHover)
    {
        detail::SetStandardCursor(detail::kArrowCursor);
        return;
    }
    // Also true for a press on a twisty, not just for one that selects.
    mDragPossible = TrackClickOnItem(inModifiers, inPoint, false);
    if (!mDragPossible)
        TrackClickOffItem(inModifiers, inPoint, false);
    mStartPoint = inPoint;
    mLastPoint = inPoint;
    // The click methods only create the marquee; it is begun here, whichever of them made it.
    if (mSubTracker != nullptr)
        mSubTracker->BeginTracking(inModifiers, inPoint, false);
}

void HierarchyArrowTracker::ContinueTracking(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    // Each axis is tested alone and strictly: a move of (4, 4) starts nothing, a move of (5, 0)
    // does.
    const bool beyondThreshold = std::fabs(mStartPoint.x - inPoint.x) > kDragOutThreshold
        || std::fabs(mStartPoint.y - inPoint.y) > kDragOutThreshold;
    if (mSubTracker == nullptr && mAllowsDragOut && beyondThreshold && mDragPossible)
    {
        // Cleared before the call, so that one press starts at most one drag out.
        mDragPossible = false;
        StartDragEvent(mStartPoint, inPoint);
        return;
    }
    mLastPoint = inPoint;
    mModifiers = inModifiers;
    if (mSubTracker != nullptr)
        mSubTracker->ContinueTracking(inModifiers, inPoint);
}

void HierarchyArrowTracker::EndTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inCompleted)
{
    // Clicks took effect at the press, so without a marquee there is nothing left to do.
    if (mSubTracker == nullptr)
        return;
    mSubTracker->EndTracking(inModifiers, inPoint, inCompleted);
    mSubTracker.reset();
}

bool HierarchyArrowTracker::TrackClickOnItem(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inHover)
{
    const HierarchyGeometry::iterator row = FindRow(inPoint);
    // Relies on an end iterator, and on the default one FindRow gives without a geometry, yielding
    // null.
    if (*row == nullptr)
        return false;
    const std::unique_ptr<TreeRowGeometry> geometry = mControl->GetEntryGeometry(row);
    if (geometry == nullptr)
        return false;
    // Tested before the select area, so the twisty wins wherever the two overlap.
    if (geometry->GetNodeExpansionArea().Contains(inPoint))
    {
        TrackClickOnColExpPart(row, inModifiers, inHover);
        return true;
    }
    if (!geometry->PointInSelectArea(inPoint))
        return false;
    SelectHierarchyItem(row, inModifiers, inHover);
    return true;
}

bool HierarchyArrowTracker::TrackClickOffItem(ModifierFlags, const FloatPoint& inPoint, bool inHover)
{
    if (inHover)
        return mSubTracker != nullptr;
    if (mSingleSelect)
    {
        mControl->DeselectAll();
        mControl->SetFocusItem(nullptr, true);
        return false;
    }
    const HierarchyGeometry::iterator row = FindRow(inPoint);
    const std::unique_ptr<TreeRowGeometry> geometry =
        *row != nullptr ? mControl->GetEntryGeometry(row) : std::unique_ptr<TreeRowGeometry>();
    // A press level with a row but outside its select area, such as beside the label, starts a
    // marquee too.
    if (geometry == nullptr || !geometry->PointInSelectArea(inPoint))
        StartMarquee();
    return mSubTracker != nullptr;
}

void HierarchyArrowTracker::TrackClickOnColExpPart(
    const HierarchyGeometry::iterator& inRow, ModifierFlags, bool inHover)
{
    if (inHover)
    {
        detail::SetStandardCursor(detail::kArrowCursor);
        return;
    }
    HierarchyEntryBase* entry = *inRow;
    if (entry->CanExpand())
    {
        if (entry->GetNodeState() == kCollapsed)
            mControl->ExpandNode(entry, true);
        else
            mControl->CollapseNode(entry, true);
        return;
    }
    // In a single-select tree a press here on a leaf does nothing, and since TrackClickOnItem
    // still reports a hit, the selection is not cleared.
    if (!mSingleSelect)
        StartMarquee();
}

void HierarchyArrowTracker::SelectHierarchyItem(
    const HierarchyGeometry::iterator& inRow, ModifierFlags inModifiers, bool inHover)
{
    if (inHover)
        return;
    // Shift is tested before command, so with both held the range is selected.
    if (!mSingleSelect && inModifiers.IsSet(ryncore::utility::modifiers::kShift))
    {
        SelectHierarchyRange(inRow);
        return;
    }
    const bool extend = !mSingleSelect && inModifiers.IsSet(ryncore::utility::modifiers::kCommand);
    mControl->SelectEntry(*inRow, extend);
}

void HierarchyArrowTracker::StartDragEvent(const FloatPoint& inStart, const FloatPoint&)
{
    mControl->StartDragOut(inStart);
}

HierarchyGeometry::iterator HierarchyArrowTracker::FindRow(const FloatPoint& inPoint)
{
    const HierarchyGeometry* geometry = mControl->GetGeometry();
    if (geometry == nullptr)
        return HierarchyGeometry::iterator();
    HierarchyGeometry::iterator row = mControl->FindEntryInCache(inPoint);
    // When the cache answers with the first row, the geometry searches for the point itself, even
    // if the press really is on that row.
    if (row == geometry->begin())
        row = geometry->FindEntry(inPoint);
    return row;
}

void HierarchyArrowTracker::SelectHierarchyRange(const HierarchyGeometry::iterator& inRow)
{
    HierarchyEntryBase* clicked = *inRow;
    HierarchyEntryBase* focus = mControl->GetFocusItem();
    const HierarchyGeometry* geometry = mControl->GetGeometry();
    const std::int32_t selected = mControl->NumSelectedEntries();
    // In all these cases the current selection stays as it is.
    if (selected <= 0 || focus == nullptr || focus == clicked || geometry == nullptr)
        return;
    const std::unique_ptr<TreeRowGeometry> clickedRow = mControl->GetEntryGeometry(inRow);
    if (clickedRow == nullptr)
        return;

    const RowList rows = VisibleRows(*geometry);
    const std::size_t focusIndex = IndexOf(rows, focus);
    const std::size_t clickedIndex = IndexOf(rows, clicked);
    // A focus item without a row, for instance inside a collapsed branch, cannot anchor a range.
    if (focusIndex == rows.size() || clickedIndex == rows.size())
        return;
    const FloatRect focusHighlight = mControl->GetHighlightRect(rows[focusIndex]);
    if (focusHighlight.IsEmpty())
        return;

    // The previous selection, when it was the block of n - 1 rows continuing beyond the
    // focus item on the far side, stays in the range.
    selection::Manager* manager = mControl->GetSelectionManager();
    const auto allSelected = [&rows, manager](std::size_t inFirst, std::size_t inLast) {
        for (std::size_t index = inFirst; index <= inLast; ++index)
        {
            if (!(*rows[index])->Selected(manager))
                return false;
        }
        return true;
    };
    // At least one entry is selected here, so the subtraction cannot wrap below zero.
    const std::size_t block = static_cast<std::size_t>(selected) - 1;
    std::size_t first = std::min(focusIndex, clickedIndex);
    std::size_t last = std::max(focusIndex, clickedIndex);
    // For a click above the focus, the old block is looked for below it. With rows 3 to 5
    // selected, focus on 3 and a click on 1, block is 2 and rows 4 and 5 are selected, so the
    // range becomes 1 to 5.
    if (clickedRow->GetRowRect().y < focusHighlight.y)
    {
        if (block > 0 && focusIndex + block < rows.size() && allSelected(focusIndex + 1, focusIndex + block))
            last = std::max(last, focusIndex + block);
    }
    else if (block > 0 && focusIndex >= block && allSelected(focusIndex - block, focusIndex))
    {
        // The mirror case: with rows 3 to 5 selected, focus on 5 and a click on 8, the range
        // becomes 3 to 8. The test that focusIndex is at least block keeps the unsigned
        // subtraction from wrapping.
        first = std::min(first, focusIndex - block);
    }

    HierarchyEntryVector range;
    for (std::size_t index = first; index <= last; ++index)
        range.push_back(*rows[index]);
    // Must be read before DeselectAll, or a rebuild that the deselection sets off would go
    // unnoticed below.
    const std::uint32_t generation = mControl->GetEntriesGeneration();
    mControl->DeselectAll();
    mControl->SetFocusItem(nullptr, true);
    // A listener that rebuilt or emptied the control on the deselection took the listed
    // rows with it.
    if (mControl->GetEntriesGeneration() != generation)
        return;
    mControl->SetFocusItem(clicked, true);
    // Toggling selects the whole range only because everything was deselected first; otherwise
    // rows of the old selection would be switched off.
    mControl->ToggleEntrySelectionState(range);
}

void HierarchyArrowTracker::StartMarquee()
{
    // Takes the control's geometry as it is at this press. Assigning deletes any earlier
    // sub-tracker.
    mSubTracker = std::make_unique<HierarchyDragSelectTracker>(mTrackView, mControl, mControl->GetGeometry());
}

} // namespace zyl::hierarchyview
