#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <cstdint>
#include <memory>

namespace zyl::hierarchyview {

// A tree control whose rows are divided into columns, indexed from 0 at the left. Its rows
// are laid out by a TreeListGeometry; the column questions below are what its geometry and
// row geometries ask.
class ZYL_API TreeListControlBase : public TreeControlBase
{
public:
    // The arguments of TreeControlBase, passed on unchanged.
    TreeListControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
        bool inSingleSelect, bool inAllowsDragOut);
    ~TreeListControlBase() override;

    virtual std::uint16_t GetNumberOfColumns() = 0;
    // 0 for an index that names no column.
    virtual float GetColumnWidth(std::uint16_t inColumn) = 0;
    // The attribute whose cell texts the column shows; 0 for an index that names no column.
    virtual std::uint32_t GetColumnAttr(std::uint16_t inColumn) = 0;
    // The column spanning inPoint's x (shared edges belong to the left column).
    virtual bool GetColumnHitByPoint(const ryncore::geom::FloatPoint& inPoint, std::uint16_t& outColumn) = 0;
    // The width of all columns together.
    virtual float GetTotalColumnWidth() = 0;
    // The rectangle of the entry's text in the column, in the row that inRow lays out.
    virtual ryncore::geom::FloatRect GetTextBoundingRect(
        const TreeRowGeometry& inRow, const HierarchyEntryBase* inEntry, std::uint16_t inColumn) = 0;

protected:
    // A TreeListGeometry over this control with its hide-root flag.
    std::unique_ptr<HierarchyGeometry> CreateGeometry() override;
};

} // namespace zyl::hierarchyview
