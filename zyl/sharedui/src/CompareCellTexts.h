#pragma once

#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include <cstdint>

namespace zyl {

// The sort predicate of multi-column tree lists: true when lhs's cell text for inAttribute
// comes before rhs's in the user's order, ignoring case, kana type and character width.
// A null entry is a broken contract.
bool CompareCellTexts(std::uint32_t inAttribute, const hierarchyview::HierarchyEntryBase* inLHS,
    const hierarchyview::HierarchyEntryBase* inRHS);

} // namespace zyl
