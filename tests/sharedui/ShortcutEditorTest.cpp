/*
 * Drives the shortcut editor without a dialog around it and checks that the shared key command
 * table, the set files in the preferences folder and the state meant for the controls stay in
 * step. A test typically writes set files, opens an editor on a set name, selects a command and
 * captures a key, then clicks and compares. Edits reach the table at once; Finish then either
 * writes the current set or restores the table and name from before the editor opened. Answers to
 * message and input boxes are queued ahead of the click that asks, so their order matters.
 */
#include "ShortcutTestSupport.h"

#include "zyl/sharedui/ShortcutEditor.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"
#include "rynui/testing/Testing.h"

#include <algorithm>
#include <memory>

namespace {

using namespace shortcuttest;
using zyl::sharedui::ShortcutEditor;
using zyl::sharedui::ShortcutMessageOwner;

// Answers to the editor's two questions, overwrite and delete, which share button set 10: 1
// declines and 2 agrees.
constexpr std::int32_t kNo = 1;
constexpr std::int32_t kYes = 2;


class ShortcutEditorTest : public ShortcutSetFixture
{
protected:
    ShortcutEditor& Open(const std::u16string& inSetName = {}, const std::string& inDefaultKeyMap = kDefaultKeyMap)
    {
        // The new editor is built before the old one is destroyed. A reference from an earlier
        // Open dangles after the next one, so take it anew each time.
        mEditor = std::make_unique<ShortcutEditor>(inSetName, inDefaultKeyMap, mDialog, mWorkspace);
        return *mEditor;
    }

    // Selects a command and captures a key for it, as the user does.
    void Capture(std::int32_t inCommandID, KeyboardCode inCode, unsigned char inModifiers)
    {
        // Selecting puts the command's stored shortcut into the field, so the capture has to come
        // second for the field to hold the new key.
        const ShortcutEditor::Node node{false, inCommandID};
        mEditor->SelectionChanged(&node);
        mEditor->ShortcutCaptured(inCode, inModifiers);
    }

    std::vector<std::string> SetNames() const
    {
        std::vector<std::string> names;
        for (const std::u16string& name : mEditor->GetSetNames())
            names.push_back(ryncore::utility::UTF16to8(name));
        return names;
    }

    // These integers just lend their addresses as two distinct parents. The pointers made from
    // them are compared with the parent of a message box and must not be dereferenced, as there is
    // no node behind them.
    int mDialogNode = 0;
    int mWorkspaceNode = 0;
    ShortcutMessageOwner mDialog{nullptr, reinterpret_cast<rynui::ui::UI_Node*>(&mDialogNode)};
    ShortcutMessageOwner mWorkspace{nullptr, reinterpret_cast<rynui::ui::UI_Node*>(&mWorkspaceNode)};
    // Declared last, so the editor is destroyed before the owners it was given.
    std::unique_ptr<ShortcutEditor> mEditor;
};

TEST_F(ShortcutEditorTest, OpensOnTheDefaultSetWhenNoFileHasTheName)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    // No name, a name without a file, and a name that differs from Mine in case alone: matching is
    // case-sensitive, whatever the file system does.
    for (const std::u16string& name : {std::u16string(), std::u16string(u"Missing"), std::u16string(u"mine")})
    {
        ShortcutEditor& editor = Open(name);
        EXPECT_EQ(SetNames(), (std::vector<std::string>{"Default Set (read-only)", "Mine"}));
        EXPECT_EQ(editor.GetSetIndex(), 0);
        // The requested name is kept although the default set is shown. OK later uses it to create
        // the set, as the test with "Later" shows.
        EXPECT_EQ(editor.GetCurrentShortcutSetName(), name);
        EXPECT_FALSE(editor.IsDeleteEnabled());
        EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+C"}));
    }
}

TEST_F(ShortcutEditorTest, OpensTheNamedSetAndChoosingAnotherReplacesTheTable)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    EXPECT_EQ(editor.GetSetIndex(), 1);
    EXPECT_TRUE(editor.IsDeleteEnabled());
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K"}));
    EXPECT_TRUE(ShortcutsOf(kPaste).empty());

    editor.SetChosen(0);
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V"}));
    editor.SetChosen(1);
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Mine");
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K"}));
}

