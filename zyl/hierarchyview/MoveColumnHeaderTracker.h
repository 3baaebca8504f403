#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <cstdint>

namespace zyl::hierarchyview {

class MultiColumnHeaderView;
class MultiColumnView;

// Moves one column while the mouse drags its title: the title follows the pointer with a
// marker where it would drop, and on release the column moves to the column boundary its
// title overlaps, if that boundary is not one of its own edges.
class ZYL_API MoveColumnHeaderTracker : public trackview::Tracker
{
public:
    // inView is the header's track view; neither the header nor the list is owned.
    MoveColumnHeaderTracker(trackview::TrackView* inView, MultiColumnHeaderView* inHeader, std::uint16_t inColumn,
        MultiColumnView* inColumnView);
    ~MoveColumnHeaderTracker() override;

    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    // The column after which the dragged one would drop, and the marker of that boundary;
    // false when it would stay where it is.
    bool FindDropBoundary(std::uint16_t& outColumn, ryncore::geom::FloatRect& outMarker) const;
    void FollowHeaderScroll(float inHeaderX) const;
    void Invalidate(const ryncore::geom::FloatRect& inRect) const;

    MultiColumnHeaderView* mHeader;
    std::uint16_t mColumn;
    ryncore::geom::FloatRect mDragRect;
    ryncore::geom::FloatPoint mPressPoint;
    ryncore::geom::FloatPoint mLastPoint;
    MultiColumnView* mColumnView;
};

} // namespace zyl::hierarchyview
