#pragma once

#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace zyl::hierarchyview {

// The columns of a multi-column list as its column header sees them: their widths,
// positions, titles and sort order, and the operations that change them. Columns are
// counted from 0 at the left. Implemented by the tree-list control; the header and its
// trackers hold it as a plain pointer and never delete it through this interface.
class MultiColumnView
{
public:
    // Appends a column; a null title gives an empty one. Announces kColumnInserted.
    virtual void InsertColumn(const std::uint32_t& inAttribute, float inWidth, float inMinWidth,
        const char16_t* inTitle, CompareFxnPtr inFunction) = 0;
    // Removes a column; an index that names none does nothing. Announces kColumnRemoved.
    virtual void RemoveColumn(std::uint16_t inColumn) = 0;
    virtual std::uint16_t GetNumberOfColumns() const = 0;
    // Stores a width as given (callers clamp to the minimum). Announces kColumnWidthChanged.
    virtual void SetColumnWidth(std::uint16_t inColumn, float inWidth) = 0;
    // The width, position of the left edge and minimum width; 0 for an index that names no
    // column.
    virtual float GetColumnWidth(std::uint16_t inColumn) const = 0;
    virtual float GetColumnStartLoc(std::uint16_t inColumn) const = 0;
    virtual float GetMinColumnWidth(std::uint16_t inColumn) const = 0;
    // Sorts by the column. Announces kSortChanged.
    virtual void SetSortColumn(std::uint16_t inColumn) = 0;
    virtual std::uint16_t GetSortColumn() const = 0;
    // Sets the sort direction and sorts again.
    virtual void SortIsAscending(bool inAscending) = 0;
    virtual bool GetSortIsAscending() const = 0;
    // The title; left as it was for an index that names no column.
    virtual void GetColumnDescriptor(std::uint16_t inColumn, ryncore::UTF16String& outDescriptor) const = 0;
    // Whether a column shows the attribute, and the first such from the left.
    virtual bool HasColumnForAttr(const std::uint32_t& inAttribute, std::uint16_t& outColumn) const = 0;
    virtual std::uint32_t GetColumnAttr(std::uint16_t inColumn) const = 0;
    // Moves column inFrom before the column now at inTo (to the end when inTo is the
    // count). Announces kColumnMoved with inFrom.
    virtual void MoveColumn(std::uint16_t inFrom, std::uint16_t inTo) = 0;
    // The column whose span holds inPoint.x, both edges included (a shared edge belongs to
    // the left column); false when none does.
    virtual bool GetColumnHitByPoint(const ryncore::geom::FloatPoint& inPoint, std::uint16_t& outColumn) const = 0;
    // Sets the width to fit the widest visible cell.
    virtual void SizeColumnToMaxStringLength(std::uint16_t inColumn) = 0;
    // Where the column changes are announced; attach with AddListener.
    virtual ColumnStateBroadcaster* GetColumnStateChangedNoter() const = 0;
    // The data point shown at the top left of the list.
    virtual ryncore::geom::FloatPoint GetTopLeftOfDisplayedArea() const = 0;

protected:
    MultiColumnView() = default;
    MultiColumnView(const MultiColumnView&) = default;
    MultiColumnView& operator=(const MultiColumnView&) = default;
    ~MultiColumnView() = default;
};

} // namespace zyl::hierarchyview
