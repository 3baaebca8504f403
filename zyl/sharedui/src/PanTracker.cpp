#include "zyl/sharedui/PanTracker.h"

#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::sharedui {

using ryncore::geom::FloatPoint;
using ryncore::utility::ModifierFlags;

namespace {

FloatPoint Difference(const FloatPoint& inA, const FloatPoint& inB)
{
    return FloatPoint(inA.x - inB.x, inA.y - inB.y);
}

} // namespace

PanTracker::PanTracker(trackview::TrackView* inView) : Tracker(inView, true, true) {}

PanTracker::~PanTracker() = default;

void PanTracker::BeginTracking(ModifierFlags, const FloatPoint& inPoint, bool)
{
    mStartPoint = inPoint;
    mLastPoint = inPoint;
    if (mTrackView != nullptr)
        mStartDataPos = mTrackView->GetPlatformView().DataPos();
}

// inPoint moved with every scroll since the press; taking that scrolling out gives the
// mouse position relative to the data as it was at the press.
void PanTracker::ContinueTracking(ModifierFlags, const FloatPoint& inPoint)
{
    if (mTrackView == nullptr)
        return;
    trackview::PlatformView& view = mTrackView->GetPlatformView();
    const FloatPoint corrected = inPoint + Difference(mStartDataPos, view.DataPos());
    if (corrected == mLastPoint)
        return;
    view.DataPos(mStartDataPos + Difference(mStartPoint, corrected), true);
    mLastPoint = corrected;
}

void PanTracker::EndTracking(ModifierFlags, const FloatPoint&, bool) {}

} // namespace zyl::sharedui
