#include "rynui/ui/UI_SubView.h"

#include "KeepCounted.h"
#include "SubViewState.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/Pictor.h"

#include "ryncore/geom/GeomConversions.h"

#include <algorithm>

namespace rynui::ui {

namespace detail {

SubViewState& GetSubViewState()
{
    static SubViewState* sState = new SubViewState;
    return *sState;
}

} // namespace detail

namespace {

// The shortest interval a timer runs at, so that advancing the clock always ends.
constexpr double kMinTimerInterval = 0.001;

} // namespace

UI_SubView::UI_SubView() = default;

UI_SubView::~UI_SubView()
{
    detail::SubViewState& state = detail::GetSubViewState();
    if (state.mFocus == this)
        state.mFocus = nullptr;
    std::vector<detail::SubViewTimer>& timers = state.mTimers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                     [this](const detail::SubViewTimer& inTimer) { return inTimer.node == this; }),
        timers.end());
}

ryncore::geom::FloatRect UI_SubView::UI_GetLocalRectF(bool inLocal) const
{
    const ryncore::geom::FloatRect& frame = UI_GetLocalRectF();
    if (!inLocal)
        return frame;
    return ryncore::geom::FloatRect(0.0f, 0.0f, frame.width, frame.height);
}

void UI_SubView::UI_Draw(pictor::Pictor& ioPictor)
{
    const auto* scroll = dynamic_cast<const controls::UI_ScrollView*>(this);
    for (std::size_t index = 0; index < ChildSize(); ++index)
    {
        const UI_NodeP child = ChildGet(index);
        auto* view = dynamic_cast<UI_SubView*>(child.get());
        if (view == nullptr || !view->UI_IsShown())
            continue;
        // The content of a scroll view draws in content coordinates.
        ryncore::geom::FloatPoint contentOffset;
        if (scroll != nullptr && view == scroll->GetContentView())
        {
            const ryncore::geom::FloatRect viewed = scroll->GetViewedContentRect();
            contentOffset = ryncore::geom::FloatPoint(viewed.x, viewed.y);
        }
        ioPictor.DrawChild(*view, contentOffset);
    }
}

bool UI_SubView::UI_DoMouseEvent(UI_Node*, const MouseEvent&)
{
    return false;
}

bool UI_SubView::UI_DoCursor(UI_Node*, const ryncore::geom::FloatPoint&, ryncore::utility::ModifierFlags)
{
    return false;
}

bool UI_SubView::UI_WantsKeyboardFocus() const
{
    return false;
}

void UI_SubView::UI_GainKeyboardFocusFromAdvance()
{
    if (UI_WantsKeyboardFocus())
        UI_GainKeyboardFocus();
}

void UI_SubView::UI_DoTimerNotify(std::int32_t) {}

bool UI_SubView::UI_WantsDragDropEvents() const
{
    return false;
}

bool UI_SubView::UI_HandleDragEnter(const ryncore::geom::FloatPoint&, OS_ReceiveData*, std::int32_t&)
{
    return false;
}

bool UI_SubView::UI_HandleDragOver(const ryncore::geom::FloatPoint&, OS_ReceiveData*, std::int32_t&)
{
    return false;
}

void UI_SubView::UI_HandleDragLeave() {}

bool UI_SubView::UI_HandleDrop(const ryncore::geom::FloatPoint&, OS_ReceiveData*, std::int32_t&)
{
    return false;
}

void UI_SubView::UI_FocusChanged() {}

bool UI_SubView::UI_InvalidateOnKeyboardFocusChange() const
{
    return false;
}

bool UI_SubView::UI_HasKeyboardFocus(bool inExact) const
{
    const UI_Node* focus = detail::GetSubViewState().mFocus;
    if (inExact)
        return focus == this;
    for (; focus != nullptr; focus = focus->UI_GetParentNode())
    {
        if (focus == this)
            return true;
    }
    return false;
}

