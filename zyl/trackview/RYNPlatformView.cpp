/*
 * Joins a node of the UI framework to the track view: mouse, key, timer, drag and paint calls
 * arrive here, have their points or areas turned into data coordinates where needed, and go on to
 * the track view or to a tracker it supplied. A button press fills mTracker through
 * ButtonDownHelper, MoveHelper feeds it and EndTracker finishes it, while a move without a tracker
 * makes a short-lived hover tracker. Operating-system drags use a separate pair, mDragTracker and
 * mDragInterface. Position and visible size come from the enclosing scroll view, which is looked
 * up at each use and may be absent.
 */
#include "zyl/trackview/RYNPlatformView.h"

#include "zyl/trackview/RYNTrackerCapture.h"
#include "zyl/trackview/RYNTrackerDragAndDropInterface.h"
#include "zyl/utility/ScopedValueSave.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/trackview/TrackerChangeMessage.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/ui/InputCapture.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/OS_Event.h"
#include "rynui/ui/OS_SendData.h"
#include "rynui/ui/ThemeFonts.h"

#include "ryncore/geom/GeomConversions.h"

#include <utility>

namespace zyl::trackview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::IntPoint;
using ryncore::geom::ToNearestInt;
using ryncore::geom::detail::Stored;
using ryncore::utility::ModifierFlags;
using rynui::ui::MouseEvent;
using utility::ScopedValueSave;

namespace {

constexpr UINT kSysKeyDown = 0x104;
constexpr UINT kSysChar = 0x106;
constexpr std::uint32_t kAllUpdateFlags = 0xFFFFFFFFu;

// Deletes a tracker when its last call returns, also when that call throws.
class TrackerRelease
{
public:
    // Holds the owner's slot by reference, so the slot must outlive this object and is empty
    // afterwards, which makes IsTracking false again.
    explicit TrackerRelease(std::unique_ptr<Tracker>& ioTracker) : mTracker(ioTracker) {}
    TrackerRelease(const TrackerRelease&) = delete;
    TrackerRelease& operator=(const TrackerRelease&) = delete;
    ~TrackerRelease() { mTracker.reset(); }

private:
    std::unique_ptr<Tracker>& mTracker;
};

} // namespace

RYNPlatformView::RYNPlatformView()
{
    UI_SetNodeID("PlatformScrollView");
}

// Trackers go while the track view and its overlays still exist, since the base destructor deletes
// those later. The drag tracker goes before the interface it was given a pointer to.
RYNPlatformView::~RYNPlatformView()
{
    mDragTracker.reset();
    mDragInterface.reset();
    mTracker.reset();
}

bool RYNPlatformView::UI_DoMouseEvent(rynui::ui::UI_Node* inTarget, const MouseEvent& inEvent)
{
    // Set for the length of this call, so that a tracker started by the event can obtain a drag
    // data object through GetSendData.
    const ScopedValueSave<const MouseEvent*> saveEvent(mCurrentMouseEvent, &inEvent);
    const ScopedValueSave<const rynui::ui::OS_Event*> saveOSEvent(mCurrentOSEvent, inEvent.GetOSEvent());
    if (inTarget != this || GetTrackView() == nullptr)
        return false;
    const FloatPoint local = inEvent.GetPosition();
    const FloatPoint data = ToData(local);
    const ModifierFlags modifiers = inEvent.GetModifiers();
    // Remembered in data coordinates for DoNonMouseTrack, which repeats a hover when no mouse
    // event is at hand.
    mLastMousePoint = data;
    mLastModifiers = modifiers;
    switch (inEvent.GetAction())
    {
    case MouseEvent::kButtonDown:
        // A handled double click ends here, with no focus change, tracker or capture. An unhandled
        // one goes on as an ordinary press, and its tracker can still read a click count of 2.
        if (inEvent.GetClickCount() == 2 && GetTrackView()->DoubleClick(modifiers, data))
            return true;
        // Focus is requested before the tracker is acquired, so the focus notifications do not
        // fall into the middle of an interaction that has just begun.
        if (!UI_HasKeyboardFocus(true))
            UI_GainKeyboardFocus();
        ButtonDownHelper(modifiers, data, inEvent);
        // The capture begins even when no overlay supplied a tracker, but not when
        // ButtonDownHelper throws.
        rynui::ui::UI_NodeManager::Get()->BeginInputCapture(
            rynui::ui::InputCaptureP(new RYNTrackerCapture(this, inEvent, local, RoutesRightButtonThroughTracker())));
        return true;
    case MouseEvent::kMove:
        if (mTracker != nullptr)
            MoveHelper(local, modifiers);
        else
            Hover(data, modifiers);
        return true;
    case MouseEvent::kButtonUp:
        // The context menu takes the local point, not the data point used for trackers. Its result
        // does not change the answer: the release is reported as unhandled either way.
        if (inEvent.GetButton() == MouseEvent::kRightButton)
            GetTrackView()->ContextMenu(local, *this);
        return false;
    default:
        return false;
    }
}

