// Dialogs built from layout resources, their controls and the headless modal run.

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_LayoutView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/controls/UI_StaticText.h"
#include "rynui/testing/DialogTesting.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/UI_ArchivedDialog.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/utility/ResourceManager.h"

#include "ryncore/config/Error.h"
#include "ryncore/utility/DynamicCastOrThrow.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using rynui::controls::UI_Popup;
using rynui::controls::UI_TextButton;
using rynui::controls::UI_TextEdit;
using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using rynui::ui::OS_Dialog;
using rynui::ui::UI_ArchivedDialog;
using rynui::ui::UI_Node;
using rynui::ui::UI_NodeP;
namespace testing = rynui::testing;

using DialogP = boost::intrusive_ptr<UI_ArchivedDialog>;

// Wraps a callable for the NotifyWhen functions. Whatever the callable captures by reference has
// to live as long as the control can still send messages.
template <class F>
rynui::controls::ControlCallbackP Callback(F inFunction)
{
    return rynui::controls::ControlCallbackP(new rynui::ui::MessageFunction(inFunction));
}

class ArchivedDialogTest : public ::testing::Test
{
protected:
    // The runner is shared by all tests and its lambdas capture locals of a test by reference, so
    // it must not stay installed after the test.
    ~ArchivedDialogTest() override { testing::SetModalRunner({}); }

    // The test layout, asked for in another case than its resource name.
    DialogP MakeDialog(const char* inName = "dialog_layout")
    {
        DialogP dialog(new UI_ArchivedDialog(nullptr, &mResources, inName, u"Title", nullptr, true, true,
            ryncore::geom::FloatPoint(30.0f, 40.0f)));
        // Names the button for OK first and the one for Cancel second. Clicks, Enter and Esc end a
        // run through these two, so the tests of modal runs depend on this call.
        dialog->SetButtons(dialog->GetNodeForIDAs<UI_TextButton>("OK"),
            dialog->GetNodeForIDAs<UI_TextButton>("Cancel"));
        return dialog;
    }

    // Dialogs get a pointer to this manager. As a member of the fixture it outlives the dialogs
    // that are locals of a test body.
    rynui::utility::OS_ResourceManager mResources{nullptr};
};

TEST_F(ArchivedDialogTest, BuildsTheLayoutWithLocalisedTextsAndItsControls)
{
    const DialogP dialog = MakeDialog();
    // The position is the point given to the constructor; the size of 200 by 100 comes from the
    // layout.
    EXPECT_EQ(dialog->UI_GetLocalRectF(), ryncore::geom::FloatRect(30.0f, 40.0f, 200.0f, 100.0f));
    EXPECT_EQ(dialog->GetTitle(), u"Title");
    EXPECT_EQ(dialog->GetRootNode()->UI_GetParentNode(), dialog.get());

    EXPECT_EQ(dialog->GetNodeForIDAs<rynui::controls::UI_StaticText>("Label")->GetText(), u"Name:");
    EXPECT_EQ(dialog->GetNodeForIDAs<rynui::controls::UI_StaticText>("Label")->GetAlignment(),
        rynui::controls::kTextAlignRight);
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_TextButton>("OK")->GetText(), u"OK");
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_TextButton>("Cancel")->GetText(), u"Cancel");
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_TextEdit>("Edit")->GetText(), u"plain");
    EXPECT_TRUE(dialog->GetNodeForIDAs<rynui::controls::UI_LayoutView>("root")->IsVertical());

    // Parentheses around a text that is no localisation key stay.
    const auto popup = dialog->GetNodeForIDAs<UI_Popup>("Choice");
    EXPECT_EQ(popup->GetToolTip(), u"Pick one");
    EXPECT_EQ(popup->GetPopupType(), rynui::controls::kPopupEditableCombo);
    // An assertion, because the lines after it read items 0 and 1.
    ASSERT_EQ(popup->GetItemCount(), 2);
    EXPECT_EQ(popup->GetItemString(0), u"(One)");
    EXPECT_EQ(popup->GetItemString(1), u"Two");
    EXPECT_EQ(popup->GetValue(), 0);

    // An ID that exists but names a control of another class throws, just like an ID that does not
    // exist.
    EXPECT_THROW(dialog->GetNodeForIDAs<UI_Popup>("OK"), ryncore::Error);
    EXPECT_THROW(dialog->GetNodeForIDAs<UI_Popup>("Missing"), ryncore::Error);
}

