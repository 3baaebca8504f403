#include "zyl/sharedui/MarqeeOverlay.h"

#include "OverlayDrawing.h"

#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RoundedRectPath.h"

namespace zyl::sharedui {

using ryncore::geom::FloatRect;

namespace {

// The outline is wider than the marquee: an old marquee is erased with this margin.
constexpr float kEraseMargin = 20.0f;
constexpr float kCornerRadius = 5.0f;
constexpr rynui::pictor::ColorRGBA kFillColor(0.52f, 0.52f, 0.52f, 0.5f);
constexpr rynui::pictor::ColorRGBA kOutlineColor(0.84f, 0.84f, 0.84f, 0.5f);
constexpr float kOutlineWidth = 3.0f;

} // namespace

MarqeeOverlay::MarqeeOverlay(trackview::TrackView* inView, LayerType inLayer, const State& inState)
    : Overlay(inLayer, inState), mTrackView(inView)
{
}

MarqeeOverlay::~MarqeeOverlay() = default;

void MarqeeOverlay::SetMarqueeRect(const FloatRect& inRect)
{
    if (mTrackView != nullptr && !mMarqueeRect.IsEmpty())
    {
        FloatRect erased = mMarqueeRect;
        erased.Inset(-kEraseMargin);
        mTrackView->GetPlatformView().InvalidateDataRect(erased);
    }
    mMarqueeRect = inRect;
    if (mTrackView != nullptr && !mMarqueeRect.IsEmpty())
        mTrackView->GetPlatformView().InvalidateDataRect(mMarqueeRect);
}

void MarqeeOverlay::DoImageRect(const FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const
{
    rynui::pictor::SupplierInterface* supplier = detail::DrawSupplierOf(mTrackView);
    if (supplier == nullptr || inDataRect.IsEmpty() || mMarqueeRect.IsEmpty())
        return;
    FloatRect local = mMarqueeRect;
    mTrackView->DataToLocal(local);
    const rynui::pictor::PathP path = rynui::GetRoundedRectPath(*supplier, local, kCornerRadius);
    inPictor.FillPath(path, rynui::pictor::BrushP(*supplier, kFillColor));
    inPictor.StrokePath(path, rynui::pictor::PenP(*supplier, kOutlineColor, kOutlineWidth));
}

} // namespace zyl::sharedui
