// user32 case mapping through ICU's simple (one-to-one) lower-case mapping, code point by
// code point, as Windows maps without changing the text's length.

#include <windows.h>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

DWORD WINAPI CharLowerBuffW(LPWSTR lpsz, DWORD cchLength)
{
    if (lpsz == nullptr)
        return 0;
    DWORD index = 0;
    while (index < cchLength)
    {
        const DWORD start = index;
        UChar32 character = 0;
        U16_NEXT(lpsz, index, cchLength, character);
        const UChar32 lower = u_tolower(character);
        // A mapping across planes would change the length: keep the character.
        if (U16_LENGTH(lower) != static_cast<int>(index - start))
            continue;
        DWORD at = start;
        U16_APPEND_UNSAFE(lpsz, at, lower);
    }
    return cchLength;
}
