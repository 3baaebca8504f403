#include "ryncore/utility/ReplaceInString.h"

#include <gtest/gtest.h>

namespace {

using ryncore::UTF16String;

UTF16String Replaced(UTF16String inText)
{
    ryncore::utility::ReplaceInString(inText, u"zero", u"one", u"", u"", u"", u"", u"", u"", u"", u"nine@0");
    return inText;
}

TEST(ReplaceInString, EveryMarkTakesItsValueOnce)
{
    const struct
    {
        UTF16String text;
        UTF16String expected;
    } cases[] = {
        {u"&Reset \"@0\"...", u"&Reset \"zero\"..."},
        {u"@0 and @0, @1", u"zero and zero, one"},
        {u"[@2]", u"[]"},
        {u"@9", u"nine@0"}, // a value is never searched again
        {u"@", u"@"},
        {u"email@x, 5@", u"email@x, 5@"},
        {u"@@0", u"@zero"},
        {u"", u""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Replaced(test.text), test.expected);
}

} // namespace
