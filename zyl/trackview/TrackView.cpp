/*
 * Keeps the mapping between data and local coordinates, a front-to-back stack of overlays, and the
 * timers and trackers that belong to them. A mapping change recomputes the offset first and then
 * tells the platform view, which supplies the visible area in return. Events walk the stack under
 * a nesting count. An overlay removed during such a walk leaves a null entry behind and is parked,
 * and it is deleted once the count is back at zero and no tracker of its own is alive.
 */
#include "zyl/trackview/TrackView.h"

#include "zyl/trackview/PlatformView.h"

#include <list>
#include <map>
#include <utility>

namespace zyl::trackview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::detail::Stored;
using ryncore::utility::ModifierFlags;

namespace {

// Shared by all track views, so that a timer id names one overlay in the whole process.
std::uint32_t sTimerCounter = 0;

// Being enabled is separate from being visible: a kHiddenEnabled overlay is not drawn but is still
// offered events.
bool IsEnabled(const Overlay& inOverlay)
{
    const Overlay::State state = inOverlay.GetState();
    return state == Overlay::kShownEnabled || state == Overlay::kHiddenEnabled;
}

// Decides drawing only: a kShownDisabled overlay is painted but is passed over when events are
// routed.
bool IsShown(const Overlay& inOverlay)
{
    const Overlay::State state = inOverlay.GetState();
    return state == Overlay::kShownEnabled || state == Overlay::kShownDisabled;
}

} // namespace

// Held through a unique_ptr, which does not pass constness on, so const methods such as ImageRect
// can still raise the routing depth and clean up afterwards.
struct TrackView::Record
{
    // Marks event routing for the length of a scope, exceptions included; the outermost end
    // deletes what was removed meanwhile.
    class Routing
    {
    public:
        // Scopes may nest: if an overlay's key handler triggers another routed call, the depth
        // goes 1, 2, 1, 0, and only the step to 0 cleans up.
        explicit Routing(Record& ioRecord) : mRecord(ioRecord) { ++mRecord.routingDepth; }
        Routing(const Routing&) = delete;
        Routing& operator=(const Routing&) = delete;
        ~Routing()
        {
            if (--mRecord.routingDepth == 0)
                mRecord.EndRouting();
        }

    private:
        Record& mRecord;
    };

    Record(PlatformView& inView, bool inCentering, float inScaleMin, float inScaleMax)
        : scaleMin(inScaleMin), scaleMax(inScaleMax), centering(inCentering), view(&inView)
    {
    }

    // Offers inVisit the enabled overlays front to back until it answers true.
    template <class Visit>
    bool AnyEnabled(Visit inVisit)
    {
        // Must outlive the loop, because the cleanup erases list nodes. Overlays installed during
        // the walk do not disturb it, since inserting into a std::list keeps iterators valid.
        const Routing routing(*this);
        for (const std::unique_ptr<Overlay>& overlay : overlays)
        {
            // The state is read just before each visit, so an overlay disabled by one in front of
            // it is skipped in the same walk.
            if (overlay && IsEnabled(*overlay) && inVisit(*overlay))
                return true;
        }
        return false;
    }

    // Reuses AnyEnabled with a visitor that answers false, so no overlay can end the walk early.
    template <class Visit>
    void EachEnabled(Visit inVisit)
    {
        AnyEnabled([&inVisit](Overlay& inOverlay) {
            inVisit(inOverlay);
            return false;
        });
    }

    // The null entries go first, so an overlay destructor that calls back meets a list without
    // them.
    void EndRouting()
    {
        overlays.remove(nullptr);
        DeleteRetiredOverlays();
    }

    // Called when routing ends, when an overlay is removed and when a tracker goes away, since any
    // of these may clear the last obstacle to a deletion.
    void DeleteRetiredOverlays()
    {
        if (routingDepth != 0)
            return;
        // Taken out first: a destructor that calls back finds the list consistent.
        std::vector<std::unique_ptr<Overlay>> doomed;
        for (auto it = retired.begin(); it != retired.end();)
        {
            if (HasLiveTracker(it->get()))
            {
                ++it;
                continue;
            }
            // It may have started timers while its tracker ran.
            StopTimersOf(it->get());
            doomed.push_back(std::move(*it));
            it = retired.erase(it);
        }
    }

