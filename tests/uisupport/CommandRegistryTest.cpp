/*
 * Checks how a process-wide table of commands, reached through one accessor, is filled by direct
 * registration and by reading XML. A typical test changes the registry, turns the whole table into
 * text lines and compares them with the expected lines, then asks the name index separately, since
 * old names live on there without showing in the table. The fixture puts an echoing localiser in
 * place, so the expected lines contain the localisation keys themselves. The registry is shared
 * state: registrations pile up until the next load, which replaces them, and a load that throws
 * leaves nothing behind.
 */
#include "zyl/uisupport/CommandRegistry.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/xml/XMLParser.h"

#include "ryncore/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using ryncore::UTF8String;
using ryncore::filesupport::File;
using ryncore::testsupport::TempFolder;
using ryncore::utility::UTF16to8;
using ryncore::utility::UTF8to16;
using zyl::uisupport::CommandRegistry;

// Answers every key with the key itself, so that a registered text shows exactly what was
// handed to the localiser, and logs the keys in call order. A key holding "THROW" throws.
class EchoLocalizer : public ryncore::config::Localizer
{
public:
    // Mutable because the localising override is const and still has to log.
    mutable std::vector<std::string> keys;

private:
    UTF16String DoLocalize(const char* inKey) const override
    {
        // Logged before the check below, so a key that throws is in the log as well.
        keys.emplace_back(inKey);
        if (keys.back().find("THROW") != std::string::npos)
            throw std::runtime_error("localiser failed");
        return UTF8to16(inKey);
    }
};

// One line per registered command, in table order: "id|name|display|description|repeat".
std::vector<std::string> Contents()
{
    // The iteration follows the table's order, which is ascending by signed id, so expected lines
    // list negative ids first however the commands were added.
    const CommandRegistry& registry = CommandRegistry::Get();
    std::vector<std::string> lines;
    for (auto at = registry.RegistryBegin(); at != registry.RegistryEnd(); ++at)
    {
        const auto& command = at->second;
        // The id is held twice, as the table key and inside the command; both must agree for each
        // entry.
        EXPECT_EQ(command.GetCommandID(), at->first);
        lines.push_back(std::to_string(at->first) + "|" + UTF16to8(command.GetName()) + "|"
            + UTF16to8(command.GetDisplayName()) + "|" + UTF16to8(command.GetDescription()) + "|"
            + (command.GetRepeatable() ? "rep" : "once"));
    }
    return lines;
}

// Gives a test something that a following load has to remove. The ids 7 and 8 and the two names
// are what later checks look for, so changing them here weakens those checks without failing them.
void RegisterSomeInCode()
{
    CommandRegistry::Get().RegisterCommand(7, u"Code.Seven", u"Seven", u"Made in code", false);
    // This shorter overload takes no display name; the command's display name stays empty.
    CommandRegistry::Get().RegisterCommand(8, u"Code.Eight", u"Made in code", true);
}

// Swaps the localiser only. Registrations are not undone by either hook, so a test comparing the
// whole table without loading first relies on the table being empty when it starts.
class CommandRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { ryncore::config::Localizer::Set(&mLocalizer); }
    // The localiser is installed by address and dies with the fixture object, so the pointer has
    // to be withdrawn before that happens.
    void TearDown() override { ryncore::config::Localizer::Set(nullptr); }

    EchoLocalizer mLocalizer;
};

