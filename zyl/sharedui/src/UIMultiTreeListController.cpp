/*
 * Gives a list controller neutral defaults, so that a subclass overrides only what it needs: rows
 * are selectable, each row stands for itself in the selection, and notifications do nothing. The
 * event handlers return false, which makes the view hand the event on to its base class.
 */
#include "zyl/sharedui/UIMultiTreeListController.h"

#include "zyl/sharedui/UIMultiTreeListNode.h"

namespace zyl {

UIMultiTreeListController::~UIMultiTreeListController() = default;

// Null means no icon of its own, and the node then shows the view's default icon.
boost::intrusive_ptr<rynui::pictor::ImageInterface> UIMultiTreeListController::GetIconForNode(UIMultiTreeListView*,
    const boost::intrusive_ptr<UIMultiTreeListNode>&) const
{
    return nullptr;
}

bool UIMultiTreeListController::IsSelectable(UIMultiTreeListView*, const UIMultiTreeListNode*) const
{
    return true;
}

void UIMultiTreeListController::OnSelectionChanged(UIMultiTreeListView*, const selection::NodeList&) {}

selection::Node* UIMultiTreeListController::GetDataAsSelNode(UIMultiTreeListView*, UIMultiTreeListNode* inNode) const
{
    return inNode;
}

bool UIMultiTreeListController::OnDoubleClick(ryncore::utility::ModifierFlags, const ryncore::geom::FloatPoint&,
    UIMultiTreeListNode*)
{
    return false;
}

bool UIMultiTreeListController::OnContextMenu(const ryncore::geom::FloatPoint&, rynui::ui::UI_Node&)
{
    return false;
}

bool UIMultiTreeListController::OnKeyEvent(const rynui::ui::KeyboardEvent&)
{
    return false;
}

void UIMultiTreeListController::OnGainedKeyFocus() {}

void UIMultiTreeListController::OnLostKeyFocus() {}

void UIMultiTreeListController::OnSizeChanged() {}

} // namespace zyl