TEST_F(ShortcutEditorTest, AnEmptyDefaultKeyMapLeavesTheTableEmpty)
{
    // Fills the table first, so finding it empty afterwards shows that opening cleared it. An
    // empty key map counts as valid, unlike a malformed one.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    Open(u"", "");
    EXPECT_TRUE(ShortcutsOf(kCopy).empty());
    EXPECT_TRUE(ShortcutsOf(kNudge).empty());
}

TEST_F(ShortcutEditorTest, SelectingFillsTheShortcutPopupWithoutHoldsAndGatesTheButtons)
{
    ShortcutEditor& editor = Open();
    EXPECT_FALSE(editor.IsFieldEnabled());

    const ShortcutEditor::Node group{true, 0};
    editor.SelectionChanged(&group);
    EXPECT_TRUE(editor.IsFieldEnabled());
    EXPECT_FALSE(editor.IsRemoveEnabled());
    EXPECT_FALSE(editor.IsShortcutPopupEnabled());
    // A capture on a group leaves Assign off, and clicking it anyway does nothing: the index stays
    // 0, so no custom set was made either.
    editor.ShortcutCaptured(Char(u'J'), kCtrl);
    EXPECT_FALSE(editor.IsAssignEnabled());
    editor.AssignClicked();
    EXPECT_EQ(editor.GetSetIndex(), 0);

    const ShortcutEditor::Node nudge{false, kNudge};
    editor.SelectionChanged(&nudge);
    // Nudge has a hold mapping and no other, and holds are not shown. The empty state is index -1
    // with key code 0.
    EXPECT_TRUE(editor.GetShownShortcuts().empty());
    EXPECT_EQ(editor.GetShortcutIndex(), -1);
    EXPECT_EQ(editor.GetFieldKey().first, KeyboardCode(0));
    EXPECT_FALSE(editor.IsRemoveEnabled());

    const ShortcutEditor::Node copy{false, kCopy};
    editor.SelectionChanged(&copy);
    ASSERT_EQ(editor.GetShownShortcuts().size(), 1u);
    EXPECT_EQ(editor.GetShortcutIndex(), 0);
    EXPECT_EQ(editor.GetFieldKey(), ShortcutEditor::Shortcut(Char(u'C'), kCtrl));
    EXPECT_TRUE(editor.IsRemoveEnabled());
    EXPECT_TRUE(editor.IsShortcutPopupEnabled());
    // Showing a stored shortcut is not a capture.
    editor.ShortcutChosen(0);
    // True because of the Ctrl+J captured on the group above: it is still pending after the later
    // selections, and now a command is selected. Choosing a stored shortcut neither makes a
    // capture nor drops one.
    EXPECT_TRUE(editor.IsAssignEnabled());

    editor.SelectionChanged(nullptr);
    EXPECT_FALSE(editor.IsFieldEnabled());
    EXPECT_FALSE(editor.IsAssignEnabled());
}