bool RYNPlatformView::UI_DoCursor(rynui::ui::UI_Node*, const FloatPoint&, ModifierFlags)
{
    return true;
}

bool RYNPlatformView::UI_DoKeyboardEvent(rynui::ui::UI_Node*, const rynui::ui::KeyboardEvent& inEvent)
{
    const rynui::ui::OS_Event* event = inEvent.GetOSEvent();
    // System key messages are declined before an overlay can take them, so that combinations such
    // as Alt+F4 are not swallowed here. A keyboard event without an OS event still goes to the
    // track view.
    if (event != nullptr && (event->GetMsg() == kSysKeyDown || event->GetMsg() == kSysChar))
        return false;
    return GetTrackView() != nullptr && GetTrackView()->KeyEvent(inEvent);
}

bool RYNPlatformView::UI_WantsKeyboardFocus() const
{
    return mWantsKeyboardFocus;
}

void RYNPlatformView::SetWantsKeyboardFocus(bool inWants)
{
    mWantsKeyboardFocus = inWants;
}

void RYNPlatformView::UI_GainKeyboardFocusFromAdvance()
{
    UI_GainKeyboardFocus();
}

void RYNPlatformView::UI_FocusChanged()
{
    // Forwards a gain of focus only; a change that leaves the view unfocused is not passed on.
    if (UI_HasKeyboardFocus(true) && GetTrackView() != nullptr)
        GetTrackView()->ViewActivation();
}

void RYNPlatformView::UI_DoTimerNotify(std::int32_t inId)
{
    if (GetTrackView() != nullptr)
        GetTrackView()->TimerEvent(static_cast<std::uint32_t>(inId));
}

void RYNPlatformView::UI_SetLocalRectF(const FloatRect& inRect)
{
    // The base stores the new rectangle first, so that overlays asking for the size during
    // ViewPortResized get the new one.
    UI_SubView::UI_SetLocalRectF(inRect);
    if (GetTrackView() != nullptr)
        GetTrackView()->ViewPortResized();
}

void RYNPlatformView::UI_Draw(rynui::pictor::Pictor& ioPictor)
{
    if (GetTrackView() != nullptr)
    {
        // Shifts the node's rectangle by the scroll position, then cuts it to the painted part.
        // With a 300 by 200 rectangle at 0,0 scrolled to y 400, the area spans y 400 to 600; a
        // painted rectangle from 500 to 700 leaves 500 to 600 for the overlays.
        FloatRect area = UI_GetLocalRectF(false);
        if (const rynui::controls::UI_ScrollView* scroll = ScrollView())
        {
            const FloatRect viewed = scroll->GetViewedContentRect();
            area.x += viewed.x;
            area.y += viewed.y;
        }
        area.Intersect(ryncore::geom::ToFloatRect(ioPictor.GetPaintedRect()));
        GetTrackView()->LocalToData(area);
        GetTrackView()->ImageRect(area, ioPictor);
    }
    // Runs after the overlays, so whatever the base paints lies over them.
    UI_SubView::UI_Draw(ioPictor);
}

