// The keyboard-shortcut dialog as the user sees and drives it: its controls show the
// shortcut editor's state, and the user's clicks, choices and keys reach the editor.

#include "ShortcutTestSupport.h"

#include "zyl/sharedui/ShortcutDialog.h"
#include "zyl/sharedui/ShortcutField.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/selection/Manager.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/testing/DialogTesting.h"
#include "rynui/testing/Testing.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"

#include <functional>

namespace {

using namespace shortcuttest;
using rynui::controls::UI_Button;
using rynui::controls::UI_Popup;
using rynui::controls::UI_TextButton;
using rynui::ui::OS_Dialog;
using zyl::UIMultiTreeListNode;
using zyl::UIMultiTreeListView;
using zyl::sharedui::ShortcutDialog;
using zyl::sharedui::ShortcutField;
namespace testing = rynui::testing;

// The answer that agrees to a deletion. It is queued before the click on DeleteButton, since the
// question is asked and answered within that click.
constexpr std::int32_t kYes = 2;

using DialogP = boost::intrusive_ptr<ShortcutDialog>;

// Holds one dialog and plays the user's actions on it. Open has to come first, because Run and the
// lookups below go through mDialog.
class ShortcutDialogTest : public ShortcutSetFixture
{
protected:
    // The runner that Run installs captures this fixture, so it is cleared here rather than left
    // pointing at a destroyed object.
    ~ShortcutDialogTest() override { testing::SetModalRunner({}); }

    DialogP Open(const std::u16string& inSetName = {}, const std::string& inDefaultKeyMap = kDefaultKeyMap)
    {
        // The new dialog is constructed before reset releases the old one, so mDialog keeps what
        // it held when the constructor throws.
        mDialog.reset(new ShortcutDialog(inSetName, inDefaultKeyMap));
        return mDialog;
    }

    // Runs the dialog with the user's actions, then presses the button named.
    std::int32_t Run(const std::function<void()>& inActions, const char* inEndButton)
    {
        // The runner takes the place of the modal loop: the actions run while the dialog is up,
        // and the final click decides what RunModal returns. inActions is copied, but inEndButton
        // is a plain pointer and needs a string that lasts, such as a literal.
        testing::SetModalRunner([this, inActions, inEndButton](OS_Dialog&) {
            inActions();
            EXPECT_TRUE(testing::ClickControl(*Control<rynui::controls::UI_ControlView>(inEndButton)));
        });
        return mDialog->RunModal();
    }

    template <class T>
    T* Control(const char* inID) const
    {
        // The pointer is borrowed from the dialog. A test that uses a control after the dialog is
        // gone takes a counted reference first, as the last test here does.
        return mDialog->GetNodeForIDAs<T>(inID);
    }
    UIMultiTreeListView& List() const { return *Control<zyl::UIMultiTreeList>("TreeListView")->GetTreeControl(); }
    UI_Popup& SetPopup() const { return *Control<UI_Popup>("SetPopup"); }
    UI_Popup& ShortcutPopup() const { return *Control<UI_Popup>("ShortcutPopup"); }
    ShortcutField& Field() const { return *Control<ShortcutField>("ShortcutField"); }
    bool Enabled(const char* inID) const { return !Control<rynui::ui::UI_Node>(inID)->UI_IsDisabled(); }

    // The rows in the order shown, depth first.
    std::vector<UIMultiTreeListNode*> ShownRows() const
    {
        std::vector<UIMultiTreeListNode*> rows;
        // A std::function, because the lambda calls itself through walk. A parent is pushed before
        // its children and the root is left out, so with the default key map index 0 is Edit, 1
        // Copy, 2 Nudge and 3 Paste. Tests that read Rows()[1] rely on this order.
        const std::function<void(const zyl::hierarchyview::HierarchyEntryBase&)> walk =
            [&](const zyl::hierarchyview::HierarchyEntryBase& inParent) {
                for (const auto& child : inParent.GetChildren())
                {
                    rows.push_back(dynamic_cast<UIMultiTreeListNode*>(child.get()));
                    walk(*child);
                }
            };
        walk(*List().GetRootEntry());
        return rows;
    }

