#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/hierarchyview/HierarchyColumnInfo.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl::hierarchyview {

// A tree control whose rows are divided into columns, indexed from 0 at the left. It keeps
// the columns, answers every question about their widths and positions, sorts the entries by
// the sort column and announces each change of its columns on its column-state broadcaster,
// which the column header listens to. Its rows are laid out by a TreeListGeometry. Abstract:
// the subclass builds the entries and manages the selection (TreeControlBase's pure
// operations).
class ZYL_API TreeListControlBase : public MultiColumnView, public TreeControlBase
{
public:
    // The arguments of TreeControlBase, passed on unchanged. No columns, sorted ascending by
    // column 0.
    TreeListControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
        bool inSingleSelect, bool inAllowsDragOut);
    // Deletes the broadcaster (detaching its listeners), then the columns.
    ~TreeListControlBase() override;

    // MultiColumnView. Each change announces one ColumnStateChangeMessage.
    //
    // Appends the column, announces kColumnInserted, then resizes the hierarchy.
    void InsertColumn(const std::uint32_t& inAttribute, float inWidth, float inMinWidth, const char16_t* inTitle,
        CompareFxnPtr inFunction) override;
    // Erases the column, announces kColumnRemoved, then resizes the hierarchy; nothing is
    // re-sorted. Removing the sort column makes its left neighbour the sort column (column 0
    // stays 0); a sort column further right keeps naming the same column.
    void RemoveColumn(std::uint16_t inColumn) override;
    std::uint16_t GetNumberOfColumns() const override;
    // For column 0 the first-column extra width is taken off. Announces kColumnWidthChanged,
    // then resizes the hierarchy.
    void SetColumnWidth(std::uint16_t inColumn, float inWidth) override;
    // The stored width, plus the first-column extra width for column 0.
    float GetColumnWidth(std::uint16_t inColumn) const override;
    // The sum of GetColumnWidth of the columns to the left.
    float GetColumnStartLoc(std::uint16_t inColumn) const override;
    float GetMinColumnWidth(std::uint16_t inColumn) const override;
    // Sorts the entries by the column (its compare function, else the control's default),
    // announces kSortChanged with the column and redraws. An index that names no column does
    // nothing.
    void SetSortColumn(std::uint16_t inColumn) override;
    std::uint16_t GetSortColumn() const override;
    // Sets the direction; with a root entry sorts again and announces kSortChanged. Redraws.
    void SortIsAscending(bool inAscending) override;
    bool GetSortIsAscending() const override;
    void GetColumnDescriptor(std::uint16_t inColumn, ryncore::UTF16String& outDescriptor) const override;
    bool HasColumnForAttr(const std::uint32_t& inAttribute, std::uint16_t& outColumn) const override;
    std::uint32_t GetColumnAttr(std::uint16_t inColumn) const override;
    // Lands at inTo when inTo <= inFrom, else at inTo - 1; announces kColumnMoved with inFrom.
    // Neither resizes nor redraws. The sort column follows the column it names. A bad inFrom,
    // or inTo beyond the count, does nothing.
    void MoveColumn(std::uint16_t inFrom, std::uint16_t inTo) override;
    bool GetColumnHitByPoint(const ryncore::geom::FloatPoint& inPoint, std::uint16_t& outColumn) const override;
    // Fits the column to the widest cell text of the visible rows (the icon included in
    // column 0), at least to its minimum width; ends in SetColumnWidth.
    void SizeColumnToMaxStringLength(std::uint16_t inColumn) override;
    ColumnStateBroadcaster* GetColumnStateChangedNoter() const override;
    // The data position of the list's platform view.
    ryncore::geom::FloatPoint GetTopLeftOfDisplayedArea() const override;

    // The first-column extra width plus the stored widths: the width of a row.
    float GetTotalColumnWidth() const;
    // The rectangle of the entry's text in the column, in the row that inRow lays out: from
    // 2.0 left of the column, 4.0 wider than the text, which is cut at the column's width less
    // 5.0. The row rectangle for an index that names no column.
    ryncore::geom::FloatRect GetTextBoundingRect(
        const TreeRowGeometry& inRow, const HierarchyEntryBase* inEntry, std::uint16_t inColumn) const;
    // The same for the iterator's row.
    ryncore::geom::FloatRect GetTextBoundingRect(
        const HierarchyGeometry::iterator& inIterator, std::uint16_t inColumn) const;

protected:
    // A TreeListGeometry over this control with its hide-root flag.
    std::unique_ptr<HierarchyGeometry> CreateGeometry() override;
    // The attribute of column 0 (0 without columns): type-to-find matches the first column.
    std::uint32_t GetTypeAheadID() const override;

    // For subclasses that sort in their own way.
    //
    // Stores the sort column or direction, nothing else.
    void StoreSortColumn(std::uint16_t inColumn) { mSortColumn = inColumn; }
    void StoreSortAscending(bool inAscending) { mSortAscending = inAscending; }
    // The column's compare function, else the control's default.
    CompareFxnPtr ColumnCompareFxn(std::uint16_t inColumn) const;
    // With a root entry and a sort column that names a column: sorts the root's children by
    // the sort column's attribute and direction with inFunction. False when nothing was
    // sorted.
    bool SortRows(CompareFxnPtr inFunction);
    // Broadcasts one column-state message.
    void AnnounceColumnChange(ColumnStateChangeMessage::eChangeType inType, std::uint16_t inColumn);
    // Redraws the whole data area.
    void InvalidateAll() const;

private:
    bool NamesColumn(std::uint16_t inColumn) const { return inColumn < mColumns.size(); }
    // Resizes the rows to the columns and redraws them.
    void LayOutColumnsAgain();
    // The widest text of the column's cells among the visible rows, with the room each row
    // takes before it; 0 without rows.
    float WidestVisibleCell(std::uint16_t inColumn) const;

    std::vector<HierarchyColumnInfo> mColumns;
    std::uint16_t mSortColumn = 0;
    bool mSortAscending = true;
    float mFirstColumnExtraWidth = 0.0f;
    // Last, so that it goes first and its listeners are detached before the columns go.
    std::unique_ptr<ColumnStateBroadcaster> mColumnStateNoter;
};

} // namespace zyl::hierarchyview