    void StopTimersOf(const Overlay* inOverlay)
    {
        for (auto it = timers.begin(); it != timers.end();)
        {
            if (it->second != inOverlay)
            {
                ++it;
                continue;
            }
            // Copied because erasing the entry destroys the key that the view still has to be
            // given.
            const std::uint32_t id = it->first;
            it = timers.erase(it);
            view->StopTimer(id);
        }
    }

    // The map is keyed by tracker, so finding an overlay takes a full scan; one overlay may be the
    // source of several trackers.
    bool HasLiveTracker(const Overlay* inOverlay) const
    {
        for (const auto& [tracker, source] : trackers)
        {
            if (source == inOverlay)
                return true;
        }
        return false;
    }

    FloatPoint dataSize{1.0f, 1.0f};
    FloatPoint offset;
    // The setters keep factor and scale above 0, because LocalToData divides by their product.
    FloatPoint factor{1.0f, 1.0f};
    float scale = 1.0f;
    float scaleMin;
    float scaleMax;
    bool centering;
    // Front first. An entry removed while events are routed stays as null until the
    // outermost routing ends, so that no walk loses its place.
    std::list<std::unique_ptr<Overlay>> overlays;
    PlatformView* view;
    // The overlay pointers do not own. An overlay's entries are removed before RemoveOverlay or
    // the end of routing deletes it, so a late notification finds no entry.
    std::map<std::uint32_t, Overlay*> timers;
    messaging::Broadcaster<TrackerChangeMessage> trackerBroadcaster;
    // The live trackers made for this view, each with the overlay that handed it out (or null).
    std::map<Tracker*, Overlay*> trackers;
    // Removed overlays whose deletion waits for the routing or a tracker of theirs to end.
    std::vector<std::unique_ptr<Overlay>> retired;
    int routingDepth = 0;
};

// The scale starts at 1 whatever the range is; the limits are applied only when SetCoordScale is
// called.
TrackView::TrackView(PlatformView& inView, bool inCentering, float inScaleMin, float inScaleMax)
    : mRecord(std::make_unique<Record>(inView, inCentering, inScaleMin, inScaleMax))
{
}

TrackView::~TrackView()
{
    // Trackers are owned elsewhere and may outlive this object, so their back pointers are cleared
    // before any overlay is deleted.
    for (auto& [tracker, source] : mRecord->trackers)
        tracker->mTrackView = nullptr;
    mRecord->trackers.clear();
    // Front to back, each taken off the list before it is deleted.
    while (!mRecord->overlays.empty())
    {
        const std::unique_ptr<Overlay> overlay = std::move(mRecord->overlays.front());
        mRecord->overlays.pop_front();
    }
    // Needs no check for live trackers, as the map was emptied above.
    mRecord->retired.clear();
}

PlatformView& TrackView::GetPlatformView() const
{
    return *mRecord->view;
}

FloatPoint TrackView::GetCoordOffset() const
{
    return mRecord->offset;
}

FloatPoint TrackView::GetCoordFactor() const
{
    return mRecord->factor;
}

float TrackView::GetCoordScale() const
{
    return mRecord->scale;
}

float TrackView::CoordinateScaleMin() const
{
    return mRecord->scaleMin;
}

float TrackView::CoordinateScaleMax() const
{
    return mRecord->scaleMax;
}

void TrackView::SetCoordScaleRange(float inMin, float inMax)
{
    mRecord->scaleMin = inMin;
    mRecord->scaleMax = inMax;
}

FloatPoint TrackView::DataSize() const
{
    return mRecord->dataSize;
}

messaging::Broadcaster<TrackerChangeMessage>* TrackView::GetTrackerBroadcaster()
{
    return &mRecord->trackerBroadcaster;
}

