#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"

#include <cstdint>

namespace zyl::hierarchyview {

// The geometry of a plain tree: each row as wide as its label in the control's font and
// of one fixed height. A hidden root keeps its place first in the walk, with no size, and
// every other level moves up by one.
class ZYL_API TreeGeometry : public HierarchyGeometry
{
public:
    TreeGeometry(TreeControlBase* inControl, unsigned short inIndent, bool inHideRoot, float inRowHeight);

    std::uint16_t EntryLevel(const HierarchyEntryBase* inEntry) const override;
    ryncore::geom::FloatPoint EntryWidthHeight(const HierarchyEntryBase* inEntry) const override;
    // Every row but a hidden root has the same height.
    float UniformRowHeight() const override;

private:
    bool mHideRoot;
    float mRowHeight;
};

} // namespace zyl::hierarchyview