TEST_F(ArchivedDialogTest, AMissingLayoutFailsConstruction)
{
    try
    {
        // The exception comes from the dialog's constructor, so SetButtons is never reached.
        MakeDialog("No_Such_Layout");
        FAIL() << "a missing layout built a dialog";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), rynui::utility::kResourceErrorNumber);
    }
}

TEST_F(ArchivedDialogTest, ChildrenFollowTheEdgesTheyAreBoundTo)
{
    const DialogP dialog = MakeDialog();
    // Setting the root's rectangle is enough to move or stretch the children; no separate layout
    // call is needed.
    dialog->GetRootNode()->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 300.0f, 150.0f));
    // The button keeps its size of 40 by 19 and is only placed anew.
    EXPECT_EQ(dialog->GetNodeForID("OK")->UI_GetLocalRectF(), ryncore::geom::FloatRect(200.0f, 70.0f, 40.0f, 19.0f));
    EXPECT_EQ(dialog->GetNodeForID("Choice")->UI_GetLocalRectF(), ryncore::geom::FloatRect(60.0f, 0.0f, 200.0f, 19.0f));
    EXPECT_EQ(dialog->GetNodeForID("Label")->UI_GetLocalRectF(), ryncore::geom::FloatRect(0.0f, 0.0f, 50.0f, 19.0f));
}

TEST_F(ArchivedDialogTest, TheRunnerEndsTheRunWithTheButtonItPresses)
{
    const DialogP dialog = MakeDialog();
    EXPECT_EQ(dialog->RunModal(), rynui::ui::kDialogCancel); // no runner: Cancel at once

    // "Edit" is no dialog button, so clicking it ends nothing. The run is over when the runner
    // returns, and the result is then Cancel.
    const struct
    {
        const char* press;
        std::int32_t result;
    } cases[] = {{"OK", rynui::ui::kDialogOK}, {"Cancel", rynui::ui::kDialogCancel}, {"Edit", rynui::ui::kDialogCancel}};
    for (const auto& test : cases)
    {
        OS_Dialog* seen = nullptr;
        testing::SetModalRunner([&](OS_Dialog& ioDialog) {
            seen = testing::CurrentModalDialog();
            EXPECT_TRUE(ioDialog.IsRunningModal());
            auto& self = dynamic_cast<UI_ArchivedDialog&>(ioDialog);
            // True says that the control took the click, not that the run ended, so it holds for
            // "Edit" as well.
            EXPECT_TRUE(testing::ClickControl(*self.GetNodeForIDAs<rynui::controls::UI_ControlView>(test.press)));
        });
        // The same dialog is run again in each round, so a finished run must leave nothing behind
        // that disturbs the next.
        EXPECT_EQ(dialog->RunModal(), test.result) << test.press;
        EXPECT_EQ(seen, dialog.get());
        EXPECT_FALSE(dialog->IsRunningModal());
    }
    EXPECT_EQ(testing::CurrentModalDialog(), nullptr);
    // One run without a runner and one for each of the three cases.
    EXPECT_EQ(testing::ModalRunCount(), 4);
}

TEST_F(ArchivedDialogTest, TheFirstEndCountsAndButtonsOfAGoneDialogEndNothing)
{
    DialogP dialog = MakeDialog();
    // EndModal takes any number, not just the codes for OK and Cancel. It does not leave the
    // runner, so a second call is possible and must not replace the 7.
    testing::SetModalRunner([](OS_Dialog& ioDialog) {
        ioDialog.EndModal(7);
        ioDialog.EndModal(rynui::ui::kDialogCancel);
    });
    EXPECT_EQ(dialog->RunModal(), 7);
    // Ending a dialog that is not running is allowed and does nothing.
    dialog->EndModal(3); // outside a run
    EXPECT_FALSE(dialog->IsRunningModal());

    // A button kept after its dialog is gone ends nothing when pressed.
    const boost::intrusive_ptr<UI_TextButton> ok = dialog->GetNodeForIDAs<UI_TextButton>("OK");
    const DialogP other = MakeDialog();
    // The button belongs to the first dialog while the second one is running. The click is taken
    // but must not end the other dialog's run, which gives Cancel because the runner simply
    // returns.
    testing::SetModalRunner([&ok](OS_Dialog&) { EXPECT_TRUE(testing::ClickControl(*ok)); });
    EXPECT_EQ(other->RunModal(), rynui::ui::kDialogCancel);
    // Holding the root keeps the node tree alive after the dialog, so that its parent link can be
    // examined.
    const UI_NodeP root = dialog->GetRootNode();
    dialog.reset();
    // The dialog clears the link when it is destroyed; otherwise the surviving nodes would point
    // to freed memory.
    EXPECT_EQ(root->UI_GetParentNode(), nullptr);
    // The press still succeeds as a click, although there is no dialog left to end.
    EXPECT_TRUE(testing::ClickControl(*ok));
}

