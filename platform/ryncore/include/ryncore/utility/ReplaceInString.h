#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

namespace ryncore::utility {

// Puts values into a text at its marks "@0" to "@9": every mark "@n" becomes value n
// (an empty value removes the mark). The text is read once from left to right, so a
// value that itself holds a mark is put in as it is.
RYNCORE_API void ReplaceInString(UTF16String& ioText, const UTF16String& inValue0,
    const UTF16String& inValue1, const UTF16String& inValue2, const UTF16String& inValue3,
    const UTF16String& inValue4, const UTF16String& inValue5, const UTF16String& inValue6,
    const UTF16String& inValue7, const UTF16String& inValue8, const UTF16String& inValue9);

// Replaces every occurrence of inFind in ioText by inReplacement, from left to right; the
// replacement is never searched again. An empty inFind changes nothing.
RYNCORE_API void ReplaceAllStringInString(
    UTF16String& ioText, const UTF16String& inFind, const UTF16String& inReplacement);

} // namespace ryncore::utility