void UI_SubView::UI_GainKeyboardFocus()
{
    detail::SubViewState& state = detail::GetSubViewState();
    if (state.mFocus == this)
        return;
    UI_SubView* old = state.mFocus;
    const UI_NodeP keepOld = detail::KeepCounted(old);
    const UI_NodeP keepThis = detail::KeepCounted(this);
    state.mFocus = this;
    if (old != nullptr)
    {
        if (old->UI_InvalidateOnKeyboardFocusChange())
            old->UI_Invalidate();
        old->UI_FocusChanged();
    }
    if (UI_InvalidateOnKeyboardFocusChange())
        UI_Invalidate();
    UI_FocusChanged();
}

void UI_SubView::UI_InstallTimer(float inInterval, std::int32_t inId)
{
    UI_RemoveTimer(inId);
    detail::SubViewState& state = detail::GetSubViewState();
    const double interval = std::max(static_cast<double>(inInterval), kMinTimerInterval);
    state.mTimers.push_back({this, inId, interval, state.mNow + interval});
}

void UI_SubView::UI_RemoveTimer(std::int32_t inId)
{
    std::vector<detail::SubViewTimer>& timers = detail::GetSubViewState().mTimers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                     [this, inId](const detail::SubViewTimer& inTimer) {
                         return inTimer.node == this && inTimer.id == inId;
                     }),
        timers.end());
}

void UI_SubView::UI_Invalidate(const ryncore::geom::IntRect& inRect)
{
    if (inRect.width > 0 && inRect.height > 0)
        mInvalid.push_back(inRect);
}

void UI_SubView::UI_Invalidate()
{
    const ryncore::geom::FloatRect& frame = UI_GetLocalRectF();
    UI_Invalidate(ryncore::geom::IntRect(0, 0, ryncore::geom::ToNearestInt(frame.width),
        ryncore::geom::ToNearestInt(frame.height)));
}

void UI_SubView::UI_UpdateNow(std::uint32_t inFlags)
{
    mUpdates.push_back(inFlags);
}

void UI_SubView::UI_GlobalToLocal(ryncore::geom::IntPoint& ioPoint) const
{
    const ryncore::geom::FloatPoint origin = GlobalOrigin();
    ioPoint.x -= ryncore::geom::ToNearestInt(origin.x);
    ioPoint.y -= ryncore::geom::ToNearestInt(origin.y);
}

void UI_SubView::UI_LocalToGlobal(ryncore::geom::IntPoint& ioPoint) const
{
    const ryncore::geom::FloatPoint origin = GlobalOrigin();
    ioPoint.x += ryncore::geom::ToNearestInt(origin.x);
    ioPoint.y += ryncore::geom::ToNearestInt(origin.y);
}

const pictor::SupplierInterface* UI_SubView::UI_GetDrawSupplier() const
{
    for (const UI_Node* node = this; node != nullptr; node = node->UI_GetParentNode())
    {
        const auto* view = dynamic_cast<const UI_SubView*>(node);
        if (view != nullptr && view->mSupplier != nullptr)
            return view->mSupplier;
    }
    return nullptr;
}

// The window position of the frame's origin: the frames up the tree, less the scroll
// position of every scroll view whose content holds this node deeper than as its child.
ryncore::geom::FloatPoint UI_SubView::GlobalOrigin() const
{
    ryncore::geom::FloatPoint origin(UI_GetLocalRectF().x, UI_GetLocalRectF().y);
    for (const UI_Node* node = UI_GetParentNode(); node != nullptr; node = node->UI_GetParentNode())
    {
        const auto* view = dynamic_cast<const UI_SubView*>(node);
        if (view == nullptr)
            continue;
        origin.Offset(view->UI_GetLocalRectF().x, view->UI_GetLocalRectF().y);
        const auto* scroll = dynamic_cast<const controls::UI_ScrollView*>(view);
        if (scroll != nullptr && node != UI_GetParentNode())
        {
            const ryncore::geom::FloatRect viewed = scroll->GetViewedContentRect();
            origin.Offset(-viewed.x, -viewed.y);
        }
    }
    return origin;
}

} // namespace rynui::ui
