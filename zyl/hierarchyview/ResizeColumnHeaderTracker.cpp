/*
 * Turns the mouse movement of a header drag into new widths for one column. The constructor takes
 * the starting and minimum widths from the list once; each move then adds its horizontal step to a
 * running width, hands the list a clamped copy and repaints the header's view. BeginTracking must
 * come first, since it sets the point that the first step is measured from.
 */
#include "zyl/hierarchyview/ResizeColumnHeaderTracker.h"

#include "ColumnHeaderCursors.h"
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

ResizeColumnHeaderTracker::ResizeColumnHeaderTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader,
    MultiColumnView* inColumnView, std::uint16_t inColumn)
    : Tracker(inView, true, true),
      mHeader(inHeader),
      mColumnView(inColumnView),
      mColumn(inColumn),
      mRunningWidth(inColumnView->GetColumnWidth(inColumn)),
      mMinWidth(inColumnView->GetMinColumnWidth(inColumn))
{
}

ResizeColumnHeaderTracker::~ResizeColumnHeaderTracker() = default;

void ResizeColumnHeaderTracker::BeginTracking(ModifierFlags, const FloatPoint& inPoint, bool inHover)
{
    mLastPoint = inPoint;
    mPressPoint = inPoint;
    if (inHover)
        detail::SetOwnCursor(detail::kResizeColumnCursor);
}

// Setting the header's position to itself tells the views that follow it; the repaint
// starts at the column's left edge, since everything right of it moved.
void ResizeColumnHeaderTracker::ContinueTracking(ModifierFlags, const FloatPoint& inPoint)
{
    detail::SetOwnCursor(detail::kResizeColumnCursor);
    const float dx = inPoint.x - mLastPoint.x;
    mLastPoint = inPoint;
    if (dx == 0.0f)
        return;
    // The sum is kept unclamped. With a minimum of 40 and a running width of 50, a move of -30
    // leaves 20 and sets 40; a move of +15 then leaves 35 and still sets 40.
    mRunningWidth += dx;
    const float width = mRunningWidth < mMinWidth ? mMinWidth : mRunningWidth;
    const FloatRect column = mHeader->GetColumnHeaderRect(mColumn);
    mColumnView->SetColumnWidth(mColumn, width);
    // The list already has its new width here; a missing view costs only the repaint.
    if (mTrackView == nullptr)
        return;
    trackview::PlatformView& view = mTrackView->GetPlatformView();
    view.DataPos(view.DataPos(), true);
    FloatRect changed = mTrackView->DataArea();
    changed.x = column.x;
    view.InvalidateDataRect(changed);
}

void ResizeColumnHeaderTracker::EndTracking(ModifierFlags, const FloatPoint&, bool) {}

} // namespace zyl::hierarchyview