bool RYNPlatformView::UI_WantsDragDropEvents() const
{
    return GetTrackView() != nullptr && GetTrackView()->WantsDragDropEvents();
}

bool RYNPlatformView::UI_HandleDragEnter(const FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
    std::int32_t& outEffect)
{
    // The old tracker goes first: it may still point at the old interface.
    mDragTracker.reset();
    // Made even if the drag is then declined: later calls find the interface without a tracker and
    // answer false, and leaving or dropping clears it.
    mDragInterface = std::make_unique<RYNTrackerDragAndDropInterface>();
    if (GetTrackView() == nullptr)
        return false;
    // The data pointer is lent to the tracker for this call only; UI_HandleDragOver sets it again
    // for each move.
    const ScopedValueSave<rynui::ui::OS_ReceiveData*> data(mDragInterface->mReceiveData, inData);
    const FloatPoint point = ToData(inPoint);
    mDragTracker = GetTrackView()->AcquireTracker(point, false, mDragInterface.get());
    if (mDragTracker == nullptr)
        return false;
    mDragTracker->BeginTracking(ModifierFlags(), point, false);
    outEffect = mDragInterface->mEffect;
    return true;
}

bool RYNPlatformView::UI_HandleDragOver(const FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
    std::int32_t& outEffect)
{
    if (mDragInterface == nullptr || GetTrackView() == nullptr)
        return false;
    const ScopedValueSave<rynui::ui::OS_ReceiveData*> data(mDragInterface->mReceiveData, inData);
    // The effect starts from 0 at each move, so a tracker must set it every time; one that stays
    // silent reports 0, not its previous answer.
    mDragInterface->mEffect = 0;
    if (mDragTracker == nullptr)
        return false;
    mDragTracker->ContinueTracking(ModifierFlags(), ToData(inPoint));
    outEffect = mDragInterface->mEffect;
    return true;
}

// The drag's tracker and then its interface are taken out of the view first, so that both
// go whatever the tracker does.
void RYNPlatformView::UI_HandleDragLeave()
{
    if (mDragInterface == nullptr)
        return;
    // Locals are destroyed in reverse order, so the tracker declared second goes first and its
    // destructor can still reach the interface.
    const std::unique_ptr<RYNTrackerDragAndDropInterface> drag = std::move(mDragInterface);
    const std::unique_ptr<Tracker> tracker = std::move(mDragTracker);
    drag->mReceiveData = nullptr;
    drag->mEffect = 0;
    // The last argument is false because nothing was dropped; UI_HandleDrop passes true. No
    // position comes with a leave, hence the fixed point.
    if (GetTrackView() != nullptr && tracker != nullptr)
        tracker->EndTracking(ModifierFlags(), FloatPoint(0.0f, 0.0f), false);
}

bool RYNPlatformView::UI_HandleDrop(const FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
    std::int32_t& outEffect)
{
    if (mDragInterface == nullptr)
        return false;
    // Both are moved out before any check, so a drop that is declined ends the drag as well. The
    // order of the two locals matters as in UI_HandleDragLeave, and the effect is read while the
    // interface is still alive.
    const std::unique_ptr<RYNTrackerDragAndDropInterface> drag = std::move(mDragInterface);
    const std::unique_ptr<Tracker> tracker = std::move(mDragTracker);
    drag->mReceiveData = inData;
    drag->mEffect = 0;
    if (GetTrackView() == nullptr || tracker == nullptr)
        return false;
    tracker->EndTracking(ModifierFlags(), ToData(inPoint), true);
    outEffect = drag->mEffect;
    return true;
}

void RYNPlatformView::UpdateNow()
{
    UI_UpdateNow(kAllUpdateFlags);
}

// The visible part in content coordinates: the scrolled-to area inside a scroll view, otherwise
// the node's own rectangle.
FloatRect RYNPlatformView::LocalArea() const
{
    if (const rynui::controls::UI_ScrollView* scroll = ScrollView())
        return scroll->GetViewedContentRect();
    return UI_GetLocalRectF(true);
}