TEST_F(ArchivedDialogTest, DisabledAndHiddenControlsCannotBeUsed)
{
    const DialogP dialog = MakeDialog();
    const auto ok = dialog->GetNodeForIDAs<UI_TextButton>("OK");
    ok->UI_SetDisabled(true);
    testing::SetModalRunner([&](OS_Dialog&) {
        EXPECT_FALSE(testing::ClickControl(*ok));
        // Enter presses a disabled default button no more than a click does.
        EXPECT_TRUE(testing::DeliverKeyboardEvent(dialog->GetNodeForID("Edit").get(),
            KeyboardEvent(KeyboardEvent::kKeyDown, KeyboardCode::CreateFromControlCode(4, false), 0, false)));
    });
    // The key event was taken, yet the result is not OK, so the disabled button was not pressed.
    EXPECT_EQ(dialog->RunModal(), rynui::ui::kDialogCancel);

    ok->UI_SetDisabled(false);
    // Only the root is hidden and OK itself is enabled again, so the refused click shows that
    // hiding a parent covers its children.
    dialog->GetRootNode()->UI_Show(false);
    EXPECT_FALSE(testing::ClickControl(*ok));
}

TEST_F(ArchivedDialogTest, EnterAndEscPressTheDialogsButtons)
{
    const DialogP dialog = MakeDialog();
    // Each key code is paired with the result of the button it has to press: 4 for Enter, 6 for
    // Esc.
    const struct
    {
        std::uint16_t key;
        std::int32_t result;
    } cases[] = {{4, rynui::ui::kDialogOK}, {6, rynui::ui::kDialogCancel}};
    for (const auto& test : cases)
    {
        testing::SetModalRunner([&](OS_Dialog&) {
            // The key goes to the edit field, not to a button, so the field must let it through to
            // the dialog.
            EXPECT_TRUE(testing::DeliverKeyboardEvent(dialog->GetNodeForID("Edit").get(),
                KeyboardEvent(KeyboardEvent::kKeyDown, KeyboardCode::CreateFromControlCode(test.key, false), 0, false)));
        });
        EXPECT_EQ(dialog->RunModal(), test.result);
    }
}

TEST_F(ArchivedDialogTest, ARunNestedInARunEndsOnItsOwn)
{
    const DialogP outer = MakeDialog();
    const DialogP inner = MakeDialog();
    std::vector<std::int32_t> innerResults;
    // One runner serves both runs: starting the inner dialog calls this same function again, and
    // the address tells which run it is in.
    testing::SetModalRunner([&](OS_Dialog& ioDialog) {
        if (&ioDialog == outer.get())
        {
            innerResults.push_back(inner->RunModal());
            // When the inner run is over, the outer dialog is the current one again.
            EXPECT_EQ(testing::CurrentModalDialog(), outer.get());
            ioDialog.EndModal(rynui::ui::kDialogOK);
            // Without this return the outer run would go on to the part meant for the inner
            // dialog.
            return;
        }
        // The refused second start must not disturb the run in progress: the outer dialog still
        // ends with OK afterwards.
        EXPECT_THROW(outer->RunModal(), ryncore::Error); // already running
        ioDialog.EndModal(5);
    });
    EXPECT_EQ(outer->RunModal(), rynui::ui::kDialogOK);
    EXPECT_EQ(innerResults, std::vector<std::int32_t>{5});
}

