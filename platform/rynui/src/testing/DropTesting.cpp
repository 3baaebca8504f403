/*
 * Plays the drag source for tests: each call looks up the drop target of a window and passes the
 * event straight to it. The target is looked up afresh each time, so one removed between two
 * events is no longer called.
 */
#include "rynui/testing/Testing.h"

#include "../datatransfer/DropTargets.h"

#include "rynui/ui/OS_ReceiveData.h"

namespace rynui::testing {

bool HasDropTarget(const ui::UI_Node* inWindow)
{
    return datatransfer::FindDropTarget(inWindow) != nullptr;
}

std::int32_t DeliverDragEnter(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    ui::OS_ReceiveData* inData)
{
    datatransfer::OS_DropTarget* target = datatransfer::FindDropTarget(inWindow);
    // 0 stands for a window without a target, but a target may return it too; HasDropTarget tells
    // the two apart.
    return target != nullptr ? target->DragEnter(inPoint, inData) : 0;
}

std::int32_t DeliverDragOver(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint)
{
    datatransfer::OS_DropTarget* target = datatransfer::FindDropTarget(inWindow);
    return target != nullptr ? target->DragOver(inPoint) : 0;
}

void DeliverDragLeave(ui::UI_Node* inWindow)
{
    if (datatransfer::OS_DropTarget* target = datatransfer::FindDropTarget(inWindow))
        target->DragLeave();
}

std::int32_t DeliverDragDrop(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    ui::OS_ReceiveData* inData)
{
    datatransfer::OS_DropTarget* target = datatransfer::FindDropTarget(inWindow);
    return target != nullptr ? target->Drop(inPoint, inData) : 0;
}

std::int32_t DeliverDrop(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    const ui::OS_ReceiveData& inData)
{
    // The target gets a copy, so the caller's data is not handed out for changing. Enter and drop
    // share that copy, and what the target changes in it on entering is still there at the drop.
    ui::OS_ReceiveData data = inData;
    DeliverDragEnter(inWindow, inPoint, &data);
    // Only the result of the drop is returned; the answer to entering is ignored, and no drag-over
    // is sent between them.
    return DeliverDragDrop(inWindow, inPoint, &data);
}

#if defined(_WIN32)
IDropTarget* OleDropTarget(const ui::UI_Node* inWindow)
{
    const datatransfer::OS_DropTarget* target = datatransfer::FindDropTarget(inWindow);
    return target != nullptr ? datatransfer::OleDropTargetOf(datatransfer::DropTargetAccess::System(*target))
                             : nullptr;
}
#endif

} // namespace rynui::testing
