#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

#include <cstdint>
#include <memory>

namespace zyl::hierarchyview {

class MultiColumnHeaderView;
class MultiColumnView;

// Carries one press on a column header: a click on a title (sorting, through the header's
// HandleClickInColumn), a resize when the press is in a resize handle, or a move of the
// column when the mouse moves after a press on any title but the first in a list of more
// than two columns. Resizes and moves go to a sub-tracker that it owns; while the mouse
// only hovers, it sets the cursor. Made by the header's DoAcquireTracker.
class ZYL_API ColumnHeaderArrowTracker : public trackview::Tracker
{
public:
    // Neither the header nor the list is owned; both outlive the tracker.
    ColumnHeaderArrowTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader,
        MultiColumnView* inColumnView);
    ~ColumnHeaderArrowTracker() override;

    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    MultiColumnHeaderView* mHeader;
    MultiColumnView* mColumnView;
    std::unique_ptr<trackview::Tracker> mSubTracker;
    ryncore::geom::FloatPoint mLastPoint;
    ryncore::geom::FloatPoint mPressPoint;
    ryncore::utility::ModifierFlags mModifiers;
    std::uint16_t mColumn = 0;
    bool mClickPending = false;
};

} // namespace zyl::hierarchyview
