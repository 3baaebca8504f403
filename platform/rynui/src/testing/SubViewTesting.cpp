#include "rynui/testing/Testing.h"

#include "../ui/KeepCounted.h"
#include "../ui/SubViewState.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/ui/InputCapture.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/UI_SubView.h"


namespace rynui::ui {

// The testing calls' view of a subview's records.
struct SubViewAccess
{
    static std::vector<ryncore::geom::IntRect>& Invalid(UI_SubView& inView) { return inView.mInvalid; }
    static const std::vector<std::uint32_t>& Updates(const UI_SubView& inView) { return inView.mUpdates; }
    static ryncore::geom::FloatPoint Origin(const UI_SubView& inView) { return inView.GlobalOrigin(); }
};

} // namespace rynui::ui

namespace rynui::testing {

namespace {

using ryncore::geom::FloatPoint;

// A window position in inView's own coordinates, without a scroll position; fractions are
// kept, as a tablet's would be.
FloatPoint ToFrameLocal(const ui::UI_SubView& inView, const FloatPoint& inWindowPoint)
{
    const FloatPoint origin = ui::SubViewAccess::Origin(inView);
    return FloatPoint(inWindowPoint.x - origin.x, inWindowPoint.y - origin.y);
}

// The same in the coordinates its events use: content coordinates inside a scroll view.
FloatPoint ToLocal(const ui::UI_SubView& inView, const FloatPoint& inWindowPoint)
{
    FloatPoint local = ToFrameLocal(inView, inWindowPoint);
    if (const auto* scroll = dynamic_cast<const controls::UI_ScrollView*>(inView.UI_GetParentNode()))
    {
        const ryncore::geom::FloatRect viewed = scroll->GetViewedContentRect();
        local.Offset(viewed.x, viewed.y);
    }
    return local;
}

ui::UI_SubView* HitTest(ui::UI_SubView* inView, const FloatPoint& inWindowPoint)
{
    for (std::size_t index = inView->ChildSize(); index > 0; --index)
    {
        auto* child = dynamic_cast<ui::UI_SubView*>(inView->ChildGet(index - 1).get());
        if (child == nullptr || !child->UI_IsShown())
            continue;
        if (child->UI_GetLocalRectF(true).Contains(ToFrameLocal(*child, inWindowPoint)))
            return HitTest(child, inWindowPoint);
    }
    return inView;
}

ui::MouseEvent At(const ui::MouseEvent& inEvent, const FloatPoint& inPosition)
{
    ui::MouseEvent event = inEvent;
    event.SetPosition(inPosition);
    return event;
}

bool DeliverToCapture(const ui::InputCaptureP& inCapture, const ui::MouseEvent& inEvent)
{
    const auto* view = dynamic_cast<const ui::UI_SubView*>(inCapture->GetNode());
    const FloatPoint local = view != nullptr ? ToLocal(*view, inEvent.GetPosition()) : inEvent.GetPosition();
    return inCapture->DoMouseEvent(At(inEvent, local));
}

} // namespace

bool DeliverMouseEvent(ui::UI_SubView* inRoot, const ui::MouseEvent& inEvent)
{
    if (const ui::InputCaptureP capture = ui::UI_NodeManager::Get()->GetInputCapture())
        return DeliverToCapture(capture, inEvent);
    if (inRoot == nullptr)
        return false;
    const ui::UI_NodeP keepRoot = ui::detail::KeepCounted(inRoot);
    const ui::UI_NodeP target(HitTest(inRoot, inEvent.GetPosition()));
    for (ui::UI_Node* node = target.get(); node != nullptr; node = node->UI_GetParentNode())
    {
        auto* view = dynamic_cast<ui::UI_SubView*>(node);
        if (view == nullptr)
            continue;
        const ui::UI_NodeP keepView(view);
        if (view->UI_DoMouseEvent(target.get(), At(inEvent, ToLocal(*view, inEvent.GetPosition()))))
            return true;
    }
    return false;
}

void AdvanceClock(double inSeconds)
{
    ui::detail::SubViewState& state = ui::detail::GetSubViewState();
    const double until = state.mNow + inSeconds;
    for (;;)
    {
        ui::detail::SubViewTimer* next = nullptr;
        for (ui::detail::SubViewTimer& timer : state.mTimers)
        {
            if (timer.due <= until && (next == nullptr || timer.due < next->due))
                next = &timer;
        }
        if (next == nullptr)
            break;
        state.mNow = next->due;
        next->due += next->interval;
        const ui::UI_NodeP keep = ui::detail::KeepCounted(next->node);
        next->node->UI_DoTimerNotify(next->id);
    }
    state.mNow = until;
}

double ClockNow()
{
    return ui::detail::GetSubViewState().mNow;
}

std::vector<ryncore::geom::IntRect> InvalidatedRects(const ui::UI_SubView& inView)
{
    return ui::SubViewAccess::Invalid(const_cast<ui::UI_SubView&>(inView));
}

void ClearInvalidatedRects(ui::UI_SubView& inView)
{
    ui::SubViewAccess::Invalid(inView).clear();
}

std::vector<std::uint32_t> UpdateNowCalls(const ui::UI_SubView& inView)
{
    return ui::SubViewAccess::Updates(inView);
}

std::vector<std::string> Paint(ui::UI_SubView& inView, const ryncore::geom::IntRect& inArea)
{
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inView);
    pictor::Pictor pictor(inArea, const_cast<pictor::SupplierInterface*>(inView.UI_GetDrawSupplier()));
    inView.UI_Draw(pictor);
    ClearInvalidatedRects(inView);
    return pictor.GetRecordedCalls();
}

ui::UI_Node* KeyboardFocusNode()
{
    return ui::detail::GetSubViewState().mFocus;
}

void MoveScrollBar(controls::UI_ScrollView& inScrollView, bool inVertical, float inPosition,
    std::int32_t inChangeMessage)
{
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inScrollView);
    ryncore::geom::FloatRect viewed = inScrollView.GetViewedContentRect();
    (inVertical ? viewed.y : viewed.x) = inPosition;
    inScrollView.ScrollIntoView(viewed, false);
    controls::UI_InteractiveControlView* bar = inVertical ? inScrollView.GetScrollBarY() : inScrollView.GetScrollBarX();
    bar->SendInteractiveControlMessages(inChangeMessage);
}

} // namespace rynui::testing
