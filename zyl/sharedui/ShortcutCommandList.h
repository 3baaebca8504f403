#pragma once

#include "zyl/Export.h"

#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_SubView.h"

#include "ryncore/utility/UTFString.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyl::sharedui {

class ShortcutCommandList;

// One row of a ShortcutCommandList: an id that the list's owner gives meaning to, whether
// the row can hold rows below it, and the row it sits under (null: a top row).
class ZYL_API ShortcutListNode
{
public:
    using NodeP = boost::shared_ptr<ShortcutListNode>;

    ShortcutListNode(std::uint32_t inID, bool inCanExpand, const NodeP& inParent)
        : mID(inID), mCanExpand(inCanExpand), mParent(inParent)
    {
    }

    std::uint32_t GetID() const { return mID; }
    bool CanExpand() const { return mCanExpand; }
    const NodeP& GetParent() const { return mParent; }

private:
    std::uint32_t mID;
    bool mCanExpand;
    NodeP mParent;
};

using ShortcutListNodeP = ShortcutListNode::NodeP;

// What a ShortcutCommandList asks of its owner: the cell texts, and what it tells it: the
// selection changed. The owner outlives the list's use of it.
class ZYL_API ShortcutListController
{
public:
    virtual ~ShortcutListController();
    // The text of a cell; ioText comes in empty.
    virtual void GetCellTextForNode(ShortcutCommandList& inView, const ShortcutListNode& inNode,
        std::size_t inColumn, ryncore::UTF16String& ioText) = 0;
    // The user changed the selection; inSelected in row order.
    virtual void OnSelectionChanged(ShortcutCommandList& inView, const std::vector<ShortcutListNodeP>& inSelected) = 0;
};

// The keyboard-shortcut dialog's command list: titled columns over rows that may sit under
// other rows, every row shown, siblings sorted by the text of their first cell. One row at
// a time is selected, by a press of the primary button or by Select.
class ZYL_API ShortcutCommandList : public rynui::ui::UI_SubView
{
public:
    // The height of a row, and the first row's top below the column titles.
    static constexpr float kRowHeight = 16.0f;
    static constexpr float kHeaderHeight = 20.0f;

    ShortcutCommandList();
    ~ShortcutCommandList() override;

    // The owner that gives the cell texts (null: every text empty); not owned.
    void SetController(ShortcutListController* inController) { mController = inController; }
    // Forgets the selection and the column widths' sizing; the rows stay.
    void Init();

    void SetColumnTitles(const std::vector<ryncore::UTF16String>& inTitles);
    const std::vector<ryncore::UTF16String>& GetColumnTitles() const { return mTitles; }
    std::size_t GetColumnCount() const { return mTitles.size(); }
    float GetColumnWidth(std::size_t inColumn) const;
    void SetColumnWidth(std::size_t inColumn, float inWidth);
    // Makes a column as wide as its longest text, title included.
    void SizeColumnToMaxStringLength(std::size_t inColumn);
    // Sorts siblings by their first cell's text, ascending or descending.
    void SortIsAscending(bool inAscending);

    // A row below its parent (which must be a row of the list, or null).
    void InsertItem(const ShortcutListNodeP& inNode);
    // Removes every row; the selection goes without a notice.
    void RemoveItems();
    // The rows in the order shown.
    std::vector<ShortcutListNodeP> GetRows() const;
    std::vector<ShortcutListNodeP> GetSelected() const;
    // Selects a row of the list (null: none) and tells the controller.
    void Select(const ShortcutListNodeP& inNode);
    // A cell's text as the controller gives it.
    ryncore::UTF16String GetCellText(const ShortcutListNode& inNode, std::size_t inColumn) const;

    bool UI_DoMouseEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::MouseEvent& inEvent) override;

private:
    void AppendRows(const ShortcutListNodeP& inParent, std::vector<ShortcutListNodeP>& ioRows) const;
    bool Holds(const ShortcutListNodeP& inNode) const;

    ShortcutListController* mController = nullptr;
    std::vector<ryncore::UTF16String> mTitles;
    std::vector<float> mWidths;
    std::vector<ShortcutListNodeP> mNodes; // in insertion order
    ShortcutListNodeP mSelected;
    bool mAscending = true;
};

// The layout adapter of ShortcutCommandList ("zyl::ShortcutCommandList", under the UI
// library's subview adapter); its section holds the column titles ("columns", layout texts).
class ZYL_API ShortcutCommandListAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    ShortcutCommandListAdapter();
    ~ShortcutCommandListAdapter() override;

    static const ShortcutCommandListAdapter& Get();

    std::vector<ryncore::UTF8String> ListSectionKeys() const override;
    void WriteSection(const rynui::ui::UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const override;
    void ReadSection(const rynui::ui::UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const override;
    rynui::ui::UI_NodeP CreateNode() const override;
};

} // namespace zyl::sharedui
