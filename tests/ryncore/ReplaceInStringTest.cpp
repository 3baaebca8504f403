/*
 * Checks two in-place text replacements, one for the numbered marks @0 to @9 and one for a freely
 * chosen string; both go through the text once and never search what they have inserted.
 */
#include "ryncore/utility/ReplaceInString.h"
#include "ryncore/utility/UTFString.h"

#include <gtest/gtest.h>

namespace {

using ryncore::UTF16String;

UTF16String Replaced(UTF16String inText)
{
    // The ten values belong to @0 to @9 in order. The last contains a mark itself, to show that it
    // stays unreplaced.
    ryncore::utility::ReplaceInString(inText, u"zero", u"one", u"", u"", u"", u"", u"", u"", u"", u"nine@0");
    return inText;
}

TEST(ReplaceInString, EveryMarkTakesItsValueOnce)
{
    // An @ without a digit after it is plain text, so in "@@0" the first stays and the second
    // starts the mark.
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

TEST(ReplaceAllStringInString, ReplacesEveryOccurrenceOnceFromTheLeft)
{
    // In "abab" the match uses up the first three characters, leaving "b" and giving "xb". An
    // empty search string changes nothing.
    const struct
    {
        UTF16String text;
        UTF16String find;
        UTF16String replacement;
        UTF16String expected;
    } cases[] = {
        {u"Custom @SETNUM", u"@SETNUM", u"3", u"Custom 3"},
        {u"@N-@N@N", u"@N", u"12", u"12-1212"},
        {u"aaa", u"a", u"aa", u"aaaaaa"}, // a replacement is never searched again
        {u"abab", u"aba", u"x", u"xb"},
        {u"no mark", u"@N", u"1", u"no mark"},
        {u"text", u"", u"1", u"text"},
        {u"", u"@N", u"1", u""},
    };
    for (const auto& test : cases)
    {
        UTF16String text = test.text;
        ryncore::utility::ReplaceAllStringInString(text, test.find, test.replacement);
        EXPECT_EQ(text, test.expected) << ryncore::utility::UTF16to8(test.text);
    }
}

} // namespace
