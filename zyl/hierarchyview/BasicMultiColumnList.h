#pragma once

#include "zyl/hierarchyview/BasicMultiColumnListBase.h"
#include "zyl/hierarchyview/BasicMultiColumnListNode.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <vector>

namespace rynui::ui {
class UI_Node;
}
namespace zyl::trackview {
class TrackerDragAndDropInterface;
}

namespace zyl::hierarchyview {

// A multi-column list of items of type T: the owner adds items, optionally under a parent
// item, and supplies as function objects everything the list must know about an item (its
// cell texts, icon, font, selection node and order) and everything done with the items
// (double click, context menu, drags, drops, open). T is copyable, ordered by less-than and
// its value-initialised T () means no item. Each row is a BasicMultiColumnListNode of T (Row).
//
// Calling order: as BasicMultiColumnListBase (columns, Init), then AddItem.
template <class T>
class BasicMultiColumnList : public BasicMultiColumnListBase
{
public:
    using Row = BasicMultiColumnListNode<T>;
    using CellTextFxn = typename Row::CellTextFxn;
    using CellTextFxnPtr = typename Row::CellTextFxnPtr;
    using ImageP = typename Row::ImageP;
    using IconFxn = boost::function<ImageP(T inItem)>;
    // Whether inFirst goes before inSecond for the attribute.
    using ItemCompareFxn = boost::function<bool(std::uint32_t inAttribute, T inFirst, T inSecond)>;
    using SelectionNodeFxn = boost::function<selection::Node*(T inItem)>;
    // The selected items in row order and the item clicked (T () for none); true when handled.
    using DoubleClickFxn = boost::function<bool(const std::vector<T>& inSelected, T inClicked)>;
    using ContextMenuFxn =
        boost::function<void(T inItem, const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode)>;
    using DropTrackerFxn = boost::function<std::unique_ptr<trackview::Tracker>(
        const ryncore::geom::FloatPoint& inPoint, bool inHover, trackview::TrackerDragAndDropInterface* inDrag)>;
    using DragOutFxn = boost::function<void(const ryncore::geom::FloatPoint& inPoint)>;
    using OpenSelectedFxn = boost::function<bool()>;
    using FontFxn = boost::function<rynui::pictor::FontP(T inItem, rynui::pictor::Pictor* inPictor)>;

    // The arguments of BasicMultiColumnListBase; no items and no function objects.
    BasicMultiColumnList(trackview::TrackView* inView, bool inHideRoot, selection::Node* inDefaultSelectable,
        std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut, bool inHasIcon, bool inFlatList);
    // Rows still alive afterwards (held elsewhere) no longer reach the list.
    ~BasicMultiColumnList() override;

    // Adds a row for inItem under the row of inParentItem (under the root for T ()), with
    // inCellText or else the default cell-text function of this moment, and inIcon or else
    // the current default icon; the row takes its place in the current sort order. Nothing
    // is added when inParentItem has no row. An item added again is found at its newest row.
    void AddItem(const T& inItem, const T& inParentItem, const CellTextFxnPtr& inCellText, const ImageP& inIcon);
    // Runs inAddItems (a callable without arguments that only adds items), whose AddItem
    // calls lay out and sort nothing: the rows are laid out once at the end, and each
    // uppermost parent that got rows is sorted once with its subtree, so that n additions
    // cost n steps, not n squared. Where the rows share one sort axis, as the list's own
    // sorts leave them, they end in the order that one AddItem at a time gives.
    template <class AddItems>
    void AddItemsAtOnce(AddItems inAddItems);
    // The item of the visible row under inPoint; T () when there is none.
    T GetItemAtPoint(const ryncore::geom::FloatPoint& inPoint) const;

    // MultiColumnView. Without an item compare function exactly TreeListControlBase's; with
    // one, rows sort by it and the columns' own compare functions are not used.
    //
    // Announces kSortChanged with the column.
    void SetSortColumn(std::uint16_t inColumn) override;
    // Without a root (or a sort column) only stores the direction; otherwise sorts again and
    // announces kSortChanged with column 0xFFFF.
    void SortIsAscending(bool inAscending) override;

protected:
    // The function objects; empty ones are not called.
    void SetDefaultCellTextFxn(const CellTextFxn& inFunction) { mDefaultCellText = Share(inFunction); }
    void SetIconFxn(const IconFxn& inFunction) { mIconFxn = Share(inFunction); }
    void SetItemCompareFxn(const ItemCompareFxn& inFunction) { mItemCompareFxn = Share(inFunction); }
    void SetSelectionNodeFxn(const SelectionNodeFxn& inFunction) { mSelectionNodeFxn = Share(inFunction); }
    void SetDoubleClickFxn(const DoubleClickFxn& inFunction) { mDoubleClickFxn = Share(inFunction); }
    void SetContextMenuFxn(const ContextMenuFxn& inFunction) { mContextMenuFxn = Share(inFunction); }
    void SetDropTrackerFxn(const DropTrackerFxn& inFunction) { mDropTrackerFxn = Share(inFunction); }
    void SetDragOutFxn(const DragOutFxn& inFunction) { mDragOutFxn = Share(inFunction); }
    void SetOpenSelectedFxn(const OpenSelectedFxn& inFunction) { mOpenSelectedFxn = Share(inFunction); }
    void SetFontFxn(const FontFxn& inFunction) { mFontFxn = Share(inFunction); }

