/*
 * Turns one press on a column header into a title click, a resize or a move. BeginTracking notes a
 * possible click and starts a resize at once for a press in a handle; ContinueTracking may start a
 * move when the point changes. Once either sub-tracker exists, it receives the later events, and
 * EndTracking drops the pending click in its favour.
 */
#include "zyl/hierarchyview/ColumnHeaderArrowTracker.h"

#include "ColumnHeaderCursors.h"
#include "zyl/hierarchyview/MoveColumnHeaderTracker.h"
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/hierarchyview/ResizeColumnHeaderTracker.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::utility::ModifierFlags;

ColumnHeaderArrowTracker::ColumnHeaderArrowTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader,
    MultiColumnView* inColumnView)
    : Tracker(inView, true, true), mHeader(inHeader), mColumnView(inColumnView)
{
}

ColumnHeaderArrowTracker::~ColumnHeaderArrowTracker() = default;

// A press right of the last column is no click; a list without columns has none to click.
void ColumnHeaderArrowTracker::BeginTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inHover)
{
    mModifiers = inModifiers;
    mPressPoint = inPoint;
    mLastPoint = inPoint;
    std::uint16_t handleColumn = 0;
    const bool inHandle = mHeader->PointInResizeHandle(inPoint, handleColumn);
    if (inHover)
    {
        detail::SetStandardCursor(inHandle ? detail::kResizeHandleCursor : detail::kArrowCursor);
        return;
    }
    const std::uint16_t count = mColumnView->GetNumberOfColumns();
    if (count != 0)
    {
        // The count is not 0 here, so the subtraction cannot wrap to 65535. With the last column
        // starting at 100 and 50 wide, a press at x 150 is still a click and one at 151 is not.
        const auto last = static_cast<std::uint16_t>(count - 1);
        if (inPoint.x <= mColumnView->GetColumnStartLoc(last) + mColumnView->GetColumnWidth(last))
        {
            mColumn = mHeader->GetColIdxForPoint(inPoint);
            mClickPending = true;
        }
    }
    // A handle press may have set mClickPending above as well; the sub-tracker made here takes
    // precedence when the press ends.
    if (inHandle)
    {
        mSubTracker = std::make_unique<ResizeColumnHeaderTracker>(mTrackView, mHeader, mColumnView, handleColumn);
        mSubTracker->BeginTracking(inModifiers, inPoint, false);
    }
}

// Column 0 never moves, and neither does any column of a list of two or fewer.
void ColumnHeaderArrowTracker::ContinueTracking(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    // There is no distance threshold: any change from the press point starts the move. A press
    // right of the last column leaves mColumn at 0, so it starts none either.
    if (mSubTracker == nullptr && inPoint != mPressPoint && mColumn != 0 && mColumnView->GetNumberOfColumns() > 2)
    {
        mSubTracker = std::make_unique<MoveColumnHeaderTracker>(mTrackView, mHeader, mColumn, mColumnView);
        mSubTracker->BeginTracking(inModifiers, inPoint, false);
    }
    mLastPoint = inPoint;
    mModifiers = inModifiers;
    if (mSubTracker != nullptr)
        mSubTracker->ContinueTracking(inModifiers, inPoint);
}

void ColumnHeaderArrowTracker::EndTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inCompleted)
{
    if (mSubTracker != nullptr)
    {
        mSubTracker->EndTracking(inModifiers, inPoint, inCompleted);
        mSubTracker.reset();
        mClickPending = false;
        return;
    }
    if (!mClickPending)
        return;
    mClickPending = false;
    detail::SetStandardCursor(detail::kBusyCursor);
    mHeader->HandleClickInColumn(mColumn);
    detail::SetStandardCursor(detail::kArrowCursor);
}

} // namespace zyl::hierarchyview