void RYNPlatformView::DoNonMouseTrack(bool inOnlyInside)
{
    // A tracker in place is left alone, which also stops a hover tracker from starting another
    // hover through this method while its BeginTracking runs.
    if (GetTrackView() == nullptr || mTracker != nullptr)
        return;
    FloatRect visible = LocalArea();
    GetTrackView()->LocalToData(visible);
    if (inOnlyInside && !visible.Contains(mLastMousePoint))
        return;
    Hover(mLastMousePoint, mLastModifiers);
}

void RYNPlatformView::GlobalToLocal(FloatPoint& ioPoint) const
{
    // The framework converts whole pixels, so fractions are lost: 10.6 becomes 11. The scroll
    // position is added afterwards; with the content scrolled to y 400, a converted y of 30
    // becomes 430.
    IntPoint point(ToNearestInt(ioPoint.x), ToNearestInt(ioPoint.y));
    UI_GlobalToLocal(point);
    ioPoint = ryncore::geom::ToFloatPoint(point);
    if (const rynui::controls::UI_ScrollView* scroll = ScrollView())
    {
        const FloatRect viewed = scroll->GetViewedContentRect();
        ioPoint.Offset(viewed.x, viewed.y);
    }
}

void RYNPlatformView::LocalToGlobal(FloatPoint& ioPoint) const
{
    IntPoint point(ToNearestInt(ioPoint.x), ToNearestInt(ioPoint.y));
    UI_LocalToGlobal(point);
    ioPoint = ryncore::geom::ToFloatPoint(point);
    if (const rynui::controls::UI_ScrollView* scroll = ScrollView())
    {
        const FloatRect viewed = scroll->GetViewedContentRect();
        // Takes off the scroll position that GlobalToLocal adds, so the two stay opposites up to
        // the rounding. A change to one needs the matching change in the other.
        ioPoint.Offset(-viewed.x, -viewed.y);
    }
}

void RYNPlatformView::InvalidateDataRect(const FloatRect& inDataRect)
{
    if (GetTrackView() == nullptr)
        return;
    FloatRect local = inDataRect;
    GetTrackView()->DataToLocal(local);
    // Rounds outwards so that partly covered pixels are repainted too: local edges 10.2 and 20.7
    // give 10 and 21.
    UI_Invalidate(ryncore::geom::ToIntegerRect(local, ryncore::geom::kRectEnclosing));
}

// Withdraws nothing, so a repaint already scheduled still takes place.
void RYNPlatformView::ValidateDataRect(const FloatRect&) {}

FloatPoint RYNPlatformView::DataSize() const
{
    FloatPoint size(UI_GetLocalRectF(true).width, UI_GetLocalRectF(true).height);
    if (const rynui::controls::UI_ScrollView* scroll = ScrollView())
    {
        const FloatRect frame = scroll->UI_GetLocalRectF(true);
        // The vertical bar costs width and the horizontal bar costs height, each only while shown.
        // A 500 by 300 frame with a 16 wide vertical bar leaves 484 by 300, and a factor of 2 at
        // scale 1 makes that 242 by 150 data units.
        const float barY = scroll->GetScrollBarY()->UI_IsShown() ? scroll->GetScrollBarY()->UI_GetLocalRectF(true).width : 0.0f;
        const float barX = scroll->GetScrollBarX()->UI_IsShown() ? scroll->GetScrollBarX()->UI_GetLocalRectF(true).height : 0.0f;
        size = FloatPoint(frame.width - barY, frame.height - barX);
    }
    // Without a track view there is no scale to divide by, and the size stays in local units.
    if (GetTrackView() == nullptr)
        return size;
    const FloatPoint factor = GetTrackView()->GetCoordFactor();
    const float scale = GetTrackView()->GetCoordScale();
    const float kx = Stored(factor.x * scale);
    const float ky = Stored(factor.y * scale);
    return FloatPoint(size.x / kx, size.y / ky);
}