    // The rows as "text of column 0 | column 1 | column 2", in the order shown.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (UIMultiTreeListNode* node : ShownRows())
            rows.push_back(CellText(*node, 0) + "|" + CellText(*node, 1) + "|" + CellText(*node, 2));
        return rows;
    }

    static std::string CellText(UIMultiTreeListNode& inNode, std::uint32_t inAttribute)
    {
        // Starts empty, so a cell that GetCellText leaves untouched would read as "". The tests
        // expect one space for a cell without text, as in "Edit| | ".
        std::u16string text;
        inNode.GetCellText(inAttribute, text);
        return ryncore::utility::UTF16to8(text);
    }

    // The user selects the row whose first cell reads inLabel.
    void ClickRow(const std::string& inLabel) const
    {
        // The first match in shown order wins. An unknown label is a non-fatal failure, so the
        // test goes on with the old selection.
        for (UIMultiTreeListNode* node : ShownRows())
        {
            if (CellText(*node, 0) != inLabel)
                continue;
            // Messages are let through because the dialog learns of the new selection from them;
            // otherwise the popup and the field would keep their old state.
            List().GetSelectionManager()->Select(
                {node}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
            return;
        }
        ADD_FAILURE() << "no row " << inLabel;
    }

    // The user presses Ctrl and a letter in the shortcut field.
    void PressCtrl(char16_t inLetter) const
    {
        // The event goes straight to the field, whichever node has the focus. The letter serves as
        // key code, number and text at once: 'J' gives Char(u'J'), 74 and "J". Pass it in upper
        // case, the form the key maps use.
        testing::DeliverKeyboardEvent(&Field(), KeyboardEvent(KeyboardEvent::kKeyDown, Char(inLetter), kCtrl, false,
                                                    static_cast<std::int16_t>(inLetter), std::u16string(1, inLetter)));
    }

    std::vector<std::string> PopupItems(const UI_Popup& inPopup) const
    {
        std::vector<std::string> items;
        for (std::int32_t index = 0; index < inPopup.GetItemCount(); ++index)
            items.push_back(ryncore::utility::UTF16to8(inPopup.GetItemString(index)));
        return items;
    }

    DialogP mDialog;
};

TEST_F(ShortcutDialogTest, OpensWithTheGroupedCommandsTheSetsAndTheButtonsAtRest)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    // The list asks the localiser for its titles only when one is installed.
    ryncore::config::Localizer defaultTexts;
    ryncore::config::Localizer::Set(&defaultTexts);
    Open();
    // Takes the pointer out again before the local ends. The titles checked below were fetched
    // while the dialog opened and stay in the controls.
    ryncore::config::Localizer::Set(nullptr);
    EXPECT_EQ(mDialog->GetTitle(), u"Edit Keyboard Shortcuts");
    EXPECT_EQ(Control<UI_TextButton>("OkButton")->GetText(), u"OK");
    EXPECT_EQ(Control<UI_TextButton>("ClearButton")->GetText(), u"Remove");
    EXPECT_EQ(Control<UI_Popup>("SetPopup")->GetToolTip(), u"Select the current keyboard shortcut set");
    ASSERT_EQ(List().GetNumberOfColumns(), 3u);
    std::u16string title;
    List().GetColumnDescriptor(1, title);
    EXPECT_EQ(title, u"Shortcut");

    // Groups in order of their names, each with its commands; "Plain" and ".Lead" have no
    // group; the hold mapping of nudging is not shown.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Edit| | ", "Copy|Ctrl+C|Copies the selection", "Nudge| | ",
                          "Paste|Ctrl+V| ", "View| | ", "Zoom.In| |Zooms in"}));
    // The default set comes first, so index 0 stands for it in these tests and the set files start
    // at 1.
    EXPECT_EQ(PopupItems(SetPopup()), (std::vector<std::string>{"Default Set (read-only)", "Mine"}));
    EXPECT_EQ(SetPopup().GetValue(), 0);

    // With no row selected there is no command to show, assign or remove, and the default set
    // cannot be deleted. Saving under a new name needs neither, so that button is on.
    EXPECT_TRUE(Field().UI_IsDisabled());
    EXPECT_FALSE(Enabled("AssignButton"));
    EXPECT_FALSE(Enabled("ClearButton"));
    EXPECT_FALSE(Enabled("DeleteButton"));
    EXPECT_FALSE(Enabled("ShortcutPopup"));
    EXPECT_TRUE(Enabled("SaveAsButton"));
}