TEST_F(CommandRegistryTest, RegisteringFilesTheCommandUnderItsIdAndName)
{
    CommandRegistry& registry = CommandRegistry::Get();
    // Added in the order 20, -3, 5, so that the expected order -3, 5, 20 can only come from
    // sorting by id.
    registry.RegisterCommand(20, u"Edit.Copy", u"Copy", u"Copies the selection", false);
    registry.RegisterCommand(-3, u"Edit.Hold", u"Scrolls while held", true);
    registry.RegisterCommand(5, u"File.Open", u"Open", u"Opens a file", false);

    EXPECT_EQ(Contents(), (std::vector<std::string>{"-3|Edit.Hold||Scrolls while held|rep",
                              "5|File.Open|Open|Opens a file|once", "20|Edit.Copy|Copy|Copies the selection|once"}));

    UTF16String name;
    UTF16String description;
    bool repeatable = false;
    ASSERT_TRUE(registry.CommandLookup(-3, name, description, repeatable));
    EXPECT_EQ(name, u"Edit.Hold");
    EXPECT_EQ(description, u"Scrolls while held");
    EXPECT_TRUE(repeatable);
    // The overload without the repeatable flag reports the same name and description.
    ASSERT_TRUE(registry.CommandLookup(20, name, description));
    EXPECT_EQ(name, u"Edit.Copy"); // the name, never the display name
    EXPECT_EQ(registry.CommandIDForName(u"File.Open"), 5);
    EXPECT_EQ(registry.FindCommandByID(5)->second.GetDisplayName(), u"Open");
}

TEST_F(CommandRegistryTest, UnknownIdsAndNamesFindNothing)
{
    CommandRegistry& registry = CommandRegistry::Get();
    registry.RegisterCommand(5, u"File.Open", u"Opens a file", false);

    // Recognisable starting values: a failed lookup must leave its output arguments untouched, and
    // any write to them would show in the checks below.
    UTF16String name = u"kept";
    UTF16String description = u"kept";
    bool repeatable = true;
    EXPECT_FALSE(registry.CommandLookup(6, name, description));
    EXPECT_FALSE(registry.CommandLookup(0, name, description, repeatable));
    EXPECT_EQ(name, u"kept");
    EXPECT_EQ(description, u"kept");
    EXPECT_TRUE(repeatable);
    // A missing id is reported as the end iterator, so callers compare with it before
    // dereferencing.
    EXPECT_EQ(registry.FindCommandByID(6), registry.RegistryEnd());
    // Names match exactly: a different case, a trailing space and the empty name each miss. A miss
    // gives 0, which is why 0 cannot serve as the id of a command that is to be found by name.
    for (const UTF16String& unknown : {UTF16String(u"file.open"), UTF16String(u"File.Open "), UTF16String()})
        EXPECT_EQ(registry.CommandIDForName(unknown), 0) << UTF16to8(unknown);
}

// The name index only grows: a renamed id stays reachable under its old name, and a name
// taken by another id moves to it.
TEST_F(CommandRegistryTest, TheNameIndexKeepsOldNamesAndFollowsTheLatestId)
{
    CommandRegistry& registry = CommandRegistry::Get();
    registry.RegisterCommand(1, u"Old.Name", u"first", false);
    registry.RegisterCommand(1, u"New.Name", u"second", true);
    // Ids 2 and 3 share a name. Both keep their place in the table, while the name index can point
    // to one id only and ends at 3, the later registration.
    registry.RegisterCommand(2, u"Shared", u"two", false);
    registry.RegisterCommand(3, u"Shared", u"three", false);

    EXPECT_EQ(Contents(), (std::vector<std::string>{"1|New.Name||second|rep", "2|Shared||two|once", "3|Shared||three|once"}));
    EXPECT_EQ(registry.CommandIDForName(u"Old.Name"), 1);
    EXPECT_EQ(registry.CommandIDForName(u"New.Name"), 1);
    EXPECT_EQ(registry.CommandIDForName(u"Shared"), 3);
}

