#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Overlay.h"

#include "ryncore/geom/RectT.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::sharedui {

// Zooms its track view: every press on the view starts a ZoomTracker, with which a click
// zooms one step in (out with alt) and a drag draws a rectangle that is then zoomed to fill
// the view. The overlay draws the tracker's rectangle.
class ZYL_API ZoomOverlay : public trackview::Overlay
{
public:
    // inView: the view it is installed on, not owned. No rectangle is shown at first.
    ZoomOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState);
    ~ZoomOverlay() override;

    // Plumbing: draws the feedback rectangle where it meets inDataRect.
    void DoImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const override;
    // Plumbing: a new ZoomTracker for every point; none while an operating-system drag
    // passes over the view, which must not zoom it.
    std::unique_ptr<trackview::Tracker> DoAcquireTracker(const ryncore::geom::FloatPoint& inPoint, bool inHover,
        trackview::TrackerDragAndDropInterface* inDrag) override;
    // Plumbing: keys are not handled.
    bool DoKeyEvent(const rynui::ui::KeyboardEvent& inEvent) override;

    // The tracker's rectangle (data coordinates), stored only: the tracker invalidates.
    virtual void SetFeedbackRect(const ryncore::geom::FloatRect& inRect);
    // Stores an empty rectangle, which shows nothing.
    virtual void ClearFeedbackRect();

private:
    trackview::TrackView* mTrackView;
    ryncore::geom::FloatRect mFeedbackRect;
};

} // namespace zyl::sharedui
