#include "zyl/sharedui/ZoomTracker.h"

#include "zyl/sharedui/ZoomOverlay.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include <algorithm>

namespace zyl::sharedui {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::MakeRectFromPoints;
using ryncore::utility::ModifierFlags;
namespace modifiers = ryncore::utility::modifiers;

namespace {

// Moves within this distance of the press, in data units, still make a click.
constexpr float kDeadZone = 3.0f;
// A rectangle narrower or lower than this zooms as a click.
constexpr float kSmallestZoomRect = 1.0f;

FloatPoint CentreOf(const FloatRect& inRect)
{
    return FloatPoint(inRect.x + inRect.width * 0.5f, inRect.y + inRect.height * 0.5f);
}

} // namespace

ZoomTracker::ZoomTracker(trackview::TrackView* inView, ZoomOverlay* inOverlay)
    : Tracker(inView, true, true), mOverlay(inOverlay)
{
}

ZoomTracker::~ZoomTracker() = default;

void ZoomTracker::BeginTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool)
{
    mZoomOut = inModifiers.IsSet(modifiers::kAlt);
    mStartPoint = inPoint;
    mLastPoint = inPoint;
}

// Without a track view the overlay may be gone with it: mOverlay is only used while the
// view is there.
void ZoomTracker::ContinueTracking(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    if (mTrackView == nullptr)
        return;
    const FloatRect deadZone(mStartPoint.x - kDeadZone, mStartPoint.y - kDeadZone, 2.0f * kDeadZone,
        2.0f * kDeadZone);
    if (!mZoomOut && !deadZone.Contains(inPoint))
        mDragging = true;
    if (!mDragging || inPoint == mLastPoint)
        return;
    Tracker::ContinueTracking(inModifiers, inPoint);
    if (mTrackView == nullptr)
        return;
    const FloatRect oldRect = MakeRectFromPoints(mStartPoint, mLastPoint);
    const FloatRect newRect = MakeRectFromPoints(mStartPoint, inPoint);
    mOverlay->SetFeedbackRect(newRect);
    trackview::PlatformView& view = mTrackView->GetPlatformView();
    view.InvalidateDataRect(oldRect);
    view.InvalidateDataRect(newRect);
    mLastPoint = inPoint;
}

void ZoomTracker::EndTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inCompleted)
{
    if (mTrackView == nullptr)
        return;
    const FloatRect rect = MakeRectFromPoints(mStartPoint, inPoint);
    const bool click = !mDragging || rect.width < kSmallestZoomRect || rect.height < kSmallestZoomRect;
    if (!inCompleted || click)
    {
        // Erased before the step: one at a scale limit changes nothing and repaints nothing.
        HideFeedback();
        if (inCompleted)
            ZoomByStep(inModifiers, inPoint);
        return;
    }
    mOverlay->ClearFeedbackRect();
    ZoomToRect(inModifiers, inPoint);
}

// Steps of 1 above scale 1, halving and doubling at and below it.
void ZoomTracker::ZoomByStep(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    const float scale = mTrackView->GetCoordScale();
    const bool out = inModifiers.IsSet(modifiers::kAlt);
    const float newScale = scale > 1.0f ? scale + (out ? -1.0f : 1.0f) : scale * (out ? 0.5f : 2.0f);
    mTrackView->SetCoordScale(newScale, true, inPoint);
}

// The larger ratio wins, so the rectangle fills the view in one direction and may extend
// past it in the other. A rectangle larger than the view at the lowest scale asks to zoom
// out, which cannot be done: it is erased and the scale stays.
void ZoomTracker::ZoomToRect(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    ContinueTracking(inModifiers, inPoint);
    if (mTrackView == nullptr)
        return;
    mOverlay->ClearFeedbackRect();
    const FloatRect rect = MakeRectFromPoints(mStartPoint, inPoint);
    const float scale = mTrackView->GetCoordScale();
    const float scaleMax = mTrackView->CoordinateScaleMax();
    const FloatPoint visible = mTrackView->GetPlatformView().DataSize();
    const float ratio = std::max(visible.x * scale / rect.width, visible.y * scale / rect.height);
    const float zoom = std::max(mTrackView->CoordinateScaleMin(), std::min(ratio, scaleMax));
    if (zoom != scale)
        mTrackView->SetCoordScale(zoom, true, CentreOf(rect));
    else if (scale == scaleMax || ratio < scale)
        mTrackView->GetPlatformView().InvalidateDataRect(rect);
    else
        mTrackView->SetCoordScale(scale + 1.0f, true, CentreOf(rect));
}

// Erases the rectangle without zooming.
void ZoomTracker::HideFeedback()
{
    mOverlay->ClearFeedbackRect();
    if (mDragging)
        mTrackView->GetPlatformView().InvalidateDataRect(MakeRectFromPoints(mStartPoint, mLastPoint));
}

} // namespace zyl::sharedui
