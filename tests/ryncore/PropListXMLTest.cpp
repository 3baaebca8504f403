/*
 * Checks that property lists survive being written as XML and read back, and that bad documents,
 * unwritable text and failing files are handled without losing more than they must. Written and
 * Read turn a list into text and back in memory, and EveryKind supplies a list of difficult values
 * that the memory and file tests share. Reading fills the caller's list as it goes, so what was
 * complete before an error stays there, whereas plain writing refuses a bad list before it touches
 * its target. The file tests work in a temporary folder and use ReportedErrors to catch what is
 * reported instead of thrown.
 */
#include "ryncore/config/Error.h"
#include "ryncore/config/ErrorManager.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/proplist/PropListXML.h"
#include "ryncore/testing/Testing.h"
#include "ryncore/xml/XMLParser.h"

#include "GeneratedPropList.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ryncore::Error;
using ryncore::UTF16String;
using ryncore::UTF8String;
using ryncore::proplist::PropList;
using ryncore::proplist::utils::LoadPropList;
using ryncore::proplist::utils::ReadPropListFromBuffer;
using ryncore::proplist::utils::SavePropList;
using ryncore::proplist::utils::WritePropListToBuffer;
using ryncore::testsupport::TempFolder;

UTF8String Written(const PropList& inList)
{
    UTF8String text;
    WritePropListToBuffer(inList, text);
    return text;
}

// An Error from the reader passes straight through, so this suits only documents that are expected
// to read whole.
PropList Read(const UTF8String& inText)
{
    PropList list;
    ReadPropListFromBuffer(inText, list);
    return list;
}

// Every kind of value, with the texts and numbers that are hard to carry.
PropList EveryKind()
{
    // Blanks at both ends, markup, quotes, a character outside the 16-bit range and a line break.
    // XML parsers turn a raw carriage return and line feed into one line feed, so the text
    // survives only if the carriage return is written as a character reference.
    const UTF16String awkward = u"  <a href=\"x\">&amp;</a> 'q' \r\n\ttab \U0001F4C1 \u00E9\u2026  ";
    PropList list;
    list.SetValue("min", std::numeric_limits<std::int32_t>::min());
    list.SetValue("max", std::numeric_limits<std::int32_t>::max());
    list.SetValue("umax", std::numeric_limits<std::uint32_t>::max());
    // 0.1 has no exact binary form, so the text needs enough digits to lead back to the same
    // float.
    list.SetValue("tenth", 0.1f);
    list.SetValue("tiny", std::numeric_limits<float>::denorm_min());
    list.SetValue("big", std::numeric_limits<float>::lowest());
    list.SetValue("minus zero", -0.0f);
    list.SetValue("infinite", std::numeric_limits<float>::infinity());
    list.SetValue("yes", true);
    list.SetValue("no", false);
    list.SetValue("wide", awkward);
    list.SetValue("empty wide", u"");
    list.SetValue("narrow", ryncore::utility::UTF16to8(awkward));
    list.SetValue("", "an empty key");
    list.SetValue("key <&> 'x' \"y\"", 1);
    list.SetValue("ints", std::vector<std::int32_t>{-1, 0, 7});
    // Above the largest signed 32-bit value, so it is lost if the item is read as signed.
    list.SetValue("uints", std::vector<std::uint32_t>{0xFF336699u});
    list.SetValue("floats", std::vector<float>{1.0f / 3, 1e-30f});
    list.SetValue("flags", std::vector<bool>{true, false, true});
    list.SetValue("files", std::vector<UTF16String>{u"C:\\a & b.txt", u"", awkward});
    list.SetValue("ids", std::vector<UTF8String>{"x.y"});
    // With no items to judge by, the array's own type entry is the only thing that says it holds
    // wide strings.
    list.SetValue("no files", std::vector<UTF16String>());
    // The reference points into the stored list, so the lines below fill it in place.
    PropList& nested = list.NewSubList("nested");
    nested.NewSubList("empty");
    nested.NewSubList("deeper").SetValue("leaf", u"\u65E5\u672C");
    return list;
}

