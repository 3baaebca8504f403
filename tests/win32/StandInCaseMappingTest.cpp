#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Lowered(std::u16string inText)
{
    CharLowerBuffW(inText.data(), static_cast<DWORD>(inText.size()));
    return inText;
}

TEST(StandInCaseMappingTest, MapsWholeCharactersAndKeepsBrokenPairs)
{
    // A capital beyond the first plane, then a lone high and a lone low surrogate.
    EXPECT_EQ(Lowered(u"\U00010400A"), u"\U00010428a");
    EXPECT_EQ(Lowered(std::u16string{u'A', char16_t(0xD801), u'B', char16_t(0xDC00)}),
        (std::u16string{u'a', char16_t(0xD801), u'b', char16_t(0xDC00)}));
    EXPECT_EQ(CharLowerBuffW(nullptr, 3), 0u);
}

} // namespace
