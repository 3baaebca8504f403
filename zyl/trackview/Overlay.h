#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/Flags.h"

#include <cstdint>
#include <memory>

namespace rynui::pictor {
class Pictor;
}
namespace rynui::ui {
class KeyboardEvent;
class UI_Node;
}

namespace zyl::trackview {

class TrackerDragAndDropInterface;

// One layer of a track view: it draws part of the view and is offered, in stack order, the
// view's events and the trackers for mouse interactions. Made by its owner, then handed to
// TrackView::InstallOverlay, which owns and finally deletes it. Every hook declines or does
// nothing by default. A destructor must not call the platform view: it may run while the
// platform view is being destroyed.
class ZYL_API Overlay
{
public:
    // Orders the stack: lower values are in front. The values carry no other meaning.
    enum LayerType : std::int32_t
    {
    };

    // Whether the overlay is drawn and whether it is offered events and trackers. Timer
    // notifications reach it whatever its state.
    enum State : std::int32_t
    {
        kShownEnabled = 0,
        kHiddenEnabled = 1,
        kShownDisabled = 2,
        kHiddenDisabled = 3
    };

    Overlay(LayerType inLayer, const State& inState);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    LayerType Layer() const { return mLayer; }
    State GetState() const { return mState; }

    // Draws the part of the overlay inside inDataRect (data coordinates).
    virtual void DoImageRect(const ryncore::geom::FloatRect& inDataRect,
        rynui::pictor::Pictor& inPictor) const;
    // A double click at inPoint (data coordinates); true when handled.
    virtual bool DoDoubleClick(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint);
    // A context click at inPoint, in the coordinates the platform view gives (local ones for
    // the framework's view), on inNode; true when handled.
    virtual bool DoContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode);
    // A new tracker for an interaction at inPoint (data coordinates) when it concerns this
    // overlay, else null. inHover: the mouse only passes over the view. inDrag: the drag in
    // progress over the view, or null.
    virtual std::unique_ptr<Tracker> DoAcquireTracker(const ryncore::geom::FloatPoint& inPoint,
        bool inHover, TrackerDragAndDropInterface* inDrag);
    // A key event; true when handled.
    virtual bool DoKeyEvent(const rynui::ui::KeyboardEvent& inEvent);
    // A timer started for this overlay (TrackView::StartTimerForOverlay) fired.
    virtual void DoTimerEvent(std::uint32_t inTimerId);
    virtual void DoGainedKeyFocus();
    virtual void DoLostKeyFocus();
    // The view's node gained the keyboard focus.
    virtual void DoViewActivation();
    // The visible area changed its size.
    virtual void DoViewPortResized();
    // The mouse left the view during an interaction.
    virtual void MouseExitEvent();
    // Whether the overlay wants operating-system drags over the view.
    virtual bool DoWantsDragDropEvents() const;
    // Stores the state; the track view reads it at each routed call.
    virtual void SetState(const State& inState);

private:
    LayerType mLayer;
    State mState;
};

} // namespace zyl::trackview