// Reading one "cmd" element: what the registry holds afterwards. The echoing localiser
// shows the exact key each text was localised from.
TEST_F(CommandRegistryTest, ReadsEachCommandElementAsTheFormatSays)
{
    struct Case
    {
        const char* body; // the content of one "cmd" element
        const char* registered; // empty when the command is left out
    };
    // Ids are read as unsigned 32-bit and stored as signed: 2147483648 becomes -2147483648 and
    // 4294967295 becomes -1. 4294967296 would wrap to 0 and 4294967308 to 12, so both are rejected
    // rather than wrapped. Parentheses are taken off each end separately: "(x" and "x)" both give
    // "x", "()" gives nothing, but a text that is a single parenthesis stays. " (x) " is unchanged
    // because its ends are spaces. Repeated children join before they are interpreted, so ids 1
    // and 2 give 12.
    const Case cases[] = {
        {"<name>Edit.Copy</name><displayname>$$$/c=Copy</displayname><id>20</id>"
         "<description>$$$/c.d=Copies</description><repeatable>true</repeatable>",
            "20|Edit.Copy|$$$/c=Copy|$$$/c.d=Copies|rep"},
        // Children in any order, missing ones empty.
        {"<repeatable>true</repeatable><id>3</id><name>N</name>", "3|N|||rep"},
        {"<id>3</id>", "3||||once"},
        // One pair of parentheses comes off each text, and only one.
        {"<id>1</id><displayname>(($$$/k=Text))</displayname><description>($$$/d=D)</description>",
            "1||($$$/k=Text)|$$$/d=D|once"},
        {"<id>1</id><displayname>(</displayname><description>)</description>", "1||(|)|once"},
        {"<id>1</id><displayname>()</displayname><description>(x</description>", "1|||x|once"},
        {"<id>1</id><displayname>x)</displayname><description> (x) </description>", "1||x| (x) |once"},
        // The id: leading white space skipped, reading up to the first non-digit, the whole
        // unsigned 32-bit range.
        {"<id> 12 </id>", "12||||once"},
        {"<id>\n\t12abc</id>", "12||||once"},
        {"<id>0000000000012</id>", "12||||once"},
        {"<id>2147483647</id>", "2147483647||||once"},
        {"<id>2147483648</id>", "-2147483648||||once"},
        {"<id>4294967295</id>", "-1||||once"},
        // Ids that name no command, or would land on another command's id, leave it out.
        {"<name>N</name>", ""},
        {"<id></id>", ""},
        {"<id>   </id>", ""},
        {"<id>abc</id>", ""},
        {"<id>-5</id>", ""},
        {"<id>+5</id>", ""},
        {"<id>0</id>", ""},
        {"<id>4294967296</id>", ""},
        {"<id>4294967308</id>", ""},
        {"<id>99999999999999999999999</id>", ""},
        {"<id>\xEF\xBC\x91\xEF\xBC\x92</id>", ""}, // full-width digits
        // Repeatable is exactly "true".
        {"<id>2</id><repeatable>True</repeatable>", "2||||once"},
        {"<id>2</id><repeatable> true</repeatable>", "2||||once"},
        {"<id>2</id><repeatable>false</repeatable>", "2||||once"},
        // A repeated child appends its text.
        {"<id>2</id><repeatable>tr</repeatable><repeatable>ue</repeatable>", "2||||rep"},
        {"<id>1</id><id>2</id>", "12||||once"},
        // Names verbatim: nothing trimmed, references replaced.
        {"<id>4</id><name> A &amp; B &lt;C&gt; \xE2\x80\xA6 </name>", "4| A & B <C> \xE2\x80\xA6 |||once"},
        {"<id>4</id><name><![CDATA[<raw>]]></name>", "4|<raw>|||once"},
        // Text after an inner element's end tag is not collected; attributes and other
        // elements are ignored; element names compare exactly.
        {"<id>4</id><name>a<b/>c</name>", "4|a|||once"},
        {"<id>4</id><name lang='de'>a</name><Name>b</Name><NAME>c</NAME><other>d</other>", "4|a|||once"},
    };
    for (const Case& testCase : cases)
    {
        // Adds the element's content to any failure message, as the checks are the same for each
        // case.
        SCOPED_TRACE(testCase.body);
        // Each load replaces the table, so no case sees the commands of the one before.
        CommandRegistry::Get().LoadFromBuffer(std::string("<cmdreg><cmd>") + testCase.body + "</cmd></cmdreg>");
        // A left-out command means no lines at all. A vector holding one empty string would not
        // equal that, so the empty marker is turned into an empty vector.
        const std::vector<std::string> expected =
            *testCase.registered == '\0' ? std::vector<std::string>() : std::vector<std::string>{testCase.registered};
        EXPECT_EQ(Contents(), expected);
    }
}

