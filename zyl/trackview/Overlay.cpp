/*
 * Gives a track-view layer its neutral defaults: questions about an event are answered with false
 * or null and notifications pass without effect, so a subclass overrides just what it reacts to.
 * The layer value is fixed at construction, while the state can be replaced later.
 */
#include "zyl/trackview/Overlay.h"

namespace zyl::trackview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

Overlay::Overlay(LayerType inLayer, const State& inState) : mLayer(inLayer), mState(inState) {}

Overlay::~Overlay() = default;

void Overlay::DoImageRect(const FloatRect&, rynui::pictor::Pictor&) const {}

bool Overlay::DoDoubleClick(ModifierFlags, const FloatPoint&)
{
    return false;
}

bool Overlay::DoContextMenu(const FloatPoint&, rynui::ui::UI_Node&)
{
    return false;
}

std::unique_ptr<Tracker> Overlay::DoAcquireTracker(const FloatPoint&, bool, TrackerDragAndDropInterface*)
{
    return nullptr;
}

bool Overlay::DoKeyEvent(const rynui::ui::KeyboardEvent&)
{
    return false;
}

void Overlay::DoTimerEvent(std::uint32_t) {}

void Overlay::DoGainedKeyFocus() {}

void Overlay::DoLostKeyFocus() {}

void Overlay::DoViewActivation() {}

void Overlay::DoViewPortResized() {}

void Overlay::MouseExitEvent() {}

bool Overlay::DoWantsDragDropEvents() const
{
    return false;
}

// Changes just what GetState returns; no repaint is scheduled here.
void Overlay::SetState(const State& inState)
{
    mState = inState;
}

} // namespace zyl::trackview
