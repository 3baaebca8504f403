/*
 * Checks how Localizer takes the default text out of a key and how LocalizeString puts values in
 * place of marks.
 */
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
    // A null key is treated like an empty one.
    EXPECT_EQ(Localizer::DefaultText(nullptr), u"");
    EXPECT_EQ(Localizer().Localize("($$$/test/Key=Text)"), u"Text");
}

// A path or name may hold a mark of its own; it never takes a later value.
TEST(Localizer, ValuesAreFilledInOnePass)
{
    using ryncore::config::LocalizeString;
    EXPECT_EQ(LocalizeString("$$$/test/Key=The file ^1 cannot be written: ^2.", u"/tmp/a^2", u"full"),
        u"The file /tmp/a^2 cannot be written: full.");
    // Only the first ^1 is filled, and the "^3" it brings in stays as text. The default-made value
    // leaves ^2 standing, while the mark ^3 of the key itself becomes "c".
    EXPECT_EQ(LocalizeString("$$$/test/Key=^1 ^1 ^2 ^3", u"^3", ryncore::config::ReplacementValue(), u"c"),
        u"^3 ^1 ^2 c");
}

} // namespace
