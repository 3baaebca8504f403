#pragma once

#include "zyl/Export.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

namespace zyl::trackview {

class TrackView;

// One mouse interaction, from the button press to the release, over points of type P (data
// coordinates). An overlay hands one out; the platform view drives it and deletes it.
template <class P>
class TrackerBase
{
public:
    TrackerBase() = default;
    TrackerBase(const TrackerBase&) = delete;
    TrackerBase& operator=(const TrackerBase&) = delete;
    virtual ~TrackerBase() = default;

    // The interaction starts at inPoint. inHover: the mouse only passes over the view, and the
    // tracker is deleted right after this call.
    virtual void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const P& inPoint,
        bool inHover) = 0;
    // The mouse moved to inPoint.
    virtual void ContinueTracking(ryncore::utility::ModifierFlags inModifiers, const P& inPoint) = 0;
    // The interaction ends at inPoint; inCompleted is false when it was abandoned (a drag that
    // left the view).
    virtual void EndTracking(ryncore::utility::ModifierFlags inModifiers, const P& inPoint,
        bool inCompleted) = 0;
};

// The tracker base of the framework's trackers: it follows the mouse by scrolling the track
// view, and can tell whether the mouse left the visible area. It stays registered with its
// track view, which detaches it (the view pointer becomes null) if it dies first; the base
// operations then do nothing, and subclasses check mTrackView the same way.
class ZYL_API Tracker : public TrackerBase<ryncore::geom::FloatPoint>
{
public:
    // inView may be null. inAutoScroll: ContinueTracking scrolls the view to the mouse;
    // inRevealOption is handed to TrackView::RevealPointIfNotInView.
    Tracker(TrackView* inView, bool inAutoScroll, bool inRevealOption);
    ~Tracker() override;

    // Does nothing.
    void BeginTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint, bool inHover) override;
    // With auto scroll, ScrollIfNeeded; otherwise, with the exit check on, CheckForExit.
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint) override;
    // Does nothing.
    void EndTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint, bool inCompleted) override;

protected:
    // Runs the exit check when it is on, then scrolls the least distance that shows inPoint.
    virtual void ScrollIfNeeded(const ryncore::geom::FloatPoint& inPoint);
    // Sets mExited when inPoint lies outside the visible data area grown by mExitMargin on
    // every side.
    virtual void CheckForExit(const ryncore::geom::FloatPoint& inPoint);

    // The view tracked in; null once it was destroyed. Subclasses must not reassign it.
    TrackView* mTrackView;
    bool mAutoScroll;
    bool mRevealOption;
    bool mExitCheck = false;
    bool mExited = false;
    float mExitMargin = 15.0f;

private:
    friend class TrackView;
};

} // namespace zyl::trackview