TEST(PropListXML, EveryValueSurvivesTheRoundTrip)
{
    const PropList original = EveryKind();
    const PropList back = Read(Written(original));
    EXPECT_EQ(back, original);
    // Compares the keys as a sequence too, which pins their order in the document.
    EXPECT_EQ(back.Keys(), original.Keys());
    // -0.0 equals 0.0, so the comparison above cannot see a lost sign; only the sign bit shows it.
    float zero = 0;
    ASSERT_TRUE(back.GetValue("minus zero", zero));
    EXPECT_TRUE(std::signbit(zero));

    PropList withNaN;
    // NaN is unequal even to itself, so it would make any list comparison fail and has to be
    // tested apart from EveryKind.
    withNaN.SetValue("nan", std::numeric_limits<float>::quiet_NaN());
    float nan = 0;
    ASSERT_TRUE(Read(Written(withNaN)).GetValue("nan", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(PropListXML, WritesTheDocumentLayout)
{
    PropList list;
    list.SetValue("count", 2);
    list.SetValue("colour", 0xFF000000u);
    list.SetValue("name", u"A & <B>");
    list.SetValue("on", true);
    list.SetValue("recent", std::vector<UTF16String>{u"x"});
    list.NewSubList("sub").SetValue("scale", 0.5f);
    // Pins the exact text: lines end in a carriage return and line feed, each level adds one tab,
    // and nothing follows the last tag. 0xFF000000 appears as 4278190080 and not as a negative
    // number, and the array states its item type before its items.
    EXPECT_EQ(Written(list),
        "<?xml version='1.0'?>\r\n"
        "<prop.map version='4'>\r\n"
        "\t<prop.list>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>count</key>\r\n\t\t\t<int type='signed' size='32'>2</int>\r\n\t\t</prop.pair>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>colour</key>\r\n\t\t\t<int type='unsigned' size='32'>4278190080</int>\r\n\t\t</prop.pair>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>name</key>\r\n\t\t\t<ustring>A &amp; &lt;B&gt;</ustring>\r\n\t\t</prop.pair>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>on</key>\r\n\t\t\t<true/>\r\n\t\t</prop.pair>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>recent</key>\r\n"
        "\t\t\t<array>\r\n\t\t\t\t<array.type>\r\n\t\t\t\t\t<ustring/>\r\n\t\t\t\t</array.type>\r\n"
        "\t\t\t\t<ustring>x</ustring>\r\n\t\t\t</array>\r\n\t\t</prop.pair>\r\n"
        "\t\t<prop.pair>\r\n\t\t\t<key>sub</key>\r\n"
        "\t\t\t<prop.list>\r\n\t\t\t\t<prop.pair>\r\n\t\t\t\t\t<key>scale</key>\r\n\t\t\t\t\t<float>0.5</float>\r\n"
        "\t\t\t\t</prop.pair>\r\n\t\t\t</prop.list>\r\n\t\t</prop.pair>\r\n"
        "\t</prop.list>\r\n"
        "</prop.map>");
}

// The leaf values under a list and its nested lists.
std::size_t CountLeaves(const PropList& inList)
{
    std::size_t leaves = 0;
    // A nested list adds the leaves it holds but not itself, so an empty one adds 0. An array
    // counts as one leaf, whatever its length.
    for (const UTF8String& key : inList.Keys())
        leaves += inList.GetSubList(key) != nullptr ? CountLeaves(*inList.GetSubList(key)) : 1;
    return leaves;
}

TEST(PropListXML, ReadsTheGeneratedPropertyList)
{
    const std::string document = ryncore::testsupport::GeneratedPropList();
    const PropList list = Read(document);
    // Ten keys at the top and 10000 leaves in all levels together; the counts catch entries that
    // are dropped without an error.
    EXPECT_EQ(list.Size(), 10u);
    EXPECT_EQ(CountLeaves(list), 10000u);
    EXPECT_EQ(Read(Written(list)), list);
}

TEST(PropListXML, ReadsEmptyValuesAndSpacedNumbers)
{
    // The document has no XML declaration, gives the size before the type, surrounds a number with
    // whitespace and writes one flag as a start and end tag. None of this may change the values
    // read.
    const PropList list = Read("<prop.map version='4'><prop.list>"
        "<prop.pair><key>w</key><ustring/></prop.pair>"
        "<prop.pair><key>s</key><string></string></prop.pair>"
        "<prop.pair><key>n</key><int size='32' type='signed'>\n\t-42 </int></prop.pair>"
        "<prop.pair><key>t</key><true></true></prop.pair>"
        "</prop.list></prop.map>");
    // The out variables start with values other than the expected ones, so a getter that succeeds
    // without writing is noticed.
    UTF16String wide = u"x";
    UTF8String narrow = "x";
    std::int32_t number = 0;
    bool flag = false;
    EXPECT_TRUE(list.GetValue("w", wide) && wide.empty());
    EXPECT_TRUE(list.GetValue("s", narrow) && narrow.empty());
    EXPECT_TRUE(list.GetValue("n", number));
    EXPECT_EQ(number, -42);
    EXPECT_TRUE(list.GetValue("t", flag) && flag);
}

// One faulty piece of a document, with the error it must raise and whether it leaves a value
// behind.
struct BadCase
{
    const char* thirdPair; // what follows two good pairs
    std::int32_t number;   // the error's first number
    const char* inText;    // found in the error's text
    bool keepsX = false;   // a value of "x" was complete before the failure
};

TEST(PropListXML, BadInputThrowsAndKeepsWhatWasReadBefore)
{
    // The first number is for well-formed XML that is no valid property list, the second for text
    // the XML parser itself rejects.
    constexpr std::int32_t kList = ryncore::proplist::utils::kPropListErrorNumber;
    constexpr std::int32_t kXML = ryncore::xml::kXMLErrorNumber;
    // Numbers must be valid as a whole: "12x" is not read as 12, 2147483648 is one more than a
    // signed 32-bit integer holds, and 1e99 is beyond the range of a float. In the case with a
    // second value, true is already stored under "x" when false arrives, so it alone keeps "x".
    const BadCase cases[] = {
        {"<prop.pair><key>x</key><widget/></prop.pair>", kList, "'widget'"},
        {"<widget/>", kList, "'widget'"},
        {"<prop.pair><key>x</key><int type='signed' size='32'>12x</int></prop.pair>", kList, "'12x'"},
        {"<prop.pair><key>x</key><int type='signed' size='32'></int></prop.pair>", kList, "signed"},
        {"<prop.pair><key>x</key><int type='signed' size='32'>2147483648</int></prop.pair>", kList, "2147483648"},
        {"<prop.pair><key>x</key><int type='unsigned' size='32'>-1</int></prop.pair>", kList, "unsigned"},
        {"<prop.pair><key>x</key><int type='signed' size='64'>1</int></prop.pair>", kList, "size"},
        {"<prop.pair><key>x</key><int>1</int></prop.pair>", kList, "type"},
        {"<prop.pair><key>x</key><float>1.5.2</float></prop.pair>", kList, "float"},
        {"<prop.pair><key>x</key><float>1e99</float></prop.pair>", kList, "float"},
        {"<prop.pair><key>x</key></prop.pair>", kList, "no value"},
        {"<prop.pair><int type='signed' size='32'>1</int></prop.pair>", kList, "key"},
        {"<prop.pair><key>x</key><true/><false/></prop.pair>", kList, "second value", true},
        {"<prop.pair><key>x</key><key>y</key><true/></prop.pair>", kList, "second key"},
        {"<prop.pair><key>x</key><true>yes</true></prop.pair>", kList, "'yes'"},
        {"loose text", kList, "loose text"},
        {"<prop.pair><key>x</key><ustring>a<b/></ustring></prop.pair>", kList, "'b'"},
        {"<prop.pair><key>x</key><array><string>a</string></array></prop.pair>", kList, "array"},
        {"<prop.pair><key>x</key><array><array.type/></array></prop.pair>", kList, "item type"},
        {"<prop.pair><key>x</key><array><array.type><string/></array.type><ustring>a</ustring></array></prop.pair>",
            kList, "another type"},
        {"<prop.pair><key>x</key><array><array.type><string/></array.type><prop.list/></array></prop.pair>", kList,
            "'prop.list'"},
        {"<prop.pair><key>x</key><ustring>cut off", kXML, "line"},
    };
    for (const BadCase& c : cases)
    {
        SCOPED_TRACE(c.thirdPair);
        // Two good pairs come first, one of them a nested list, and must outlive each failure. In
        // the last case the end tag of the list arrives while the string is still open, which
        // makes the document malformed XML.
        const std::string document = std::string("<?xml version='1.0'?><prop.map version='4'><prop.list>")
            + "<prop.pair><key>a</key><int type='signed' size='32'>1</int></prop.pair>"
            + "<prop.pair><key>b</key><prop.list><prop.pair><key>c</key><true/></prop.pair></prop.list></prop.pair>"
            + c.thirdPair + "</prop.list></prop.map>";
        PropList list;
        try
        {
            ReadPropListFromBuffer(document, list);
            // Only records a failure and throws nothing, so the checks after the catch still run.
            ADD_FAILURE() << "no error";
        }
        catch (const Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), c.number);
            // Looks for a fragment and not the full message, so the wording around it can change
            // freely.
            EXPECT_NE(std::string(error.what()).find(c.inText), std::string::npos) << error.what();
        }
        std::int32_t a = 0;
        bool c_ = false;
        EXPECT_TRUE(list.GetValue("a", a));
        // Stops the test here if the list is absent, as the next line would follow a null pointer.
        ASSERT_NE(list.GetSubList("b"), nullptr);
        EXPECT_TRUE(list.GetSubList("b")->GetValue("c", c_));
        EXPECT_EQ(list.HasKey("x"), c.keepsX);
    }
}

// Text outside a value is quoted from the start of its run, whitespace and lines included,
// and cut after 40 UTF-16 units however the parser split it.
TEST(PropListXML, LooseTextIsQuotedFromTheStartOfItsRun)
{
    std::string long16; // 45 characters of two bytes, then one of four
    for (int i = 0; i < 45; ++i)
        long16 += "\xC3\xA9";
    // The parser turns the line break of the second case into one line feed, which with two blanks
    // makes 3 units and leaves room for 37 two-byte characters. After 39 blanks, the limit of 40
    // falls inside a surrogate pair, and the half left over appears as U+FFFD. After 38 blanks the
    // pair ends exactly at 40, so nothing is cut and no dots are added.
    const struct
    {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"\n\t\tloose &amp; text", "'\n\t\tloose & text'"},
        {"\r\n  " + long16, "'\n  " + long16.substr(0, 2 * 37) + "...'"},
        {std::string(39, ' ') + "\xF0\x9F\x93\x81", "'" + std::string(39, ' ') + "\xEF\xBF\xBD...'"},
        {std::string(38, ' ') + "\xF0\x9F\x93\x81", "'" + std::string(38, ' ') + "\xF0\x9F\x93\x81'"},
    };
    for (const auto& c : cases)
    {
        PropList list;
        try
        {
            // A tag follows the text at once, so the run ends exactly where the case's text ends.
            ReadPropListFromBuffer("<prop.map version='4'><prop.list>" + c.text + "<prop.pair/></prop.list></prop.map>", list);
            ADD_FAILURE() << "no error";
        }
        catch (const Error& error)
        {
            EXPECT_NE(std::string(error.what()).find("the text " + c.quoted + " cannot be inside 'prop.list'"),
                std::string::npos)
                << error.what();
        }
    }
}

