#include "zyl/hierarchyview/TreeListComparator.h"

#include <utility>

namespace zyl::hierarchyview {

TreeListComparator::TreeListComparator(
    const std::uint32_t& inAttribute, bool inAscending, CompareFxnPtr inFunction)
    : mAttribute(inAttribute), mFunction(std::move(inFunction)), mAscending(inAscending)
{
}

bool TreeListComparator::operator()(const HierarchyEntryPtr& inLhs, const HierarchyEntryPtr& inRhs) const
{
    // A missing function fails as an empty one does, rather than through a null pointer.
    if (mFunction == nullptr)
        throw boost::bad_function_call();
    const CompareFxn& function = *mFunction;
    if (mAscending)
        return function(mAttribute, inLhs.get(), inRhs.get());
    return function(mAttribute, inRhs.get(), inLhs.get());
}

} // namespace zyl::hierarchyview
