#include "zyl/sharedui/PanOverlay.h"

#include "zyl/sharedui/PanTracker.h"

namespace zyl::sharedui {

PanOverlay::PanOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState)
    : Overlay(inLayer, inState), mTrackView(inView)
{
}

PanOverlay::~PanOverlay() = default;

std::unique_ptr<trackview::Tracker> PanOverlay::DoAcquireTracker(const ryncore::geom::FloatPoint&, bool,
    trackview::TrackerDragAndDropInterface* inDrag)
{
    if (inDrag != nullptr)
        return nullptr;
    return std::make_unique<PanTracker>(mTrackView);
}

} // namespace zyl::sharedui
