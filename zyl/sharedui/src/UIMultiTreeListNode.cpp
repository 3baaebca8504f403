/*
 * Implements one row of the multi-column tree list as a thin link between the hierarchy and the
 * list's controller. The node stores its view, id and expandability but no texts or icons; it
 * reaches the controller through the view for each question. Without a view or controller it
 * answers with defaults: selectable, standing for itself, and with its cell text left untouched.
 */
#include "zyl/sharedui/UIMultiTreeListNode.h"

#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListView.h"

namespace zyl {

// Nodes start out expanded, whatever inCanExpand says; that flag is only stored.
UIMultiTreeListNode::UIMultiTreeListNode(UIMultiTreeListView* inView, std::uint32_t inID, bool inCanExpand,
    hierarchyview::HierarchyEntryBase* inParent)
    : HierarchyEntry(hierarchyview::kExpanded, inParent), mView(inView), mID(inID), mCanExpand(inCanExpand)
{
}

UIMultiTreeListNode::UIMultiTreeListNode(UIMultiTreeListView* inView, std::uint32_t inID, bool inCanExpand,
    hierarchyview::HierarchyEntryBase* inParent, const hierarchyview::HierarchyEntryList& inChildren)
    : HierarchyEntry(hierarchyview::kExpanded, inParent, inChildren), mView(inView), mID(inID),
      mCanExpand(inCanExpand)
{
}

UIMultiTreeListNode::~UIMultiTreeListNode() = default;

// Looked up on each call and not cached, so the node follows whatever controller the view reports
// at that moment. Callers must handle null.
UIMultiTreeListController* UIMultiTreeListNode::Controller() const
{
    return mView != nullptr ? mView->GetController() : nullptr;
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIMultiTreeListNode::GetNodeIcon()
{
    // Checked separately from the controller, because the fallback at the end needs the view even
    // when there is no controller or it gives no icon.
    if (mView == nullptr)
        return nullptr;
    if (UIMultiTreeListController* controller = Controller())
    {
        if (boost::intrusive_ptr<rynui::pictor::ImageInterface> icon = controller->GetIconForNode(mView, this))
            return icon;
    }
    return mView->GetDefaultIcon();
}

void UIMultiTreeListNode::GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText)
{
    if (UIMultiTreeListController* controller = Controller())
    {
        // The controller takes the attribute by non-const reference, so it gets a copy and any
        // change it makes is dropped. Passing this creates a temporary intrusive_ptr, so the node
        // must already be owned by another one, or it could be destroyed when the call ends.
        std::uint32_t attribute = inAttribute;
        controller->GetCellTextForNode(mView, this, attribute, outText);
    }
}

selection::Node* UIMultiTreeListNode::GetDataAsSelNode() const
{
    // The cast is needed because the controller takes, and the result exposes, a non-const node;
    // this method itself changes nothing.
    auto* self = const_cast<UIMultiTreeListNode*>(this);
    if (UIMultiTreeListController* controller = Controller())
        return controller->GetDataAsSelNode(mView, self);
    return self;
}

bool UIMultiTreeListNode::IsSelectable() const
{
    if (UIMultiTreeListController* controller = Controller())
        return controller->IsSelectable(mView, this);
    return true;
}

bool UIMultiTreeListNode::DoSelectable() const
{
    return IsSelectable();
}

UIMultiTreeListController::~UIMultiTreeListController() = default;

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
