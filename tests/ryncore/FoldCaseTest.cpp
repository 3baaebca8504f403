/*
 * Checks that FoldCase makes texts equal that differ only in case, in Latin and Greek letters
 * alike, and leaves other differences standing.
 */
#include "ryncore/utility/FoldCase.h"

#include <gtest/gtest.h>

namespace {

using ryncore::UTF16String;
using ryncore::utility::FoldCase;

TEST(FoldCase, TextsThatDifferOnlyInCaseFoldAlikeAndKeepTheirLength)
{
    const struct
    {
        UTF16String lhs;
        UTF16String rhs;
    } cases[] = {
        {u"Bottle", u"bOTTLE"},
        {u"\u00C4rger", u"\u00E4RGER"},
        {u"\u03A3\u039F\u03A6\u0399\u0391", u"\u03C3\u03BF\u03C6\u03B9\u03B1"},
        {u"", u""},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(FoldCase(test.lhs), FoldCase(test.rhs));
        // The length counts UTF-16 units, so folding may not expand a letter.
        EXPECT_EQ(FoldCase(test.lhs).size(), test.lhs.size());
    }
    EXPECT_NE(FoldCase(u"bob"), FoldCase(u"bop"));
}

} // namespace
