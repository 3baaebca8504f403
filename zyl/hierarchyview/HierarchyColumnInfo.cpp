/*
 * Copies the column's values and moves the by-value inFunction into its member, which spares
 * another copy of the handle and leaves the caller's own untouched.
 */
#include "zyl/hierarchyview/HierarchyColumnInfo.h"

#include <utility>

namespace zyl::hierarchyview {

HierarchyColumnInfo::HierarchyColumnInfo(const std::uint32_t& inAttribute, float inWidth, float inMinWidth,
    const ryncore::UTF16String& inDescriptor, CompareFxnPtr inFunction)
    : mAttribute(inAttribute),
      mWidth(inWidth),
      mMinWidth(inMinWidth),
      mDescriptor(inDescriptor),
      mFunction(std::move(inFunction))
{
}

HierarchyColumnInfo::~HierarchyColumnInfo() = default;

} // namespace zyl::hierarchyview