// Whitespace between tags is passed over whatever its length and mix; one other character
// anywhere in it fails, however far in.
TEST(PropListXML, TextBetweenTagsFailsWhereverItsCharacterLies)
{
    // Puts the text before the only pair, so finding "k" afterwards shows that the reader went on
    // past it.
    const auto read = [](const std::string& inBetween) {
        PropList list;
        ReadPropListFromBuffer("<prop.map version='4'><prop.list>" + inBetween
                + "<prop.pair><key>k</key><true/></prop.pair></prop.list></prop.map>",
            list);
        return list;
    };
    // Turns a thrown Error into its first number and gives 0 if nothing is thrown. Both returns
    // must have the same type, because the lambda's return type is deduced from them.
    const auto failure = [&](const std::string& inBetween) {
        try
        {
            read(inBetween);
        }
        catch (const Error& error)
        {
            return error.GetNumber1();
        }
        return 0;
    };
    // For each length, the odd character is tried at every position from before the first blank to
    // after the last. XML counts only blank, tab, carriage return and line feed as whitespace, so
    // the wider Unicode spaces have to fail just as a letter does.
    for (std::size_t size = 1; size <= 24; ++size)
    {
        std::string blank;
        // Every third character, starting with the first, is a tab and the others are blanks: a
        // size of 4 gives tab, blank, blank, tab.
        for (std::size_t i = 0; i < size; ++i)
            blank += " \t"[i % 3 == 0 ? 1 : 0];
        EXPECT_TRUE(read(blank).HasKey("k")) << size;
        EXPECT_TRUE(read(blank + "\r\n" + blank).HasKey("k")) << size;
        // A letter, a no-break space, a next-line character and an ideographic space.
        for (const char* other : {"x", "\xC2\xA0", "&#133;", "\xE3\x80\x80"})
            for (std::size_t at = 0; at <= size; ++at)
                EXPECT_EQ(failure(blank.substr(0, at) + other + blank.substr(at)),
                    ryncore::proplist::utils::kPropListErrorNumber)
                    << size << " " << at << " " << other;
    }
    try
    {
        // The offending letter lies far past the 40 units that are quoted, so the message shows
        // blanks only, but the text must still be refused.
        read(std::string(300, ' ') + "x");
        ADD_FAILURE() << "no error";
    }
    catch (const Error& error)
    {
        EXPECT_NE(std::string(error.what()).find("the text '" + std::string(40, ' ') + "...' cannot be inside"),
            std::string::npos)
            << error.what();
    }
}

