/*
 * Carries a mouse press through to its release on behalf of the platform view. Moves go to the
 * view's tracker, or to hover tracking when the view has none, and releasing the left or right
 * button ends the capture. Ending runs the view's EndTracker with the last stored event, so each
 * event is stored before it is acted on.
 */
#include "zyl/trackview/RYNTrackerCapture.h"

#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/utility/ScopedValueSave.h"

#include <cmath>

namespace zyl::trackview {

using ryncore::geom::FloatPoint;
using rynui::ui::MouseEvent;
using utility::ScopedValueSave;

namespace {

// How far a right click may move and still open the context menu.
constexpr float kContextMenuSlop = 4.0f;

} // namespace

RYNTrackerCapture::RYNTrackerCapture(RYNPlatformView* inOwner, const MouseEvent& inPress,
    const FloatPoint& inPressPoint, bool inRouteRightButton)
    : InputCapture(rynui::ui::UI_NodeP(inOwner), inPress), mOwner(inOwner), mLastEvent(inPress),
      mPressPoint(inPressPoint), mRouteRightButton(inRouteRightButton)
{
    static_cast<void>(mRouteRightButton);
}

void RYNTrackerCapture::End()
{
    mOwner->EndTracker(mLastEvent.GetPosition(), mLastEvent.GetModifiers());
}

bool RYNTrackerCapture::DoMouseEvent(const MouseEvent& inEvent)
{
    // Both pointers on the view refer to the event of this call, so they are set through scoped
    // savers that last until the return.
    const ScopedValueSave<const MouseEvent*> saveEvent(mOwner->mCurrentMouseEvent, &inEvent);
    const ScopedValueSave<const rynui::ui::OS_Event*> saveOSEvent(mOwner->mCurrentOSEvent, inEvent.GetOSEvent());
    mLastEvent = inEvent;
    TrackView* trackView = mOwner->GetTrackView();
    const FloatPoint local = inEvent.GetPosition();
    const ryncore::utility::ModifierFlags modifiers = inEvent.GetModifiers();
    switch (inEvent.GetAction())
    {
    case MouseEvent::kMove:
        // MoveHelper takes the local point, while Hover expects data coordinates, hence the
        // conversion in the other branch.
        if (mOwner->mTracker != nullptr)
            mOwner->MoveHelper(local, modifiers);
        else if (trackView != nullptr)
            mOwner->Hover(mOwner->ToData(local), modifiers);
        return true;
    case MouseEvent::kButtonUp:
        return ButtonUp(inEvent.GetButton(), local);
    case MouseEvent::kExit:
        if (trackView != nullptr)
            trackView->MouseExitEvent();
        return true;
    default:
        return false;
    }
}

bool RYNTrackerCapture::CapturesPoint(const FloatPoint&, ryncore::utility::ModifierFlags)
{
    return true;
}

// The capture ends before the context menu opens, so the tracker has ended by then.
bool RYNTrackerCapture::ButtonUp(std::int32_t inButton, const FloatPoint& inLocal)
{
    // Other buttons are reported as unhandled and leave the capture running.
    if (inButton != MouseEvent::kLeftButton && inButton != MouseEvent::kRightButton)
        return false;
    rynui::ui::UI_NodeManager::Get()->EndInputCapture(false);
    if (inButton == MouseEvent::kLeftButton)
        return true;
    // Each axis is tested alone: a press at (10, 10) released at (14, 6) still counts as still,
    // one released at (14.5, 10) does not.
    const bool still = std::fabs(mPressPoint.x - inLocal.x) <= kContextMenuSlop
        && std::fabs(mPressPoint.y - inLocal.y) <= kContextMenuSlop;
    if (still && mOwner->GetTrackView() != nullptr)
        mOwner->GetTrackView()->ContextMenu(inLocal, *mOwner);
    return true;
}

} // namespace zyl::trackview
