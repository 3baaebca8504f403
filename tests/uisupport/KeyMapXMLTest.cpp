/*
 * Checks how key maps are written as XML and read back, from a buffer and from a file. The tests
 * fill the manager's tables with Append or by loading a document, then compare the exact bytes
 * saved, or a text listing of the global key commands, with what is expected. Key commands in a
 * context do not show in that listing, so a probe handler finds out about them by routing a key. A
 * load replaces everything, and a failed one leaves the tables empty; for this reason many tests
 * fill the tables first. Command names come from the registry, which has to be filled before any
 * key map is read or written.
 */
#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/testing/Testing.h"
#include "ryncore/xml/XMLParser.h"

#include "ryncore/TempFolder.h"
#include "uisupport/KeyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace keytest;
using ryncore::UTF8String;
using ryncore::filesupport::File;
using ryncore::testsupport::ReadAll;
using ryncore::testsupport::TempFolder;
using ryncore::testsupport::WriteAll;
using zyl::uisupport::CommandHandlerBase;
using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommand;
using zyl::uisupport::KeyCommandManager;

// The writer ends its lines with CR LF, apart from the closing tag, after which nothing follows.
constexpr const char* kHeader = "<?xml version='1.0'?>\r\n<keymap>\r\n";
constexpr const char* kFooter = "</keymap>";

// The order of these ids matters: GlobalTable lists commands by ascending id, so expected tables
// put kCopy before kPaste even where the document names them the other way round.
constexpr std::int32_t kCopy = 10;
constexpr std::int32_t kPaste = 11;
constexpr std::int32_t kScroll = 12;
constexpr std::int32_t kMarkup = 13;
constexpr std::int32_t kUmlaut = 14;
constexpr std::int32_t kControlChar = 15;
constexpr std::int32_t kTwoLines = 16;
constexpr std::int32_t kFolder = 17;
// Never registered, so a key command bound to it has no name that could be written.
constexpr std::int32_t kUnregistered = 99;

KeyCommandManager& Manager()
{
    return KeyCommandManager::Get();
}

// The defaults let a test write {kCopy, kHome} for a plain global key-down. The context is a bare
// pointer that the struct does not own; null means the global list.
struct Binding
{
    std::int32_t id;
    KeyboardCode code;
    unsigned char modifiers = 0;
    bool hold = false;
    const char* context = nullptr;
};

// Appends without replacing, as a key map read from a file does.
void Append(const Binding& inBinding)
{
    Manager().AppendKeyMapping(inBinding.id, inBinding.code, inBinding.modifiers, KeyboardEvent::kKeyDown,
        inBinding.context, inBinding.hold);
}

// "id code modifiers [hold]", with the code and modifiers in hex, for one key command.
std::string Describe(std::int32_t inCommand, KeyboardCode inCode, unsigned char inModifiers = 0, bool inHold = false)
{
    // Large enough for any input: at most 11 characters for the id, 8 for the code, 2 for the
    // modifiers, the separators and " hold" come to fewer than 40.
    char text[64];
    std::snprintf(text, sizeof text, "%d %08x m%02x%s", static_cast<int>(inCommand),
        static_cast<unsigned>(inCode.GetValue(true)), static_cast<unsigned>(inModifiers), inHold ? " hold" : "");
    return text;
}

// The global key commands of every registered command, by ascending id and then in list
// order. Every key command read from a key map is a key-down one.
std::vector<std::string> GlobalTable()
{
    std::vector<std::string> lines;
    const CommandRegistry& registry = CommandRegistry::Get();
    // Goes by the registry, so key commands bound to unregistered ids do not appear in the result,
    // and neither do those that belong to a context.
    for (auto at = registry.RegistryBegin(); at != registry.RegistryEnd(); ++at)
    {
        std::vector<const KeyCommand*> list;
        Manager().GetShortcutList(at->first, list);
        for (const KeyCommand* command : list)
        {
            EXPECT_EQ(command->GetKeyType(), KeyboardEvent::kKeyDown);
            lines.push_back(Describe(command->GetCommandID(), command->GetKeyboardCode(),
                command->GetModifiers().Get(), command->GetIsRepeat()));
        }
    }
    return lines;
}

UTF8String Saved()
{
    // The old content must be gone after saving, which shows that the buffer is replaced and not
    // appended to.
    UTF8String buffer = "stale";
    Manager().SaveKeyMappingsToBuffer(buffer);
    return buffer;
}

