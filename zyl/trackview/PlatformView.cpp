#include "zyl/trackview/PlatformView.h"

#include "zyl/trackview/TrackView.h"
#include "zyl/utility/ScopedValueSave.h"

#include "rynui/ui/OS_SendDataBase.h"

#include <algorithm>

namespace zyl::trackview {

using ryncore::geom::FloatPoint;

namespace {

bool IsSilenced(const DataPosChangedCallback& inCallback)
{
    return !inCallback || inCallback->empty();
}

} // namespace

PlatformView::PlatformView() = default;

PlatformView::~PlatformView()
{
    mDataPosCallbacks.clear();
    mTrackView.reset();
}

void PlatformView::SetTrackView(std::unique_ptr<TrackView>& inTrackView)
{
    if (inTrackView.get() == mTrackView.get())
    {
        // Already held: the caller's pointer must not delete it a second time.
        (void)inTrackView.release();
        return;
    }
    mTrackView = std::move(inTrackView);
}

TrackView* PlatformView::GetTrackView() const
{
    return mTrackView.get();
}

void PlatformView::DataPos(const FloatPoint& inPos, bool inOption)
{
    DoDataPos(inPos, inOption);
    NotifyDataPosChanged();
}

void PlatformView::DependantDataPosChanged(PlatformView* inOther, bool inFollowX, bool inFollowY)
{
    if (inOther == nullptr || mNotifying)
        return;
    FloatPoint mine = DataPos();
    const FloatPoint theirs = inOther->DataPos();
    if (inFollowY)
        mine.y = theirs.y;
    if (inFollowX)
        mine.x = theirs.x;
    DoDataPos(mine, true);
    NotifyDataPosChanged();
}

void PlatformView::NotifyWhenDataPosChanged(const DataPosChangedCallback& inCallback)
{
    mDataPosCallbacks.erase(
        std::remove_if(mDataPosCallbacks.begin(), mDataPosCallbacks.end(), IsSilenced),
        mDataPosCallbacks.end());
    mDataPosCallbacks.push_back(inCallback);
}

void PlatformView::RouteRightButtonThroughTracker(bool inRoute)
{
    mRouteRightButton = inRoute;
}

void PlatformView::NotifyDataPosChanged()
{
    // A copy, so that a callback may add callbacks without moving the list under this loop;
    // the ones added now are first called at the next change.
    const std::vector<DataPosChangedCallback> callbacks = mDataPosCallbacks;
    const utility::ScopedValueSave<bool> notifying(mNotifying, true);
    for (const DataPosChangedCallback& callback : callbacks)
    {
        if (!IsSilenced(callback))
            (*callback)(this);
    }
}

} // namespace zyl::trackview

