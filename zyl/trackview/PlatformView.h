#pragma once

#include "zyl/Export.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace rynui::pictor {
class SupplierInterface;
}
namespace rynui::ui {
class OS_SendDataBase;
}

namespace zyl::trackview {

class PlatformView;
class TrackView;

// A callback run after the data position of a platform view changed; it receives that view.
// Its holder silences it by emptying the function object it shares with the list.
using DataPosChangedCallback = boost::shared_ptr<boost::function<void(PlatformView*)>>;

// The platform side of a track view: it owns the track view and answers for it everything
// that depends on the window system (the visible part of the data space, coordinate
// conversion to the window, repaints, timers, drags). It tells its callbacks each time the
// data position changed, so that one view can follow another's scrolling. A subclass that
// overrides DataPos () brings DataPos (point, option) back into scope with a using-declaration.
class ZYL_API PlatformView
{
public:
    PlatformView();
    PlatformView(const PlatformView&) = delete;
    PlatformView& operator=(const PlatformView&) = delete;
    // Releases the callbacks, then deletes the track view and with it its overlays (which
    // must not call back into this view from their destructors).
    virtual ~PlatformView();

    // Takes ownership of inTrackView (inTrackView becomes null) and deletes a different track
    // view held before; handing over the one already held keeps it.
    void SetTrackView(std::unique_ptr<TrackView>& inTrackView);
    // The track view, or null before SetTrackView.
    TrackView* GetTrackView() const;

    // Moves the visible area so that its top-left shows inPos (data coordinates), then runs
    // the callbacks. inOption is passed to the scroll view. A throwing callback ends the run
    // and the exception reaches the caller.
    void DataPos(const ryncore::geom::FloatPoint& inPos, bool inOption);
    // Copies inOther's data position into this view on the chosen axes, repositions (also
    // when neither axis is chosen) and runs this view's callbacks. Does nothing while this
    // view is running its own callbacks, so two views may follow each other.
    void DependantDataPosChanged(PlatformView* inOther, bool inFollowX, bool inFollowY);
    // Adds a callback, after dropping the ones that are null or were emptied.
    void NotifyWhenDataPosChanged(const DataPosChangedCallback& inCallback);
    // Whether the right button is carried by the tracker of a press, like the left one.
    void RouteRightButtonThroughTracker(bool inRoute);
    bool RoutesRightButtonThroughTracker() const { return mRouteRightButton; }

    // Window coordinates to the view's local (content) coordinates, in place.
    virtual void GlobalToLocal(ryncore::geom::FloatPoint& ioPoint) const = 0;
    // Local coordinates to window coordinates, in place.
    virtual void LocalToGlobal(ryncore::geom::FloatPoint& ioPoint) const = 0;
    // Schedules a repaint of that part of the data space.
    virtual void InvalidateDataRect(const ryncore::geom::FloatRect& inDataRect) = 0;
    // Withdraws a scheduled repaint.
    virtual void ValidateDataRect(const ryncore::geom::FloatRect& inDataRect) = 0;
    // The visible extent, in data units.
    virtual ryncore::geom::FloatPoint DataSize() const = 0;
    // The data coordinate shown at the top-left of the visible area.
    virtual ryncore::geom::FloatPoint DataPos() const = 0;
    // The click count of the last button press (1 single, 2 double).
    virtual unsigned char GetClickCount() = 0;
    // The drawing-resource supplier of the view, or null while it has none.
    virtual const rynui::pictor::SupplierInterface* GetDrawSupplier() const = 0;
    // The data size, scale, factor or offset changed: the content size must follow.
    virtual void DisplayResized(bool inOption) = 0;
    // Starts a repeating timer that calls TrackView::TimerEvent (inId).
    virtual void StartTimer(std::uint32_t inId, float inInterval) = 0;
    virtual void StopTimer(std::uint32_t inId) = 0;
    // A new data object for a drag out of the view (the caller takes it), or null.
    virtual std::unique_ptr<rynui::ui::OS_SendDataBase> GetSendData() = 0;
    // Whether a tracker is active.
    virtual bool IsTracking() const = 0;

protected:
    // Runs the data-position callbacks, for a subclass whose view was moved by other means
    // (a scroll bar).
    void NotifyDataPosChanged();

private:
    // Moves the visible area so that its top-left shows inPos; reached only through DataPos
    // and DependantDataPosChanged, which announce the change.
    virtual void DoDataPos(const ryncore::geom::FloatPoint& inPos, bool inOption) = 0;

    bool mRouteRightButton = false;
    std::unique_ptr<TrackView> mTrackView;
    std::vector<DataPosChangedCallback> mDataPosCallbacks;
    bool mNotifying = false;
};

} // namespace zyl::trackview
