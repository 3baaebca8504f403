#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeRowGeometry.h"

#include "rynui/pictor/DrawingHandles.h"

#include <cstdint>

namespace zyl::hierarchyview {

// The metrics shared by the framework's row geometries: a twisty area of 14 at (2, 2) from
// the origin (none in a flat row), a 16 by 16 icon after it, and the label 5 to the right
// of the icon, 16 high, as wide as its text in the row's font.
class ZYL_API BasicTreeRowGeometryBase : public TreeRowGeometry
{
public:
    ~BasicTreeRowGeometryBase() override;

    // Empty when flat.
    ryncore::geom::FloatRect GetNodeExpansionArea() const override;
    // The label's rectangle; empty without an entry.
    ryncore::geom::FloatRect GetRowRect() const override;
    // Empty without an icon.
    ryncore::geom::FloatRect GetIconRect() const override;
    // The attribute whose cell text is the label; 0 here.
    virtual std::uint32_t GetIDTypeForHighlightText() const;

protected:
    // inFlat: a row without a twisty area. inFont measures the label.
    BasicTreeRowGeometryBase(const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin,
        bool inHasIcon, bool inFlat, rynui::pictor::FontP inFont);

    const rynui::pictor::FontP& GetFont() const { return mFont; }
    // Draws the entry's icon, if the row shows one and the entry has an image, centred in
    // the icon area.
    void DrawIcon(rynui::pictor::Pictor& ioPictor) const;

    bool mHasIcon;
    bool mFlat;
    rynui::pictor::FontP mFont;
    float mIconXOffset;
    float mIconYOffset = 2.0f;
    float mLabelOffset;
    float mLabelSpacing = 3.0f;
};

} // namespace zyl::hierarchyview
