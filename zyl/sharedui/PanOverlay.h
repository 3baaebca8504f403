#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Overlay.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::sharedui {

// Pans its track view: every press on the view starts a PanTracker, which scrolls so that
// the grabbed point follows the mouse. Draws nothing.
class ZYL_API PanOverlay : public trackview::Overlay
{
public:
    // inView: the view it is installed on, not owned.
    PanOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState);
    ~PanOverlay() override;

    // Plumbing: a new PanTracker for every point; none while an operating-system drag passes
    // over the view, which must not scroll it.
    std::unique_ptr<trackview::Tracker> DoAcquireTracker(const ryncore::geom::FloatPoint& inPoint, bool inHover,
        trackview::TrackerDragAndDropInterface* inDrag) override;

private:
    trackview::TrackView* mTrackView;
};

} // namespace zyl::sharedui
