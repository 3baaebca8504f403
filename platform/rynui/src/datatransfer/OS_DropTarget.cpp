/*
 * Turns the drags over a window into enter, over, leave and drop events for the nodes in it.
 * Register ties a target to a window in a shared map and with the system; Revoke undoes both.
 * During a drag, Retarget finds the node under the point and keeps it in mCurrent, so that the
 * node that got an enter also gets the following over events and either a leave or the drop.
 */
#include "rynui/datatransfer/OS_DropTarget.h"

#include "DropTargets.h"
#include "../ui/KeepCounted.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/OS_Window.h"
#include "rynui/ui/UI_SubView.h"

#include <map>

namespace rynui::datatransfer {

namespace {

using ryncore::geom::FloatPoint;

// The map does not own its targets; Revoke, which the destructor also calls, takes the entry out.
std::map<const ui::UI_Node*, OS_DropTarget*>& DropTargets()
{
    // Never destroyed: windows may still go at exit.
    static auto* sTargets = new std::map<const ui::UI_Node*, OS_DropTarget*>;
    return *sTargets;
}

// A window point in inView's frame coordinates (no scroll position), as UI_GlobalToLocal
// gives it, with the fraction kept.
FloatPoint ToFrame(const ui::UI_SubView& inView, const FloatPoint& inWindowPoint)
{
    ryncore::geom::IntPoint origin(0, 0);
    inView.UI_LocalToGlobal(origin);
    return FloatPoint(inWindowPoint.x - static_cast<float>(origin.x), inWindowPoint.y - static_cast<float>(origin.y));
}

// The same in the coordinates the node's events use: content coordinates inside a scroll
// view.
FloatPoint ToLocal(const ui::UI_SubView& inView, const FloatPoint& inWindowPoint)
{
    FloatPoint local = ToFrame(inView, inWindowPoint);
    if (const auto* scroll = dynamic_cast<const controls::UI_ScrollView*>(inView.UI_GetParentNode()))
    {
        const ryncore::geom::FloatRect viewed = scroll->GetViewedContentRect();
        // With the content scrolled down by 40, a point 5 below the frame's top becomes 45.
        local.Offset(viewed.x, viewed.y);
    }
    return local;
}

// The deepest shown subview below inNode under the point, topmost first; nodes that are
// not subviews have no frame and are looked through.
ui::UI_SubView* HitTest(const ui::UI_Node* inNode, const FloatPoint& inWindowPoint)
{
    const auto* container = dynamic_cast<const ui::UI_Container*>(inNode);
    if (container == nullptr)
        return nullptr;
    for (std::size_t index = container->ChildSize(); index > 0; --index)
    {
        ui::UI_Node* child = container->ChildGet(index - 1).get();
        if (!child->UI_IsShown())
            continue;
        auto* view = dynamic_cast<ui::UI_SubView*>(child);
        if (view == nullptr)
        {
            if (ui::UI_SubView* below = HitTest(child, inWindowPoint))
                return below;
            continue;
        }
        // A subview that misses the point is skipped with all its children, so a child that sticks
        // out of its parent is not hit there.
        if (!view->UI_GetLocalRectF(true).Contains(ToFrame(*view, inWindowPoint)))
            continue;
        ui::UI_SubView* below = HitTest(view, inWindowPoint);
        // The first hit ends the search. Siblings beneath it are not tried, even if it wants no
        // drag events; DropNodeAt only goes up from here.
        return below != nullptr ? below : view;
    }
    return nullptr;
}

// The node that takes a drag at the point: the hit subview or its nearest ancestor below
// the window that wants drag-and-drop events.
ui::UI_SubView* DropNodeAt(const ui::UI_Node* inWindow, const FloatPoint& inWindowPoint)
{
    for (ui::UI_Node* node = HitTest(inWindow, inWindowPoint); node != nullptr && node != inWindow;
         node = node->UI_GetParentNode())
    {
        auto* view = dynamic_cast<ui::UI_SubView*>(node);
        if (view != nullptr && view->UI_WantsDragDropEvents())
            return view;
    }
    return nullptr;
}


// Meant for the nodes held in mCurrent: they come from DropNodeAt as subviews, which is what makes
// the static cast valid.
ui::UI_SubView& AsView(const ui::UI_NodeP& inNode)
{
    return static_cast<ui::UI_SubView&>(*inNode);
}

} // namespace

OS_DropTarget* FindDropTarget(const ui::UI_Node* inWindow)
{
    const auto found = DropTargets().find(inWindow);
    return found != DropTargets().end() ? found->second : nullptr;
}

OS_DropTarget::OS_DropTarget() = default;

OS_DropTarget::~OS_DropTarget()
{
    Revoke();
}

bool OS_DropTarget::Register(ui::UI_Node* inWindow)
{
    // One object serves one window at a time, and the earlier registration ends even if the new
    // one fails.
    Revoke();
    const auto* window = dynamic_cast<const ui::OS_Window*>(inWindow);
    const HWND platformWindow = window != nullptr ? window->GetPlatformWindow(true) : nullptr;
    if (platformWindow == nullptr)
        return false;
    // A window has one drop target: a later registration takes it over.
    if (OS_DropTarget* earlier = FindDropTarget(inWindow))
        earlier->Revoke();
    // These are set before the system is asked and stay until Revoke, also when it refuses and the
    // result is false.
    mWindow = inWindow;
    DropTargets()[inWindow] = this;
    mSystem = RegisterWithSystem(platformWindow, *this);
    return mSystem != nullptr;
}

void OS_DropTarget::Revoke()
{
    // A null window marks an unregistered target, so that repeated calls do nothing.
    if (mWindow == nullptr)
        return;
    LeaveCurrent();
    mData = nullptr;
    RevokeFromSystem(mSystem);
    mSystem = nullptr;
    DropTargets().erase(mWindow);
    mWindow = nullptr;
}

std::int32_t OS_DropTarget::DragEnter(const FloatPoint& inPoint, ui::OS_ReceiveData* inData)
{
    // With mCurrent emptied, Retarget sends an enter even if the point hits the node of the
    // previous drag.
    LeaveCurrent();
    // The data remains the caller's and has to live until DragLeave or Drop lets go of it.
    mData = inData;
    std::int32_t effect = 0;
    Retarget(inPoint, effect);
    return effect;
}

std::int32_t OS_DropTarget::DragOver(const FloatPoint& inPoint)
{
    std::int32_t effect = 0;
    // A node just entered has already given its effect, so it gets no over event in the same step.
    // Without a node the effect is 0.
    if (Retarget(inPoint, effect) || mCurrent == nullptr)
        return effect;
    // A reference of its own holds the node if its handler causes mCurrent to be cleared.
    const ui::UI_NodeP keep(mCurrent);
    ui::UI_SubView& view = AsView(keep);
    if (!view.UI_HandleDragOver(ToLocal(view, inPoint), mData, effect))
        effect = 0;
    return effect;
}

void OS_DropTarget::DragLeave()
{
    LeaveCurrent();
    mData = nullptr;
}

std::int32_t OS_DropTarget::Drop(const FloatPoint& inPoint, ui::OS_ReceiveData* inData)
{
    mData = inData;
    std::int32_t effect = 0;
    // The node may have changed since the last step, so the drop's target gets its enter first;
    // the effect of that enter is discarded below.
    Retarget(inPoint, effect);
    const ui::UI_NodeP node = mCurrent;
    // Cleared before the handler runs, so that no leave follows the drop.
    mCurrent.reset();
    effect = 0;
    if (node != nullptr && !AsView(node).UI_HandleDrop(ToLocal(AsView(node), inPoint), mData, effect))
        effect = 0;
    mData = nullptr;
    return effect;
}

bool OS_DropTarget::Retarget(const FloatPoint& inPoint, std::int32_t& outEffect)
{
    const ui::UI_NodeP keepWindow = ui::detail::KeepCounted(mWindow);
    const ui::UI_NodeP node(mWindow != nullptr ? DropNodeAt(mWindow, inPoint) : nullptr);
    // Also true when both are null. The result is true only if an enter was sent, which DragOver
    // relies on.
    if (node == mCurrent)
        return false;
    LeaveCurrent();
    if (node == nullptr)
        return false;
    mCurrent = node;
    if (!AsView(node).UI_HandleDragEnter(ToLocal(AsView(node), inPoint), mData, outEffect))
        outEffect = 0;
    return true;
}

void OS_DropTarget::LeaveCurrent()
{
    const ui::UI_NodeP node = mCurrent;
    // Cleared first, so that a call back into this object from the handler cannot send a second
    // leave.
    mCurrent.reset();
    if (node != nullptr)
        AsView(node).UI_HandleDragLeave();
}

} // namespace rynui::datatransfer
