/*
 * Runs the shortcut-set store against a fresh preferences folder: listing, name rules, saving,
 * loading, deleting, and saves that fail part-way. A set is an XML file in the Shortcuts folder on
 * one side and the mappings held by KeyCommandManager on the other; Save writes those mappings out
 * and Load replaces them. Tests therefore put known mappings in the manager before they save, and
 * read the files back without going through the store. Injected write faults are switched off
 * again before a file is inspected.
 */
#include "ShortcutTestSupport.h"

#include "zyl/sharedui/ShortcutSets.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/testing/Testing.h"

#include <algorithm>

namespace {

using namespace shortcuttest;
using zyl::sharedui::ShortcutSets;

using ShortcutSetsTest = ShortcutSetFixture;

TEST_F(ShortcutSetsTest, ListsExactlyTheXmlFilesAndMakesTheFolder)
{
    // Must come before the first WriteSet, which would create the folder itself and hide whether
    // List does.
    EXPECT_TRUE(ShortcutSets::List().empty());
    EXPECT_TRUE(std::filesystem::is_directory(SetsFolder()));

    // Three files that count, then three entries that do not: another extension, an upper-case
    // extension, and a folder whose name ends in .xml. Only the last .xml is cut off, so
    // Two.parts.xml is listed as Two.parts.
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    WriteSet("Two.parts.xml", kCopyOnKKeyMap);
    WriteSet(".hidden.xml", kCopyOnKKeyMap);
    WriteSet("notes.txt", "");
    WriteSet("Shouting.XML", "");
    std::filesystem::create_directories(SetsFolder() / "Folder.xml");

    std::vector<std::string> names;
    for (const ShortcutSets::Entry& set : ShortcutSets::List())
    {
        names.push_back(ryncore::utility::UTF16to8(set.name));
        EXPECT_EQ(set.fileName, set.name + u".xml");
    }
    // Sorted because List promises no order here; the dot sorts before capital letters, which puts
    // .hidden first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "Mine", "Two.parts"}));
}

TEST_F(ShortcutSetsTest, RefusesNamesThatCouldLeaveTheFolderOrNameADevice)
{
    // Covers empty and dot names, path separators, a drive prefix, wildcards and other reserved
    // characters, a control character, and device names in any case, with an extension or with a
    // trailing space.
    for (const char16_t* name : {u"", u".", u"..", u"../Escape", u"a/b", u"a\\b", u"C:evil", u"what?", u"star*",
             u"pipe|", u"<x>", u"quote\"", u"tab\tname", u"CON", u"nul", u"Com1", u"LPT9.backup", u"aux "})
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(name));
        EXPECT_FALSE(ShortcutSets::IsValidName(name));
        // Asking about or deleting a bad name is answered with false, while saving under one
        // throws.
        EXPECT_FALSE(ShortcutSets::Exists(name));
        EXPECT_FALSE(ShortcutSets::Delete(name));
        try
        {
            ShortcutSets::Save(name);
            // Reached only if Save did not throw, so a name wrongly accepted cannot pass
            // unnoticed.
            ADD_FAILURE() << "saved";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), zyl::sharedui::kShortcutSetErrorNumber);
            EXPECT_EQ(error.GetNumber2(), zyl::sharedui::kInvalidShortcutSetName);
        }
    }
    // Nothing was written anywhere, not even the folder.
    EXPECT_TRUE(mPrefs.Entries().empty());
    // Near misses that must stay allowed: dots inside a name, Console, which merely begins like a
    // device, COM0, and letters outside ASCII.
    for (const char16_t* name : {u"Custom 2", u"a..b", u"Console", u"COM0", u"Ünïcode", u"x.y"})
        EXPECT_TRUE(ShortcutSets::IsValidName(name)) << ryncore::utility::UTF16to8(name);
}

