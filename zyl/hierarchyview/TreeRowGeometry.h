#pragma once

#include "zyl/Export.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

namespace rynui::pictor {
class Pictor;
}

namespace zyl::hierarchyview {

class HierarchyEntryBase;
class HierarchyGeometry;

// The geometry of one row placed at its origin (the top-left of its area, in data
// coordinates): its parts, its hit tests and its drawing. Served fresh by the control's
// row-geometry factory for each use and deleted by the caller right after.
class ZYL_API TreeRowGeometry
{
public:
    TreeRowGeometry(const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin);
    TreeRowGeometry(const TreeRowGeometry&) = delete;
    TreeRowGeometry& operator=(const TreeRowGeometry&) = delete;
    virtual ~TreeRowGeometry();

    // Draws the row; inRowArea is the row's full area being drawn.
    virtual void ImageNode(const HierarchyGeometry& inGeometry, rynui::pictor::Pictor& ioPictor,
        const ryncore::geom::FloatRect& inRowArea, bool inWantsLine) = 0;
    // The disclosure triangle's area; empty when the row has none.
    virtual ryncore::geom::FloatRect GetNodeExpansionArea() const = 0;
    // The label's rectangle.
    virtual ryncore::geom::FloatRect GetRowRect() const = 0;
    // The icon's area; empty when the row shows no icon.
    virtual ryncore::geom::FloatRect GetIconRect() const = 0;
    // The area drawn as selected, and marked as the focus.
    virtual ryncore::geom::FloatRect GetHighlightRect() const = 0;
    // Whether a click at inPoint selects the row.
    virtual bool PointInSelectArea(const ryncore::geom::FloatPoint& inPoint) const = 0;
    // Whether a marquee inRect catches the row.
    virtual bool RectOverlapsSelectArea(const ryncore::geom::FloatRect& inRect) const = 0;
    // Whether the focus marquee is drawn around the highlight; true by default.
    virtual bool DrawFocusMarquee() const;

    const HierarchyEntryBase* GetEntry() const { return mEntry; }
    const ryncore::geom::FloatPoint& GetOrigin() const { return mOrigin; }

protected:
    const HierarchyEntryBase* mEntry;
    ryncore::geom::FloatPoint mOrigin;
};

} // namespace zyl::hierarchyview
