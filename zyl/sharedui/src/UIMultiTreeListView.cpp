/*
 * Runs the multi-column tree list: it changes rows, finds them by point or selection, and offers
 * input events to the controller before the base classes. Insertions and removals go through
 * ChangeRows, which drops the row cache and, unless layout is suspended, resizes the hierarchy and
 * restores the data position. Callers with many changes suspend layout first and resume it
 * afterwards for a single resize. The controller may be null, in which case events go straight to
 * the base. A small factory at the end builds the geometry of each row from the view's current
 * flags.
 */
#include "zyl/sharedui/UIMultiTreeListView.h"

#include "zyl/hierarchyview/BasicTreeListRowGeometry.h"
#include "zyl/selection/Manager.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/src/CompareCellTexts.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>

namespace zyl {

using hierarchyview::HierarchyEntryBase;
using hierarchyview::HierarchyEntryList;
using ryncore::geom::FloatPoint;

UIMultiTreeListView::UIMultiTreeListView(UIMultiTreeListController* inController, trackview::TrackView* inView,
    bool inHideRoot, selection::Node* inDefaultSelectable, std::uint16_t inIndent, bool inSingleSelect,
    bool inAllowsDragOut, bool inHasRowIcon, bool inFlatList)
    : BasicMultiColumnListBase(inView, inHideRoot, inDefaultSelectable, inIndent, inSingleSelect, inAllowsDragOut,
          inHasRowIcon, inFlatList),
      mController(inController)
{
}

UIMultiTreeListView::~UIMultiTreeListView() = default;

void UIMultiTreeListView::Init()
{
    BasicMultiColumnListBase::Init();
    // Set after the base has initialised; from here on, the default order of rows comes from
    // comparing their cell texts.
    SetDefaultCompareFxn(hierarchyview::CompareFxnPtr(new hierarchyview::CompareFxn(&CompareCellTexts)));
}

void UIMultiTreeListView::SetHasIcons(bool inHasIcons)
{
    mHasIcons = inHasIcons;
    // The icon flag feeds into each row's geometry, so the rows must be laid out again. During a
    // suspension the flag is only stored, and the resize comes when the suspension ends.
    if (!mLayoutSuspended)
        ResizeHierarchy();
}

void UIMultiTreeListView::SuspendLayout(bool inSuspend)
{
    // This is a flag and not a counter: after two suspending calls, a single resuming call ends
    // the suspension. Resuming resizes even if nothing changed meanwhile.
    mLayoutSuspended = inSuspend;
    if (!inSuspend)
        ResizeHierarchy();
}

// The row cache is dropped whether or not layout follows: its iterators may name rows that
// are gone, and a paint or click before the suspension ends would walk them.
template <class Change>
void UIMultiTreeListView::ChangeRows(Change inChange)
{
    trackview::PlatformView& platform = GetTrackView()->GetPlatformView();
    // Read before the change and put back after the resize, so that the list does not jump when
    // its rows change. During a suspension the method returns early and the position is not
    // restored.
    const FloatPoint position = platform.DataPos();
    inChange();
    DirtyNodeCache();
    if (mLayoutSuspended)
        return;
    ResizeHierarchy();
    platform.DataPos(position, true);
}

void UIMultiTreeListView::AddRow(const NodeP& inItem, bool inResort)
{
    HierarchyEntryBase* root = GetRootEntry();
    RYN_REQUIRE(inItem != nullptr && root != nullptr);
    // An item that names no parent goes under the root. The parent is written back to the item
    // before it joins the child list, so both directions of the link agree; later removal relies
    // on that link.
    HierarchyEntryBase* parent = inItem->GetParent() != nullptr ? inItem->GetParent() : root;
    inItem->SetParent(parent);
    parent->AddChild(inItem, inResort);
}

void UIMultiTreeListView::InsertItem(const NodeP& inItem)
{
    ChangeRows([&] { AddRow(inItem, true); });
}

void UIMultiTreeListView::InsertItems(const NodeList& inItems)
{
    ChangeRows([&] {
        // Items are added unsorted and the root is resorted once at the end, so 500 items cost one
        // resort there and not 500. The root is tested again because an empty list never reaches
        // the check in AddRow.
        for (const NodeP& item : inItems)
            AddRow(item, false);
        if (HierarchyEntryBase* root = GetRootEntry())
            root->ResortChildren();
    });
}

namespace {

// Whether the entry sits in its parent's child list, so that removing it is safe.
bool IsListed(const HierarchyEntryBase* inEntry)
{
    // The root has no parent and so counts as unlisted, which keeps RemoveItem from removing it.
    if (inEntry == nullptr || inEntry->GetParent() == nullptr)
        return false;
    const HierarchyEntryList& siblings = inEntry->GetParent()->GetChildren();
    return std::any_of(siblings.begin(), siblings.end(),
        [inEntry](const hierarchyview::HierarchyEntryPtr& inSibling) { return inSibling.get() == inEntry; });
}

} // namespace

void UIMultiTreeListView::RemoveItem(const NodeP& inItem)
{
    // Null items and items that were already removed are ignored, without a resize.
    if (!IsListed(inItem.get()))
        return;
    ChangeRows([&] { RemoveEntry(inItem.get()); });
}

// Any kind of entry under the root goes, so that the loop always ends.
void UIMultiTreeListView::RemoveItems()
{
    ChangeRows([&] {
        HierarchyEntryBase* root = GetRootEntry();
        // The front child is fetched afresh in each pass because every removal changes the list.
        // The root itself stays.
        while (root != nullptr && !root->GetChildren().empty())
            RemoveEntry(root->GetChildren().front().get());
    });
}

namespace {

void CollectSelected(const HierarchyEntryBase& inParent, selection::Manager* inManager,
    UIMultiTreeListView::NodeList& ioSelected)
{
    // A copy: a controller answering GetDataAsSelNode may change the tree.
    const HierarchyEntryList children = inParent.GetChildren();
    for (const hierarchyview::HierarchyEntryPtr& child : children)
    {
        // Entries of other types are not reported, but their children are still searched. The
        // result lists a parent before its descendants: if A, its child A1 and the next row B are
        // selected, the order is A, A1, B.
        auto* node = dynamic_cast<UIMultiTreeListNode*>(child.get());
        if (node != nullptr && node->Selected(inManager))
            ioSelected.emplace_back(node);
        CollectSelected(*child, inManager, ioSelected);
    }
}

} // namespace

UIMultiTreeListView::NodeList UIMultiTreeListView::GetSelected() const
{
    NodeList selected;
    // The search starts with the root's children, so the root itself is never part of the result,
    // even when it is selected.
    if (GetRootEntry() != nullptr)
        CollectSelected(*GetRootEntry(), GetSelectionManager(), selected);
    return selected;
}

bool UIMultiTreeListView::RevealItemIfNotInView(const NodeP& inItem)
{
    const hierarchyview::HierarchyGeometry* geometry = GetGeometry();
    if (geometry == nullptr || inItem == nullptr)
        return false;
    // The rows are searched one by one, so the cost grows with the list. An item without a row in
    // the current geometry gives false and nothing is scrolled.
    for (auto row = geometry->begin(); row != geometry->end(); ++row)
    {
        if (*row != inItem.get())
            continue;
        const std::unique_ptr<hierarchyview::TreeRowGeometry> rowGeometry = GetEntryGeometry(row);
        return rowGeometry != nullptr && GetTrackView()->RevealRectIfNotInView(rowGeometry->GetRowRect(), true);
    }
    return false;
}

// The cache answers the first row when it knows nothing better; a full search follows.
UIMultiTreeListNode* UIMultiTreeListView::NodeAt(const FloatPoint& inPoint) const
{
    const hierarchyview::HierarchyGeometry* geometry = GetGeometry();
    if (geometry == nullptr)
        return nullptr;
    auto row = FindEntryInCache(inPoint);
    if (row == geometry->begin())
        row = geometry->FindEntry(inPoint);
    if (row == geometry->end())
        return nullptr;
    const std::unique_ptr<hierarchyview::TreeRowGeometry> rowGeometry = GetEntryGeometry(row);
    if (rowGeometry == nullptr)
        return nullptr;
    // A point can lie in a row yet miss both its expansion area and its selectable part; that
    // counts as hitting no node.
    if (!rowGeometry->GetNodeExpansionArea().Contains(inPoint) && !rowGeometry->PointInSelectArea(inPoint))
        return nullptr;
    return dynamic_cast<UIMultiTreeListNode*>(*row);
}

bool UIMultiTreeListView::DoDoubleClick(ryncore::utility::ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    // The controller is asked first, and true ends the handling here. It receives a null node when
    // the click hits none, so overrides must allow for that.
    if (mController != nullptr && mController->OnDoubleClick(inModifiers, inPoint, NodeAt(inPoint)))
        return true;
    return Overlay::DoDoubleClick(inModifiers, inPoint);
}

bool UIMultiTreeListView::DoContextMenu(const FloatPoint& inPoint, rynui::ui::UI_Node& inNode)
{
    if (mController != nullptr && mController->OnContextMenu(inPoint, inNode))
        return true;
    return Overlay::DoContextMenu(inPoint, inNode);
}

bool UIMultiTreeListView::DoKeyEvent(const rynui::ui::KeyboardEvent& inEvent)
{
    if (mController != nullptr && mController->OnKeyEvent(inEvent))
        return true;
    return TreeControlBase::DoKeyEvent(inEvent);
}

void UIMultiTreeListView::DoGainedKeyFocus()
{
    // The base goes first and the controller cannot stop it, unlike with clicks and keys; the
    // controller is merely told afterwards.
    Overlay::DoGainedKeyFocus();
    if (mController != nullptr)
        mController->OnGainedKeyFocus();
}

void UIMultiTreeListView::DoLostKeyFocus()
{
    Overlay::DoLostKeyFocus();
    if (mController != nullptr)
        mController->OnLostKeyFocus();
}

void UIMultiTreeListView::ListenToMessage(const selection::SelectionChangeMessage& inMessage)
{
    // The base handles the message first, so a controller that queries the view from its callback
    // meets a view that has already dealt with the change.
    BasicMultiColumnListBase::ListenToMessage(inMessage);
    if (mController != nullptr)
        mController->OnSelectionChanged(this, inMessage.GetAffectedNodes());
}

std::unique_ptr<hierarchyview::TreeRowGeometryFactory> UIMultiTreeListView::CreateRowGeometryFactory()
{
    return std::make_unique<UIMultiTreeListRowGeoFactory>(this, GetTrackView());
}

UIMultiTreeListRowGeoFactory::UIMultiTreeListRowGeoFactory(UIMultiTreeListView* inView,
    trackview::TrackView* inTrackView)
    : mView(inView), mTrackView(inTrackView)
{
}

UIMultiTreeListRowGeoFactory::~UIMultiTreeListRowGeoFactory() = default;

std::unique_ptr<hierarchyview::TreeRowGeometry> UIMultiTreeListRowGeoFactory::ServeRowGeometry(
    const HierarchyEntryBase* inEntry, const FloatPoint& inOrigin)
{
    // The flags are read from the view for each row served, so a changed icon or flat-list setting
    // shows once the geometry is built again. The view must not be null here.
    return std::make_unique<hierarchyview::BasicTreeListRowGeometry>(
        mView, mTrackView, inEntry, inOrigin, mView->GetHasIcons(), mView->GetIsFlatList());
}

} // namespace zyl