// Names Windows keeps for devices or trims, text XML cannot carry, and names whose
// temporary file would be too long for the file system are refused on both platforms.
TEST_F(ShortcutSetsTest, RefusesNamesThatCannotBeSavedOnEitherPlatform)
{
    // The limit is on UTF-8 bytes, not characters: these 74 characters are refused at 222 bytes,
    // just like 222 plain letters.
    const std::u16string euro(74, u'\u20AC'); // 222 bytes of UTF-8
    std::u16string clefs;
    for (int i = 0; i < 56; ++i)
        clefs += u"\U0001D11E"; // 112 UTF-16 units, 224 bytes
    // Device names also count when written with superscript digits, in any case, or with an
    // extension. A lone surrogate, U+FFFF and the escape character cannot stand in XML text.
    for (const std::u16string& name : {std::u16string(u"COM\u00B9"), std::u16string(u"lpt\u00B3.txt"),
             std::u16string(u"CONIN$"), std::u16string(u"conout$.xml"), std::u16string(u"Clock$"),
             std::u16string(u"trailing."), std::u16string(u"trailing "), std::u16string(u"esc\x1B"),
             std::u16string(u"lone\xD800"), std::u16string(u"nonchar\xFFFF"), std::u16string(222, u'n'), euro, clefs})
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(name));
        EXPECT_FALSE(ShortcutSets::IsValidName(name));
        EXPECT_THROW(ShortcutSets::Save(name), ryncore::Error);
    }
    EXPECT_TRUE(mPrefs.Entries().empty());

    // The longest names that fit are saved and listed under their own names.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kCopyOnKKeyMap);
    // Each is the longest of its kind: 221 letters, 73 euro signs at 219 bytes, and 55 clefs at
    // 220, where one more would pass 221. Cutting two units from the clefs removes a whole
    // surrogate pair; cutting one would leave half a pair, which is refused for another reason.
    std::vector<std::u16string> longest = {std::u16string(221, u'n'), euro.substr(1), clefs.substr(2), u"COM\u00B9x"};
    for (const std::u16string& name : longest)
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(name));
        EXPECT_TRUE(ShortcutSets::IsValidName(name));
        ShortcutSets::Save(name);
        EXPECT_TRUE(ShortcutSets::Exists(name));
    }
    std::vector<std::u16string> listed;
    for (const ShortcutSets::Entry& set : ShortcutSets::List())
        listed.push_back(set.name);
    std::sort(listed.begin(), listed.end());
    std::sort(longest.begin(), longest.end());
    // Equality of the whole lists also shows that saving left no additional file that would be
    // listed as a set.
    EXPECT_EQ(listed, longest);
}

TEST_F(ShortcutSetsTest, SavesLoadsAndDeletesASetByName)
{
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kCopyOnKKeyMap);
    ShortcutSets::Save(u"Mine");
    EXPECT_TRUE(ShortcutSets::Exists(u"Mine"));
    EXPECT_NE(ReadSet("Mine.xml").find("<uchar>K</uchar>"), std::string::npos);

    // Replaces the mappings in memory, so the Ctrl+K found after the load can only have come from
    // the file.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    ShortcutSets::Load(u"Mine");
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K"}));
    // The default map had Ctrl+V here. Its absence shows that a load replaces all mappings and
    // does not merge into them.
    EXPECT_TRUE(ShortcutsOf(kPaste).empty());

    EXPECT_TRUE(ShortcutSets::Delete(u"Mine"));
    EXPECT_FALSE(HasSet("Mine.xml"));
    // A set that is already gone gives false, not an error.
    EXPECT_FALSE(ShortcutSets::Delete(u"Mine"));
}

TEST_F(ShortcutSetsTest, AFailedSaveLeavesTheOldFileWhole)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    // The mappings in memory now differ from those in the file, so even a partly written save
    // would show in the comparison below.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    ryncore::testing::FailFileWritesAfter(10);
    EXPECT_THROW(ShortcutSets::Save(u"Mine"), ryncore::Error);
    // EXPECT_THROW does not end the test when it fails, so this line is reached either way and the
    // fault does not stay on for later writes.
    ryncore::testing::StopFailingFileWrites();
    EXPECT_EQ(ReadSet("Mine.xml"), kCopyOnKKeyMap);
}

// Whichever step of the write fails, the old set stays whole and the error says why.
TEST_F(ShortcutSetsTest, EachFailingStepOfASaveKeepsTheOldSetAndGivesTheReason)
{
    using ryncore::testing::FileFault;
    using ryncore::testing::FileStep;
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    for (const FileStep step : {FileStep::kOpen, FileStep::kWrite, FileStep::kFlush, FileStep::kRename})
    {
        // One step fails in each round, always with the same disk-full fault, so the rounds differ
        // only in how far the save got.
        ryncore::testing::FailFileStep(step, FileFault::kDiskFull);
        try
        {
            ShortcutSets::Save(u"Mine");
            ADD_FAILURE() << "saved";
        }
        catch (const ryncore::Error& error)
        {
            const std::string reason = ryncore::utility::UTF16to8(ryncore::filesupport::FileErrorReason(error));
            EXPECT_FALSE(reason.empty());
            // The reason must be part of the error's own text, so code that shows only what()
            // still tells the user why.
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
        // Ends this round's fault before the file is read and before the next round sets its own.
        ryncore::testing::StopFailingFileWrites();
        EXPECT_EQ(ReadSet("Mine.xml"), kCopyOnKKeyMap);
        // Whatever a broken-off save leaves behind must not appear as a second set.
        EXPECT_EQ(ShortcutSets::List().size(), 1u);
    }
}

} // namespace