TEST_F(CommandRegistryTest, LocalisesTheDescriptionFirstWithTheUnwrappedKeys)
{
    CommandRegistry::Get().LoadFromBuffer("<cmdreg><cmd><id>1</id><displayname>($$$/a=A)</displayname>"
                                          "<description>$$$/b=B</description></cmd>"
                                          "<cmd><id>2</id></cmd></cmdreg>");
    // Two calls per command, description before display name, with the parentheses already gone
    // from "$$$/a=A". The second command has neither text and still causes two calls, each with an
    // empty key.
    EXPECT_EQ(mLocalizer.keys, (std::vector<std::string>{"$$$/b=B", "$$$/a=A", "", ""}));
}

// Uses no fixture, so no localiser is installed. The text after the "=" of a key is then the
// result: "($$$/zyl/Cut=Cut)" is unwrapped and yields "Cut".
TEST(CommandRegistryDefaultText, WithoutALocaliserTheKeysGiveTheirDefaultTexts)
{
    CommandRegistry::Get().LoadFromBuffer(
        "<cmdreg><cmd><id>1</id><name>Edit.Cut</name><displayname>($$$/zyl/Cut=Cut)</displayname>"
        "<description>$$$/zyl/Cut.desc=Removes the selection</description></cmd></cmdreg>");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"1|Edit.Cut|Cut|Removes the selection|once"}));
}

TEST_F(CommandRegistryTest, ReadsCommandsAnywhereUnderAnyRoot)
{
    // Commands are found at any depth and under a root of any name, while the one inside the XML
    // comment is not. The table sorts by id, so 10 precedes 30 although it is read later.
    CommandRegistry::Get().LoadFromBuffer("<?xml version='1.0' encoding='UTF-8'?>\r\n"
                                          "<anything a='1'>\r\n"
                                          "  <name>Stray</name>\r\n"
                                          "  <cmd><id>30</id></cmd>\r\n"
                                          "  <group><deeper><cmd><id>10</id><name>Deep</name></cmd></deeper></group>\r\n"
                                          "  <!-- <cmd><id>99</id></cmd> -->\r\n"
                                          "</anything>");
    // The stray name's text was discarded by the next "cmd" start.
    EXPECT_EQ(Contents(), (std::vector<std::string>{"10|Deep|||once", "30||||once"}));
}

TEST_F(CommandRegistryTest, ALaterCommandWithTheSameIdWinsAndTheEarlierNameStillFindsIt)
{
    CommandRegistry::Get().LoadFromBuffer("<cmdreg>"
                                          "<cmd><id>5</id><name>First</name><description>one</description></cmd>"
                                          "<cmd><id>5</id><name>Second</name><description>two</description></cmd>"
                                          "</cmdreg>");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"5|Second||two|once"}));
    // Replacing the command under id 5 does not remove its former name from the index, just as
    // with direct registration.
    EXPECT_EQ(CommandRegistry::Get().CommandIDForName(u"First"), 5);
    EXPECT_EQ(CommandRegistry::Get().CommandIDForName(u"Second"), 5);
}

// Short names, and every third one long, longer than what a name index slot holds.
std::string NumberedName(int inNumber)
{
    // Different numbers give different names, for example 3 gives
    // "Long.Command.Name.Of.Many.Parts.3" and 4 gives "Name.4".
    return (inNumber % 3 == 0 ? "Long.Command.Name.Of.Many.Parts." : "Name.") + std::to_string(inNumber);
}

