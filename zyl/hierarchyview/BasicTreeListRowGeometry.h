#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/BasicTreeRowGeometryBase.h"

#include <cstdint>

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeListControlBase;

// The row of a tree list or multi-column list: an optional twisty area, an optional icon
// and one cell per column, the first starting at the label. Tree lists draw no focus
// marquee.
class ZYL_API BasicTreeListRowGeometry : public BasicTreeRowGeometryBase
{
public:
    // inFlat: a list without nesting, whose rows have no twisty area.
    BasicTreeListRowGeometry(TreeListControlBase* inControl, trackview::TrackView* inView,
        const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin, bool inHasIcon, bool inFlat);

    // Draws the selection fill across the row from the left edge (dimmed while another
    // selection manager is active, when the control asks for it), the icon and the cells.
    void ImageNode(const HierarchyGeometry& inGeometry, rynui::pictor::Pictor& ioPictor,
        const ryncore::geom::FloatRect& inRowArea, bool inWantsLine) override;
    // Column 0's text, cut at the column's right edge less 5, with 2 more on each side.
    ryncore::geom::FloatRect GetHighlightRect() const override;
    // Near the highlight, on the icon, or on the text of the column under the point.
    bool PointInSelectArea(const ryncore::geom::FloatPoint& inPoint) const override;
    // Overlaps the highlight or icon, the label, or the text of any other column.
    bool RectOverlapsSelectArea(const ryncore::geom::FloatRect& inRect) const override;
    // False.
    bool DrawFocusMarquee() const override;
    // The attribute of column 0.
    std::uint32_t GetIDTypeForHighlightText() const override;

private:
    void DrawSelection(rynui::pictor::Pictor& ioPictor, const ryncore::geom::FloatRect& inRowArea) const;
    void DrawCell(rynui::pictor::Pictor& ioPictor, const ryncore::geom::FloatRect& inCell,
        std::uint32_t inAttribute) const;
    // The highlight of the entry's row placed at x = 0, as the control measures it.
    ryncore::geom::FloatRect ControlHighlight() const;

    TreeListControlBase* mControl;
    trackview::TrackView* mView;
};

} // namespace zyl::hierarchyview
