#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/BasicTreeRowGeometryBase.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeControlBase;

// The row of a plain tree: a twisty area, an optional icon and one label. Its select area
// is the label's highlight together with the icon, never the twisty.
class ZYL_API BasicTreeRowGeometry : public BasicTreeRowGeometryBase
{
public:
    // Measures with inControl's font.
    BasicTreeRowGeometry(TreeControlBase* inControl, trackview::TrackView* inView, const HierarchyEntryBase* inEntry,
        const ryncore::geom::FloatPoint& inOrigin, bool inHasIcon);

    // Draws the icon, the selection fill of the label (the control's custom selection
    // colour or theme colour 234) and the label (its custom text colour or theme 305).
    void ImageNode(const HierarchyGeometry& inGeometry, rynui::pictor::Pictor& ioPictor,
        const ryncore::geom::FloatRect& inRowArea, bool inWantsLine) override;
    // The label's rectangle grown by 1 on every side.
    ryncore::geom::FloatRect GetHighlightRect() const override;
    bool PointInSelectArea(const ryncore::geom::FloatPoint& inPoint) const override;
    bool RectOverlapsSelectArea(const ryncore::geom::FloatRect& inRect) const override;

private:
    ryncore::geom::FloatRect SelectArea() const;

    TreeControlBase* mControl;
    trackview::TrackView* mView;
};

} // namespace zyl::hierarchyview