// A long document, ids out of order, negative and repeated, names repeated across ids:
// reading it leaves the table and the name index exactly as registering the same
// commands one by one in document order does.
TEST_F(CommandRegistryTest, ReadingADocumentFilesAsRegisteringInDocumentOrder)
{
    struct Entry
    {
        std::int32_t id;
        std::string name;
    };
    std::vector<Entry> entries;
    // A fixed seed makes the same 600 entries on each run, so a failure can be repeated. The
    // arithmetic is unsigned because it is meant to wrap.
    std::uint32_t seed = 12345;
    for (int at = 0; at < 600; ++at)
    {
        seed = seed * 1103515245u + 12345u;
        // The remainder is 0 to 400, so ids run from -200 to 200. Zero is replaced by 1 because a
        // document command with id 0 is left out, which would make the two ways of filling the
        // table differ. That leaves 400 possible ids for 600 entries, so repeats are certain.
        const auto id = static_cast<std::int32_t>((seed >> 8) % 401) - 200; // repeats and negatives
        // Name numbers run from 0 to 449, fewer than the entries, so names must repeat too.
        entries.push_back({id == 0 ? 1 : id, NumberedName(static_cast<int>((seed >> 4) % 450))});
    }
    std::string document = "<cmdreg>";
    // A minus sign is not accepted in the id element, so a negative id is written as its unsigned
    // equivalent: -5 becomes 4294967291 and is read back as -5.
    for (const Entry& entry : entries)
        document += "<cmd><id>" + std::to_string(static_cast<std::uint32_t>(entry.id)) + "</id><name>" + entry.name
            + "</name></cmd>";
    document += "</cmdreg>";

    CommandRegistry& registry = CommandRegistry::Get();
    // Empties both the table and the name index, so the baseline below holds nothing but these
    // entries.
    registry.LoadFromBuffer("<cmdreg/>");
    for (const Entry& entry : entries)
        registry.RegisterCommand(entry.id, UTF8to16(entry.name), UTF16String(), false);
    const std::vector<std::string> expected = Contents();
    // Each name yields the id of its last command.
    std::map<std::string, std::int32_t> lastIDs;
    // Assignment overwrites, so a name used first by id 4 and later by id -9 ends up with -9.
    for (const Entry& entry : entries)
        lastIDs[entry.name] = entry.id;

    // The baseline has to go before the document is read; otherwise its leftovers could satisfy
    // the comparison. The assertion that follows stops the test if it is still there.
    registry.LoadFromBuffer("<cmdreg/>");
    ASSERT_TRUE(Contents().empty());
    registry.LoadFromBuffer(document);
    EXPECT_EQ(Contents(), expected);
    // Goes two past the largest name number, 449, so 450 and 451 are sure to be unknown names. No
    // entry has id 0, so an expected 0 can only mean not found.
    for (int number = 0; number < 452; ++number)
    {
        const std::string name = NumberedName(number);
        const auto found = lastIDs.find(name);
        EXPECT_EQ(registry.CommandIDForName(UTF8to16(name)), found == lastIDs.end() ? 0 : found->second) << name;
    }
}

TEST_F(CommandRegistryTest, EveryLoadReplacesTheRegistrationsMadeBefore)
{
    TempFolder temp;
    ryncore::testsupport::WriteAll(temp.Path() / "commands.xml", "<cmdreg><cmd><id>1</id><name>A</name></cmd></cmdreg>");
    CommandRegistry& registry = CommandRegistry::Get();

    RegisterSomeInCode();
    // An empty buffer is no error: it counts as a load without commands and clears the table and
    // the name index.
    registry.LoadFromBuffer("");
    EXPECT_EQ(Contents(), std::vector<std::string>());
    EXPECT_EQ(registry.CommandIDForName(u"Code.Seven"), 0);

    RegisterSomeInCode();
    // A file that does not exist is treated like an empty buffer: nothing is thrown, and the
    // earlier registrations are gone.
    registry.LoadFromFile(File(temp.Child("missing.xml")));
    EXPECT_EQ(Contents(), std::vector<std::string>());

    RegisterSomeInCode();
    registry.LoadFromFile(File(temp.Child("commands.xml")));
    EXPECT_EQ(Contents(), (std::vector<std::string>{"1|A|||once"}));
    // The name index is replaced together with the table, so a name known only from code is lost
    // even after a successful load.
    EXPECT_EQ(registry.CommandIDForName(u"Code.Eight"), 0);

    registry.LoadFromBuffer("<cmdreg/>");
    EXPECT_EQ(Contents(), std::vector<std::string>());
    EXPECT_EQ(registry.CommandIDForName(u"A"), 0);
}