TEST_F(ShortcutEditorTest, TheFirstEditOfTheDefaultSetMakesTheNextFreeCustomSet)
{
    // "Custom" and "Custom 1" are taken, so the search for a free name ends at "Custom 2".
    WriteSet("Custom.xml", kCopyOnKKeyMap);
    WriteSet("Custom 1.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open();
    Capture(kPaste, Char(u'P'), kCtrl | kShift);
    editor.AssignClicked();

    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Custom 2");
    EXPECT_EQ(SetNames().at(editor.GetSetIndex()), "Custom 2");
    EXPECT_TRUE(editor.IsDeleteEnabled());
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V", "Ctrl+Shift+P"}));
    // The copy holds the table before the edit; OK adds the edit to it.
    EXPECT_EQ(ReadSet("Custom 2.xml").find("<uchar>P</uchar>"), std::string::npos);
    editor.Finish(true);
    EXPECT_NE(ReadSet("Custom 2.xml").find("<uchar>P</uchar>"), std::string::npos);
    // The default set is unchanged.
    editor.SetChosen(0);
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V"}));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ShortcutEditorTest, AssignStaysDisabledUntilTheNextCaptureAndRemoveTakesOnlyTheChosenShortcut)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    Capture(kCopy, Char(u'J'), kCtrl);
    editor.AssignClicked();
    EXPECT_FALSE(editor.IsAssignEnabled());
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K", "Ctrl+J"}));
    ASSERT_EQ(editor.GetShownShortcuts().size(), 2u);

    // Index 1 is the Ctrl+J just assigned. Assign used up the capture, so the button stays off
    // although the field shows a key; Remove then takes Ctrl+J and the index falls back to 0.
    editor.ShortcutChosen(1);
    EXPECT_EQ(editor.GetFieldKey(), ShortcutEditor::Shortcut(Char(u'J'), kCtrl));
    EXPECT_FALSE(editor.IsAssignEnabled());
    editor.RemoveClicked();
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K"}));
    EXPECT_EQ(editor.GetShortcutIndex(), 0);
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Mine");
}

TEST_F(ShortcutEditorTest, ARepeatableCommandGetsAHoldMappingThatRemoveLeaves)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    // Zooming in is repeatable, so one Assign adds two mappings, the key press and its hold, while
    // the popup lists the press alone.
    Capture(kZoomIn, Char(u'='), kCtrl);
    editor.AssignClicked();
    EXPECT_EQ(ShortcutsOf(kZoomIn), (std::vector<std::string>{"Ctrl+=", "hold Ctrl+="}));
    ASSERT_EQ(editor.GetShownShortcuts().size(), 1u);

    editor.RemoveClicked();
    // Remove works on the shown shortcut. The hold stays in the table, where the popup no longer
    // gives a way to reach it.
    EXPECT_EQ(ShortcutsOf(kZoomIn), (std::vector<std::string>{"hold Ctrl+="}));
    EXPECT_TRUE(editor.GetShownShortcuts().empty());
}

TEST_F(ShortcutEditorTest, AskedOncePerHolderTheLastAnswerDecides)
{
    // Three mappings of Ctrl+K but two holders: Copy has it twice and Nudge once as a hold. The
    // question comes once per command, so each Assign needs two queued answers.
    const std::string twoHolders = "<?xml version='1.0'?><keymap>"
        "<keycmd><cmd>copy</cmd><uchar>K</uchar><mod><cmdkey/></mod></keycmd>"
        "<keycmd><cmd>nudge</cmd><uchar>K</uchar><hold/><mod><cmdkey/></mod></keycmd>"
        "<keycmd><cmd>copy</cmd><uchar>K</uchar><mod><cmdkey/></mod></keycmd>"
        "</keymap>";
    WriteSet("Mine.xml", twoHolders);
    ShortcutEditor& editor = Open(u"Mine");

    // Yes for the first holder and No for the second. The last answer counts for all, so nothing
    // changes and Copy keeps both mappings.
    rynui::testing::QueueMessageboxAnswer(kYes);
    rynui::testing::QueueMessageboxAnswer(kNo);
    Capture(kPaste, Char(u'K'), kCtrl);
    editor.AssignClicked();
    EXPECT_TRUE(ShortcutsOf(kPaste).empty());
    EXPECT_EQ(ShortcutsOf(kCopy).size(), 2u);
    // A refusal leaves the capture pending, so the second Assign below needs no new key press.
    EXPECT_TRUE(editor.IsAssignEnabled());

    rynui::testing::QueueMessageboxAnswer(kNo);
    rynui::testing::QueueMessageboxAnswer(kYes);
    editor.AssignClicked();
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+K"}));
    // The overwrite takes the key from every holder: duplicates and hold mappings too.
    EXPECT_TRUE(ShortcutsOf(kCopy).empty());
    EXPECT_TRUE(ShortcutsOf(kNudge).empty());

    const auto requests = rynui::testing::MessageboxRequests();
    // Two clicks on Assign with two holders each.
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests)
    {
        EXPECT_EQ(ryncore::utility::UTF16to8(request.text),
            "The selected shortcut is already in use. Would you like to overwrite the existing keyboard shortcut?");
        EXPECT_EQ(request.title, ryncore::config::GetClientName());
        EXPECT_EQ(request.buttonSet, 10);
        EXPECT_EQ(request.defaultButton, 2);
        EXPECT_EQ(request.icon, 1);
        EXPECT_EQ(request.parent, mDialog.parent);
    }
}

