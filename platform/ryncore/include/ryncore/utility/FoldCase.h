#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

namespace ryncore::utility {

// A copy of inText in one case, for comparing texts without regard to case. Code unit n of
// the copy stands for code unit n of inText: the length never changes.
RYNCORE_API UTF16String FoldCase(const UTF16String& inText);

} // namespace ryncore::utility
