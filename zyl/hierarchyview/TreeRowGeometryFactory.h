#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeRowGeometry.h"

#include "ryncore/geom/PointT.h"

#include <memory>

namespace zyl::hierarchyview {

class HierarchyEntryBase;

// Serves the row geometry that fits a control, one row at a time. Made by the control's
// CreateRowGeometryFactory when the hierarchy is built and owned by the control.
class ZYL_API TreeRowGeometryFactory
{
public:
    TreeRowGeometryFactory() = default;
    TreeRowGeometryFactory(const TreeRowGeometryFactory&) = delete;
    TreeRowGeometryFactory& operator=(const TreeRowGeometryFactory&) = delete;
    virtual ~TreeRowGeometryFactory();

    // A new geometry of inEntry's row with its top-left at inOrigin; the caller owns it. Null
    // when the factory has none for the entry: callers treat that row as empty.
    virtual std::unique_ptr<TreeRowGeometry> ServeRowGeometry(const HierarchyEntryBase* inEntry,
        const ryncore::geom::FloatPoint& inOrigin) = 0;
};

} // namespace zyl::hierarchyview
