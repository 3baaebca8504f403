/*
 * Fills numbered marks in a text and replaces substrings, going left to right and not searching
 * again in what was put in.
 */
#include "ryncore/utility/ReplaceInString.h"

namespace ryncore::utility {

void ReplaceInString(UTF16String& ioText, const UTF16String& inValue0, const UTF16String& inValue1,
    const UTF16String& inValue2, const UTF16String& inValue3, const UTF16String& inValue4,
    const UTF16String& inValue5, const UTF16String& inValue6, const UTF16String& inValue7,
    const UTF16String& inValue8, const UTF16String& inValue9)
{
    const UTF16String* const values[] = {&inValue0, &inValue1, &inValue2, &inValue3, &inValue4,
        &inValue5, &inValue6, &inValue7, &inValue8, &inValue9};
    // Built apart from ioText, so a value may be ioText itself.
    UTF16String result;
    for (std::size_t at = 0; at < ioText.size(); ++at)
    {
        // With "x" as inValue1, "a@12@" becomes "ax2@": one digit belongs to a mark, and an @
        // without a digit stays.
        const bool isMark = ioText[at] == u'@' && at + 1 < ioText.size() && ioText[at + 1] >= u'0'
            && ioText[at + 1] <= u'9';
        if (!isMark)
        {
            result += ioText[at];
            continue;
        }
        result += *values[ioText[at + 1] - u'0'];
        ++at;
    }
    ioText = std::move(result);
}

void ReplaceAllStringInString(
    UTF16String& ioText, const UTF16String& inFind, const UTF16String& inReplacement)
{
    // An empty search text matches at every position, so the loop would not end.
    if (inFind.empty())
        return;
    for (std::size_t at = ioText.find(inFind); at != UTF16String::npos;
         at = ioText.find(inFind, at + inReplacement.size()))
        ioText.replace(at, inFind.size(), inReplacement);
}

} // namespace ryncore::utility