TEST_F(ShortcutEditorTest, AssignToAnUnregisteredCommandBreaksTheContractAfterAdding)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    // No command has the ID 77. The lookup comes after the mapping is added, so the error leaves
    // Ctrl+U in the table, as the last check shows.
    Capture(77, Char(u'U'), kCtrl);
    try
    {
        editor.AssignClicked();
        ADD_FAILURE() << "no contract error";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), 105);
        EXPECT_EQ(error.GetNumber2(), 25);
    }
    const auto reports = ryncore::testing::ContractReports();
    ASSERT_EQ(reports.size(), 1u);
    // Condition, path and line number are compared literally, so a change to any of them where the
    // contract is checked fails here.
    EXPECT_EQ(reports[0].condition, "registry.CommandLookup(cmdID, commandName, description, repeatable)");
    EXPECT_EQ(reports[0].sourcePath, "..\\..\\sharedui\\src\\ShortcutDialog");
    EXPECT_EQ(reports[0].line, 679);
    EXPECT_EQ(ShortcutsOf(77), (std::vector<std::string>{"Ctrl+U"}));
}

TEST_F(ShortcutEditorTest, SaveAsMakesANewCurrentSetAndRefusesAnExistingName)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open();

    // The refusal must leave both the current name and the existing file as they were; the message
    // is its one effect.
    rynui::testing::QueueInputBoxAnswer(u"Mine");
    editor.SaveAsClicked();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"A shortcut set with the entered name already exists."}));
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    EXPECT_EQ(ReadSet("Mine.xml"), kCopyOnKKeyMap);

    rynui::testing::QueueInputBoxAnswer(u"Fresh");
    editor.SaveAsClicked();
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Fresh");
    EXPECT_EQ(SetNames().at(editor.GetSetIndex()), "Fresh");
    EXPECT_TRUE(HasSet("Fresh.xml"));
    EXPECT_EQ(MessageTexts().size(), 1u);

    const auto boxes = rynui::testing::InputBoxRequests();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Shortcut Set");
    EXPECT_EQ(boxes[0].label, u"Name:");
    EXPECT_EQ(boxes[0].value, u"Shortcuts");
    const auto messages = rynui::testing::MessageboxRequests();
    EXPECT_EQ(messages[0].buttonSet, 1);
    // Messages about sets belong to the workspace owner, while the overwrite question belongs to
    // the dialog owner.
    EXPECT_EQ(messages[0].parent, mWorkspace.parent);
}

TEST_F(ShortcutEditorTest, SaveAsRefusesNamesThatCouldLeaveTheFolder)
{
    ShortcutEditor& editor = Open();
    std::vector<std::string> expected;
    // Both kinds of separator, the empty name, the parent folder and a Windows device name. All
    // are refused on whatever platform the test runs.
    for (const char* name : {"../Outside", "sub/inner", "a\\b", "", "..", "CON"})
    {
        EXPECT_FALSE(editor.SaveShortcutSetAs(ryncore::utility::UTF8to16(name)));
        expected.push_back(std::string("Could not save shortcut set.\n\"") + name + "\" cannot be the name of a shortcut set.");
    }
    EXPECT_EQ(MessageTexts(), expected) << "each says why";
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    // "../Outside" would have landed next to the Shortcuts folder, so the parent folder is checked
    // as well as the sets folder.
    EXPECT_EQ(mPrefs.Entries(), (std::vector<std::string>{"Shortcuts"}));
    EXPECT_TRUE(std::filesystem::is_empty(SetsFolder()));
}

