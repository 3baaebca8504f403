#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

namespace ryncore::debug {

// A diagnostic line for developers. It changes no behaviour: it is kept for inspection
// and written to the standard error stream when ZYL_TRACE is set in the environment.
RYNCORE_API void Trace(const UTF8String& inText);

} // namespace ryncore::debug
