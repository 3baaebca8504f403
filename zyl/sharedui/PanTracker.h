#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"

namespace zyl::sharedui {

// Scrolls a track view so that the data point grabbed at the press stays under the mouse.
// Made by PanOverlay; the release adds no movement.
class ZYL_API PanTracker : public trackview::Tracker
{
public:
    explicit PanTracker(trackview::TrackView* inView);
    ~PanTracker() override;

    // Keeps the press point and the view's data position.
    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    // Scrolls so that the grabbed point is at inPoint, taking out the scrolling done since
    // the press (inPoint is in the data coordinates of the view as it is now).
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint) override;
    // Does nothing.
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    ryncore::geom::FloatPoint mStartPoint;
    ryncore::geom::FloatPoint mLastPoint;
    ryncore::geom::FloatPoint mStartDataPos;
};

} // namespace zyl::sharedui