// A document that breaks, even after some good commands, throws the parser's error and
// leaves nothing registered: neither its own commands nor what came before.
// A read writes into the storage of the texts the read before it made: what it gives must
// not depend on what was read before, on commands registered since, or on a failed read.
TEST_F(CommandRegistryTest, AReadGivesTheSameWhateverCameBefore)
{
    // With no localiser the default texts are used, so the display names and descriptions stored
    // are cut out of their keys instead of being copied whole.
    ryncore::config::Localizer::Set(nullptr);
    // Ids are at * stride % 37 + 1, hence 1 to 37; with stride 5, command 8 gets 40 % 37 + 1 = 4.
    // As 37 is prime, ids start to repeat only from the 38th command on.
    const auto document = [](int inCount, int inStride, const std::string& inText) {
        std::string text = "<cmdreg>";
        for (int at = 0; at < inCount; ++at)
        {
            const std::string number = std::to_string(at);
            text += "<cmd><id>" + std::to_string(at * inStride % 37 + 1) + "</id><name>N" + number + inText
                + "</name><displayname>($$$/k" + number + "=" + inText + " \xE2\x80\xA6)</displayname>"
                + "<description>$$$/d=" + number + inText + inText + "</description></cmd>";
        }
        return text + "</cmdreg>";
    };
    // 30 commands stay below 37, so the ids are distinct and the table has 30 lines.
    const std::string longTexts = document(30, 5, std::string(40, 'L'));
    // 45 commands exceed 37, so the last eight reuse the ids of the first eight.
    const std::string shortTexts = document(45, 7, "s"); // ids repeat: later ones win
    CommandRegistry& registry = CommandRegistry::Get();
    // Reads the empty document first, so that the reference contents come from a read that
    // directly follows an empty one.
    const auto freshRead = [&](const std::string& inDocument) {
        registry.LoadFromBuffer(std::string());
        registry.LoadFromBuffer(inDocument);
        return Contents();
    };
    const std::vector<std::string> longContents = freshRead(longTexts);
    const std::vector<std::string> shortContents = freshRead(shortTexts);
    ASSERT_EQ(longContents.size(), 30u);

    // Long texts, then short, then long again: a remainder of a longer text or a surplus command
    // from the previous read would show as a difference.
    registry.LoadFromBuffer(longTexts);
    registry.LoadFromBuffer(shortTexts);
    EXPECT_EQ(Contents(), shortContents);
    registry.LoadFromBuffer(longTexts);
    EXPECT_EQ(Contents(), longContents);

    registry.RegisterCommand(6, u"Code.Six", u"Six", u"Made in code", false); // an id the read filed
    // Id 7 also occurs in the long document, at command 16, and must be overwritten. Id 8 would
    // need command 31, which the document does not reach, so it must disappear.
    RegisterSomeInCode();
    registry.LoadFromBuffer(longTexts);
    EXPECT_EQ(Contents(), longContents);

    // Half the document ends before the root is closed, so it is malformed, but many complete
    // commands come before the break.
    EXPECT_THROW(registry.LoadFromBuffer(shortTexts.substr(0, shortTexts.size() / 2)), ryncore::Error);
    EXPECT_TRUE(Contents().empty());
    registry.LoadFromBuffer(longTexts);
    EXPECT_EQ(Contents(), longContents);
}

