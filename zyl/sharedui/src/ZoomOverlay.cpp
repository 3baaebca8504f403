#include "zyl/sharedui/ZoomOverlay.h"

#include "zyl/sharedui/ZoomTracker.h"

#include "OverlayDrawing.h"

#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/Pictor.h"

namespace zyl::sharedui {

using ryncore::geom::FloatRect;

namespace {

constexpr float kInset = 2.0f;
constexpr rynui::pictor::ColorRGBA kOutlineColor(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kOutlineWidth = 2.0f;
constexpr rynui::pictor::ColorRGBA kFillColor(0.25f, 0.25f, 0.5f, 0.5f);

} // namespace

ZoomOverlay::ZoomOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState)
    : Overlay(inLayer, inState), mTrackView(inView)
{
}

ZoomOverlay::~ZoomOverlay() = default;

// A rectangle under twice the inset across shows nothing once inset.
void ZoomOverlay::DoImageRect(const FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const
{
    rynui::pictor::SupplierInterface* supplier = detail::DrawSupplierOf(mTrackView);
    if (supplier == nullptr || inDataRect.GetIntersection(mFeedbackRect).IsEmpty())
        return;
    FloatRect local = mFeedbackRect;
    mTrackView->DataToLocal(local);
    local.Inset(kInset);
    if (local.IsEmpty())
        return;
    rynui::pictor::PathP path(*supplier);
    path.Get()->AddRect(local);
    inPictor.StrokePath(path, rynui::pictor::PenP(*supplier, kOutlineColor, kOutlineWidth));
    inPictor.FillPath(path, rynui::pictor::BrushP(*supplier, kFillColor));
}

std::unique_ptr<trackview::Tracker> ZoomOverlay::DoAcquireTracker(const ryncore::geom::FloatPoint&, bool,
    trackview::TrackerDragAndDropInterface* inDrag)
{
    if (inDrag != nullptr)
        return nullptr;
    return std::make_unique<ZoomTracker>(mTrackView, this);
}

bool ZoomOverlay::DoKeyEvent(const rynui::ui::KeyboardEvent&)
{
    return false;
}

void ZoomOverlay::SetFeedbackRect(const FloatRect& inRect)
{
    mFeedbackRect = inRect;
}

void ZoomOverlay::ClearFeedbackRect()
{
    mFeedbackRect = FloatRect();
}

} // namespace zyl::sharedui
