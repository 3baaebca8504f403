#include "zyl/hierarchyview/BasicTreeRowGeoFactory.h"

#include "zyl/hierarchyview/BasicTreeRowGeometry.h"

namespace zyl::hierarchyview {

BasicTreeRowGeoFactory::BasicTreeRowGeoFactory(TreeControlBase* inControl, trackview::TrackView* inView, bool inHasIcon)
    : mControl(inControl), mView(inView), mHasIcon(inHasIcon)
{
}

std::unique_ptr<TreeRowGeometry> BasicTreeRowGeoFactory::ServeRowGeometry(
    const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin)
{
    return std::make_unique<BasicTreeRowGeometry>(mControl, mView, inEntry, inOrigin, mHasIcon);
}

} // namespace zyl::hierarchyview
