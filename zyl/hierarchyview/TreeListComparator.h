#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include <cstdint>

namespace zyl::hierarchyview {

// The orders-before predicate with which entries sort their children: one attribute, one
// direction and a shared compare function. Descending asks the function with its two
// entries swapped. Copies share the function.
class ZYL_API TreeListComparator
{
public:
    TreeListComparator(const std::uint32_t& inAttribute, bool inAscending, CompareFxnPtr inFunction);

    // Whether inLhs goes before inRhs. Throws boost::bad_function_call when there is no
    // function, or it is empty.
    bool operator()(const HierarchyEntryPtr& inLhs, const HierarchyEntryPtr& inRhs) const;

    // A shared copy of the compare function (possibly null).
    CompareFxnPtr GetCompareFunction() const { return mFunction; }
    // The compare function, without a copy.
    const CompareFxn* PeekCompareFunction() const { return mFunction.get(); }
    std::uint32_t GetAttribute() const { return mAttribute; }
    bool IsAscending() const { return mAscending; }

private:
    std::uint32_t mAttribute;
    CompareFxnPtr mFunction;
    bool mAscending;
};

} // namespace zyl::hierarchyview
