#pragma once

#include "rynworkspace/Export.h"

#include <cstdint>

namespace rynworkspace::workspace {

// Whether a checked menu item of this command shows a radio mark rather than a check mark.
// Menu enablement asks it for every item that a handler answers for.
RYNWORKSPACE_API bool IsCommandCheckStyleRadio(std::int32_t inCommandID);

} // namespace rynworkspace::workspace