TEST_F(ShortcutDialogTest, TheLayoutPlacesTheControlsInTheirRowsAndGroups)
{
    Open();
    using ryncore::geom::FloatRect;
    // These rectangles are relative to the parent node: OkButton has y 3 although the row that
    // holds it starts at y 352. Moving a row changes its own expectation further down, not those
    // of its controls.
    const auto frameOf = [](const rynui::ui::UI_Node* inNode) { return inNode->UI_GetLocalRectF(); };
    const std::vector<std::pair<const char*, FloatRect>> frames = {
        {"SetPopup", FloatRect(23.0f, 1.0f, 275.0f, 19.0f)},
        {"SaveAsButton", FloatRect(312.0f, 1.0f, 85.0f, 19.0f)},
        {"DeleteButton", FloatRect(409.0f, 1.0f, 85.0f, 19.0f)},
        {"TreeListView", FloatRect(9.0f, 39.0f, 493.0f, 223.0f)},
        {"ShortcutPopup", FloatRect(0.0f, 2.0f, 256.0f, 19.0f)},
        {"ShortcutField", FloatRect(0.0f, 36.0f, 256.0f, 19.0f)},
        {"ClearButton", FloatRect(0.0f, 2.0f, 85.0f, 19.0f)},
        {"AssignButton", FloatRect(0.0f, 36.0f, 85.0f, 19.0f)},
        {"OkButton", FloatRect(312.0f, 3.0f, 85.0f, 19.0f)},
        {"CancelButton", FloatRect(410.0f, 3.0f, 85.0f, 19.0f)},
    };
    for (const auto& [id, frame] : frames)
        EXPECT_EQ(frameOf(mDialog->GetNodeForID(id).get()), frame) << id;
    // The rows and groups that hold them.
    EXPECT_EQ(frameOf(mDialog->GetRootNode().get()), FloatRect(0.0f, 0.0f, 512.0f, 391.29f));
    // The containers are reached from a control inside them. ShortcutPopup sits two levels down:
    // its parent is the group at x 140, whose parent is the row at y 270. Regrouping controls
    // breaks these lines even if nothing moves on screen.
    EXPECT_EQ(frameOf(SetPopup().UI_GetParentNode()), FloatRect(8.0f, 10.0f, 494.0f, 23.0f));
    EXPECT_EQ(frameOf(ShortcutPopup().UI_GetParentNode()), FloatRect(140.0f, 4.0f, 257.0f, 59.0f));
    EXPECT_EQ(frameOf(ShortcutPopup().UI_GetParentNode()->UI_GetParentNode()), FloatRect(8.0f, 270.0f, 494.0f, 67.0f));
    EXPECT_EQ(frameOf(Control<UI_Button>("ClearButton")->UI_GetParentNode()), FloatRect(409.0f, 4.0f, 86.0f, 59.0f));
    EXPECT_EQ(frameOf(Control<UI_Button>("OkButton")->UI_GetParentNode()), FloatRect(8.0f, 352.0f, 494.0f, 25.0f));

    const auto* list = Control<zyl::UIMultiTreeList>("TreeListView");
    EXPECT_EQ(list->GetHeaderHeight(), 20.0f);
    EXPECT_TRUE(list->GetShowHeader());
    EXPECT_FALSE(List().GetHasIcons());
    EXPECT_TRUE(List().GetFullRowSelect());
    EXPECT_FALSE(List().GetIsFlatList());
    EXPECT_TRUE(List().GetWantsDropFudge());
}

