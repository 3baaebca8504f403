#pragma once

#include "rynui/Export.h"
#include "rynui/ui/UI_Node.h"

#include "ryncore/geom/PointT.h"

#include <cstdint>

namespace rynui::ui { class OS_ReceiveData; }

namespace rynui::datatransfer {

class SystemDropTarget;

// Makes a window node a place where operating-system drags can be dropped. A drag over
// the window goes to the deepest shown subview under the pointer, or its nearest ancestor
// that wants drag-and-drop events (UI_WantsDragDropEvents), through its UI_HandleDragEnter,
// UI_HandleDragOver, UI_HandleDragLeave and UI_HandleDrop in its local coordinates; a drag
// that moves from one such node to another leaves the first and enters the second. Held by
// value in the window it serves; it must go before the window does.
class RYNUI_API OS_DropTarget
{
public:
    OS_DropTarget();
    // Revokes the registration.
    ~OS_DropTarget();

    OS_DropTarget(const OS_DropTarget&) = delete;
    OS_DropTarget& operator=(const OS_DropTarget&) = delete;

    // Takes the drags over inWindow (a ui::OS_Window; not owned), replacing an earlier
    // registration. On Windows the window's Windows window is registered for OLE drag
    // and drop, which needs OLE started (OleInitialize); the answer says whether the
    // system accepted it. Null, or a node without a Windows window, registers nothing.
    bool Register(ui::UI_Node* inWindow);
    void Revoke();
    // The registered window, or null.
    ui::UI_Node* GetWindow() const { return mWindow; }

    // One step of a drag at inPoint (window coordinates); the drop effect the node under
    // it answers, 0 when none takes the drag. Called by the system's drag and drop (and
    // the testing calls); inData is the drag's, valid until the drag leaves or drops.
    std::int32_t DragEnter(const ryncore::geom::FloatPoint& inPoint, ui::OS_ReceiveData* inData);
    std::int32_t DragOver(const ryncore::geom::FloatPoint& inPoint);
    void DragLeave();
    std::int32_t Drop(const ryncore::geom::FloatPoint& inPoint, ui::OS_ReceiveData* inData);

private:
    friend struct DropTargetAccess;

    // Makes the node at inPoint the drag's node, leaving the previous one and entering
    // the new one; true when it entered a new one (its effect in outEffect).
    bool Retarget(const ryncore::geom::FloatPoint& inPoint, std::int32_t& outEffect);
    void LeaveCurrent();

    ui::UI_Node* mWindow = nullptr;
    SystemDropTarget* mSystem = nullptr;
    // The node the drag is over, kept alive until the drag leaves it.
    ui::UI_NodeP mCurrent;
    ui::OS_ReceiveData* mData = nullptr;
};

} // namespace rynui::datatransfer