FloatPoint RYNPlatformView::DataPos() const
{
    const rynui::controls::UI_ScrollView* scroll = ScrollView();
    const FloatRect viewed = scroll != nullptr ? scroll->GetViewedContentRect() : FloatRect();
    return ToData(FloatPoint(viewed.x, viewed.y));
}

unsigned char RYNPlatformView::GetClickCount()
{
    return mClickCount;
}

const rynui::pictor::SupplierInterface* RYNPlatformView::GetDrawSupplier() const
{
    return UI_GetDrawSupplier();
}

void RYNPlatformView::DisplayResized(bool)
{
    rynui::controls::UI_ScrollView* scroll = ScrollView();
    if (scroll == nullptr || GetTrackView() == nullptr)
        return;
    // The old position must be read before SetContentRect, which can move it. If a 400 high area
    // shows y 600 and the content shrinks to 700, the position can be at most 300, and the
    // difference triggers the callbacks.
    const FloatPoint size = GetTrackView()->LocalSize();
    const FloatPoint shown = scroll->GetViewedContentRect().TopLeft();
    scroll->SetContentRect(FloatRect(0.0f, 0.0f, size.x, size.y));
    scroll->Update();
    // Content that shrank pulls the position back: views that follow this one must hear it.
    if (scroll->GetViewedContentRect().TopLeft() != shown)
        NotifyDataPosChanged();
}

void RYNPlatformView::StartTimer(std::uint32_t inId, float inInterval)
{
    // The id is stored signed and cast back in UI_DoTimerNotify, so large ids survive: 0xFFFFFFFF
    // travels as -1 and returns unchanged. StopTimer must use the same cast to name the same
    // timer.
    UI_InstallTimer(inInterval, static_cast<std::int32_t>(inId));
}

void RYNPlatformView::StopTimer(std::uint32_t inId)
{
    UI_RemoveTimer(static_cast<std::int32_t>(inId));
}

std::unique_ptr<rynui::ui::OS_SendDataBase> RYNPlatformView::GetSendData()
{
    // Outside the handling of an event there is nothing to build the data object from.
    if (mCurrentOSEvent == nullptr)
        return nullptr;
    return std::make_unique<rynui::ui::OS_SendData>(mCurrentOSEvent);
}

bool RYNPlatformView::IsTracking() const
{
    // True for a hover tracker too while its BeginTracking runs; drag trackers do not count.
    return mTracker != nullptr;
}

float RYNPlatformView::MeasureStringWidth(const char16_t* inText, std::size_t inLength,
    const char16_t* inFontName, float inFontSize) const
{
    const rynui::pictor::SupplierInterface* supplier = UI_GetDrawSupplier();
    if (supplier == nullptr || inText == nullptr)
        return 0.0f;
    // A size of -1 selects the theme's font size and a null name the theme's font. A missing
    // supplier, null text or a font that cannot be made gives a width of 0.
    const float size = inFontSize == -1.0f ? rynui::ui::GetFontSize() : inFontSize;
    const char16_t* name = inFontName != nullptr ? inFontName : rynui::ui::GetFontName();
    const rynui::pictor::FontP font(const_cast<rynui::pictor::SupplierInterface&>(*supplier), name, 0, size);
    return font.Get() != nullptr ? font.Get()->MeasureText(inText, inLength) : 0.0f;
}

void RYNPlatformView::DoDataPos(const FloatPoint& inPos, bool inOption)
{
    rynui::controls::UI_ScrollView* scroll = ScrollView();
    if (scroll == nullptr || GetTrackView() == nullptr)
        return;
    FloatPoint target = inPos;
    GetTrackView()->DataToLocal(target);
    const FloatRect frame = scroll->UI_GetLocalRectF(false);
    const FloatPoint size = GetTrackView()->LocalSize();
    // Content smaller than the frame has nowhere to scroll, so that axis goes to 0: 300 wide
    // content in a 500 wide frame turns a target x of 40 into 0. A manual scroll view keeps the
    // requested position.
    if (dynamic_cast<rynui::controls::UI_ManualScrollView*>(scroll) == nullptr)
    {
        if (size.x <= frame.width)
            target.x = 0.0f;
        if (size.y < frame.height)
            target.y = 0.0f;
    }
    FloatRect viewed = scroll->GetViewedContentRect();
    // Skips only the scrolling; DataPos and DependantDataPosChanged run the callbacks even so.
    if (target.x == viewed.x && target.y == viewed.y)
        return;
    // Moves the corner to whole pixels, such as 100.6 to 101, and keeps the viewed width and
    // height, so the rectangle to bring into view is exactly one viewport large.
    viewed.x = static_cast<float>(ToNearestInt(target.x));
    viewed.y = static_cast<float>(ToNearestInt(target.y));
    scroll->ScrollIntoView(viewed, inOption);
}