TEST_F(ShortcutDialogTest, SelectingACommandShowsItsShortcutsAndACaptureEnablesAssign)
{
    Open();
    // The selection alone fills the popup and the field and moves the focus there, so a new key
    // can be pressed without another click.
    ClickRow("Copy");
    EXPECT_EQ(PopupItems(ShortcutPopup()), std::vector<std::string>{"Ctrl+C"});
    EXPECT_EQ(ShortcutPopup().GetValue(), 0);
    KeyboardCode code(0);
    ryncore::utility::ModifierFlags modifiers;
    EXPECT_TRUE(Field().GetKeyboardCode(code, modifiers));
    EXPECT_EQ(code, Char(u'C'));
    EXPECT_EQ(testing::KeyboardFocusNode(), &Field());
    EXPECT_TRUE(Enabled("ClearButton"));
    EXPECT_FALSE(Enabled("AssignButton")); // shown, not captured

    PressCtrl(u'J');
    EXPECT_TRUE(Enabled("AssignButton"));

    // A group enables the field only.
    ClickRow("View");
    EXPECT_FALSE(Field().UI_IsDisabled());
    // The Ctrl+J captured above does not help here: Assign needs a command, and a group is none.
    EXPECT_FALSE(Enabled("AssignButton"));
    EXPECT_FALSE(Enabled("ClearButton"));
    EXPECT_EQ(ShortcutPopup().GetItemCount(), 0);
}

TEST_F(ShortcutDialogTest, AssignOnTheDefaultSetMakesACustomSetThatOkWrites)
{
    Open();
    const std::int32_t result = Run(
        [this] {
            ClickRow("Paste");
            PressCtrl(u'J');
            EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("AssignButton")));
            // The default set is read-only, so Assign first copies it to a new set and makes that
            // one current, at index 1. The new key then joins Ctrl+V instead of replacing it.
            EXPECT_EQ(PopupItems(SetPopup()), (std::vector<std::string>{"Default Set (read-only)", "Custom"}));
            EXPECT_EQ(SetPopup().GetValue(), 1);
            EXPECT_TRUE(Enabled("DeleteButton"));
            EXPECT_EQ(PopupItems(ShortcutPopup()), (std::vector<std::string>{"Ctrl+V", "Ctrl+J"}));
            EXPECT_FALSE(Enabled("AssignButton")); // until the next capture
        },
        "OkButton");
    EXPECT_EQ(result, rynui::ui::kDialogOK);
    EXPECT_EQ(mDialog->GetCurrentShortcutSetName(), u"Custom");
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V", "Ctrl+J"}));
    // The table changes as soon as Assign is clicked, so it takes a look into the file to show
    // that OK wrote the set.
    EXPECT_NE(ReadSet("Custom.xml").find("<uchar>J</uchar>"), std::string::npos);
}

TEST_F(ShortcutDialogTest, CancelRestoresTheTableAndTheNameButKeepsTheNewSet)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    // Copy has Ctrl+C in this table and Ctrl+K in Mine.xml, so finding Ctrl+C after Cancel shows
    // that the set was not simply loaded again.
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    KeyCommandManager::Get().AddKeyMapping(kPaste, Char(u'P'), 0, KeyboardEvent::kKeyDown, "Document", false);
    Open(u"Mine");
    EXPECT_EQ(SetPopup().GetValue(), 1);
    const std::int32_t result = Run(
        [this] {
            ClickRow("Copy");
            EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("ClearButton")));
            EXPECT_EQ(ShortcutsOf(kCopy), std::vector<std::string>{});
            EXPECT_EQ(Rows()[1], "Copy| |Copies the selection");
            testing::QueueInputBoxAnswer(u"Other");
            EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("SaveAsButton")));
            // The default set, Mine and Other. Other is current by now, so Cancel has a name to
            // put back as well as a table.
            EXPECT_EQ(PopupItems(SetPopup()).size(), 3u);
        },
        "CancelButton");
    EXPECT_EQ(result, rynui::ui::kDialogCancel);
    EXPECT_EQ(mDialog->GetCurrentShortcutSetName(), u"Mine");
    EXPECT_EQ(ShortcutsOf(kCopy), std::vector<std::string>{"Ctrl+C"}); // as before the dialog
    std::string whole;
    KeyCommandManager::Get().SaveAllKeyMappingsToBuffer(whole);
    EXPECT_NE(whole.find("<ctx>Document</ctx>"), std::string::npos); // the context's key too
    EXPECT_TRUE(HasSet("Other.xml"));
    // Removing Copy's key changed the table at once but not this file, and Cancel does not write
    // the set.
    EXPECT_EQ(ReadSet("Mine.xml"), kCopyOnKKeyMap);
}