std::vector<Overlay*> TrackView::GetOverlays() const
{
    std::vector<Overlay*> overlays;
    for (const std::unique_ptr<Overlay>& overlay : mRecord->overlays)
    {
        // Entries of overlays removed during the current routing are null and are left out.
        if (overlay)
            overlays.push_back(overlay.get());
    }
    return overlays;
}

// ---------------------------------------------------------------------------------------------
// Coordinates

void TrackView::DataToLocal(FloatPoint& ioPoint) const
{
    const Record& r = *mRecord;
    // With factor 2, scale 1.5 and offset 5, data 10 becomes 10 × 3 + 5 = 35.
    const float kx = Stored(r.factor.x * r.scale);
    const float ky = Stored(r.scale * r.factor.y);
    ioPoint.x = Stored(Stored(ioPoint.x * kx) + r.offset.x);
    ioPoint.y = Stored(Stored(ioPoint.y * ky) + r.offset.y);
}

void TrackView::DataToLocal(FloatRect& ioRect) const
{
    const Record& r = *mRecord;
    // Only the origin takes the offset: under a factor of 2 and a scale of 1.5, a width of 10
    // becomes 30 wherever the rectangle lies.
    FloatPoint origin = ioRect.TopLeft();
    DataToLocal(origin);
    ioRect = FloatRect(origin.x, origin.y, ioRect.width * Stored(r.factor.x * r.scale),
        ioRect.height * Stored(r.scale * r.factor.y));
}

void TrackView::LocalToData(FloatPoint& ioPoint) const
{
    const Record& r = *mRecord;
    const float kx = Stored(r.factor.x * r.scale);
    const float ky = Stored(r.scale * r.factor.y);
    // Undoes DataToLocal in reverse order, offset first: (35 - 5) / 3 gives 10 again.
    ioPoint.x = Stored(Stored(ioPoint.x - r.offset.x) / kx);
    ioPoint.y = Stored(Stored(ioPoint.y - r.offset.y) / ky);
}

void TrackView::LocalToData(FloatRect& ioRect) const
{
    const Record& r = *mRecord;
    FloatPoint origin = ioRect.TopLeft();
    LocalToData(origin);
    ioRect = FloatRect(origin.x, origin.y, ioRect.width / Stored(r.factor.x * r.scale),
        ioRect.height / Stored(r.scale * r.factor.y));
}

void TrackView::DataToGlobal(FloatPoint& ioPoint) const
{
    DataToLocal(ioPoint);
    mRecord->view->LocalToGlobal(ioPoint);
}

FloatRect TrackView::DataArea() const
{
    // The view's DataSize is the visible extent in data units, not the size of the whole data
    // space that this class's own DataSize returns.
    return FloatRect(mRecord->view->DataPos(), mRecord->view->DataSize());
}

FloatRect TrackView::LocalArea() const
{
    FloatRect area = DataArea();
    DataToLocal(area);
    return area;
}

FloatPoint TrackView::LocalSize() const
{
    // Mapped as a point rather than a length, so the offset is included: data 100 at scale 2 with
    // offset 50 gives 250.
    FloatPoint size = mRecord->dataSize;
    DataToLocal(size);
    return size;
}

// ---------------------------------------------------------------------------------------------
// Mapping

void TrackView::CalculateCoordOffset(FloatPoint& outOffset) const
{
    const Record& r = *mRecord;
    outOffset = FloatPoint();
    if (!r.centering)
        return;
    // The margin is found in data units and then scaled. With 200 visible, data 100, scale 2 and
    // factor 1, it is 50 data units, so the offset is 100. An axis whose data fills the visible
    // extent gets 0.
    const FloatPoint visible = r.view->DataSize();
    const float cx = r.dataSize.x < visible.x ? Stored(Stored(visible.x - r.dataSize.x) * 0.5f) : 0.0f;
    const float cy = r.dataSize.y < visible.y ? Stored(Stored(visible.y - r.dataSize.y) * 0.5f) : 0.0f;
    outOffset.x = Stored(Stored(cx * r.scale) * r.factor.x);
    outOffset.y = Stored(Stored(cy * r.scale) * r.factor.y);
}

