// Text comparison as Win32 answers it, here and on Windows alike.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

namespace {

using win32tests::Wide;

constexpr DWORD kIgnoreAll = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

// A length of -1 makes the call read up to the terminating zero. The answer is one of the CSTR_
// constants, or 0 on failure, and not a negative, zero or positive number as from strcmp.
int Compare(const char16_t* inLhs, const char16_t* inRhs, DWORD inFlags = kIgnoreAll)
{
    return CompareStringW(LOCALE_SYSTEM_DEFAULT, inFlags, Wide(inLhs), -1, Wide(inRhs), -1);
}

TEST(CompareStringTest, IgnoringCaseKanaAndWidthMakesThoseTextsEqualBothWays)
{
    struct Case
    {
        const char16_t* lhs;
        const char16_t* rhs;
    };
    const Case cases[] = {
        {u"Readme", u"rEADME"},
        {u"\uFF21\uFF22\uFF23", u"ABC"}, // full-width Latin
        {u"\u3042\u304B", u"\u30A2\u30AB"}, // hiragana and katakana
        {u"\uFF71", u"\u30A2"}, // half-width katakana
        {u"", u""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Compare(c.lhs, c.rhs), CSTR_EQUAL);
        EXPECT_EQ(Compare(c.rhs, c.lhs), CSTR_EQUAL);
    }
}

TEST(CompareStringTest, OrdersTextsAlphabeticallyWhateverTheirCase)
{
    // By code unit 'B' (0x42) comes before 'a' (0x61), so a plain unit comparison would give the
    // opposite answer here.
    EXPECT_EQ(Compare(u"apple", u"Banana"), CSTR_LESS_THAN);
    EXPECT_EQ(Compare(u"Banana", u"apple"), CSTR_GREATER_THAN);
    EXPECT_EQ(Compare(u"", u"a"), CSTR_LESS_THAN);
    EXPECT_EQ(Compare(u"abc", u"abcd"), CSTR_LESS_THAN);
}

TEST(CompareStringTest, WithoutFlagsCaseStillTellsTextsApart)
{
    EXPECT_NE(Compare(u"a", u"A", 0), CSTR_EQUAL);
    EXPECT_EQ(Compare(u"a", u"a", 0), CSTR_EQUAL);
}

TEST(CompareStringTest, CountedLengthsCompareOnlyThatMuch)
{
    // With a count of 3 on both sides the differing X and Y are left out, and "abc" equals "ABC"
    // because case is ignored.
    EXPECT_EQ(CompareStringW(LOCALE_SYSTEM_DEFAULT, kIgnoreAll, Wide(u"abcX"), 3, Wide(u"ABCY"), 3), CSTR_EQUAL);
}

TEST(CompareStringTest, ANullTextFailsWithZero)
{
    EXPECT_EQ(CompareStringW(LOCALE_SYSTEM_DEFAULT, kIgnoreAll, nullptr, -1, Wide(u"a"), -1), 0);
    // Read directly after the failing call, before another call can change the thread's last
    // error.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

} // namespace