TEST_F(ShortcutDialogTest, ChoosingAndDeletingSetsReloadsTheList)
{
    WriteSet("Mine.xml", kCopyOnKKeyMap);
    Open();
    ClickRow("Copy");
    EXPECT_TRUE(testing::ChoosePopupItem(SetPopup(), 1));
    EXPECT_EQ(mDialog->GetCurrentShortcutSetName(), u"Mine");
    EXPECT_EQ(Rows()[1], "Copy|Ctrl+K|Copies the selection");
    // Loading a set replaces the table instead of adding to it: Mine maps Copy but not Paste, so
    // Ctrl+V is gone.
    EXPECT_EQ(Rows()[3], "Paste| | ");
    EXPECT_TRUE(Enabled("DeleteButton"));

    rynui::testing::QueueMessageboxAnswer(kYes);
    EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("DeleteButton")));
    EXPECT_FALSE(HasSet("Mine.xml"));
    EXPECT_EQ(PopupItems(SetPopup()), std::vector<std::string>{"Default Set (read-only)"});
    EXPECT_EQ(Rows()[1], "Copy|Ctrl+C|Copies the selection");
    EXPECT_FALSE(Enabled("DeleteButton"));
    // ClickControl returns false for a disabled button, so no second deletion starts.
    EXPECT_FALSE(testing::ClickControl(*Control<UI_Button>("DeleteButton")));
}

TEST_F(ShortcutDialogTest, ChoosingAShortcutShowsItWithoutEnablingAssign)
{
    WriteSet("Two.xml",
        "<?xml version='1.0'?><keymap>"
        "<keycmd><cmd>copy</cmd><uchar>C</uchar><mod><cmdkey/></mod></keycmd>"
        "<keycmd><cmd>copy</cmd><uchar>K</uchar><mod><cmdkey/></mod></keycmd></keymap>");
    // A cmdkey modifier shows as Ctrl, so Copy has Ctrl+C at index 0 and Ctrl+K at index 1, in
    // file order.
    Open(u"Two");
    ClickRow("Copy");
    ASSERT_EQ(ShortcutPopup().GetItemCount(), 2);
    EXPECT_TRUE(testing::ChoosePopupItem(ShortcutPopup(), 1));
    KeyboardCode code(0);
    ryncore::utility::ModifierFlags modifiers;
    Field().GetKeyboardCode(code, modifiers);
    EXPECT_EQ(code, Char(u'K'));
    EXPECT_FALSE(Enabled("AssignButton"));

    // Remove acts on the entry chosen in the popup, here index 1, so Ctrl+K goes and Ctrl+C stays.
    EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("ClearButton")));
    EXPECT_EQ(ShortcutsOf(kCopy), std::vector<std::string>{"Ctrl+C"});
}

TEST_F(ShortcutDialogTest, AMalformedSetLeavesTheDialogOnTheDefaultSet)
{
    WriteSet("Broken.xml", "<keymap><keycmd>");
    Open();
    // The error passes through the popup to whoever made the choice. By then the editor is back on
    // the default set, so popup, name and rows agree again.
    EXPECT_THROW(testing::ChoosePopupItem(SetPopup(), 1), ryncore::Error);
    EXPECT_EQ(SetPopup().GetValue(), 0);
    EXPECT_EQ(mDialog->GetCurrentShortcutSetName(), u"");
    EXPECT_EQ(Rows()[1], "Copy|Ctrl+C|Copies the selection");
}

