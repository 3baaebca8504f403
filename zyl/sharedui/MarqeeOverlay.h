#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Overlay.h"

#include "ryncore/geom/RectT.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::sharedui {

// Draws a translucent rounded rectangle, a selection marquee, where its owner puts it. The
// host makes it for one track view and installs it there; it hands out no tracker.
class ZYL_API MarqeeOverlay : public trackview::Overlay
{
public:
    // inView: the view it is installed on, not owned. The marquee starts empty.
    MarqeeOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState);
    ~MarqeeOverlay() override;

    // Moves the marquee to inRect (data coordinates) and invalidates what changes: the old
    // marquee with a margin for its outline, and the new one. An empty rectangle hides it.
    void SetMarqueeRect(const ryncore::geom::FloatRect& inRect);

    // Plumbing: draws the marquee when both it and inDataRect are not empty.
    void DoImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const override;

private:
    trackview::TrackView* mTrackView;
    ryncore::geom::FloatRect mMarqueeRect;
};

} // namespace zyl::sharedui