void TrackView::RecalculateOffset()
{
    // CalculateCoordOffset is virtual, so it writes to a local: an override that reads the current
    // offset still sees the old one.
    FloatPoint offset;
    CalculateCoordOffset(offset);
    mRecord->offset = offset;
}

void TrackView::ResizeDataSize(const FloatPoint& inSize, bool inOption)
{
    // The offset depends on the data size, and DisplayResized comes last so that whatever it reads
    // back already reflects both.
    mRecord->dataSize = inSize;
    RecalculateOffset();
    mRecord->view->DisplayResized(inOption);
}

void TrackView::SetCentering(bool inCentering)
{
    if (inCentering == mRecord->centering)
        return;
    mRecord->centering = inCentering;
    RecalculateOffset();
    mRecord->view->DisplayResized(true);
}

// The comparison is negated so that a NaN coordinate is refused along with zero and negative ones.
void TrackView::SetCoordFactor(const FloatPoint& inFactor, bool inOption, const FloatPoint& inCentre)
{
    // A factor of 0 or less would divide by zero or mirror the view.
    if (!(inFactor.x > 0.0f) || !(inFactor.y > 0.0f))
        return;
    if (inFactor == mRecord->factor)
        return;
    mRecord->factor = inFactor;
    ApplyMappingChange(inOption, inCentre);
}

void TrackView::SetCoordScale(float inScale, bool inOption, const FloatPoint& inCentre)
{
    // The lower limit is applied last and so wins if the two are reversed. With a range of 0.5 to
    // 4, a request for 10 gives 4 and one for 0.1 gives 0.5. NaN passes both comparisons and is
    // refused by the check below.
    const float limited = inScale > mRecord->scaleMax ? mRecord->scaleMax : inScale;
    const float scale = mRecord->scaleMin > limited ? mRecord->scaleMin : limited;
    // A range reaching 0 or below must not zoom to nothing or mirror the view.
    if (!(scale > 0.0f))
        return;
    if (scale == mRecord->scale)
        return;
    mRecord->scale = scale;
    ApplyMappingChange(inOption, inCentre);
}

void TrackView::ApplyMappingChange(bool inOption, const FloatPoint& inCentre)
{
    PlatformView& view = *mRecord->view;
    RecalculateOffset();
    view.DisplayResized(inOption);
    // Both coordinates must be -1 to mean "no centre"; a point with just one of them at -1 is used
    // as a position.
    if (inCentre.x == -1.0f && inCentre.y == -1.0f)
        return;
    // Read after the mapping has changed, because the visible extent in data units depends on it.
    // Centre (100, 60) with 80 by 40 visible scrolls to (60, 40).
    const FloatPoint visible = view.DataSize();
    view.DataPos(FloatPoint(Stored(inCentre.x - Stored(visible.x * 0.5f)),
                     Stored(inCentre.y - Stored(visible.y * 0.5f))),
        false);
    view.InvalidateDataRect(DataArea());
}

void TrackView::ViewPortResized()
{
    const FloatPoint oldOffset = mRecord->offset;
    const FloatPoint oldFactor = mRecord->factor;
    RecalculateOffset();
    // The factor is compared as well, since an override of CalculateCoordOffset could change it.
    // The overlays are told of the new frame even when neither moved.
    if (mRecord->offset != oldOffset || mRecord->factor != oldFactor)
        mRecord->view->DisplayResized(true);
    mRecord->EachEnabled([](Overlay& inOverlay) { inOverlay.DoViewPortResized(); });
}

// ---------------------------------------------------------------------------------------------
// Scrolling

