/*
 * Lowercases a copy of the text through CharLowerBuffW, which works in place and keeps the length.
 */
#include "ryncore/utility/FoldCase.h"

#include <windows.h>

namespace ryncore::utility {

UTF16String FoldCase(const UTF16String& inText)
{
    UTF16String folded = inText;
    if (!folded.empty())
        CharLowerBuffW(reinterpret_cast<LPWSTR>(folded.data()), static_cast<DWORD>(folded.size()));
    return folded;
}

} // namespace ryncore::utility