// Each line followed by CR LF.
std::string Lines(const std::vector<std::string>& inLines)
{
    std::string text;
    for (const std::string& line : inLines)
        text += line + "\r\n";
    return text;
}

// Wraps the entries in a document that has none of the line ends the writer puts in, so the reader
// is tried on more than the writer's own layout.
UTF8String KeyMap(const std::string& inBody)
{
    return "<?xml version='1.0'?>\n<keymap>" + inBody + "</keymap>";
}

// The commands that the key maps of these tests name, and routing switched on with a
// document handler whose context is "Document".
class KeyMapXML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CommandRegistry& registry = CommandRegistry::Get();
        registry.RegisterCommand(kCopy, u"Edit.Copy", u"", false);
        registry.RegisterCommand(kPaste, u"Edit.Paste", u"", false);
        registry.RegisterCommand(kScroll, u"View.Scroll", u"", true);
        // From here on the names are awkward ones: markup characters with the sequence that closes
        // a CDATA section, letters beyond ASCII, a control character that XML 1.0 cannot carry, a
        // carriage return, which a parser turns into a line feed unless it is written as a
        // reference, and a character that takes two UTF-16 code units.
        registry.RegisterCommand(kMarkup, u"Find & <Replace> ]]>", u"", false);
        registry.RegisterCommand(kUmlaut, u"Ansicht.Gr\u00F6\u00DFe", u"", false);
        registry.RegisterCommand(kControlChar, u"Bad\u0001Name", u"", false);
        registry.RegisterCommand(kTwoLines, u"Two\rLines", u"", false);
        registry.RegisterCommand(kFolder, u"Folder.\U0001F4C1", u"", false);

        KeyCommandManager::Init();
        mDocument.Answer(kCopy, true);
        mDocument.Answer(kPaste, true);
        // The probe answers for Paste alone; ContextBindsHome depends on that.
        mProbe.Answer(kPaste, true);
    }
    // The handlers are members of the fixture and are destroyed after this, so the static pointers
    // to them have to be cleared here. Forced write failures are switched off as well, or they
    // would carry over.
    void TearDown() override
    {
        CommandHandlerBase::SetCurrentCommandHandler(nullptr);
        CommandHandlerBase::SetDefaultCommandHandler(nullptr);
        ryncore::testing::StopFailingFileWrites();
    }

    // Fills the global list and the "Document" context, which every load must empty.
    void FillTables()
    {
        // One entry of each kind, so that a load which forgets either the global list or the
        // contexts is noticed.
        Append({kCopy, kLetterA});
        Append({kPaste, kHome, 0, false, "Document"});
    }

    // Whether the "Document" context still binds Home to Paste: the key routes while a
    // handler in that context that answers for Paste alone is current.
    bool ContextBindsHome()
    {
        // A true result points to the context only if nothing else can route Home: the global list
        // must not bind it to Paste, and no default handler may answer for a command bound to it.
        // Afterwards there is no current handler, whatever was set before.
        mProbe.SetAsCurrentCommandHandler(true);
        const bool routed = Route(KeyDown(kHome));
        CommandHandlerBase::SetCurrentCommandHandler(nullptr);
        return routed;
    }

    Log mLog;
    KeyHandler mDocument{"doc", mLog, "Document"};
    // Kept apart from mLog so that probing leaves no entries in the log the tests compare.
    Log mProbeLog;
    KeyHandler mProbe{"probe", mProbeLog, "Document"};
};

// ---- Writing

struct WriteCase
{
    // Bindings to append to an empty table, and the lines expected between header and footer,
    // without their line ends.
    const char* what;
    std::vector<Binding> bindings;
    std::vector<std::string> entryLines;
    // Whether reading the entries gives key commands that write the same bytes again.
    bool writesBackAlike = true;
};

