/*
 * Slides one column title along the header and works out where it would drop. BeginTracking stores
 * the title's rectangle, each ContinueTracking call shifts it by the pointer's step, and
 * EndTracking drops the column by the rectangle's final place, not by the release point. The last
 * two both ask FindDropBoundary, so the marker on screen and the actual drop agree. BeginTracking
 * has to run first, since it sets mDragRect and mLastPoint, which the others build on.
 */
#include "zyl/hierarchyview/MoveColumnHeaderTracker.h"

#include "ColumnHeaderCursors.h"
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

MoveColumnHeaderTracker::MoveColumnHeaderTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader,
    std::uint16_t inColumn, MultiColumnView* inColumnView)
    : Tracker(inView, true, true), mHeader(inHeader), mColumn(inColumn), mColumnView(inColumnView)
{
}

MoveColumnHeaderTracker::~MoveColumnHeaderTracker() = default;

void MoveColumnHeaderTracker::BeginTracking(ModifierFlags, const FloatPoint& inPoint, bool)
{
    mPressPoint = inPoint;
    mLastPoint = inPoint;
    mDragRect = mHeader->GetColumnHeaderRect(mColumn);
    detail::SetStandardCursor(detail::kMoveColumnCursor);
}

void MoveColumnHeaderTracker::ContinueTracking(ModifierFlags, const FloatPoint& inPoint)
{
    detail::SetStandardCursor(detail::kMoveColumnCursor);
    // Adding steps keeps the spot where the title was grabbed: a title starting at 100, pressed at
    // 130 and pulled to 150, then starts at 120.
    const float dx = inPoint.x - mLastPoint.x;
    mLastPoint = inPoint;
    if (dx == 0.0f)
        return;
    if (mTrackView != nullptr)
    {
        // Comparing the position before and after tells whether the reveal scrolled the header;
        // only then does the list have to follow.
        const float before = mTrackView->GetPlatformView().DataPos().x;
        mTrackView->RevealPointIfNotInView(FloatPoint(inPoint.x, 0.0f), true);
        const float after = mTrackView->GetPlatformView().DataPos().x;
        if (after != before)
            FollowHeaderScroll(after);
    }
    // Invalidated once before the shift and once after, so that both the place left and the place
    // reached are repainted.
    Invalidate(mDragRect);
    mDragRect.x += dx;
    Invalidate(mDragRect);
    std::uint16_t boundary = mColumn;
    FloatRect marker;
    const bool hasTarget = FindDropBoundary(boundary, marker);
    // Only this copy is made smaller; mDragRect keeps the full title size, which FindDropBoundary
    // tests against.
    FloatRect feedback = mDragRect;
    feedback.width -= 1.0f;
    feedback.height -= 1.0f;
    mHeader->SetDragFeedbackRect(feedback);
    mHeader->SetDragInsertionRect(hasTarget ? marker : FloatRect());
}

// The list counts the target before it takes the column out, so after column b is b + 1.
void MoveColumnHeaderTracker::EndTracking(ModifierFlags, const FloatPoint&, bool)
{
    // Cleared ahead of the early return below, so the feedback also goes away when nothing is
    // dropped.
    mHeader->SetDragFeedbackRect(FloatRect());
    mHeader->SetDragInsertionRect(FloatRect());
    Invalidate(mDragRect);
    std::uint16_t boundary = mColumn;
    FloatRect marker;
    if (!FindDropBoundary(boundary, marker))
        return;
    mColumnView->MoveColumn(mColumn, static_cast<std::uint16_t>(boundary + 1));
    if (mTrackView != nullptr)
        Invalidate(mTrackView->DataArea());
    if (trackview::TrackView* list = detail::ListTrackViewOf(mColumnView))
        list->GetPlatformView().InvalidateDataRect(list->DataArea());
}

// The title's own handle is passed over, to look at what lies right of it. A title that
// overlaps no handle (dragged left past the first one) drops nowhere.
bool MoveColumnHeaderTracker::FindDropBoundary(std::uint16_t& outColumn, FloatRect& outMarker) const
{
    std::uint16_t boundary = mColumn;
    if (!mHeader->RectContainsResizeHandle(mDragRect, boundary, outMarker))
        return false;
    // With three columns of 100 and column 1 dragged right by 95, the title spans 195 to 295 and
    // meets its own handle (193 to 200) first. Cutting 5 off leaves 200 to 295, which meets the
    // handle at 293, so the boundary is column 2.
    if (boundary == mColumn)
    {
        FloatRect rest = mDragRect;
        const float cut = outMarker.Right() - rest.x;
        rest.x += cut;
        rest.width -= cut;
        if (!mHeader->RectContainsResizeHandle(rest, boundary, outMarker))
            return false;
    }
    // Boundary mColumn - 1 is the dragged column's own left edge, so a drop there would change
    // nothing.
    if (boundary == mColumn || boundary + 1 == mColumn)
        return false;
    // Written only on success, whereas outMarker may already be filled when false is returned;
    // callers have to check the result before using the marker.
    outColumn = boundary;
    return true;
}

void MoveColumnHeaderTracker::FollowHeaderScroll(float inHeaderX) const
{
    trackview::TrackView* list = detail::ListTrackViewOf(mColumnView);
    if (list == nullptr)
        return;
    // Starts from the list's own position so that its vertical scroll is kept and only x changes.
    FloatPoint position = list->GetPlatformView().DataPos();
    position.x = inHeaderX;
    list->GetPlatformView().DataPos(position, true);
}

void MoveColumnHeaderTracker::Invalidate(const FloatRect& inRect) const
{
    if (mTrackView != nullptr)
        mTrackView->GetPlatformView().InvalidateDataRect(inRect);
}

} // namespace zyl::hierarchyview