    // Plumbing of TreeControlBase.
    //
    // In a row's expansion area: expands or collapses it when it may, and is consumed.
    // Elsewhere: the double-click function's answer, false without one.
    bool DoDoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    // Calls the context-menu function with the item under inPoint; false without one.
    bool DoContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode) override;
    std::unique_ptr<trackview::Tracker> DoServeDropTracker(const ryncore::geom::FloatPoint& inPoint, bool inHover,
        trackview::TrackerDragAndDropInterface* inDrag) override;
    void DoStartDragOut(const ryncore::geom::FloatPoint& inPoint) override;
    bool DoProcessOnOpenSelected() override;

private:
    friend class BasicMultiColumnListNode<T>;

    template <class Function>
    static boost::shared_ptr<Function> Share(const Function& inFunction)
    {
        return inFunction.empty() ? boost::shared_ptr<Function>() : boost::make_shared<Function>(inFunction);
    }
    // The orders-before test handed to SortChildren: the item compare function of the first
    // row's list on the two rows' items; false for rows of another kind.
    static bool CompareRows(std::uint32_t inAttribute, const HierarchyEntryBase* inFirst,
        const HierarchyEntryBase* inSecond);
    // This list's row, or null.
    const Row* OwnRow(const HierarchyEntryBase* inEntry) const;
    // Expands or collapses the row when it may.
    void ToggleRow(HierarchyEntryBase* inEntry);
    // The items of the visible selected rows, in row order.
    std::vector<T> SelectedVisibleItems();

    std::shared_ptr<detail::MultiColumnListLookup<T>> mLookup;
    // While AddItemsAtOnce runs: the parents of the rows added, to sort at its end.
    std::vector<HierarchyEntryBase*>* mParentsToSort = nullptr;
    CompareFxnPtr mRowCompare;
    CellTextFxnPtr mDefaultCellText;
    boost::shared_ptr<IconFxn> mIconFxn;
    boost::shared_ptr<ItemCompareFxn> mItemCompareFxn;
    boost::shared_ptr<SelectionNodeFxn> mSelectionNodeFxn;
    boost::shared_ptr<DoubleClickFxn> mDoubleClickFxn;
    boost::shared_ptr<ContextMenuFxn> mContextMenuFxn;
    boost::shared_ptr<DropTrackerFxn> mDropTrackerFxn;
    boost::shared_ptr<DragOutFxn> mDragOutFxn;
    boost::shared_ptr<OpenSelectedFxn> mOpenSelectedFxn;
    boost::shared_ptr<FontFxn> mFontFxn;
};

// Rows.

template <class T>
BasicMultiColumnListNode<T>::BasicMultiColumnListNode(BasicMultiColumnList<T>* inList, HierarchyEntryBase* inParent,
    const T& inItem, const CellTextFxnPtr& inCellText, const ImageP& inIcon)
    : HierarchyEntry(kCollapsed, inParent), mItem(inItem), mIcon(inIcon), mCellText(inCellText),
      mOwnNode(new selection::Node), mLookup(inList->mLookup)
{
    inList->mLookup->mItemOfEntry[this] = inItem;
    inList->mLookup->mRowOfItem[inItem] = this;
}

template <class T>
BasicMultiColumnListNode<T>::~BasicMultiColumnListNode()
{
    const std::shared_ptr<detail::MultiColumnListLookup<T>> lookup = mLookup.lock();
    if (lookup == nullptr)
        return;
    lookup->mItemOfEntry.erase(this);
    // A newer row of the same item keeps its registration.
    const auto row = lookup->mRowOfItem.find(mItem);
    if (row != lookup->mRowOfItem.end() && row->second == this)
        lookup->mRowOfItem.erase(row);
}

template <class T>
BasicMultiColumnList<T>* BasicMultiColumnListNode<T>::GetList() const
{
    const std::shared_ptr<detail::MultiColumnListLookup<T>> lookup = mLookup.lock();
    return lookup != nullptr ? lookup->mList : nullptr;
}

template <class T>
typename BasicMultiColumnListNode<T>::ImageP BasicMultiColumnListNode<T>::GetNodeIcon()
{
    if (mIcon != nullptr)
        return mIcon;
    BasicMultiColumnList<T>* list = GetList();
    if (list == nullptr)
        return nullptr;
    if (list->mIconFxn != nullptr)
        return (*list->mIconFxn)(mItem);
    return list->GetDefaultIcon();
}

