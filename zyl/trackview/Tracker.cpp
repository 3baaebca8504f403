/*
 * Registers a tracker with its track view for as long as both live, and turns each mouse move into
 * a scroll, an exit check or both.
 */
#include "zyl/trackview/Tracker.h"

#include "zyl/trackview/TrackView.h"

#include "ryncore/geom/RectT.h"

namespace zyl::trackview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

Tracker::Tracker(TrackView* inView, bool inAutoScroll, bool inRevealOption)
    : mTrackView(inView), mAutoScroll(inAutoScroll), mRevealOption(inRevealOption)
{
    if (mTrackView != nullptr)
        mTrackView->AttachTracker(this);
}

Tracker::~Tracker()
{
    if (mTrackView != nullptr)
        mTrackView->DetachTracker(this);
}

void Tracker::BeginTracking(ModifierFlags, const FloatPoint&, bool) {}

void Tracker::ContinueTracking(ModifierFlags, const FloatPoint& inPoint)
{
    // The exit check is not lost in this branch: ScrollIfNeeded runs it itself.
    if (mAutoScroll)
        ScrollIfNeeded(inPoint);
    else if (mExitCheck)
        CheckForExit(inPoint);
}

void Tracker::EndTracking(ModifierFlags, const FloatPoint&, bool) {}

void Tracker::ScrollIfNeeded(const FloatPoint& inPoint)
{
    // Checked before the scroll, which can move the visible area under inPoint.
    if (mExitCheck)
        CheckForExit(inPoint);
    if (mTrackView != nullptr)
        mTrackView->RevealPointIfNotInView(inPoint, mRevealOption);
}

void Tracker::CheckForExit(const FloatPoint& inPoint)
{
    if (mTrackView == nullptr)
        return;
    FloatRect area = mTrackView->DataArea();
    // A negative inset grows the rectangle: with the default margin of 15, a side at 100 moves out
    // to 115.
    area.Inset(-mExitMargin);
    // Assigned on every check, so a mouse that comes back inside clears mExited.
    mExited = !area.Contains(inPoint);
}

} // namespace zyl::trackview
