#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

namespace zyl::sharedui {

class ZoomOverlay;

// One zoom interaction, made by a ZoomOverlay. A click (the mouse stays within 3 units of
// the press, or the rectangle ends up thinner than 1 unit) zooms one step around the
// release point: in, or out when alt is held at the release. A press without alt followed
// by a drag shows a rectangle through the overlay; at the release the view zooms so that
// the rectangle fills it. An alt press never draws a rectangle.
class ZYL_API ZoomTracker : public trackview::Tracker
{
public:
    // inOverlay: the overlay that shows the rectangle; it outlives the tracker while
    // inView does (the view keeps an overlay whose tracker is alive).
    ZoomTracker(trackview::TrackView* inView, ZoomOverlay* inOverlay);
    ~ZoomTracker() override;

    // Keeps the press point and whether alt is held.
    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    // Leaves the dead zone once the mouse is 3 units away; from then on follows the mouse
    // with the rectangle, scrolling the view near its edges.
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint) override;
    // Hides the rectangle and zooms, by a step or to the rectangle. An abandoned
    // interaction (inCompleted false) only hides the rectangle.
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    void ZoomByStep(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint);
    void ZoomToRect(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint);
    void HideFeedback();

    bool mDragging = false;
    bool mZoomOut = false;
    ryncore::geom::FloatPoint mStartPoint;
    ryncore::geom::FloatPoint mLastPoint;
    ZoomOverlay* mOverlay;
};

} // namespace zyl::sharedui