template <class T>
rynui::pictor::FontP BasicMultiColumnListNode<T>::GetNodeFont(rynui::pictor::Pictor* inPictor)
{
    BasicMultiColumnList<T>* list = GetList();
    if (list == nullptr || list->mFontFxn == nullptr)
        return rynui::pictor::FontP();
    return (*list->mFontFxn)(mItem, inPictor);
}

template <class T>
void BasicMultiColumnListNode<T>::GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& ioText)
{
    if (mCellText != nullptr && !mCellText->empty())
        (*mCellText)(mItem, inAttribute, ioText);
}

template <class T>
bool BasicMultiColumnListNode<T>::CanExpand() const
{
    return !GetChildren().empty();
}

template <class T>
bool BasicMultiColumnListNode<T>::CanCollapse() const
{
    return !GetChildren().empty();
}

template <class T>
selection::Node* BasicMultiColumnListNode<T>::GetDataAsSelNode() const
{
    BasicMultiColumnList<T>* list = GetList();
    if (list != nullptr && list->mSelectionNodeFxn != nullptr)
    {
        if (selection::Node* node = (*list->mSelectionNodeFxn)(mItem))
            return node;
    }
    return mOwnNode.get();
}

// List.

template <class T>
BasicMultiColumnList<T>::BasicMultiColumnList(trackview::TrackView* inView, bool inHideRoot,
    selection::Node* inDefaultSelectable, std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut,
    bool inHasIcon, bool inFlatList)
    : BasicMultiColumnListBase(inView, inHideRoot, inDefaultSelectable, inIndent, inSingleSelect, inAllowsDragOut,
          inHasIcon, inFlatList),
      mLookup(std::make_shared<detail::MultiColumnListLookup<T>>(this)),
      mRowCompare(boost::make_shared<CompareFxn>(&BasicMultiColumnList::CompareRows))
{
}

template <class T>
BasicMultiColumnList<T>::~BasicMultiColumnList()
{
    mLookup.reset();
}

template <class T>
void BasicMultiColumnList<T>::AddItem(
    const T& inItem, const T& inParentItem, const CellTextFxnPtr& inCellText, const ImageP& inIcon)
{
    HierarchyEntryBase* parent = GetRootEntry();
    if (!(inParentItem == T()))
    {
        const auto row = mLookup->mRowOfItem.find(inParentItem);
        parent = row != mLookup->mRowOfItem.end() ? row->second : nullptr;
    }
    if (parent == nullptr)
        return;
    const CellTextFxnPtr& cellText = inCellText != nullptr ? inCellText : mDefaultCellText;
    const boost::intrusive_ptr<Row> row(new Row(this, parent, inItem, cellText, inIcon != nullptr ? inIcon : GetDefaultIcon()));
    if (mParentsToSort != nullptr)
    {
        // The axis the parent's resort would have given the row, so that its own children
        // are placed as they would have been.
        if (const auto* sorted = dynamic_cast<const HierarchyEntry*>(parent))
            row->TakeSortAxisOf(*sorted);
        parent->AddChild(row, false);
        mParentsToSort->push_back(parent);
        return;
    }
    parent->AddChild(row, false);
    ResizeHierarchy();
    parent->ResortChildren();
}

template <class T>
template <class AddItems>
void BasicMultiColumnList<T>::AddItemsAtOnce(AddItems inAddItems)
{
    std::vector<HierarchyEntryBase*> parents;
    mParentsToSort = &parents;
    struct Reset
    {
        std::vector<HierarchyEntryBase*>*& parents;
        ~Reset() { parents = nullptr; }
    } reset{mParentsToSort};
    inAddItems();
    mParentsToSort = nullptr;
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    const auto listed = [&parents](const HierarchyEntryBase* inEntry) {
        return std::binary_search(parents.begin(), parents.end(), inEntry);
    };
    // A resort sorts the whole subtree: only the uppermost parents need one.
    for (HierarchyEntryBase* parent : parents)
    {
        const HierarchyEntryBase* above = parent->GetParent();
        while (above != nullptr && !listed(above))
            above = above->GetParent();
        if (above == nullptr)
            parent->ResortChildren();
    }
    ResizeHierarchy();
}

template <class T>
T BasicMultiColumnList<T>::GetItemAtPoint(const ryncore::geom::FloatPoint& inPoint) const
{
    if (GetGeometry() == nullptr)
        return T();
    const Row* row = OwnRow(*GetGeometry()->FindEntry(inPoint));
    return row != nullptr ? row->GetItem() : T();
}