TEST_F(ArchivedDialogTest, TypingIntoAComboOrAnEditSendsTypedThenCommitted)
{
    const DialogP dialog = MakeDialog();
    for (const char* id : {"Choice", "Edit"})
    {
        auto control = dialog->GetNodeForIDAs<rynui::controls::UI_InteractiveControlView>(id);
        // The callbacks refer to this local, which lives for one round, so each control is changed
        // only within its own round.
        std::vector<std::int32_t> heard;
        control->NotifyWhenChangedInteractively(Callback(
            [&heard](rynui::ui::MessageT<UI_Node>* inMessage) {
                // The message arrives as its base type and has to be cast to read the kind of
                // change.
                heard.push_back(ryncore::utility::DynamicCastOrThrow<rynui::controls::UI_InteractiveControlChangedMessage>(
                    inMessage)->GetChangeMessage());
            }));
        // The plain notification carries no kind here, so the test marks it with a 0 of its own.
        control->NotifyWhenChanged(
            Callback([&heard](rynui::ui::MessageT<UI_Node>*) { heard.push_back(0); }));

        EXPECT_TRUE(testing::TypeText(*control, u"typed"));
        EXPECT_TRUE(testing::CommitText(*control));
        // Typing sends only the interactive message. The plain notification comes once, after the
        // text is committed, and follows the interactive message about it.
        EXPECT_EQ(heard, (std::vector<std::int32_t>{rynui::controls::kTextChangeTyped,
                             rynui::controls::kTextChangeCommitted, 0}))
            << id;
    }
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_Popup>("Choice")->GetValueString(), u"typed");
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_TextEdit>("Edit")->GetText(), u"typed");
}

// What an adapter writes of a built node, read into a fresh node, gives the same node.
TEST_F(ArchivedDialogTest, WhatTheControlsAdaptersWriteReadsBack)
{
    const DialogP dialog = MakeDialog();
    const struct
    {
        const char* id;
        // Selects the adapter, which need not be that of the node's own class: "Choice" is a popup
        // and is also tried with the adapters of its bases UI_ControlView and UI_SubView.
        const char* className;
        // Writes out just the properties under test for that adapter as one string, for example
        // the popup type followed by each item after a comma.
        std::function<std::string(const UI_Node&)> describe;
    } cases[] = {
        {"Label", "UI_StaticText",
            [](const UI_Node& inNode) {
                const auto& label = dynamic_cast<const rynui::controls::UI_StaticText&>(inNode);
                return ryncore::utility::UTF16to8(label.GetText()) + std::to_string(label.GetAlignment());
            }},
        {"Choice", "UI_Popup",
            [](const UI_Node& inNode) {
                const auto& popup = dynamic_cast<const UI_Popup&>(inNode);
                std::string text = std::to_string(popup.GetPopupType());
                for (std::int32_t index = 0; index < popup.GetItemCount(); ++index)
                    text += "," + ryncore::utility::UTF16to8(popup.GetItemString(index));
                return text;
            }},
        {"Choice", "UI_ControlView",
            [](const UI_Node& inNode) {
                return ryncore::utility::UTF16to8(dynamic_cast<const UI_Popup&>(inNode).GetToolTip());
            }},
        {"OK", "UI_TextButton",
            [](const UI_Node& inNode) {
                return ryncore::utility::UTF16to8(dynamic_cast<const UI_TextButton&>(inNode).GetText());
            }},
        {"Edit", "UI_TextEdit",
            [](const UI_Node& inNode) {
                return ryncore::utility::UTF16to8(dynamic_cast<const UI_TextEdit&>(inNode).GetText());
            }},
        {"root", "UI_LayoutView",
            [](const UI_Node& inNode) {
                const auto& view = dynamic_cast<const rynui::controls::UI_LayoutView&>(inNode);
                return std::to_string(view.IsVertical()) + std::to_string(view.ScalesChildren());
            }},
        {"Choice", "UI_SubView",
            [](const UI_Node& inNode) {
                return std::to_string(dynamic_cast<const rynui::ui::UI_SubView&>(inNode).UI_GetEdgeBinding());
            }},
    };
    for (const auto& test : cases)
    {
        const UI_NodeP built = dialog->GetNodeForID(test.id);
        const rynui::ui::UI_NodeAdapterBase* adapter = rynui::ui::UI_NodeAdapterBase::Find(test.className);
        // Find gives null for a class name without an adapter, and the pointer is used right
        // after.
        ASSERT_NE(adapter, nullptr) << test.className;
        ryncore::proplist::PropList section;
        adapter->WriteSection(built, section);
        // A section of a base class is read into a fresh node of the built node's class.
        const UI_NodeP copy = adapter->IsAbstract() || dynamic_cast<UI_Popup*>(built.get()) != nullptr
            ? UI_NodeP(new UI_Popup)
            : adapter->CreateNode();
        adapter->ReadSection(copy, section);
        // The copy has received this one section and nothing else, so whole nodes would differ;
        // only the described properties can be compared.
        EXPECT_EQ(test.describe(*copy), test.describe(*built)) << test.className;
    }
}