bool TrackView::RevealPointIfNotInView(const FloatPoint& inPoint, bool inOption)
{
    const FloatRect visible = DataArea();
    if (visible.Contains(inPoint))
        return false;
    FloatPoint pos = mRecord->view->DataPos();
    const float right = visible.Right();
    const float bottom = visible.Bottom();
    // Each axis is corrected by the distance to the edge that was passed: with 0 to 100 visible, a
    // point at 130 moves the position by 30, and an axis already in range stays put.
    if (right < inPoint.x)
        pos.x = Stored(pos.x + Stored(inPoint.x - right));
    if (bottom < inPoint.y)
        pos.y = Stored(pos.y + Stored(inPoint.y - bottom));
    if (inPoint.x < visible.x)
        pos.x = Stored(pos.x + Stored(inPoint.x - visible.x));
    if (inPoint.y < visible.y)
        pos.y = Stored(pos.y + Stored(inPoint.y - visible.y));
    mRecord->view->DataPos(pos, inOption);
    return true;
}

bool TrackView::RevealRectIfNotInView(const FloatRect& inRect, bool inOption)
{
    const FloatRect visible = DataArea();
    if (visible.ContainsRect(inRect))
        return false;
    FloatPoint pos = mRecord->view->DataPos();
    // The top edge is tested first, so it wins when both edges lie outside: with 50 to 150
    // visible, a rectangle from 20 to 200 scrolls to 20. One from 80 to 130 against 0 to 100
    // scrolls to 130 - 100 = 30.
    if (visible.y > inRect.y)
        pos.y = inRect.y;
    else if (visible.Bottom() < inRect.Bottom())
        pos.y = Stored(inRect.Bottom() - visible.height);
    if (visible.x > inRect.x)
        pos.x = inRect.x;
    else if (visible.Right() < inRect.Right())
        pos.x = Stored(inRect.Right() - visible.width);
    mRecord->view->DataPos(pos, inOption);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Overlays

void TrackView::InstallOverlay(std::unique_ptr<Overlay>& inOverlay, bool inFront)
{
    if (!inOverlay)
        return;
    const Overlay::LayerType layer = inOverlay->Layer();
    auto& overlays = mRecord->overlays;
    auto it = overlays.begin();
    for (; it != overlays.end(); ++it)
    {
        // Lower layers stand nearer the front. Adding layer 2 to layers 1, 2, 2, 3 stops at the
        // first 2 when inFront is set, and otherwise at the 3.
        if (*it && (inFront ? (*it)->Layer() >= layer : (*it)->Layer() > layer))
            break;
    }
    overlays.insert(it, std::move(inOverlay));
}

void TrackView::RemoveOverlay(Overlay* inOverlay)
{
    auto& overlays = mRecord->overlays;
    auto it = overlays.begin();
    // Compares addresses only and never dereferences inOverlay. Null entries are passed over, so a
    // null argument matches nothing.
    while (it != overlays.end() && (!*it || it->get() != inOverlay))
        ++it;
    if (it == overlays.end())
        return;
    StopAllTimersForOverlay(inOverlay);
    // Moving the pointer out leaves the null entry that running walks skip; the node itself may go
    // only when no walk is under way.
    mRecord->retired.push_back(std::move(*it));
    if (mRecord->routingDepth == 0)
        overlays.erase(it);
    mRecord->DeleteRetiredOverlays();
}

std::unique_ptr<Tracker> TrackView::AcquireTracker(const FloatPoint& inPoint, bool inHover,
    TrackerDragAndDropInterface* inDrag)
{
    std::unique_ptr<Tracker> tracker;
    mRecord->AnyEnabled([&](Overlay& inOverlay) {
        tracker = inOverlay.DoAcquireTracker(inPoint, inHover, inDrag);
        // Fills in the source that AttachTracker left null, which is what keeps the overlay alive
        // for its tracker. This runs inside the routing scope, so it holds even if the overlay
        // removed itself during the call. A tracker made for another view is not recorded here.
        if (tracker && tracker->mTrackView == this)
            mRecord->trackers[tracker.get()] = &inOverlay;
        return tracker != nullptr;
    });
    return tracker;
}

bool TrackView::DoubleClick(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    return mRecord->AnyEnabled(
        [&](Overlay& inOverlay) { return inOverlay.DoDoubleClick(inModifiers, inPoint); });
}

bool TrackView::ContextMenu(const FloatPoint& inPoint, rynui::ui::UI_Node& inNode)
{
    return mRecord->AnyEnabled(
        [&](Overlay& inOverlay) { return inOverlay.DoContextMenu(inPoint, inNode); });
}

bool TrackView::KeyEvent(const rynui::ui::KeyboardEvent& inEvent)
{
    return mRecord->AnyEnabled([&](Overlay& inOverlay) { return inOverlay.DoKeyEvent(inEvent); });
}

void TrackView::MouseExitEvent()
{
    mRecord->EachEnabled([](Overlay& inOverlay) { inOverlay.MouseExitEvent(); });
}

void TrackView::GainedKeyFocus()
{
    mRecord->EachEnabled([](Overlay& inOverlay) { inOverlay.DoGainedKeyFocus(); });
}

void TrackView::LostKeyFocus()
{
    mRecord->EachEnabled([](Overlay& inOverlay) { inOverlay.DoLostKeyFocus(); });
}

void TrackView::ViewActivation()
{
    mRecord->EachEnabled([](Overlay& inOverlay) { inOverlay.DoViewActivation(); });
}

bool TrackView::WantsDragDropEvents() const
{
    return mRecord->AnyEnabled([](Overlay& inOverlay) { return inOverlay.DoWantsDragDropEvents(); });
}

void TrackView::ImageRect(const FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const
{
    // Drawing counts as routing too, so an overlay removed by a drawing call leaves the reverse
    // walk intact.
    const Record::Routing routing(*mRecord);
    const auto& overlays = mRecord->overlays;
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
    {
        if (*it && IsShown(**it))
            (*it)->DoImageRect(inDataRect, inPictor);
    }
}

// ---------------------------------------------------------------------------------------------
// Timers

std::uint32_t TrackView::StartTimerForOverlay(Overlay* inOverlay, float inInterval)
{
    if (inOverlay == nullptr)
        return 0;
    // Incremented before use, so the first id is 1 and 0 can stand for "no timer".
    const std::uint32_t id = ++sTimerCounter;
    // Recorded before the view starts the timer, so that a notification finds its overlay from the
    // first one on.
    mRecord->timers[id] = inOverlay;
    mRecord->view->StartTimer(id, inInterval);
    return id;
}

void TrackView::StopTimerForOverlay(Overlay* inOverlay, std::uint32_t inId)
{
    const auto it = mRecord->timers.find(inId);
    // An id that is unknown or belongs to another overlay is ignored, so stopping a timer twice
    // does nothing.
    if (it == mRecord->timers.end() || it->second != inOverlay)
        return;
    mRecord->timers.erase(it);
    mRecord->view->StopTimer(inId);
}

void TrackView::StopAllTimersForOverlay(Overlay* inOverlay)
{
    mRecord->StopTimersOf(inOverlay);
}

bool TrackView::TimerEvent(std::uint32_t inId)
{
    // Lets the overlay remove itself or stop this timer from its handler: its deletion waits for
    // the end of this scope, and the iterator is not used after the call.
    const Record::Routing routing(*mRecord);
    const auto it = mRecord->timers.find(inId);
    if (it == mRecord->timers.end())
        return false;
    it->second->DoTimerEvent(inId);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Trackers

void TrackView::AttachTracker(Tracker* inTracker)
{
    // The source stays null until AcquireTracker fills it in. A tracker made outside that path
    // therefore holds back no overlay's deletion, but is still detached when the view dies.
    mRecord->trackers.emplace(inTracker, nullptr);
}

void TrackView::DetachTracker(Tracker* inTracker)
{
    // Erased before the cleanup, which would otherwise still count this tracker as alive and keep
    // its overlay.
    mRecord->trackers.erase(inTracker);
    mRecord->DeleteRetiredOverlays();
}

} // namespace zyl::trackview
