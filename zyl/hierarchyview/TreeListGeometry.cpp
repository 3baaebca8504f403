/*
 * Lays out the rows of a column list so that each ends at the same right edge whatever its level.
 * The row width comes from the control's total column width, so it follows column changes without
 * state kept here.
 */
#include "zyl/hierarchyview/TreeListGeometry.h"

#include "zyl/hierarchyview/TreeListControlBase.h"

namespace zyl::hierarchyview {

namespace {

constexpr float kTreeListIndent = 10.0f;
constexpr float kTreeListRowHeight = 19.0f;

} // namespace

// The cast yields null for a control that is not a tree list, which EntryWidthHeight checks before
// using it.
TreeListGeometry::TreeListGeometry(TreeControlBase* inControl, const unsigned short& /*inIndent*/, bool inHideRoot)
    : HierarchyGeometry(inControl, kTreeListIndent)
    , mHideRoot(inHideRoot ? 1 : 0)
    , mTreeList(dynamic_cast<TreeListControlBase*>(inControl))
{
}

TreeListGeometry::~TreeListGeometry() = default;

std::uint16_t TreeListGeometry::EntryLevel(const HierarchyEntryBase* inEntry) const
{
    const std::uint16_t level = HierarchyGeometry::EntryLevel(inEntry);
    return mHideRoot != 0 && level != 0 ? static_cast<std::uint16_t>(level - 1) : level;
}

ryncore::geom::FloatPoint TreeListGeometry::EntryWidthHeight(const HierarchyEntryBase* inEntry) const
{
    if (mHideRoot != 0 && GetControl() != nullptr && inEntry == GetControl()->GetRootEntry())
        return ryncore::geom::FloatPoint();
    if (mTreeList == nullptr)
        return ryncore::geom::FloatPoint(0.0f, kTreeListRowHeight);
    // Level 1 has no indent and takes the full width. With columns totalling 200, level 3 is
    // indented by 20 and its row is 180 wide.
    const int levelIndent = static_cast<int>(EntryLevel(inEntry)) * 10 - 10;
    return ryncore::geom::FloatPoint(
        mTreeList->GetTotalColumnWidth() - static_cast<float>(levelIndent), kTreeListRowHeight);
}

std::int32_t TreeListGeometry::GetFirstColumnOffset() const
{
    return 0;
}

float TreeListGeometry::UniformRowHeight() const
{
    return kTreeListRowHeight;
}

} // namespace zyl::hierarchyview