TEST_F(ShortcutEditorTest, AFailedWriteShowsTheMessageAndKeepsTheCurrentSet)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    ryncore::testing::FailFileWritesAfter(5);
    EXPECT_FALSE(editor.SaveShortcutSetAs(u"Fresh"));
    // Ends the forced failure before the checks, which would otherwise run with file writes still
    // failing.
    ryncore::testing::StopFailingFileWrites();
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Could not save shortcut set.\nThe file ", 0), 0u) << texts[0];
    // The reason is the system's own (a full disk), after the file's name.
    const std::string lead = "Fresh.xml cannot be written: ";
    const auto at = texts[0].find(lead);
    ASSERT_NE(at, std::string::npos) << texts[0];
    // At least two characters must follow the lead, so a lone full stop does not pass for a
    // reason.
    EXPECT_GT(texts[0].size(), at + lead.size() + 1) << "the reason";
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Mine");
    // The failed write leaves no partial file under the new name, which would otherwise be listed
    // as a set.
    EXPECT_FALSE(HasSet("Fresh.xml"));
}

// The copy of the default set cannot be saved: the user is told why once, and the edits
// hold for this session only, on the default set, which OK does not write.
TEST_F(ShortcutEditorTest, AnEditOfTheDefaultSetThatCannotBeCopiedHoldsForTheSession)
{
    ShortcutEditor& editor = Open();
    ryncore::testing::FailFileWritesAfter(5);
    Capture(kPaste, Char(u'P'), kCtrl);
    editor.AssignClicked();
    // Assign has made the shortcuts Ctrl+V and Ctrl+P, and Remove takes Ctrl+V. It is a second
    // edit of the default set, yet it brings no second message.
    editor.RemoveClicked();
    ryncore::testing::StopFailingFileWrites();
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Could not save shortcut set.\nThe file ", 0), 0u) << texts[0];
    EXPECT_EQ(editor.GetSetIndex(), 0);
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+P"}));
    // Writes work again by now, so the empty folder shows that OK skips the default set and not
    // that another write failed.
    editor.Finish(true);
    EXPECT_TRUE(std::filesystem::is_empty(SetsFolder()));
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+P"}));
}

TEST_F(ShortcutEditorTest, DeleteAsksAndFallsBackToTheDefaultSet)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Mine");
    // Declining comes first, to show that neither the file nor the selection changes before the
    // user agrees.
    rynui::testing::QueueMessageboxAnswer(kNo);
    editor.DeleteClicked();
    EXPECT_TRUE(HasSet("Mine.xml"));
    EXPECT_EQ(editor.GetSetIndex(), 1);

    rynui::testing::QueueMessageboxAnswer(kYes);
    editor.DeleteClicked();
    EXPECT_FALSE(HasSet("Mine.xml"));
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"Default Set (read-only)"}));
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V"}));

    const auto questions = rynui::testing::MessageboxRequests();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(ryncore::utility::UTF16to8(questions[0].text),
        "Are you sure you want to delete the current shortcut set? This cannot be undone.");
    EXPECT_EQ(questions[0].buttonSet, 10);
    EXPECT_EQ(questions[0].defaultButton, 2);
    EXPECT_EQ(questions[0].icon, 2);
    EXPECT_EQ(questions[0].parent, mWorkspace.parent);
}

TEST_F(ShortcutEditorTest, CancelRestoresTheTableAndNameButKeepsNewFiles)
{
    // Copy is on Ctrl+K before the editor opens. "Gone" has no file, so opening loads the default
    // set and moves Copy to Ctrl+C, which gives Cancel something to undo.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kCopyOnKKeyMap);
    ShortcutEditor& editor = Open(u"Gone");
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+C"}));
    EXPECT_TRUE(editor.SaveShortcutSetAs(u"Fresh"));
    editor.Finish(false);
    // The name goes back to the one passed in, not to an empty one, even though no set of that
    // name exists and Cancel creates none.
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"Gone");
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+K"}));
    EXPECT_TRUE(ShortcutsOf(kPaste).empty());
    EXPECT_TRUE(HasSet("Fresh.xml"));
    EXPECT_FALSE(HasSet("Gone.xml"));
}

