/*
 * Holds the entry and origin that derived row geometries build their drawing and hit tests on.
 */
#include "zyl/hierarchyview/TreeRowGeometry.h"

namespace zyl::hierarchyview {

// The entry is borrowed, the origin copied.
TreeRowGeometry::TreeRowGeometry(const HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin)
    : mEntry(inEntry), mOrigin(inOrigin)
{
}

TreeRowGeometry::~TreeRowGeometry() = default;

bool TreeRowGeometry::DrawFocusMarquee() const
{
    return true;
}

} // namespace zyl::hierarchyview
