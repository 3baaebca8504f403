/*
 * Checks a map from UTF-8 keys to typed values that lists its keys in the order they were first
 * set: typed lookup, replacement, removal, copying and nesting. FoundTypes asks for one key
 * through the getter of each value type and joins the letters of those that succeed, so one string
 * comparison shows that a value answers to exactly one type. Nested supplies a small list to store
 * as a value. The tests build their own lists, so they share no state and can run in any order.
 */
#include "ryncore/proplist/PropList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using ryncore::UTF8String;
using ryncore::proplist::PropList;

// Which getters find the key: one letter per type, in the order of the getters.
std::string FoundTypes(const PropList& inList, const UTF8String& inKey)
{
    // The type of each out variable selects the GetValue overload; the values they receive are not
    // looked at.
    std::int32_t i = 0;
    std::uint32_t u = 0;
    float f = 0;
    bool b = false;
    UTF16String w;
    UTF8String s;
    std::vector<std::int32_t> ai;
    std::vector<std::uint32_t> au;
    std::vector<float> af;
    std::vector<bool> ab;
    std::vector<UTF16String> aw;
    std::vector<UTF8String> as;
    PropList l;
    std::string found;
    // A hit adds its letter and a miss adds nothing: a signed value gives "i", and would give "iu"
    // if the unsigned getter accepted it too.
    found += inList.GetValue(inKey, i) ? "i" : "";
    found += inList.GetValue(inKey, u) ? "u" : "";
    found += inList.GetValue(inKey, f) ? "f" : "";
    found += inList.GetValue(inKey, b) ? "b" : "";
    found += inList.GetValue(inKey, w) ? "w" : "";
    found += inList.GetValue(inKey, s) ? "s" : "";
    found += inList.GetValue(inKey, ai) ? "I" : "";
    found += inList.GetValue(inKey, au) ? "U" : "";
    found += inList.GetValue(inKey, af) ? "F" : "";
    found += inList.GetValue(inKey, ab) ? "B" : "";
    found += inList.GetValue(inKey, aw) ? "W" : "";
    found += inList.GetValue(inKey, as) ? "S" : "";
    found += inList.GetValue(inKey, l) ? "L" : "";
    return found;
}

PropList Nested()
{
    PropList list;
    list.SetValue("inner", 1);
    return list;
}

TEST(PropList, EachValueIsFoundOnlyAsItsOwnType)
{
    PropList list;
    // Each key is the letter FoundTypes returns for its value, so the loop below can use the key
    // as its own expected result. The casts fix the integer types, on which the overload depends.
    list.SetValue("i", std::int32_t(-5));
    list.SetValue("u", std::uint32_t(5));
    list.SetValue("f", 0.5f);
    list.SetValue("b", true);
    list.SetValue("w", u"wide");
    list.SetValue("s", "narrow"); // a literal is a UTF-8 string, not a bool
    list.SetValue("I", std::vector<std::int32_t>{1});
    list.SetValue("U", std::vector<std::uint32_t>{1});
    list.SetValue("F", std::vector<float>{1});
    list.SetValue("B", std::vector<bool>{true});
    list.SetValue("W", std::vector<UTF16String>{u"a"});
    list.SetValue("S", std::vector<UTF8String>{"a"});
    list.SetValue("L", Nested());
    for (const UTF8String& key : list.Keys())
        EXPECT_EQ(FoundTypes(list, key), key);
    EXPECT_EQ(FoundTypes(list, "absent"), "");
    EXPECT_EQ(list.Keys(), (std::vector<UTF8String>{"i", "u", "f", "b", "w", "s", "I", "U", "F", "B", "W", "S", "L"}));
}

TEST(PropList, AFailedGetLeavesTheOutValueUntouched)
{
    PropList list;
    list.SetValue("number", 7);
    UTF16String text = u"before";
    EXPECT_FALSE(list.GetValue("number", text));
    EXPECT_FALSE(list.GetValue("absent", text));
    EXPECT_EQ(text, u"before");
    // Starts with an item so that a getter which clears its output before checking the type would
    // show up.
    std::vector<UTF16String> files{u"a"};
    EXPECT_FALSE(list.GetValue("number", files));
    EXPECT_EQ(files, std::vector<UTF16String>{u"a"});
}

TEST(PropList, SetReplacesInPlaceAndRemoveForgets)
{
    PropList list;
    list.SetValue("a", 1);
    list.SetValue("b", 2);
    list.SetValue("c", 3);
    // The new value has another type, yet the key keeps its first place; only the type found under
    // it changes, from "i" to "w".
    list.SetValue("a", u"now text");
    EXPECT_EQ(list.Keys(), (std::vector<UTF8String>{"a", "b", "c"}));
    EXPECT_EQ(FoundTypes(list, "a"), "w");
    EXPECT_TRUE(list.RemoveValue("b"));
    EXPECT_FALSE(list.RemoveValue("b"));
    EXPECT_FALSE(list.HasKey("b"));
    EXPECT_EQ(list.Keys(), (std::vector<UTF8String>{"a", "c"}));
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_FALSE(list.HasKey("a"));
}