TEST(PropListXML, AFailureInsideANestedListKeepsItsEarlierPairs)
{
    PropList list;
    EXPECT_THROW(ReadPropListFromBuffer("<prop.map version='4'><prop.list><prop.pair><key>outer</key><prop.list>"
                                        "<prop.pair><key>kept</key><false/></prop.pair>"
                                        "<prop.pair><key>bad</key><float>x</float></prop.pair>"
                                        "</prop.list></prop.pair></prop.list></prop.map>",
                     list),
        Error);
    // The pair for "outer" never reached its end tag, yet its partly filled list must be found
    // under its key.
    ASSERT_NE(list.GetSubList("outer"), nullptr);
    EXPECT_EQ(list.GetSubList("outer")->Keys(), std::vector<UTF8String>{"kept"});
}

TEST(PropListXML, ListsNestedBeyondReasonAreRefused)
{
    std::string document = "<prop.map version='4'><prop.list>";
    // Opens 100000 lists inside each other and closes none of them.
    for (int level = 0; level < 100000; ++level)
        document += "<prop.pair><key>n</key><prop.list>";
    PropList list;
    EXPECT_THROW(ReadPropListFromBuffer(document, list), Error);
    // The failure comes far down, and at least the outermost of the nested lists stays.
    EXPECT_NE(list.GetSubList("n"), nullptr);
}

