#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeRowGeometryFactory.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeListControlBase;

// Serves BasicTreeListRowGeometry rows: the factory of multi-column lists.
class ZYL_API BasicTreeListRowGeoFactory : public TreeRowGeometryFactory
{
public:
    // inFlat: rows without a twisty area.
    BasicTreeListRowGeoFactory(TreeListControlBase* inControl, trackview::TrackView* inView, bool inHasIcon, bool inFlat);

    std::unique_ptr<TreeRowGeometry> ServeRowGeometry(
        const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin) override;

private:
    TreeListControlBase* mControl;
    trackview::TrackView* mView;
    bool mHasIcon;
    bool mFlat;
};

} // namespace zyl::hierarchyview
