#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Broadcaster.h"
#include "zyl/trackview/Overlay.h"
#include "zyl/trackview/Tracker.h"
#include "zyl/trackview/TrackerChangeMessage.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/Flags.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rynui::pictor {
class Pictor;
}
namespace rynui::ui {
class KeyboardEvent;
class UI_Node;
}

namespace zyl::trackview {

class PlatformView;
class TrackerDragAndDropInterface;

// The model of a scrollable, zoomable view over a data space: the data size, the mapping from
// data to local coordinates (local = data × factor × scale + offset, per axis), and a stack of
// overlays that draw the view and are offered its events. Everything platform-bound goes
// through the platform view that owns it (PlatformView::SetTrackView).
class ZYL_API TrackView
{
public:
    // Data size (1, 1), factor (1, 1), scale 1, no offset. Does not register with inView: the
    // creator hands the new track view to inView.SetTrackView.
    TrackView(PlatformView& inView, bool inCentering, float inScaleMin, float inScaleMax);
    TrackView(const TrackView&) = delete;
    TrackView& operator=(const TrackView&) = delete;
    // Deletes the overlays, head to tail, and detaches the trackers still alive. Stops no
    // timer: the platform view may be half destroyed by now.
    virtual ~TrackView();

    PlatformView& GetPlatformView() const;
    ryncore::geom::FloatPoint GetCoordOffset() const;
    ryncore::geom::FloatPoint GetCoordFactor() const;
    float GetCoordScale() const;
    float CoordinateScaleMin() const;
    float CoordinateScaleMax() const;
    // Stores both limits; the current scale is clamped only by the next SetCoordScale.
    void SetCoordScaleRange(float inMin, float inMax);
    // The extent of the data space, in data units.
    ryncore::geom::FloatPoint DataSize() const;
    // Announces the begin, continue and end of trackers driven by a button press.
    messaging::Broadcaster<TrackerChangeMessage>* GetTrackerBroadcaster();
    // The overlays in stack order, front first; a copy that stays valid while the stack
    // changes, though not while an overlay in it is removed.
    std::vector<Overlay*> GetOverlays() const;

    // Data to local coordinates, in place. A rectangle's size is scaled without the offset.
    void DataToLocal(ryncore::geom::FloatPoint& ioPoint) const;
    void DataToLocal(ryncore::geom::FloatRect& ioRect) const;
    // Local to data coordinates, in place.
    void LocalToData(ryncore::geom::FloatPoint& ioPoint) const;
    void LocalToData(ryncore::geom::FloatRect& ioRect) const;
    // Data to the platform's window coordinates, in place.
    void DataToGlobal(ryncore::geom::FloatPoint& ioPoint) const;

    // The visible part of the data space.
    ryncore::geom::FloatRect DataArea() const;
    // The visible part, in local coordinates.
    ryncore::geom::FloatRect LocalArea() const;
    // The local position of the data's far corner: the content size of the platform view.
    ryncore::geom::FloatPoint LocalSize() const;

    // Stores the data size, recomputes the offset and calls DisplayResized (inOption).
    void ResizeDataSize(const ryncore::geom::FloatPoint& inSize, bool inOption);
    // Switches the centring of data smaller than the visible area; a change recomputes the
    // offset and calls DisplayResized (true).
    void SetCentering(bool inCentering);
    // Sets the per-axis factor. A change recomputes the offset, calls DisplayResized
    // (inOption), puts inCentre (data coordinates) in the middle of the visible area unless it
    // is (-1, -1), and invalidates the visible area. A factor with a coordinate that is not
    // above 0 is ignored.
    void SetCoordFactor(const ryncore::geom::FloatPoint& inFactor, bool inOption,
        const ryncore::geom::FloatPoint& inCentre);
    // Sets the zoom, clamped to the scale range, with the effects of SetCoordFactor when it
    // changes. A clamped scale that is not above 0 is ignored.
    void SetCoordScale(float inScale, bool inOption, const ryncore::geom::FloatPoint& inCentre);
    // The platform view's frame changed: recomputes the offset, calls DisplayResized (true)
    // when the mapping moved, and tells the enabled overlays.
    void ViewPortResized();

    // Scrolls the least distance that shows inPoint (data coordinates); false when it was
    // visible already. inOption is passed to PlatformView::DataPos.
    bool RevealPointIfNotInView(const ryncore::geom::FloatPoint& inPoint, bool inOption);
    // Scrolls so that inRect shows (its top and left edges first when it is larger than the
    // view); false when it was inside the visible area already.
    bool RevealRectIfNotInView(const ryncore::geom::FloatRect& inRect, bool inOption);

    // Takes ownership of inOverlay (inOverlay becomes null) and puts it in the stack by its
    // layer: first among its layer when inFront, else last.
    void InstallOverlay(std::unique_ptr<Overlay>& inOverlay, bool inFront);
    // Stops the overlay's timers, takes it off the stack and deletes it; an overlay not in the
    // stack is left alone. Deletion waits while an event is being routed and while a tracker
    // the overlay handed out is alive, so neither runs on a deleted overlay; timers it started
    // meanwhile are stopped when it is deleted.
    void RemoveOverlay(Overlay* inOverlay);

    // Event routing. The enabled overlays are asked front to back; the first that answers
    // ends the search. Exceptions from an overlay pass through unchanged.
    //
    // The first tracker an overlay hands out for inPoint (data coordinates); the caller owns it.
    std::unique_ptr<Tracker> AcquireTracker(const ryncore::geom::FloatPoint& inPoint, bool inHover,
        TrackerDragAndDropInterface* inDrag);
    bool DoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint);
    // inPoint as the caller gives it: local coordinates from the framework's platform view.
    bool ContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode);
    bool KeyEvent(const rynui::ui::KeyboardEvent& inEvent);
    // These reach every enabled overlay.
    void MouseExitEvent();
    void GainedKeyFocus();
    void LostKeyFocus();
    void ViewActivation();
    // Whether an enabled overlay wants operating-system drags.
    bool WantsDragDropEvents() const;
    // Draws the shown overlays back to front, so that the front one is on top.
    void ImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const;

    // Starts a repeating timer for inOverlay and returns its id, unique in the process; 0, and
    // no timer, for a null overlay.
    std::uint32_t StartTimerForOverlay(Overlay* inOverlay, float inInterval);
    // Stops the timer inId if it belongs to inOverlay.
    void StopTimerForOverlay(Overlay* inOverlay, std::uint32_t inId);
    void StopAllTimersForOverlay(Overlay* inOverlay);
    // Called by the platform view for every timer notification: tells the overlay the timer
    // belongs to, whatever its state. False for an id that is not running.
    bool TimerEvent(std::uint32_t inId);

protected:
    // Writes the offset of the current mapping; by default it centres data smaller than the
    // visible area when centring is on, and is (0, 0) otherwise.
    virtual void CalculateCoordOffset(ryncore::geom::FloatPoint& outOffset) const;

private:
    struct Record;
    friend class Tracker;

    // A tracker made for this view registers itself, so that it can be detached if the view
    // dies first and its overlay outlives removal while it runs.
    void AttachTracker(Tracker* inTracker);
    void DetachTracker(Tracker* inTracker);
    void RecalculateOffset();
    void ApplyMappingChange(bool inOption, const ryncore::geom::FloatPoint& inCentre);

    std::unique_ptr<Record> mRecord;
};

} // namespace zyl::trackview