TEST(PropListXML, DocumentsThatAreNoPropertyListReadNothing)
{
    // Another root element, another version, no version, and a second list at the top. In the last
    // case the first list is itself empty, so there too nothing has been added when the error
    // comes.
    const char* cases[] = {
        "<plist><prop.list/></plist>",
        "<prop.map version='3'><prop.list/></prop.map>",
        "<prop.map><prop.list/></prop.map>",
        "<prop.map version='4'><prop.list/><prop.list/></prop.map>",
    };
    for (const char* document : cases)
    {
        PropList list;
        EXPECT_THROW(ReadPropListFromBuffer(document, list), Error) << document;
        EXPECT_EQ(list.Size(), 0u) << document;
    }
}

TEST(PropListXML, ReadingAddsToTheListItIsGiven)
{
    PropList list;
    list.SetValue("kept", 1);
    list.SetValue("replaced", 1);
    // Only the key named in the document changes, here from a number to a string; the other key
    // stays as it was.
    ReadPropListFromBuffer("<prop.map version='4'><prop.list><prop.pair><key>replaced</key><string>new</string>"
                           "</prop.pair></prop.list></prop.map>",
        list);
    UTF8String text;
    EXPECT_TRUE(list.GetValue("replaced", text));
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(list.HasKey("kept"));
}