// The user's table, context-filed shortcuts included, survives a dialog that cannot be
// built; opened on the default set it lets the user choose a set anew.
TEST_F(ShortcutDialogTest, ADialogThatCannotBeBuiltLeavesTheTableAsItWas)
{
    KeyCommandManager& manager = KeyCommandManager::Get();
    manager.LoadKeyMappingsFromBuffer(kCopyOnKKeyMap);
    manager.AddKeyMapping(kPaste, Char(u'J'), kCtrl, KeyboardEvent::kKeyDown, "Editor", false);
    std::string before;
    manager.SaveAllKeyMappingsToBuffer(before);
    WriteSet("Broken.xml", "<keymap><keycmd>");

    // Two ways for the constructor to fail: the named set's file is malformed, or the default key
    // map itself is.
    const struct
    {
        const char16_t* set;
        std::string defaultKeyMap;
    } cases[] = {{u"Broken", kDefaultKeyMap}, {u"", "<keymap>"}};
    for (const auto& test : cases)
    {
        EXPECT_THROW(Open(test.set, test.defaultKeyMap), ryncore::Error);
        std::string after;
        manager.SaveAllKeyMappingsToBuffer(after);
        EXPECT_EQ(after, before) << ryncore::utility::UTF16to8(test.set);
    }

    Open();
    EXPECT_EQ(SetPopup().GetValue(), 0);
    EXPECT_EQ(SetPopup().GetItemString(1), u"Broken");
    EXPECT_EQ(ReadSet("Broken.xml"), "<keymap><keycmd>");
}

// A preferences folder that cannot be written (here: one below a regular file) lets the
// dialog open; an edit holds for the session and the message says why no set was saved.
TEST_F(ShortcutDialogTest, OpensOverAPreferencesFolderThatCannotBeWritten)
{
    ryncore::testsupport::WriteAll(mPrefs.Path() / "plain", "x");
    // The path runs through a regular file, so creating the folder fails whatever rights the
    // account has. It has to be set before Open.
    ryncore::testsupport::SetEnvironment("ZYL_PREFS_DIR", (mPrefs.Path() / "plain" / "prefs").u8string());
    Open();
    EXPECT_EQ(SetPopup().GetValue(), 0);
    EXPECT_EQ(Rows()[1], "Copy|Ctrl+C|Copies the selection");

    Run(
        [this] {
            ClickRow("Paste");
            PressCtrl(u'P');
            EXPECT_TRUE(testing::ClickControl(*Control<UI_Button>("AssignButton")));
        },
        "OkButton");
    const std::vector<std::string> texts = MessageTexts();
    // Assign tries to copy the default set and fails with one message. OK adds none, since the
    // default set is still current and is not written.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Could not save shortcut set.\nThe folder ", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find("cannot be created"), std::string::npos) << texts[0];
    EXPECT_EQ(ShortcutsOf(kPaste), (std::vector<std::string>{"Ctrl+V", "Ctrl+P"}));
    EXPECT_EQ(mDialog->GetCurrentShortcutSetName(), u"");
}

TEST_F(ShortcutDialogTest, ControlsThatOutliveTheDialogReachNothing)
{
    Open();
    const boost::intrusive_ptr<UI_Popup> sets = Control<UI_Popup>("SetPopup");
    const boost::intrusive_ptr<zyl::UIMultiTreeList> list = Control<zyl::UIMultiTreeList>("TreeListView");
    const boost::intrusive_ptr<UIMultiTreeListNode> row(ShownRows().front());
    mDialog.reset();
    EXPECT_TRUE(testing::ChoosePopupItem(*sets, 0));
    // Filled beforehand, so that an out parameter left untouched can be told from one set to empty
    // text.
    std::u16string text = u"kept";
    row->GetCellText(0, text);
    EXPECT_EQ(text, u"kept"); // no controller any more
    list->GetTreeControl()->GetSelectionManager()->Select(
        {row.get()}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    EXPECT_EQ(ShortcutsOf(kCopy), std::vector<std::string>{"Ctrl+C"});
}

} // namespace