TEST_F(ShortcutEditorTest, OkWritesTheCurrentSetAndNothingForTheDefaultSet)
{
    ShortcutEditor& editor = Open();
    editor.Finish(true);
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    EXPECT_TRUE(std::filesystem::is_empty(SetsFolder()));

    // A name without a file shows the default set, and OK creates that set.
    Open(u"Later").Finish(true);
    // Ctrl+V comes from the default key map, which was in the table when OK wrote the new set.
    EXPECT_NE(ReadSet("Later.xml").find("<uchar>V</uchar>"), std::string::npos);
    // A name that cannot name a file is refused.
    EXPECT_THROW(Open(u"../Later").Finish(true), ryncore::Error);
    EXPECT_EQ(mPrefs.Entries(), (std::vector<std::string>{"Shortcuts"}));
}

// Counts the two notices apart, since a load replaces the whole table and an edit changes single
// shortcuts.
class CountingListener : public zyl::sharedui::ShortcutEditorListener
{
public:
    void ShortcutSetLoaded() override { ++loads; }
    void ShortcutsChanged() override { ++edits; }
    int loads = 0;
    int edits = 0;
};

TEST_F(ShortcutEditorTest, TheListHearsEveryLoadAndEveryEdit)
{
    WriteSet("Broken.xml", "<keymap>");
    ShortcutEditor& editor = Open();
    CountingListener listener;
    // Set after Open, so the load during opening is not counted.
    editor.SetListener(&listener);

    Capture(kPaste, Char(u'P'), kCtrl);
    editor.AssignClicked(); // copies the default set first
    EXPECT_EQ(listener.loads, 1);
    EXPECT_EQ(listener.edits, 1);
    editor.RemoveClicked();
    EXPECT_EQ(listener.edits, 2);
    // A refused overwrite edits nothing.
    rynui::testing::QueueMessageboxAnswer(kNo);
    // Remove took Ctrl+V, so Paste still holds Ctrl+P and giving that key to Copy brings up the
    // question.
    Capture(kCopy, Char(u'P'), kCtrl);
    editor.AssignClicked();
    EXPECT_EQ(listener.edits, 2);
    editor.SetChosen(0);
    EXPECT_EQ(listener.loads, 2);
    // The iterators come from separate calls, so this relies on GetSetNames returning a reference
    // to one and the same container.
    const auto broken = std::find(editor.GetSetNames().begin(), editor.GetSetNames().end(), u"Broken");
    ASSERT_NE(broken, editor.GetSetNames().end());
    EXPECT_THROW(editor.SetChosen(static_cast<int>(broken - editor.GetSetNames().begin())), ryncore::Error);
    // The failed load ends on the default set and is announced once, so a list that redraws on
    // this notice shows the fallback.
    EXPECT_EQ(listener.loads, 3);
    // The listener is a local while the editor lives on in the fixture, so it is detached before
    // it goes out of scope.
    editor.SetListener(nullptr);
}

TEST_F(ShortcutEditorTest, AMalformedSetFileIsReportedAndNeverOverwritten)
{
    WriteSet("Broken.xml", "<keymap><keycmd>");
    ShortcutEditor& editor = Open();
    EXPECT_THROW(editor.SetChosen(1), ryncore::Error);
    EXPECT_EQ(editor.GetCurrentShortcutSetName(), u"");
    EXPECT_EQ(editor.GetSetIndex(), 0);
    EXPECT_FALSE(editor.IsDeleteEnabled());
    EXPECT_EQ(ShortcutsOf(kCopy), (std::vector<std::string>{"Ctrl+C"}));
    // The failed choice left the default set current, so OK has nothing to write and the broken
    // file keeps its text for the user to repair.
    editor.Finish(true);
    EXPECT_EQ(ReadSet("Broken.xml"), "<keymap><keycmd>");
}

} // namespace
