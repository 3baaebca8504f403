/*
 * Sizes the rows of a tree for the walk in HierarchyGeometry, which gets the indent as a float and
 * supplies the unadjusted level. Hiding the root changes two answers that must agree: its size
 * becomes zero, and the levels below it drop by one.
 */
#include "zyl/hierarchyview/TreeGeometry.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/hierarchyview/TreeControlBase.h"

namespace zyl::hierarchyview {

TreeGeometry::TreeGeometry(TreeControlBase* inControl, unsigned short inIndent, bool inHideRoot,
    float inRowHeight)
    : HierarchyGeometry(inControl, static_cast<float>(inIndent)), mHideRoot(inHideRoot), mRowHeight(inRowHeight)
{
}

std::uint16_t TreeGeometry::EntryLevel(const HierarchyEntryBase* inEntry) const
{
    const std::uint16_t level = HierarchyGeometry::EntryLevel(inEntry);
    // With a hidden root, level 2 becomes 1 and level 1 becomes 0; level 0 stays, since the
    // unsigned subtraction would wrap to 65535.
    return mHideRoot && level != 0 ? static_cast<std::uint16_t>(level - 1) : level;
}

ryncore::geom::FloatPoint TreeGeometry::EntryWidthHeight(const HierarchyEntryBase* inEntry) const
{
    // The hidden root is the control's root itself, whether or not it has a parent.
    if (GetControl() == nullptr)
        return ryncore::geom::FloatPoint(0.0f, mRowHeight);
    if (mHideRoot && inEntry == GetControl()->GetRootEntry())
        return ryncore::geom::FloatPoint();
    const float width = rowdrawing::TextWidth(GetControl()->GetFont(), rowdrawing::CellText(inEntry, 0));
    return ryncore::geom::FloatPoint(width, mRowHeight);
}

float TreeGeometry::UniformRowHeight() const
{
    return mRowHeight;
}

} // namespace zyl::hierarchyview
