/*
 * Checks the conversions between UTF-8 and UTF-16: valid text survives a round trip, broken input
 * turns into U+FFFD instead of failing, and appending keeps what the target already held.
 * AsciiToUTF16 and NumberToString are tried at their edges too, such as a null pointer or a
 * negative number.
 */
#include "ryncore/utility/UTFString.h"

#include <gtest/gtest.h>

namespace {

using namespace ryncore::utility;

TEST(UTFString, RoundTripsEveryPlane)
{
    const ryncore::UTF8String text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5"; // a é € 🎵
    const ryncore::UTF16String wide = UTF8to16(text);
    // U+1F3B5 needs a surrogate pair: less 0x10000 it is 0xF3B5, whose upper bits 0x3C give 0xD83C
    // and lower ten bits 0x3B5 give 0xDFB5.
    EXPECT_EQ(wide, (ryncore::UTF16String{u'a', 0xE9, 0x20AC, 0xD83C, 0xDFB5}));
    EXPECT_EQ(UTF16to8(wide), text);
}

TEST(UTFString, MalformedInputBecomesReplacementCharacters)
{
    struct Case
    {
        const char* name;
        ryncore::UTF8String bytes;
    };
    const Case cases[] = {
        {"stray continuation", "\x80"},
        {"truncated sequence", "\xE2\x82"},
        {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
    };
    for (const Case& c : cases)
    {
        const auto wide = UTF8to16(c.bytes);
        ASSERT_FALSE(wide.empty()) << c.name;
        // Only the first unit is compared, so the number of replacement characters per bad
        // sequence stays open.
        EXPECT_EQ(wide[0], u'\xFFFD') << c.name;
    }
    // A high surrogate without its partner is replaced alone; the x after it must survive.
    EXPECT_EQ(UTF16to8(ryncore::UTF16String{0xD800, u'x'}), "\xEF\xBF\xBDx");
}

// Long ASCII runs are widened in blocks: every character lands in place whatever the
// run's length and wherever a multi-byte character breaks it, also when appending.
TEST(UTFString, WidensRunsOfAnyLengthAroundMultiByteCharacters)
{
    for (std::size_t before = 0; before < 20; ++before)
        for (std::size_t after = 0; after < 20; after += 3)
        {
            const ryncore::UTF8String text =
                std::string(before, 'a') + "\xC3\xA9" + std::string(after, 'z') + "\xF0\x9F\x8E\xB5\x80";
            const ryncore::UTF16String expected = ryncore::UTF16String(before, u'a') + u'\xE9'
                + ryncore::UTF16String(after, u'z') + u"\xD83C\xDFB5\xFFFD";
            EXPECT_EQ(UTF8to16(text), expected) << before << " " << after;
            ryncore::UTF16String appended = u"x";
            AppendUTF8to16(text, appended);
            EXPECT_EQ(appended, u"x" + expected) << before << " " << after;
        }
}

TEST(UTFString, AsciiWidensSevenBitsOnly)
{
    EXPECT_EQ(AsciiToUTF16("Ctrl+A"), u"Ctrl+A");
    EXPECT_EQ(AsciiToUTF16("\xE9"), u"\xFFFD");
    EXPECT_EQ(AsciiToUTF16(static_cast<const char*>(nullptr)), u"");
}

TEST(UTFString, NumbersAreWrittenInDecimal)
{
    using ryncore::utility::NumberToString;
    EXPECT_EQ(NumberToString(0), u"0");
    EXPECT_EQ(NumberToString(12), u"12");
    EXPECT_EQ(NumberToString(-305), u"-305");
    // This is 2 to the power of 32, one more than an unsigned 32-bit number holds.
    EXPECT_EQ(NumberToString(4294967296), u"4294967296");
}

} // namespace
