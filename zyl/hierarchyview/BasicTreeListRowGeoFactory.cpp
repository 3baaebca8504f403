#include "zyl/hierarchyview/BasicTreeListRowGeoFactory.h"

#include "zyl/hierarchyview/BasicTreeListRowGeometry.h"

namespace zyl::hierarchyview {

BasicTreeListRowGeoFactory::BasicTreeListRowGeoFactory(
    TreeListControlBase* inControl, trackview::TrackView* inView, bool inHasIcon, bool inFlat)
    : mControl(inControl), mView(inView), mHasIcon(inHasIcon), mFlat(inFlat)
{
}

std::unique_ptr<TreeRowGeometry> BasicTreeListRowGeoFactory::ServeRowGeometry(
    const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin)
{
    return std::make_unique<BasicTreeListRowGeometry>(mControl, mView, inEntry, inOrigin, mHasIcon, mFlat);
}

} // namespace zyl::hierarchyview