// A tracker whose BeginTracking throws is dropped, so that the view is not left tracking an
// interaction that never began.
void RYNPlatformView::ButtonDownHelper(ModifierFlags inModifiers, const FloatPoint& inDataPoint,
    const MouseEvent& inEvent)
{
    // Set before AcquireTracker, so an overlay can already ask for the click count when choosing
    // its tracker.
    mClickCount = inEvent.GetClickCount();
    mTracker = GetTrackView()->AcquireTracker(inDataPoint, false, nullptr);
    if (mTracker == nullptr)
        return;
    try
    {
        mTracker->BeginTracking(inModifiers, inDataPoint, false);
    }
    catch (...)
    {
        mTracker.reset();
        throw;
    }
    // Announced after BeginTracking has returned, so listeners do not hear of an interaction that
    // failed to start.
    Broadcast(TrackerChangeMessage::kBeginTracking);
}

// Needs a tracker in mTracker; UI_DoMouseEvent checks this before calling.
void RYNPlatformView::MoveHelper(const FloatPoint& inLocal, ModifierFlags inModifiers)
{
    mTracker->ContinueTracking(inModifiers, ToData(inLocal));
    Broadcast(TrackerChangeMessage::kContinueTracking);
}

// A hover tracker gets BeginTracking alone, with no continue, end or broadcast, and is deleted
// before this returns.
void RYNPlatformView::Hover(const FloatPoint& inDataPoint, ModifierFlags inModifiers)
{
    mTracker = GetTrackView()->AcquireTracker(inDataPoint, true, nullptr);
    if (mTracker == nullptr)
        return;
    const TrackerRelease release(mTracker);
    mTracker->BeginTracking(inModifiers, inDataPoint, true);
}

void RYNPlatformView::EndTracker(const FloatPoint& inLocal, ModifierFlags inModifiers)
{
    if (mTracker == nullptr)
        return;
    // Placed before the track view check so that the tracker goes even without one. It also keeps
    // the tracker in its slot during the broadcast, so listeners still see IsTracking as true.
    const TrackerRelease release(mTracker);
    if (GetTrackView() == nullptr)
        return;
    mTracker->EndTracking(inModifiers, ToData(inLocal), true);
    Broadcast(TrackerChangeMessage::kEndTracking);
}

// The value is cast unchecked, so callers must pass a constant of TrackerChangeMessage.
void RYNPlatformView::Broadcast(std::int32_t inState)
{
    if (GetTrackView() != nullptr)
        GetTrackView()->GetTrackerBroadcaster()->Broadcast(
            TrackerChangeMessage(static_cast<TrackerChangeMessage::eCurrTrackState>(inState)));
}

void RYNPlatformView::ScrollBarChanged(rynui::controls::UI_InteractiveControlChangedMessage*)
{
    // The user's scrolling has already moved the content, so only the callbacks remain to be run.
    NotifyDataPosChanged();
}

rynui::controls::UI_ScrollView* RYNPlatformView::ScrollView() const
{
    return FindAncestorOfType<rynui::controls::UI_ScrollView>(true);
}

// Without a track view the point comes back unchanged, in local coordinates.
FloatPoint RYNPlatformView::ToData(const FloatPoint& inLocal) const
{
    FloatPoint data = inLocal;
    if (GetTrackView() != nullptr)
        GetTrackView()->LocalToData(data);
    return data;
}

} // namespace zyl::trackview
