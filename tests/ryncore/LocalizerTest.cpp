#include "ryncore/config/Localizer.h"

#include <gtest/gtest.h>

namespace {

using ryncore::config::Localizer;

TEST(Localizer, TheDefaultTextOfAKeyInParenthesesIsThatOfTheKeyInside)
{
    const struct
    {
        const char* key;
        const char16_t* text;
    } cases[] = {
        {"$$$/test/Key=Text", u"Text"},
        {"($$$/test/Key=Text)", u"Text"},
        {"$$$/test/Key=(Text)", u"(Text)"},
        {"(($$$/test/Key=Text))", u"Text)"}, // one pair only
        {"($$$/test/Key=Text", u"Text"},
        {"(No key)", u""},
        {"()", u""},
        {"(=)", u""},
        {"", u""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Localizer::DefaultText(test.key), test.text) << test.key;
    EXPECT_EQ(Localizer::DefaultText(nullptr), u"");
    EXPECT_EQ(Localizer().Localize("($$$/test/Key=Text)"), u"Text");
}

} // namespace
