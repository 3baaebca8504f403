#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"

#include <cstdint>

namespace zyl::hierarchyview {

class TreeListControlBase;

// The geometry of tree lists and multi-column lists: rows 19.0 high, reaching from their
// indent (10.0 per level) to the right edge of the last column. A hidden root keeps its
// place first in the walk, with no size.
class ZYL_API TreeListGeometry : public HierarchyGeometry
{
public:
    // inIndent is not used: the indent is always 10.0. Over a control that is not a tree
    // list the rows have no width.
    TreeListGeometry(TreeControlBase* inControl, const unsigned short& inIndent, bool inHideRoot);
    ~TreeListGeometry() override;

    std::uint16_t EntryLevel(const HierarchyEntryBase* inEntry) const override;
    ryncore::geom::FloatPoint EntryWidthHeight(const HierarchyEntryBase* inEntry) const override;
    // Every row but a hidden root has the same height.
    float UniformRowHeight() const override;
    // 0.
    std::int32_t GetFirstColumnOffset() const;

private:
    std::uint16_t mHideRoot;
    TreeListControlBase* mTreeList;
};

} // namespace zyl::hierarchyview
