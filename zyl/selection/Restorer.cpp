#include "zyl/selection/Restorer.h"

namespace zyl::selection {

Restorer::~Restorer() = default;

bool Restorer::MergeIn(const Restorer*)
{
    return false;
}

RestorerFactory::~RestorerFactory() = default;

} // namespace zyl::selection
