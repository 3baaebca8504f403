#pragma once

#include "zyl/hierarchyview/HierarchyEntry.h"
#include "zyl/selection/Node.h"

#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <memory>

namespace zyl::hierarchyview {

template <class T>
class BasicMultiColumnList;
template <class T>
class BasicMultiColumnListNode;

namespace detail {

// The two-way index between a typed list's rows and its items. Rows reach it weakly, so a
// row that outlives its list neither unregisters into freed maps nor calls the dead list.
template <class T>
struct MultiColumnListLookup
{
    explicit MultiColumnListLookup(BasicMultiColumnList<T>* inList) : mList(inList) {}

    BasicMultiColumnList<T>* mList;
    std::map<const HierarchyEntryBase*, T> mItemOfEntry;
    std::map<T, BasicMultiColumnListNode<T>*> mRowOfItem;
};

} // namespace detail

// One row of a BasicMultiColumnList of T: an entry standing for one item. What the row
// shows (texts, icon, font) and its selection node come from the list's function objects
// or from what the row was added with. Made collapsed by BasicMultiColumnList::AddItem.
template <class T>
class BasicMultiColumnListNode : public HierarchyEntry
{
public:
    // Fills an item's text for an attribute.
    using CellTextFxn = boost::function<void(T inItem, std::uint32_t inAttribute, ryncore::UTF16String& ioText)>;
    using CellTextFxnPtr = boost::shared_ptr<CellTextFxn>;
    using ImageP = boost::intrusive_ptr<rynui::pictor::ImageInterface>;

    // A collapsed row of inList under inParent, registered for inItem. inCellText and inIcon
    // may be empty.
    BasicMultiColumnListNode(BasicMultiColumnList<T>* inList, HierarchyEntryBase* inParent, const T& inItem,
        const CellTextFxnPtr& inCellText, const ImageP& inIcon);
    // Unregisters the row while its list lives.
    ~BasicMultiColumnListNode() override;

    const T& GetItem() const { return mItem; }
    // The list that made the row; null once that list is gone.
    BasicMultiColumnList<T>* GetList() const;

    // The row's icon; else the list's icon function's answer; else the list's default icon.
    ImageP GetNodeIcon() override;
    // The list's font function's answer; else an empty handle (the control's font).
    rynui::pictor::FontP GetNodeFont(rynui::pictor::Pictor* inPictor) override;
    // The row's cell-text function's answer; without one the text is left as it is.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& ioText) override;
    // Only a row with children may be expanded or collapsed.
    bool CanExpand() const override;
    bool CanCollapse() const override;
    // The list's selection-node function's answer when it gives one; else the row's own node.
    selection::Node* GetDataAsSelNode() const override;

private:
    T mItem;
    ImageP mIcon;
    CellTextFxnPtr mCellText;
    std::unique_ptr<selection::Node> mOwnNode;
    std::weak_ptr<detail::MultiColumnListLookup<T>> mLookup;
};

} // namespace zyl::hierarchyview
