#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

namespace zyl::config {

// The framework's own version, as shown in about boxes and logs: "1.0.0.Quince".
ZYL_API ryncore::UTF16String GetVersionString();

} // namespace zyl::config
