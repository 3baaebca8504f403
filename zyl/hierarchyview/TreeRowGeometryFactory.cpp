/*
 * Defines the virtual destructor, through which an owner deletes a derived factory.
 */
#include "zyl/hierarchyview/TreeRowGeometryFactory.h"

namespace zyl::hierarchyview {

TreeRowGeometryFactory::~TreeRowGeometryFactory() = default;

} // namespace zyl::hierarchyview