// A later entry splits the literal before the "e" of a name, since a hexadecimal escape takes in
// every hex digit after it and \x9F followed directly by e would be read as one number. The cases
// also fix the order in which modifiers are written, shift, cmdkey, alt, whatever the order of the
// bits, with kCtrl appearing as cmdkey.
const WriteCase kWriteCases[] = {
    {"shift and a letter", {{kCopy, Char(u'A'), kShift}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>A</uchar>", "<mod>", "<shift/>", "</mod>", "</keycmd>"}},
    {"a hold command on an extended control key", {{kScroll, Control(36, true), 0, true}},
        {"<keycmd>", "<cmd>View.Scroll</cmd>", "<key>36</key>", "<ext/>", "<hold/>", "</keycmd>"}},
    {"every modifier, in the written order; 0x01 and 0x08 are not written",
        {{kCopy, Control(7), kAlt | kCtrl | kShift | kIgnored | 0x01}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<key>7</key>", "<mod>", "<shift/>", "<cmdkey/>", "<alt/>", "</mod>",
            "</keycmd>"}},
    {"only unwritten modifier bits give an empty mod", {{kCopy, Control(0), kIgnored | 0x01}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<key>0</key>", "<mod>", "</mod>", "</keycmd>"}, false},
    {"the largest control code", {{kCopy, Control(65535)}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<key>65535</key>", "</keycmd>"}},
    {"an extended printable key", {{kCopy, Char(u'5', true)}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>5</uchar>", "<ext/>", "</keycmd>"}},
    {"markup characters in a name, '>' as well", {{kMarkup, Char(u'f')}},
        {"<keycmd>", "<cmd>Find &amp; &lt;Replace&gt; ]]&gt;</cmd>", "<uchar>f</uchar>", "</keycmd>"}},
    {"markup characters as keys", {{kCopy, Char(u'&')}, {kCopy, Char(u'<')}, {kCopy, Char(u'>')}},
        {"<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>&amp;</uchar>", "</keycmd>", "<keycmd>", "<cmd>Edit.Copy</cmd>",
            "<uchar>&lt;</uchar>", "</keycmd>", "<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>&gt;</uchar>",
            "</keycmd>"}},
    {"names and characters beyond ASCII in UTF-8", {{kUmlaut, Char(u'\u00E9')}, {kFolder, Char(u'\u65E5')}},
        {"<keycmd>", "<cmd>Ansicht.Gr\xC3\xB6\xC3\x9F" "e</cmd>", "<uchar>\xC3\xA9</uchar>", "</keycmd>", "<keycmd>",
            "<cmd>Folder.\xF0\x9F\x93\x81</cmd>", "<uchar>\xE6\x97\xA5</uchar>", "</keycmd>"}},
    {"list order, duplicates included; unregistered and context key commands left out",
        {{kPaste, Char(u'V')}, {kUnregistered, Char(u'X')}, {kCopy, Char(u'C')}, {kCopy, kHome, 0, false, "Document"},
            {kCopy, Char(u'C')}},
        {"<keycmd>", "<cmd>Edit.Paste</cmd>", "<uchar>V</uchar>", "</keycmd>", "<keycmd>", "<cmd>Edit.Copy</cmd>",
            "<uchar>C</uchar>", "</keycmd>", "<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>C</uchar>", "</keycmd>"}},
    {"a carriage return in a name as a character reference", {{kTwoLines, Char(u'2')}},
        {"<keycmd>", "<cmd>Two&#13;Lines</cmd>", "<uchar>2</uchar>", "</keycmd>"}},
    {"what XML cannot carry is left out, the rest stays",
        {{kControlChar, Char(u'b')}, {kCopy, Char(u'\u0001')}, {kCopy, Char(u'\0')}, {kCopy, Char(u'\xD83D')},
            {kCopy, Char(u'\xFFFF')}, {kPaste, Char(u'P')}},
        {"<keycmd>", "<cmd>Edit.Paste</cmd>", "<uchar>P</uchar>", "</keycmd>"}},
};

TEST_F(KeyMapXML, AnEmptyTableWritesTheDeclarationAndAnEmptyKeymap)
{
    EXPECT_EQ(Saved(), "<?xml version='1.0'?>\r\n<keymap>\r\n</keymap>");
}

TEST_F(KeyMapXML, TheWriterWritesEachEntryByteForByte)
{
    for (const WriteCase& test : kWriteCases)
    {
        SCOPED_TRACE(test.what);
        // Empties the tables, so each case sees its own bindings only. They are then appended and
        // not bound, because the case with duplicates needs both copies of one key to stay.
        Manager().LoadKeyMappingsFromBuffer("");
        for (const Binding& binding : test.bindings)
            Append(binding);
        EXPECT_EQ(Saved(), kHeader + Lines(test.entryLines) + kFooter);
    }
}

TEST_F(KeyMapXML, WhatIsWrittenReadsBackTheSame)
{
    // Collects the bindings of all suitable cases in one table. The case with an empty mod is left
    // out: it is read back with no modifiers at all, and a second save would then write no mod
    // element, so the bytes would differ.
    for (const WriteCase& test : kWriteCases)
        for (const Binding& binding : test.bindings)
            if (test.writesBackAlike)
                Append(binding);
    const UTF8String written = Saved();
    Manager().LoadKeyMappingsFromBuffer(written);
    EXPECT_EQ(Saved(), written);
    // Equal bytes alone would also result if reading and writing were wrong in the same way, so a
    // few entries are looked up by their actual codes and flags.
    const std::vector<std::string> table = GlobalTable();
    const std::vector<std::string> someEntries = {Describe(kMarkup, Char(u'f')), Describe(kTwoLines, Char(u'2')),
        Describe(kFolder, Char(u'\u65E5')), Describe(kScroll, Control(36, true), 0, true)};
    for (const std::string& entry : someEntries)
        EXPECT_NE(std::find(table.begin(), table.end(), entry), table.end()) << entry;
}

// Probes the context too, since saving does not write that part and its loss would not show in the
// saved text.
TEST_F(KeyMapXML, SavingLeavesTheTablesAsTheyAre)
{
    FillTables();
    Saved();
    EXPECT_EQ(GlobalTable(), std::vector<std::string>{Describe(kCopy, kLetterA)});
    EXPECT_TRUE(ContextBindsHome());
}

// ---- Reading

struct ReadCase
{
    // The body goes between the keymap tags, and the table lists the expected key commands as
    // Describe writes them, by ascending id and not in document order.
    const char* what;
    std::string body;
    std::vector<std::string> table;
};

// Order inside a keycmd counts for some elements: ext applies to the key read so far, so a key or
// character that comes later replaces it without the mark, and cmd clears a character read before
// it. Hold and modifiers count wherever they stand. Key texts are read like numbers with trailing
// text ignored, so "7px" gives 7, while 70000 lies above 65535 and names no key. The name that
// ends in "]]>" needs two CDATA sections, "]]" in one and ">" in the other, because a single
// section would end there.
const ReadCase kReadCases[] = {
    {"a character with every modifier",
        "<keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar><mod><shift/><cmdkey/><alt/></mod></keycmd>",
        {Describe(kCopy, Char(u'c'), kShift | kCtrl | kAlt)}},
    {"a control key, extended, held", "<keycmd><cmd>View.Scroll</cmd><key>36</key><ext/><hold/></keycmd>",
        {Describe(kScroll, Control(36, true), 0, true)}},
    {"ext before the key is lost", "<keycmd><cmd>View.Scroll</cmd><ext/><key>36</key></keycmd>",
        {Describe(kScroll, Control(36))}},
    {"ext before the character is lost", "<keycmd><ext/><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd>",
        {Describe(kCopy, Char(u'c'))}},
    {"hold and modifiers anywhere", "<keycmd><hold/><shift/><cmd>Edit.Copy</cmd><alt/><uchar>c</uchar></keycmd>",
        {Describe(kCopy, Char(u'c'), kShift | kAlt, true)}},
    {"cmd after the character clears it", "<keycmd><uchar>c</uchar><cmd>Edit.Copy</cmd></keycmd>", {}},
    {"the later of key and character counts",
        "<keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar><key>36</key></keycmd>"
        "<keycmd><cmd>Edit.Paste</cmd><key>36</key><uchar>v</uchar></keycmd>",
        {Describe(kCopy, Control(36)), Describe(kPaste, Char(u'v'))}},
    {"the first code unit of a longer character text", "<keycmd><cmd>Edit.Copy</cmd><uchar>\xC3\xA9xy</uchar></keycmd>",
        {Describe(kCopy, Char(u'\u00E9'))}},
    {"an empty character is no key", "<keycmd><cmd>Edit.Copy</cmd><uchar></uchar></keycmd>", {}},
    {"no key at all", "<keycmd><cmd>Edit.Copy</cmd><mod><shift/></mod></keycmd>", {}},
    {"an unregistered name", "<keycmd><cmd>Edit.Cut</cmd><uchar>x</uchar></keycmd>", {}},
    {"names are exact", "<keycmd><cmd> Edit.Copy </cmd><uchar>x</uchar></keycmd>", {}},
    {"element names are exact", "<keycmd><Cmd>Edit.Copy</Cmd><uchar>x</uchar></keycmd>", {}},
    {"an element inside a text ends the collecting", "<keycmd><cmd>Edit.<b/>Copy</cmd><uchar>x</uchar></keycmd>",
        {}},
    {"references, CDATA and attributes",
        "<keycmd id='1'><cmd a='b'>Find &amp; &lt;Replace&#62; <![CDATA[]]]]><![CDATA[>]]></cmd>"
        "<uchar>&#x263A;</uchar></keycmd>",
        {Describe(kMarkup, Char(u'\u263A'))}},
    {"key texts read as decimal numbers after white space",
        "<keycmd><cmd>Edit.Copy</cmd><key> \t36</key></keycmd><keycmd><cmd>Edit.Copy</cmd><key>7px</key></keycmd>"
        "<keycmd><cmd>Edit.Copy</cmd><key>65535</key></keycmd><keycmd><cmd>Edit.Copy</cmd><key>0</key></keycmd>",
        {Describe(kCopy, Control(36)), Describe(kCopy, Control(7)), Describe(kCopy, Control(65535)),
            Describe(kCopy, Control(0))}},
    {"a key text that is no number from 0 to 65535 names no key",
        "<keycmd><cmd>Edit.Copy</cmd><key>70000</key></keycmd><keycmd><cmd>Edit.Copy</cmd><key>-1</key></keycmd>"
        "<keycmd><cmd>Edit.Copy</cmd><key>Home</key></keycmd>"
        "<keycmd><cmd>Edit.Copy</cmd><key>99999999999999999999</key></keycmd>"
        "<keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar><key></key></keycmd>",
        {}},
    {"and keeps the key read before", "<keycmd><cmd>Edit.Copy</cmd><key>36</key><key>Home</key></keycmd>",
        {Describe(kCopy, Control(36))}},
    {"each keycmd starts afresh",
        "<keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar><ext/><hold/><mod><cmdkey/></mod></keycmd>"
        "<keycmd><cmd>Edit.Paste</cmd><key>4</key></keycmd><keycmd><uchar>x</uchar></keycmd>",
        {Describe(kCopy, Char(u'c', true), kCtrl, true), Describe(kPaste, Control(4))}},
    {"the same keycmd twice gives two key commands",
        "<keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd><keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd>",
        {Describe(kCopy, Char(u'c')), Describe(kCopy, Char(u'c'))}},
    {"cnt, macctrlkey and unknown elements have no effect",
        "<cnt/><keycmd><macctrlkey/><cnt>3</cnt><cmd>Edit.Copy</cmd><uchar>c</uchar><other>x</other></keycmd>",
        {Describe(kCopy, Char(u'c'))}},
};

TEST_F(KeyMapXML, TheReaderFollowsItsRules)
{
    for (const ReadCase& test : kReadCases)
    {
        SCOPED_TRACE(test.what);
        // Puts old entries back before each load, so a reader that only added to the tables would
        // list them as well.
        FillTables();
        Manager().LoadKeyMappingsFromBuffer(KeyMap(test.body));
        EXPECT_EQ(GlobalTable(), test.table);
        // Works because no case binds Home to Paste in the global list; a new case that did so
        // would make the probe report a context binding.
        EXPECT_FALSE(ContextBindsHome());
    }
}

TEST_F(KeyMapXML, RoutingFindsTheFirstOfTwoBindingsOfOneKey)
{
    CommandHandlerBase::SetDefaultCommandHandler(&mDocument);
    // Paste comes first in the document although its id is the higher one, so document order, and
    // not the order of ids, must decide which of the two runs.
    Manager().LoadKeyMappingsFromBuffer(KeyMap("<keycmd><cmd>Edit.Paste</cmd><key>36</key></keycmd>"
                                               "<keycmd><cmd>Edit.Copy</cmd><key>36</key></keycmd>"));
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Log{"doc enabled? 11", "doc run 11"}));
}

// Extended keys without a character, as a key map names them, fire on the events the UI
// library delivers for those keys (Windows marks them extended); plain Home from the
// keypad is the same key.
TEST_F(KeyMapXML, ExtendedKeysReadFromAKeyMapFire)
{
    CommandHandlerBase::SetDefaultCommandHandler(&mDocument);
    Manager().LoadKeyMappingsFromBuffer(KeyMap("<keycmd><cmd>Edit.Paste</cmd><key>36</key><ext/></keycmd>"
                                               "<keycmd><cmd>Edit.Copy</cmd><key>46</key><ext/></keycmd>"));
    const struct
    {
        KeyboardEvent event;
        const char* ran;
    } presses[] = {
        {KeyboardEvent(KeyboardEvent::kKeyDown, Control(36, true), 0, false, -0x24), "doc run 11"},
        {KeyboardEvent(KeyboardEvent::kKeyDown, Control(36, false), 0, false, 0x24), "doc run 11"},
        {KeyboardEvent(KeyboardEvent::kKeyDown, Control(46, true), 0, false, -0x90), "doc run 10"},
    };
    for (const auto& press : presses)
    {
        mLog.clear();
        EXPECT_TRUE(Route(press.event));
        // Stops the test here if nothing ran, because the next line reads the last log entry,
        // which an empty log does not have.
        ASSERT_FALSE(mLog.empty());
        EXPECT_EQ(mLog.back(), press.ran);
    }
}

// A read table is filed in its indexes only once the whole document is read: edits and
// lookups after the read must find its key commands as they find appended ones.
TEST_F(KeyMapXML, KeyCommandsReadTakeEditsAsAppendedOnesDo)
{
    // Chosen so that edits hit shared keys: C belongs to Paste and Copy, and with Shift to Scroll,
    // while Home is bound both globally and twice in the "Document" context.
    const std::vector<Binding> bindings = {{kPaste, Char(u'C')}, {kCopy, Char(u'C')}, {kCopy, kHome},
        {kScroll, Char(u'C'), kShift}, {kPaste, kHome, 0, false, "Document"}, {kCopy, kHome, 0, false, "Document"},
        {kCopy, Char(u'V')}};
    // Builds the table, applies the same edits and returns everything observable as text. With
    // inRead the table is first saved and loaded again, so any difference between the two results
    // comes from having been read.
    const auto editedTables = [&](bool inRead) {
        Manager().LoadKeyMappingsFromBuffer("");
        for (const Binding& binding : bindings)
            Append(binding);
        if (inRead)
        {
            UTF8String whole;
            // Saves all lists, because the plain save would lose the two "Document" bindings and
            // the runs would differ for that reason alone.
            Manager().SaveAllKeyMappingsToBuffer(whole);
            Manager().LoadKeyMappingsFromBuffer(whole);
        }
        // The two removals take the first binding of a shared key, so the one behind it must move
        // up. AddKeyMapping then has to drop Copy's global Home, and the appended V has to come
        // after the existing one.
        Manager().RemoveKeyMapping(kPaste, Char(u'C'), 0, KeyboardEvent::kKeyDown, nullptr, false);
        Manager().RemoveKeyMapping(kPaste, kHome, 0, KeyboardEvent::kKeyDown, "Document", false);
        Manager().AddKeyMapping(kScroll, kHome, 0, KeyboardEvent::kKeyDown, nullptr, false);
        Append({kPaste, Char(u'V')});
        UTF8String whole;
        Manager().SaveAllKeyMappingsToBuffer(whole);
        std::vector<std::string> tables = GlobalTable();
        tables.push_back(whole);
        // With Paste removed from the context, Home there belongs to Copy, which the probe does
        // not answer for, so "does not paste" is the outcome expected of correct edits.
        tables.push_back(ContextBindsHome() ? "Home pastes in the document" : "Home does not paste");
        return tables;
    };
    const std::vector<std::string> appended = editedTables(false);
    EXPECT_EQ(editedTables(true), appended);
    // Guards against both runs being wrong alike: after Paste has lost the key C, the listing must
    // begin with Copy, the lowest id, and its first binding.
    EXPECT_EQ(appended[0], Describe(kCopy, Char(u'C')));
}

TEST_F(KeyMapXML, AContextFilesTheKeyCommandThereAndSavingLeavesItOut)
{
    // In the first entry ctx stands after the key, in the second before the command. An empty ctx
    // files the key command in the global list.
    Manager().LoadKeyMappingsFromBuffer(KeyMap("<keycmd><cmd>Edit.Paste</cmd><key>36</key><ctx>Document</ctx></keycmd>"
                                               "<keycmd><ctx></ctx><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd>"));
    EXPECT_EQ(GlobalTable(), std::vector<std::string>{Describe(kCopy, Char(u'c'))});
    EXPECT_TRUE(ContextBindsHome());
    EXPECT_EQ(Saved(), kHeader + Lines({"<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>c</uchar>", "</keycmd>"}) + kFooter);
}

TEST_F(KeyMapXML, TheWholeTableSavedReadsBackWithItsContexts)
{
    FillTables();
    std::string whole;
    Manager().SaveAllKeyMappingsToBuffer(whole);
    // Global key commands come first and those of the context after them, with ctx between the
    // command and the key. This differs from the plain save, which leaves context entries out.
    EXPECT_EQ(whole, kHeader + Lines({"<keycmd>", "<cmd>Edit.Copy</cmd>", "<uchar>A</uchar>", "</keycmd>", "<keycmd>",
                                 "<cmd>Edit.Paste</cmd>", "<ctx>Document</ctx>", "<key>36</key>", "</keycmd>"})
            + kFooter);
    Manager().LoadKeyMappingsFromBuffer(whole);
    EXPECT_EQ(GlobalTable(), std::vector<std::string>{Describe(kCopy, kLetterA)});
    EXPECT_TRUE(ContextBindsHome());
}

TEST_F(KeyMapXML, AnEmptyBufferEmptiesTheTablesWithoutAnError)
{
    FillTables();
    // A buffer of length zero counts as an empty key map, whereas one that holds only white space
    // is an error, as the list of broken documents shows.
    EXPECT_NO_THROW(Manager().LoadKeyMappingsFromBuffer(""));
    EXPECT_TRUE(GlobalTable().empty());
    EXPECT_FALSE(ContextBindsHome());
}

// The kind is the second number of the error thrown; the first is the same for all XML errors.
struct BadDocument
{
    const char* what;
    std::string text;
    std::int32_t kind;
};

// The two kinds differ in the document type: text that is not well formed is malformed, but a
// document type is refused even when it declares nothing. In the last entry a stands for 10
// letters and b for 10 times a, so a single reference would grow to 100 characters if it were
// expanded.
const BadDocument kBadDocuments[] = {
    {"truncated after a complete entry", "<keymap><keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd><keycmd><cmd>Ed",
        ryncore::xml::kMalformedXML},
    {"mismatched tags", "<keymap><keycmd><cmd>Edit.Copy</uchar></keycmd></keymap>", ryncore::xml::kMalformedXML},
    {"an undeclared entity", "<keymap><keycmd><cmd>&copy;</cmd></keycmd></keymap>", ryncore::xml::kMalformedXML},
    {"white space only", " \r\n", ryncore::xml::kMalformedXML},
    {"not UTF-8", "<keymap><keycmd><cmd>\xFF\xFE</cmd></keycmd></keymap>", ryncore::xml::kMalformedXML},
    {"a document type", "<!DOCTYPE keymap><keymap/>", ryncore::xml::kRefusedXML},
    {"an external entity",
        "<?xml version='1.0'?><!DOCTYPE keymap [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
        "<keymap><keycmd><cmd>&e;</cmd><uchar>c</uchar></keycmd></keymap>",
        ryncore::xml::kRefusedXML},
    {"an entity bomb",
        "<!DOCTYPE keymap [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>]>"
        "<keymap><keycmd><cmd>&b;</cmd></keycmd></keymap>",
        ryncore::xml::kRefusedXML},
};

TEST_F(KeyMapXML, ABrokenDocumentThrowsTheParsersErrorAndEmptiesTheTables)
{
    for (const BadDocument& test : kBadDocuments)
    {
        SCOPED_TRACE(test.what);
        FillTables();
        try
        {
            Manager().LoadKeyMappingsFromBuffer(test.text);
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), ryncore::xml::kXMLErrorNumber);
            EXPECT_EQ(error.GetNumber2(), test.kind);
        }
        // Holds for the truncated document too, whose first keycmd was complete: nothing read
        // before the error may stay behind, and neither may the old entries.
        EXPECT_TRUE(GlobalTable().empty());
        EXPECT_FALSE(ContextBindsHome());
    }
}

// A command run by a key may load another key map while routing is under way.
TEST_F(KeyMapXML, ACommandRunByAKeyMayReplaceTheKeyMap)
{
    CommandHandlerBase::SetDefaultCommandHandler(&mDocument);
    Manager().LoadKeyMappingsFromBuffer(KeyMap("<keycmd><cmd>Edit.Copy</cmd><key>36</key></keycmd>"));
    // The load discards the very key command that is being carried out, so routing must not depend
    // on that entry once the run has returned.
    mDocument.mOnRun = [](std::int32_t) {
        Manager().LoadKeyMappingsFromBuffer(KeyMap("<keycmd><cmd>Edit.Paste</cmd><key>36</key></keycmd>"));
    };
    EXPECT_TRUE(Route(KeyDown(kHome)));
    // Removed so that the second key only runs its command and does not load the key map again.
    // That key has to find the binding to Paste from the new table.
    mDocument.mOnRun = nullptr;
    EXPECT_TRUE(Route(KeyDown(kHome)));
    EXPECT_EQ(mLog, (Log{"doc enabled? 10", "doc run 10", "doc enabled? 11", "doc run 11"}));
}

// ---- Files

class KeyMapFile : public KeyMapXML
{
protected:
    // Lists the whole folder, so a helper file left behind by saving would show up beside the key
    // map.
    std::vector<std::string> Entries() const { return mFolder.Entries(); }
    std::filesystem::path Path() const { return mFolder.Path() / "keys.xml"; }

    // Declared before mFile, whose path is taken from it.
    TempFolder mFolder;
    File mFile{mFolder.Child("keys.xml")};
};

TEST_F(KeyMapFile, SavingWritesTheBufferAndLoadingReadsItBack)
{
    Append({kScroll, Control(36, true), kShift, true});
    Append({kMarkup, Char(u'&')});
    WriteAll(Path(), "an older, longer key map that the new one replaces entirely");

    Manager().SaveKeyMappings(mFile);
    // The file must hold the very bytes that saving to a buffer gives, CR LF included, with
    // nothing left of the text that was there before.
    EXPECT_EQ(ReadAll(Path()), Saved());
    EXPECT_EQ(Entries(), std::vector<std::string>{"keys.xml"});

    const std::vector<std::string> table = GlobalTable();
    // Changes both kinds of table after the save, so the comparison below holds only if the load
    // drops these entries and brings the saved ones back.
    FillTables();
    Manager().LoadKeyMappings(mFile);
    EXPECT_EQ(GlobalTable(), table);
    EXPECT_FALSE(ContextBindsHome());
}

TEST_F(KeyMapFile, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string old = "<keymap>the user's old shortcuts</keymap>";
    WriteAll(Path(), old);
    Append({kCopy, kLetterA});
    // The two budgets place the failure at different points of the write. After either one the old
    // text must be complete and the folder must hold no other file, so the new key map may not
    // take the old one's place until it is written in full.
    for (const std::uint64_t budget : {std::uint64_t{0}, std::uint64_t{40}})
    {
        SCOPED_TRACE(budget);
        ryncore::testing::FailFileWritesAfter(budget);
        EXPECT_THROW(Manager().SaveKeyMappings(mFile), ryncore::Error);
        EXPECT_EQ(ReadAll(Path()), old);
        EXPECT_EQ(Entries(), std::vector<std::string>{"keys.xml"});
    }
}

TEST_F(KeyMapFile, AFailedFirstWriteLeavesNoFile)
{
    Append({kCopy, kLetterA});
    ryncore::testing::FailFileWritesAfter(40);
    EXPECT_THROW(Manager().SaveKeyMappings(mFile), ryncore::Error);
    EXPECT_TRUE(Entries().empty());

    const File inMissingFolder(mFolder.Child("no such folder/keys.xml"));
    // Has to come before the next save, so that its error stems from the missing folder and not
    // from the forced failure. Saving must not create that folder either, as the empty listing
    // shows.
    ryncore::testing::StopFailingFileWrites();
    EXPECT_THROW(Manager().SaveKeyMappings(inMissingFolder), ryncore::Error);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(KeyMapFile, AFileThatCannotBeReadThrowsAndEmptiesTheTables)
{
    // A folder with the name of a key map exists but cannot be read as a file, and it has to give
    // the same kind of error as a missing one. The truncated file can be read, so its error is
    // that of the parser.
    std::filesystem::create_directory(mFolder.Path() / "folder.xml");
    WriteAll(mFolder.Path() / "truncated.xml", "<keymap><keycmd><cmd>Edit.Copy</cmd><uchar>c</uch");
    const struct
    {
        const char* name;
        std::int32_t kind;
    } cases[] = {{"missing.xml", ryncore::xml::kUnreadableXMLFile}, {"folder.xml", ryncore::xml::kUnreadableXMLFile},
        {"truncated.xml", ryncore::xml::kMalformedXML}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        FillTables();
        try
        {
            Manager().LoadKeyMappings(File(mFolder.Child(test.name)));
            ADD_FAILURE() << "no error";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber2(), test.kind);
            // The message has to name the file, also when the error comes from parsing its text.
            EXPECT_NE(std::string(error.what()).find(test.name), std::string::npos) << error.what();
        }
        // The tables are emptied even when there was no file to read, so a failed load never
        // leaves the former shortcuts in force.
        EXPECT_TRUE(GlobalTable().empty());
        EXPECT_FALSE(ContextBindsHome());
    }
}

} // namespace