TEST_F(CommandRegistryTest, ABrokenDocumentThrowsAndLeavesTheRegistryEmpty)
{
    struct Case
    {
        std::string document;
        // Expected second number of the error, telling malformed XML from refused XML.
        std::int32_t kind;
    };
    // The malformed cases include a second root element, an undefined entity and a UTF-8 lead byte
    // without its continuation. The document with a zero byte passes its length, 8 + 1 + 9 = 18,
    // because the string would otherwise end at that byte. A DOCTYPE is refused even when it
    // declares nothing.
    const Case cases[] = {
        {"<cmdreg><cmd><id>1</id><name>A</name></cmd><cmd><id>2</id>", ryncore::xml::kMalformedXML},
        {"<cmdreg><cmd><id>1</id></cmd><cmd><id>2</id></cmdreg>", ryncore::xml::kMalformedXML},
        {"<cmdreg><cmd><id>1</id></cmd></cmdreg><cmd><id>2</id></cmd>", ryncore::xml::kMalformedXML},
        {"<cmdreg><cmd><id>1</id><name>&undefined;</name></cmd></cmdreg>", ryncore::xml::kMalformedXML},
        {"<cmdreg><cmd><id>1</id><name>\xC3</name></cmd></cmdreg>", ryncore::xml::kMalformedXML},
        {"not xml at all", ryncore::xml::kMalformedXML},
        {std::string("<cmdreg>\0</cmdreg>", 18), ryncore::xml::kMalformedXML},
        {"<!DOCTYPE cmdreg><cmdreg><cmd><id>1</id></cmd></cmdreg>", ryncore::xml::kRefusedXML},
        {"<!DOCTYPE cmdreg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"
         "<cmdreg><cmd><id>1</id><name>&x;</name></cmd></cmdreg>",
            ryncore::xml::kRefusedXML},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.document);
        // Repeated for each case, because the previous failed load has emptied the registry.
        RegisterSomeInCode();
        // A plain try block rather than a throw assertion, since the numbers carried by the error
        // are checked too.
        try
        {
            CommandRegistry::Get().LoadFromBuffer(testCase.document);
            ADD_FAILURE() << "no error";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), ryncore::xml::kXMLErrorNumber);
            EXPECT_EQ(error.GetNumber2(), testCase.kind);
        }
        EXPECT_EQ(Contents(), std::vector<std::string>());
        // In the first case command A is complete before the break, so this shows that the name
        // index does not keep commands from a failed read.
        EXPECT_EQ(CommandRegistry::Get().CommandIDForName(u"A"), 0);
        EXPECT_EQ(CommandRegistry::Get().CommandIDForName(u"Code.Seven"), 0);
    }
}

TEST_F(CommandRegistryTest, ABrokenFileThrowsNamingItAndLeavesTheRegistryEmpty)
{
    TempFolder temp;
    // The last element is never closed, so the file breaks only after a complete command.
    ryncore::testsupport::WriteAll(temp.Path() / "broken.xml", "<cmdreg>\n<cmd><id>1</id></cmd>\n<cmd>");
    RegisterSomeInCode();
    try
    {
        CommandRegistry::Get().LoadFromFile(File(temp.Child("broken.xml")));
        ADD_FAILURE() << "no error";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetNumber2(), ryncore::xml::kMalformedXML);
        // The message has to contain the full path, so that whoever sees the error can tell which
        // file is broken.
        EXPECT_NE(std::string(error.what()).find(UTF16to8(temp.Child("broken.xml"))), std::string::npos) << error.what();
    }
    EXPECT_EQ(Contents(), std::vector<std::string>());
}

TEST_F(CommandRegistryTest, AFailingLocaliserStopsTheLoadAndLeavesTheRegistryEmpty)
{
    RegisterSomeInCode();
    // The first command is complete when the second one's description makes the localiser throw.
    // The exception leaves the load with its own type instead of being turned into a parser error.
    EXPECT_THROW(CommandRegistry::Get().LoadFromBuffer("<cmdreg><cmd><id>1</id></cmd>"
                                                       "<cmd><id>2</id><description>THROW</description></cmd>"
                                                       "<cmd><id>3</id></cmd></cmdreg>"),
        std::runtime_error);
    // Neither command 1 nor the two registered in code may remain.
    EXPECT_EQ(Contents(), std::vector<std::string>());
}

} // namespace