TEST(PropList, ShortListsTellApartKeysThatShareTheirStartOrEnd)
{
    // The empty key, equal letters in another order, keys that begin with another key, and two
    // characters that share the byte C3 and differ only in their last one.
    const std::vector<UTF8String> keys = {"", "a", "ba", "ab", "aa", "x.1", "y.1", "x.11", "\xC3\xA9", "\xC3\xA8"};
    PropList list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list.SetValue(keys[i], static_cast<std::int32_t>(i));
    // Replaces the value at index 2, which must neither move the key nor add a second one.
    list.SetValue("ba", -1);
    EXPECT_EQ(list.Keys(), keys);
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        // -2 is neither an index nor the replaced value, so a getter that returns true without
        // writing is caught.
        std::int32_t value = -2;
        EXPECT_TRUE(list.GetValue(keys[i], value)) << keys[i];
        EXPECT_EQ(value, keys[i] == "ba" ? -1 : static_cast<std::int32_t>(i)) << keys[i];
    }
    // "b" starts "ba" and ends "ab", and "y.11" is "y.1" with one more character; a partial
    // comparison would find them.
    EXPECT_FALSE(list.HasKey("b"));
    EXPECT_FALSE(list.HasKey("y.11"));
}

TEST(PropList, LongListsFindEveryKeyThroughRemovalsAndReplacements)
{
    PropList list;
    for (int i = 0; i < 100; ++i)
        list.SetValue("key" + std::to_string(i), i);
    // Removes 0, 3, ... 99, which is 34 keys and leaves 66.
    for (int i = 0; i < 100; i += 3)
        EXPECT_TRUE(list.RemoveValue("key" + std::to_string(i)));
    // key50 is still present, as 50 is no multiple of 3, so it is replaced in place. key0 was
    // removed, so setting it adds it at the end and brings the size to 67.
    list.SetValue("key50", -50);
    list.SetValue("key0", 1000);
    for (int i = 0; i < 100; ++i)
    {
        const UTF8String key = "key" + std::to_string(i);
        std::int32_t value = -1;
        const bool removed = i % 3 == 0 && i != 0;
        EXPECT_EQ(list.GetValue(key, value), !removed) << key;
        if (!removed)
        {
            EXPECT_EQ(value, i == 50 ? -50 : i == 0 ? 1000 : i) << key;
        }
    }
    EXPECT_EQ(list.Keys().back(), "key0");
    EXPECT_EQ(list.Size(), 67u);
}

TEST(PropList, CopiesAreDeepAndIndependent)
{
    PropList original;
    original.NewSubList("window").NewSubList("panel").SetValue("width", 300);
    // These twenty keys follow "window", so the copy has to carry plain values as well as two
    // levels of nesting.
    for (int i = 0; i < 20; ++i)
        original.SetValue("k" + std::to_string(i), i);

    PropList copy(original);
    EXPECT_EQ(copy, original);
    // Writes through the copy's inner list; if the two shared it, the original's width would
    // become 1.
    copy.GetSubList("window")->GetSubList("panel")->SetValue("width", 1);
    copy.RemoveValue("k3");

    std::int32_t width = 0;
    EXPECT_TRUE(original.GetSubList("window")->GetSubList("panel")->GetValue("width", width));
    EXPECT_EQ(width, 300);
    EXPECT_TRUE(original.HasKey("k3"));
    EXPECT_NE(copy, original);

    PropList assigned;
    // Gives the target a key the source lacks, to show that assignment replaces the contents and
    // does not merge them.
    assigned.SetValue("gone", true);
    assigned = original;
    EXPECT_EQ(assigned, original);
    EXPECT_FALSE(assigned.HasKey("gone"));

    // The reference makes source and target one object without a literal self-assignment, which
    // some compilers warn about.
    PropList& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, original);
}

TEST(PropList, AListCanBeStoredInsideItself)
{
    PropList list;
    list.SetValue("a", 1);
    // Stores the list as it was before this call, so the inner copy holds "a" but no "self".
    list.SetValue("self", list);
    // The source belongs to the list being changed, so its contents must be copied before adding
    // the key can move or free them.
    list.SetValue("again", *list.GetSubList("self"));
    ASSERT_NE(list.GetSubList("self"), nullptr);
    EXPECT_EQ(list.GetSubList("self")->Keys(), std::vector<UTF8String>{"a"});
    EXPECT_EQ(*list.GetSubList("again"), *list.GetSubList("self"));
}

TEST(PropList, SubListsAreFoundCreatedAndReplaced)
{
    PropList settings;
    EXPECT_EQ(settings.GetSubList("__zYlPrivateData__"), nullptr);
    PropList& made = settings.NewSubList("__zYlPrivateData__");
    made.SetValue("sLastSetWorkspace", u"Editing");
    // NewSubList returns the stored list itself, not a copy, so what is set through the reference
    // is found in its parent.
    EXPECT_EQ(settings.GetSubList("__zYlPrivateData__"), &made);
    settings.SetValue("plain", 1);
    EXPECT_EQ(settings.GetSubList("plain"), nullptr);

    // A new sub-list replaces what the key held.
    EXPECT_EQ(settings.NewSubList("__zYlPrivateData__").Size(), 0u);
    // The number under "plain" gives way to an empty list, and the key keeps its place.
    EXPECT_EQ(settings.NewSubList("plain").Size(), 0u);
    EXPECT_EQ(settings.Keys(), (std::vector<UTF8String>{"__zYlPrivateData__", "plain"}));
}

} // namespace