TEST(UI_Popup, ValueAndTextFollowTheChosenItem)
{
    const boost::intrusive_ptr<UI_Popup> popup(new UI_Popup);
    // -1 means that no item is chosen, and adding items does not choose one.
    EXPECT_EQ(popup->GetValue(), -1);
    popup->AddItem(u"Alpha");
    popup->AddItem(u"Beta");
    EXPECT_EQ(popup->GetValue(), -1);

    std::int32_t changes = 0;
    popup->NotifyWhenChanged(Callback([&changes](rynui::ui::MessageT<UI_Node>*) { ++changes; }));
    popup->SetValue(1);
    EXPECT_EQ(popup->GetValueString(), u"Beta");
    EXPECT_EQ(changes, 0); // only the user's choice is announced
    // Item 1 is already chosen by SetValue, and the user's choice is announced all the same.
    EXPECT_TRUE(testing::ChoosePopupItem(*popup, 1));
    EXPECT_EQ(changes, 1);

    // With true the text is looked up among the items, and an equal one becomes the value: "Alpha"
    // gives 0.
    popup->SetValueString(u"Alpha", true);
    EXPECT_EQ(popup->GetValue(), 0);
    // This lookup respects case, so "alpha" matches nothing and clears the value.
    popup->SetValueString(u"alpha", true);
    EXPECT_EQ(popup->GetValue(), -1);
    // With false no item is looked up: "Beta" is item 1, but the value stays -1 and only the text
    // is kept.
    popup->SetValueString(u"Beta", false);
    EXPECT_EQ(popup->GetValue(), -1);
    EXPECT_EQ(popup->GetValueString(), u"Beta");

    // With two items the highest index is 1; a larger one throws instead of being adjusted.
    EXPECT_THROW(popup->SetValue(2), ryncore::Error);
    // Removing the items also clears the text, which until here was "Beta".
    popup->RemoveAllItems();
    EXPECT_EQ(popup->GetValue(), -1);
    EXPECT_EQ(popup->GetValueString(), u"");
}

TEST(UI_Popup, FindsAnItemByItsTextWithoutRegardToCase)
{
    const boost::intrusive_ptr<UI_Popup> popup(new UI_Popup);
    for (const char16_t* item : {u"Report.TXT", u"report", u"\u00C4rger.txt"})
        popup->AddItem(item);
    // The length is that of the text searched for, not of the item found: "rep" finds the ten
    // characters of "Report.TXT" and gives 3. A text longer than an item does not match it, so
    // "reports" fails against "report", and an empty text finds nothing although each item begins
    // with it.
    const struct
    {
        const char16_t* text;
        std::int32_t index;
        std::int32_t length;
    } cases[] = {
        {u"REPORT", 1, 6},        // the equal one, though a longer one comes first
        {u"rep", 0, 3},           // the first that begins with it
        {u"\u00E4rger.TXT", 2, 9}, // beyond ASCII
        {u"reports", -1, 0},
        {u"", -1, 0},
    };
    for (const auto& test : cases)
    {
        // Starts at a value no case expects, so a search that finds nothing must still write its
        // 0.
        std::int32_t length = -7;
        EXPECT_EQ(popup->FindStringCaseInsensitive(test.text, length), test.index);
        EXPECT_EQ(length, test.length);
    }
}

} // namespace