TEST(PropListXML, TextThatXMLCannotCarryIsRefusedBeforeAnythingIsWritten)
{
    // Expects the write to throw, to name the offending key and to leave the buffer's old text
    // alone. The default fits the cases below whose key is "bad".
    const auto refuse = [](const PropList& inList, const char* inNamed = "'bad'") {
        UTF8String buffer = "untouched";
        try
        {
            WritePropListToBuffer(inList, buffer);
            ADD_FAILURE() << "no error";
        }
        catch (const Error& error)
        {
            // The second number tells the kinds of property list error apart, where the first only
            // says that it is one.
            EXPECT_EQ(error.GetNumber2(), ryncore::proplist::utils::kUnwritablePropList);
            EXPECT_NE(std::string(error.what()).find(inNamed), std::string::npos) << error.what();
        }
        EXPECT_EQ(buffer, "untouched");
    };
    PropList list;
    // XML 1.0 cannot hold this control character even as a character reference, so escaping is no
    // way out.
    list.SetValue("bad", u"bell \u0007");
    refuse(list);
    // A lone surrogate cannot be written as an escape in a literal, so it is appended as a number.
    list.SetValue("bad", UTF16String(u"half ") + char16_t(0xD800));
    refuse(list);
    // C3 opens a two-byte UTF-8 sequence and nothing follows it.
    list.SetValue("bad", "broken \xC3");
    refuse(list);
    // The first item is good, so the writer has to check each item and not just the start of the
    // array.
    list.SetValue("bad", std::vector<UTF16String>{u"ok", u"\uFFFF"});
    refuse(list);
    list.Clear();
    list.NewSubList("outer").SetValue("bad", u"\u001B");
    refuse(list);
    list.Clear();
    // The length is given because a string made from the pointer alone would end before the zero
    // byte. For the same reason the check looks only for the start of the name: text taken from
    // what() stops at the first zero.
    list.SetValue(UTF8String("nul\0", 4), 1);
    refuse(list, "'nul");
}

class PropListFileTest : public ::testing::Test
{
protected:
    TempFolder mTemp;
    // Built from mTemp, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    UTF16String mPath = mTemp.Child("AppPrefs.xml");
};

TEST_F(PropListFileTest, SaveThenLoad)
{
    const PropList original = EveryKind();
    SavePropList(mPath, original);
    SavePropList(mPath, original); // over the old file
    PropList back;
    LoadPropList(mPath, back);
    EXPECT_EQ(back, original);
    // After two saves the folder holds this one file, so no temporary file may be left behind.
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"AppPrefs.xml"});
}

