#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"

#include <cstdint>

namespace zyl::hierarchyview {

class MultiColumnHeaderView;
class MultiColumnView;

// Resizes one column while the mouse drags its right edge: the width follows the pointer
// but stays at or above the column's minimum, and the pointer must come back past the
// point where the minimum was reached before the column grows again.
class ZYL_API ResizeColumnHeaderTracker : public trackview::Tracker
{
public:
    // inView is the header's track view; neither the header nor the list is owned.
    ResizeColumnHeaderTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader,
        MultiColumnView* inColumnView, std::uint16_t inColumn);
    ~ResizeColumnHeaderTracker() override;

    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    MultiColumnHeaderView* mHeader;
    MultiColumnView* mColumnView;
    std::uint16_t mColumn;
    ryncore::geom::FloatPoint mLastPoint;
    ryncore::geom::FloatPoint mPressPoint;
    // Where the pointer would put the edge, below the minimum too.
    float mRunningWidth;
    float mMinWidth;
};

} // namespace zyl::hierarchyview
