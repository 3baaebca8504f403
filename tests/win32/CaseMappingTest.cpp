// Case mapping of user32; these tests pass on Windows as well.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace win32tests;

// Takes the text by value, so the call rewrites a copy in place and the case stays intact. The
// call returns how many characters it handled, which must equal the count given, 0 for the empty
// text.
std::u16string Lowered(std::u16string inText, DWORD inCount)
{
    EXPECT_EQ(CharLowerBuffW(reinterpret_cast<LPWSTR>(inText.data()), inCount), inCount);
    return inText;
}

TEST(CaseMappingTest, LowersTheGivenCountInPlaceAcrossScripts)
{
    const struct
    {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"Bob BOTTLE 42_!", u"bob bottle 42_!"},
        {u"\u00C4RGER \u00DCBER \u00C9T\u00C9", u"\u00E4rger \u00FCber \u00E9t\u00E9"},
        {u"\u0391\u039B\u03A6\u0391", u"\u03B1\u03BB\u03C6\u03B1"},
        {u"\u041F\u0420\u0418\u0412\u0415\u0422", u"\u043F\u0440\u0438\u0432\u0435\u0442"},
        {u"", u""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Lowered(test.text, static_cast<DWORD>(test.text.size())), test.expected);

    // Two of three characters are lowered and the C stays, so the count sets the end.
    EXPECT_EQ(Lowered(u"ABC", 2), u"abC");
}

} // namespace
