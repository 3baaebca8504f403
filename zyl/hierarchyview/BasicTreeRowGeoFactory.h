#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeRowGeometryFactory.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeControlBase;

// Serves BasicTreeRowGeometry rows: the factory of plain trees.
class ZYL_API BasicTreeRowGeoFactory : public TreeRowGeometryFactory
{
public:
    BasicTreeRowGeoFactory(TreeControlBase* inControl, trackview::TrackView* inView, bool inHasIcon);

    std::unique_ptr<TreeRowGeometry> ServeRowGeometry(
        const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin) override;

private:
    TreeControlBase* mControl;
    trackview::TrackView* mView;
    bool mHasIcon;
};

} // namespace zyl::hierarchyview
