/*
 * Runs texts with the marks ^1 to ^4 through ParamString, in narrow and UTF-16 form, and through
 * ParamStringOnePass. One table of UTF-8 cases serves both ParamString overloads: Fill converts a
 * case to the text type under test, fills the text in place and returns it. The one-pass form has
 * its own table, because the two differ once an argument itself holds a mark.
 */
#include "zyl/utility/ParamString.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using ryncore::utility::UTF16to8;
using ryncore::utility::UTF8to16;

// Texts in UTF-8; each case runs through both overloads.
struct Case
{
    const char* label;
    std::string text;
    // The argument at index i belongs to mark ^(i+1). An absent one reaches ParamString as a null
    // pointer and leaves its mark standing, whereas an empty string removes it: "a^1b" becomes
    // "ab".
    std::array<std::optional<std::string>, 4> args;
    std::string expected;
};

const std::optional<std::string> kNone;

// Marks are filled in the order ^1 to ^4, each once at its first place. So "A^1" with "^2" and "B"
// turns into "A^2" and then "AB", while "^1 ^2" with "A" and "^1" ends as "A ^1", since the turn
// of ^1 is over by then.
const Case kCases[] = {
    {"each mark by its argument", "^4 ^3 ^2 ^1", {"a", "b", "c", "d"}, "d c b a"},
    {"only the first of a mark", "^1 and ^1", {"x", kNone, kNone, kNone}, "x and ^1"},
    {"a mark brought in is filled later", "A^1", {"^2", "B", kNone, kNone}, "AB"},
    {"an earlier mark brought in later stays", "^1 ^2", {"A", "^1", kNone, kNone}, "A ^1"},
    {"an argument holding its own mark", "^1!", {"^1", kNone, kNone, kNone}, "^1!"},
    {"all arguments null", "^1^2^3^4", {kNone, kNone, kNone, kNone}, "^1^2^3^4"},
    {"a null argument skips its mark", "^1 ^2", {kNone, "B", kNone, kNone}, "^1 B"},
    {"no marks", "plain", {"a", "b", "c", "d"}, "plain"},
    {"not a mark", "^5 ^ ^0 1^", {"a", "b", "c", "d"}, "^5 ^ ^0 1^"},
    {"an empty argument", "a^1b", {"", kNone, kNone, kNone}, "ab"},
    {"a caret before a mark", "^^1", {"x", kNone, kNone, kNone}, "^x"},
    {"beyond ASCII", "Gr\xc3\xb6\xc3\x9f" "e ^1", {"\xe2\x82\xac" "\xf0\x9f\x8e\xb5", kNone, kNone, kNone},
        "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac" "\xf0\x9f\x8e\xb5"},
    {"empty text", "", {"a", kNone, kNone, kNone}, ""},
};

template <class Text, class Convert>
Text Fill(const Case& inCase, Convert inConvert)
{
    Text text = inConvert(inCase.text);
    // Holds the converted arguments until the call is done, because args only points into it.
    std::array<Text, 4> values;
    std::array<const Text*, 4> args = {};
    for (std::size_t i = 0; i < args.size(); ++i)
        if (inCase.args[i])
        {
            values[i] = inConvert(*inCase.args[i]);
            args[i] = &values[i];
        }
    zyl::utility::ParamString(text, args[0], args[1], args[2], args[3]);
    return text;
}

TEST(ParamString, NarrowTexts)
{
    for (const Case& c : kCases)
        EXPECT_EQ(Fill<std::string>(c, [](const std::string& inText) { return inText; }), c.expected)
            << c.label;
}

TEST(ParamString, UTF16Texts)
{
    // The result is converted back to UTF-8, so both overloads are held to the same expected text.
    for (const Case& c : kCases)
        EXPECT_EQ(UTF16to8(Fill<ryncore::UTF16String>(c, UTF8to16)), c.expected) << c.label;
}

// User text may hold marks: the one-pass form reads only the text's own.
TEST(ParamString, OnePassPutsMarksInsideArgumentsInAsTheyStand)
{
    struct OnePassCase
    {
        const char* label;
        std::u16string text;
        std::array<std::optional<std::u16string>, 4> args;
        std::u16string expected;
    };
    const std::optional<std::u16string> none;
    // In the first case, filling mark after mark would put the second argument into the ^2 that
    // the first one brought in, giving called "xx^2", replace "^2"?. One pass leaves that ^2 alone
    // and fills the text's own.
    const OnePassCase cases[] = {
        {"a name holding the second mark", u"called \"^1\", replace \"^2\"?", {u"x^2", u"x^2", none, none},
            u"called \"x^2\", replace \"x^2\"?"},
        {"a name holding the first mark", u"^1 (^2)", {u"^1", u"C:", none, none}, u"^1 (C:)"},
        {"each mark by its argument", u"^4 ^3 ^2 ^1", {u"a", u"b", u"c", u"d"}, u"d c b a"},
        {"only the first of a mark", u"^1 and ^1", {u"x", none, none, none}, u"x and ^1"},
        {"a null argument skips its mark", u"^1 ^2", {none, u"^1", none, none}, u"^1 ^1"},
        {"not a mark", u"^5 ^ ^0 1^", {u"a", u"b", u"c", u"d"}, u"^5 ^ ^0 1^"},
        {"a caret before a mark", u"^^1", {u"x", none, none, none}, u"^x"},
        {"an empty argument", u"a^1b", {u"", none, none, none}, u"ab"},
    };
    for (const OnePassCase& c : cases)
    {
        std::u16string text = c.text;
        // Points straight into the case, which outlives the call; an absent argument gives null.
        const auto arg = [&c](std::size_t inIndex) { return c.args[inIndex] ? &*c.args[inIndex] : nullptr; };
        zyl::utility::ParamStringOnePass(text, arg(0), arg(1), arg(2), arg(3));
        EXPECT_EQ(UTF16to8(text), UTF16to8(c.expected)) << c.label;
    }
}

} // namespace