TEST_F(PropListFileTest, AFailedSaveLeavesTheOldFile)
{
    ryncore::testsupport::WriteAll(mTemp.Path() / "AppPrefs.xml", "old");
    PropList unwritable;
    unwritable.SetValue("bad", u"\u0001");
    EXPECT_THROW(SavePropList(mPath, unwritable), Error);
    EXPECT_EQ(ryncore::testsupport::ReadAll(mTemp.Path() / "AppPrefs.xml"), "old");
    // The list itself can be written; this save fails because the parent folder does not exist.
    EXPECT_THROW(SavePropList(mTemp.Child("missing/AppPrefs.xml"), EveryKind()), Error);
}

TEST_F(PropListFileTest, LoadErrorsNameTheFile)
{
    // The unknown element comes after a complete pair, so "a" has been read when the load fails.
    ryncore::testsupport::WriteAll(mTemp.Path() / "AppPrefs.xml",
        "<prop.map version='4'><prop.list><prop.pair><key>a</key><string>kept</string></prop.pair><oops/>");
    PropList list;
    try
    {
        LoadPropList(mPath, list);
        ADD_FAILURE() << "no error";
    }
    catch (const Error& error)
    {
        EXPECT_NE(std::string(error.what()).find(ryncore::utility::UTF16to8(mPath)), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(list.HasKey("a"));
    // This loader throws for a missing file, whereas LoadPropListKeepingDamage accepts one.
    EXPECT_THROW(LoadPropList(mTemp.Child("missing.xml"), list), Error);
}

// A save that cannot carry some text writes everything else and names what it left out.
TEST_F(PropListFileTest, ASaveLeavesOutOnlyWhatXMLCannotCarry)
{
    PropList list = EveryKind();
    list.SetValue("escape \x1B key", 1);
    // EveryKind already has "wide" and "narrow", so these two are replaced in place and come
    // before the new key with the escape character.
    list.SetValue("wide", u"path with \u001B");
    list.SetValue("narrow", "broken \xC3");
    list.NewSubList("outer").SetValue("lone", UTF16String(u"half ") + char16_t(0xD800));
    list.GetSubList("outer")->SetValue("fine", 2);
    list.SetValue("paths", std::vector<UTF16String>{u"/a", u"/b\uFFFF", u"/c"});
    const std::vector<UTF8String> leftOut = ryncore::proplist::utils::SavePropListLeavingOut(mPath, list);
    // The names follow the order of the list. A slash joins the keys of nested lists, and an array
    // item is given by its index in the original array.
    EXPECT_EQ(leftOut, (std::vector<UTF8String>{"wide", "narrow", "escape \x1B key", "outer/lone", "paths[1]"}));

    PropList back;
    LoadPropList(mPath, back);
    PropList expected = list;
    expected.RemoveValue("escape \x1B key");
    expected.RemoveValue("wide");
    expected.RemoveValue("narrow");
    expected.GetSubList("outer")->RemoveValue("lone");
    // Only the bad item leaves the array, so "/c" moves from index 2 to index 1.
    expected.SetValue("paths", std::vector<UTF16String>{u"/a", u"/c"});
    EXPECT_EQ(back, expected);
}

// Records the numbers and texts of the errors reported to it.
class ReportedErrors : public ryncore::config::ErrorManager
{
public:
    // Registers itself as the error manager for as long as it lives, so a test creates it before
    // the load and needs no more than one at a time.
    ReportedErrors() { Set(this); }
    ~ReportedErrors() override { Set(nullptr); }

    std::vector<std::int32_t> kinds;
    std::vector<std::string> texts;

private:
    void DoHandleError(const std::exception* inError) override
    {
        const auto* error = dynamic_cast<const Error*>(inError);
        // A null pointer, a foreign exception and an Error from elsewhere are all recorded as -1,
        // so an unexpected report cannot pass for a property list one.
        kinds.push_back(error != nullptr && error->GetNumber1() == ryncore::proplist::utils::kPropListErrorNumber
                ? error->GetNumber2()
                : -1);
        texts.push_back(inError != nullptr ? inError->what() : "");
    }
};

// One bad number at the top of a long file: what follows is lost to this run, but the
// file itself is kept aside, under a new name each time, and reported once.
TEST_F(PropListFileTest, AFileThatCannotBeReadWholeIsSetAsideAndReported)
{
    using ryncore::proplist::utils::LoadPropListKeepingDamage;
    ReportedErrors reported;
    PropList full;
    for (int i = 0; i < 100; ++i)
        full.SetValue("setting " + std::to_string(i), i);
    UTF8String good;
    WritePropListToBuffer(full, good);
    UTF8String damaged = good;
    // Spoils the value of "setting 0". Its key cannot match, because a blank and not a bracket
    // stands before that 0.
    damaged.replace(damaged.find(">0<"), 3, ">zero<");

    // The second round repeats the damage while the first name is taken, so the file must go to a
    // name ending in "-2".
    for (const char* aside : {"AppPrefs.xml.damaged", "AppPrefs.xml.damaged-2"})
    {
        ryncore::testsupport::WriteAll(mTemp.Path() / "AppPrefs.xml", damaged);
        PropList list;
        // True although the file was damaged: it has been moved out of the way, so a later save to
        // this path cannot overwrite it.
        EXPECT_TRUE(LoadPropListKeepingDamage(mPath, list));
        EXPECT_EQ(ryncore::testsupport::ReadAll(mTemp.Path() / aside), damaged);
        EXPECT_FALSE(std::filesystem::exists(mTemp.Path() / "AppPrefs.xml"));
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // reported.
        ASSERT_FALSE(reported.texts.empty());
        EXPECT_NE(reported.texts.back().find(aside), std::string::npos) << reported.texts.back();
    }
    EXPECT_EQ(reported.kinds, (std::vector<std::int32_t>{ryncore::proplist::utils::kDamagedPropListSetAside,
                                  ryncore::proplist::utils::kDamagedPropListSetAside}));
    EXPECT_EQ(ryncore::testsupport::ReadAll(mTemp.Path() / "AppPrefs.xml.damaged"), damaged);

    // A good file and a missing one are read without a word.
    ryncore::testsupport::WriteAll(mTemp.Path() / "AppPrefs.xml", good);
    PropList list;
    EXPECT_TRUE(LoadPropListKeepingDamage(mPath, list));
    EXPECT_EQ(list, full);
    // A missing file counts as success too, so a first run can start from defaults and save later.
    EXPECT_TRUE(LoadPropListKeepingDamage(mTemp.Child("missing.xml"), list));
    EXPECT_EQ(reported.kinds.size(), 2u);
}

TEST_F(PropListFileTest, ADamagedFileThatCannotBeSetAsideMustNotBeWritten)
{
    ReportedErrors reported;
    ryncore::testsupport::WriteAll(mTemp.Path() / "AppPrefs.xml", "<prop.map version='4'><prop.list>");
    // Set after the file has been written and lifted right after the load, so the fault spans only
    // the call under test.
    ryncore::testing::FailFileStep(ryncore::testing::FileStep::kRename, ryncore::testing::FileFault::kAccessDenied);
    PropList list;
    // False tells the caller not to save here, because the damaged file is still in place and a
    // save would destroy it.
    EXPECT_FALSE(ryncore::proplist::utils::LoadPropListKeepingDamage(mPath, list));
    ryncore::testing::StopFailingFileWrites();
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"AppPrefs.xml"});
    // Reported once, under another kind than a file that was set aside, so the two outcomes can be
    // told apart.
    EXPECT_EQ(reported.kinds, std::vector<std::int32_t>{ryncore::proplist::utils::kDamagedPropListKept});
}

} // namespace