template <class T>
void BasicMultiColumnList<T>::SetSortColumn(std::uint16_t inColumn)
{
    if (mItemCompareFxn == nullptr)
    {
        BasicMultiColumnListBase::SetSortColumn(inColumn);
        return;
    }
    if (inColumn >= GetNumberOfColumns())
        return;
    StoreSortColumn(inColumn);
    SortRows(mRowCompare);
    InvalidateNodeCache();
    AnnounceColumnChange(ColumnStateChangeMessage::kSortChanged, inColumn);
    InvalidateAll();
}

template <class T>
void BasicMultiColumnList<T>::SortIsAscending(bool inAscending)
{
    if (mItemCompareFxn == nullptr)
    {
        BasicMultiColumnListBase::SortIsAscending(inAscending);
        return;
    }
    StoreSortAscending(inAscending);
    if (!SortRows(mRowCompare))
        return;
    InvalidateNodeCache();
    // Not the sort column: every column may show the new order.
    AnnounceColumnChange(ColumnStateChangeMessage::kSortChanged, 0xFFFF);
    InvalidateAll();
}

template <class T>
bool BasicMultiColumnList<T>::DoDoubleClick(ryncore::utility::ModifierFlags, const ryncore::geom::FloatPoint& inPoint)
{
    if (GetGeometry() == nullptr)
        return false;
    const HierarchyGeometry::iterator row = GetGeometry()->FindEntry(inPoint);
    // A row the factory serves no geometry for has no expansion area.
    const std::unique_ptr<TreeRowGeometry> rowGeometry =
        *row != nullptr ? GetEntryGeometry(row) : std::unique_ptr<TreeRowGeometry>();
    if (rowGeometry != nullptr && rowGeometry->GetNodeExpansionArea().Contains(inPoint))
    {
        ToggleRow(*row);
        return true;
    }
    if (mDoubleClickFxn == nullptr)
        return false;
    return (*mDoubleClickFxn)(SelectedVisibleItems(), GetItemAtPoint(inPoint));
}

template <class T>
bool BasicMultiColumnList<T>::DoContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode)
{
    if (mContextMenuFxn == nullptr)
        return false;
    (*mContextMenuFxn)(GetItemAtPoint(inPoint), inPoint, inNode);
    return true;
}

template <class T>
std::unique_ptr<trackview::Tracker> BasicMultiColumnList<T>::DoServeDropTracker(
    const ryncore::geom::FloatPoint& inPoint, bool inHover, trackview::TrackerDragAndDropInterface* inDrag)
{
    if (mDropTrackerFxn == nullptr)
        return nullptr;
    return (*mDropTrackerFxn)(inPoint, inHover, inDrag);
}

template <class T>
void BasicMultiColumnList<T>::DoStartDragOut(const ryncore::geom::FloatPoint& inPoint)
{
    if (mDragOutFxn != nullptr)
        (*mDragOutFxn)(inPoint);
}

template <class T>
bool BasicMultiColumnList<T>::DoProcessOnOpenSelected()
{
    return mOpenSelectedFxn != nullptr && (*mOpenSelectedFxn)();
}

template <class T>
bool BasicMultiColumnList<T>::CompareRows(
    std::uint32_t inAttribute, const HierarchyEntryBase* inFirst, const HierarchyEntryBase* inSecond)
{
    const auto* first = dynamic_cast<const Row*>(inFirst);
    const auto* second = dynamic_cast<const Row*>(inSecond);
    if (first == nullptr || second == nullptr)
        return false;
    const BasicMultiColumnList* list = first->GetList();
    if (list == nullptr || list->mItemCompareFxn == nullptr)
        return false;
    return (*list->mItemCompareFxn)(inAttribute, first->GetItem(), second->GetItem());
}

template <class T>
const typename BasicMultiColumnList<T>::Row* BasicMultiColumnList<T>::OwnRow(const HierarchyEntryBase* inEntry) const
{
    const auto* row = dynamic_cast<const Row*>(inEntry);
    return row != nullptr && row->GetList() == this ? row : nullptr;
}

template <class T>
void BasicMultiColumnList<T>::ToggleRow(HierarchyEntryBase* inEntry)
{
    if (inEntry->GetNodeState() == kCollapsed)
    {
        if (inEntry->CanExpand())
            ExpandNode(inEntry, true);
    }
    else if (inEntry->CanCollapse())
    {
        CollapseNode(inEntry, true);
    }
    InvalidateAll();
}

template <class T>
std::vector<T> BasicMultiColumnList<T>::SelectedVisibleItems()
{
    std::vector<T> items;
    selection::Manager* manager = GetSelectionManager();
    for (HierarchyGeometry::iterator row = GetGeometry()->begin(); row != GetGeometry()->end(); ++row)
    {
        const Row* own = OwnRow(*row);
        if (own != nullptr && own->Selected(manager))
            items.push_back(own->GetItem());
    }
    return items;
}

} // namespace zyl::hierarchyview
