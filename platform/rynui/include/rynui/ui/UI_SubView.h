#pragma once

#include "rynui/Export.h"
#include "rynui/ui/UI_Container.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/Flags.h"

#include <cstdint>
#include <vector>

namespace rynui::pictor {
class Pictor;
class SupplierInterface;
}

namespace rynui::ui {

class MouseEvent;
class OS_ReceiveData;

// A plain view: a container with a local rectangle that draws with the supplier of its
// surface. Layouts use it to group other nodes; subclasses take the mouse, the keyboard
// focus, timers and operating-system drags.
class RYNUI_API UI_SubView : public UI_Container
{
public:
    UI_SubView();
    // Gives up the keyboard focus and its timers.
    ~UI_SubView() override;

    using UI_Node::UI_GetLocalRectF;
    // The frame in the parent's coordinates (inLocal false), or the same size at (0, 0).
    ryncore::geom::FloatRect UI_GetLocalRectF(bool inLocal) const;

    // Draws the shown children.
    void UI_Draw(pictor::Pictor& ioPictor) override;
    // A mouse event aimed at inTarget (this node or one below it); true when used.
    virtual bool UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent);
    // Whether the node set the cursor for inPoint (local coordinates).
    virtual bool UI_DoCursor(UI_Node* inTarget, const ryncore::geom::FloatPoint& inPoint,
        ryncore::utility::ModifierFlags inModifiers);
    virtual bool UI_WantsKeyboardFocus() const;
    // The focus arrives by keyboard advance (tab); the default takes it when wanted.
    virtual void UI_GainKeyboardFocusFromAdvance();
    // A timer of UI_InstallTimer is due.
    virtual void UI_DoTimerNotify(std::int32_t inId);
    virtual bool UI_WantsDragDropEvents() const;
    // An operating-system drag entered, moved over, or was dropped on the node at inPoint
    // (local coordinates); outEffect receives the drop effect when the answer is true.
    virtual bool UI_HandleDragEnter(const ryncore::geom::FloatPoint& inPoint, OS_ReceiveData* inData,
        std::int32_t& outEffect);
    virtual bool UI_HandleDragOver(const ryncore::geom::FloatPoint& inPoint, OS_ReceiveData* inData,
        std::int32_t& outEffect);
    virtual void UI_HandleDragLeave();
    virtual bool UI_HandleDrop(const ryncore::geom::FloatPoint& inPoint, OS_ReceiveData* inData,
        std::int32_t& outEffect);
    // The keyboard focus came to or left this node.
    virtual void UI_FocusChanged();
    // Whether the whole node is invalidated when it gains or loses the keyboard focus; the
    // default is not.
    virtual bool UI_InvalidateOnKeyboardFocusChange() const;

    // Whether the focus is on this node (inExact) or on it or a node below it.
    bool UI_HasKeyboardFocus(bool inExact) const;
    // Moves the keyboard focus to this node; both nodes hear UI_FocusChanged.
    void UI_GainKeyboardFocus();

    // Calls UI_DoTimerNotify (inId) every inInterval seconds until UI_RemoveTimer (inId);
    // installing an id again restarts it.
    void UI_InstallTimer(float inInterval, std::int32_t inId);
    void UI_RemoveTimer(std::int32_t inId);

    // Marks an area of the node (local coordinates) for repainting; an empty one is ignored.
    void UI_Invalidate(const ryncore::geom::IntRect& inRect);
    // Marks the whole node for repainting.
    void UI_Invalidate();
    // Repaints the invalidated area now.
    void UI_UpdateNow(std::uint32_t inFlags);

    // Between window coordinates and the node's own coordinates (no scroll position), in place.
    void UI_GlobalToLocal(ryncore::geom::IntPoint& ioPoint) const;
    void UI_LocalToGlobal(ryncore::geom::IntPoint& ioPoint) const;

    // The supplier of drawing resources the view draws with (the nearest one set on it or
    // an ancestor), or null; not owned.
    const pictor::SupplierInterface* UI_GetDrawSupplier() const;
    void UI_SetDrawSupplier(const pictor::SupplierInterface* inSupplier) { mSupplier = inSupplier; }

    // The edges of its parent the view follows when a layout view resizes it
    // (controls::kBindLeft...); a new view is bound to the left and top edges.
    void UI_SetEdgeBinding(std::uint32_t inEdges) { mEdgeBinding = inEdges; }
    std::uint32_t UI_GetEdgeBinding() const { return mEdgeBinding; }

private:
    friend struct SubViewAccess;
    ryncore::geom::FloatPoint GlobalOrigin() const;

    const pictor::SupplierInterface* mSupplier = nullptr;
    std::uint32_t mEdgeBinding = 0x03;
    std::vector<ryncore::geom::IntRect> mInvalid;
    std::vector<std::uint32_t> mUpdates;
};

} // namespace rynui::ui
