// The Workspace menu's commands in a started application: what each item shows, which
// dialogs each command puts up with which texts, and what the manager is told.

#include "app/TestApp.h"

#include "zyl/workspaceutils/WorkspacesCmdAttachment.h"

#include "win32/Testing.h"

#include "rynui/pictor/SupplierInterface.h"
#include "rynui/testing/Testing.h"
#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using rynworkspace::workspace::PlatformMenuHelperBase;
using zyl::uisupport::CommandHandlerBase;

// The first three ids are handed to the attachment in SetUp. kOtherID is not, so it stands for a
// command the attachment has to pass on.
constexpr std::int32_t kNewID = 2001;
constexpr std::int32_t kResetID = 2002;
constexpr std::int32_t kDeleteID = 2003;
constexpr std::int32_t kOtherID = 2999;

// A supplier that is only ever compared, never asked for anything.
class NullSupplier : public rynui::pictor::SupplierInterface
{
    rynui::pictor::FontInterface* MakeFont(const char16_t*, std::int32_t, float) override { return nullptr; }
    rynui::pictor::BrushInterface* MakeSolidBrush(const rynui::pictor::ColorRGBA&) override { return nullptr; }
    rynui::pictor::PathInterface* MakePath() override { return nullptr; }
    rynui::pictor::PenInterface* MakePen(const rynui::pictor::ColorRGBA&, float) override { return nullptr; }
};

// Its address serves as an identity: the dialog tests compare the recorded supplier with
// &gSupplier to show that it came from the workspace's GetDrawSupplier.
NullSupplier gSupplier;

class DrawingWorkspace : public rynworkspace::workspace::Workspace
{
public:
    DrawingWorkspace() : Workspace(true) {}
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &gSupplier; }
};

class WorkspaceApp : public apptest::TestApp
{
public:
    // Set in the constructor so that it is in place before SetUp calls Initialize; the fixture
    // dereferences the workspace manager from then on.
    WorkspaceApp() { makeManager = true; }

protected:
    rynworkspace::workspace::Workspace* InitWorkspace(const zyl::app::AppInitArgs&) override
    {
        // The application owns the returned workspace from here on, so the fixture never deletes
        // it.
        return new DrawingWorkspace;
    }
};

// Wraps every text in brackets, so that a text shown unlocalised stands out.
class BracketLocalizer : public ryncore::config::Localizer
{
    UTF16String DoLocalize(const char* inKey) const override { return u"[" + DefaultText(inKey) + u"]"; }
};

// The starting values are chosen to reveal writes: a text still reading "untouched" after a query
// was not set by any handler, which an empty start could not show as clearly.
struct Enablement
{
    bool handled = false;
    bool enabled = false;
    bool checked = false;
    UTF16String text = u"untouched";
};

// Matches a whole entry, arguments included, such as "ManagerBase::RevertWorkspace(Edit)". The log
// is kept in a local so that both iterators come from the same container.
bool LogHas(const std::string& inEntry)
{
    const std::vector<std::string> log = rynworkspace::testing::CallLog();
    return std::find(log.begin(), log.end(), inEntry) != log.end();
}

class WorkspacesCmdAttachmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before Initialize, which reads the preferences file at start-up.
        apptest::MakePrefsDir();
        ASSERT_TRUE(mApp.Initialize(mArgs));
        // A fatal assertion, because the next statement dereferences the helper.
        ASSERT_NE(mApp.GetPlatformMenuHelper(), nullptr);
        mAttachment = std::make_unique<zyl::workspaceutils::WorkspacesCmdAttachment>(*mApp.GetWorkspace(),
            Manager(), *mApp.GetPlatformMenuHelper(), kNewID, kResetID, kDeleteID);
        mApp.AddAttachment(mAttachment.get());
        // Drops the calls logged during start-up, so that the tests see only what they cause
        // themselves.
        rynworkspace::testing::ClearCallLog();
    }

    void TearDown() override
    {
        // The attachment was built on the application's workspace, manager and menu helper, so it
        // goes before Terminate takes those services down. TearDown also runs after a failed
        // assertion in SetUp, when the pointer may still be null; resetting it then does nothing.
        mAttachment.reset();
        mApp.Terminate();
    }

    rynworkspace::workspace::ManagerBase& Manager() { return *mApp.GetWorkspaceManager(); }
    PlatformMenuHelperBase& Helper() { return *mApp.GetPlatformMenuHelper(); }
    rynui::ui::UI_Node* MainWindow() { return mApp.GetWorkspace()->GetMainTopLevelWindow(); }

    // The workspaces, in order, and which of them is current (empty: none).
    void Have(const std::vector<UTF16String>& inNames, const UTF16String& inCurrent)
    {
        // Only adds: workspaces from an earlier call stay, so a test that needs an exact set has
        // to delete the old ones first. The log is cleared at the end, which keeps this
        // preparation out of later log checks.
        for (const UTF16String& name : inNames)
            Manager().SaveWorkspace(name);
        Manager().SetCurrentWorkspace(inCurrent);
        rynworkspace::testing::ClearCallLog();
    }

    // Asks the whole handler chain, as opposed to the tests that call mAttachment->CommandEnabled
    // directly to get the attachment's answer alone.
    Enablement Ask(std::int32_t inCommand)
    {
        Enablement answer;
        answer.handled = CommandHandlerBase::CallEnablementChain(inCommand, answer.enabled, answer.checked, answer.text);
        return answer;
    }

    // The result says whether some handler took the command, not whether it changed anything: a
    // cancelled dialog still gives true.
    bool Run(std::int32_t inCommand) { return CommandHandlerBase::CallCommandChain(inCommand); }

    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
    WorkspaceApp mApp;
    std::unique_ptr<zyl::workspaceutils::WorkspacesCmdAttachment> mAttachment;
};

// Reset is enabled when a workspace is current, and its text then carries that name. Delete needs
// a current workspace and another one besides: {Edit, Mix} with Mix current enables it, while the
// same pair with none current, or Edit alone, does not. The name "a@1b" has to appear in the text
// exactly as it stands.
TEST_F(WorkspacesCmdAttachmentTest, TheFixedItemsFollowTheWorkspaces)
{
    const struct
    {
        std::vector<UTF16String> names;
        UTF16String current;
        bool resetEnabled;
        UTF16String resetText;
        bool deleteEnabled;
    } cases[] = {
        {{}, u"", false, u"&Reset Workspace...", false},
        {{u"Edit"}, u"Edit", true, u"&Reset \"Edit\"...", false},
        {{u"Edit", u"Mix"}, u"", false, u"&Reset Workspace...", false},
        {{u"Edit", u"Mix"}, u"Mix", true, u"&Reset \"Mix\"...", true},
        {{u"Edit", u"a@1b"}, u"a@1b", true, u"&Reset \"a@1b\"...", true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(test.current) + " of " + std::to_string(test.names.size()));
        // The rows share one application, and Have does not remove anything, so the previous row's
        // workspaces are deleted here.
        for (const UTF16String& name : Manager().GetWorkspaces())
            Manager().DeleteUserWorkspace(name);
        Have(test.names, test.current);

        const Enablement add = Ask(kNewID);
        EXPECT_TRUE(add.handled);
        EXPECT_TRUE(add.enabled);
        // The New item is enabled in every row and its text is never written.
        EXPECT_EQ(add.text, u"untouched");

        const Enablement reset = Ask(kResetID);
        EXPECT_TRUE(reset.handled);
        EXPECT_EQ(reset.enabled, test.resetEnabled);
        EXPECT_EQ(reset.text, test.resetText);

        const Enablement remove = Ask(kDeleteID);
        EXPECT_TRUE(remove.handled);
        EXPECT_EQ(remove.enabled, test.deleteEnabled);
    }
}

TEST_F(WorkspacesCmdAttachmentTest, OnlyTheCurrentWorkspacesItemIsChecked)
{
    Have({u"Edit", u"Mix", u"Master"}, u"Mix");
    for (const UTF16String& name : Manager().GetWorkspaces())
    {
        // Each workspace has its own command id, looked up by name through the menu helper.
        const Enablement item = Ask(Helper().CommandForWorkspace(name));
        EXPECT_TRUE(item.handled);
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(item.checked, name == u"Mix") << ryncore::utility::UTF16to8(name);
    }

    // Deleting the current workspace leaves none current, which is the state the rest of the test
    // needs; the assertion confirms it.
    Manager().DeleteUserWorkspace(u"Mix");
    ASSERT_FALSE(Manager().HasCurrentWorkspace());
    Enablement noCurrent;
    // Starts as true because the default false could not tell a check left alone from one that was
    // cleared.
    noCurrent.checked = true;
    EXPECT_TRUE(mAttachment->CommandEnabled(
        Helper().CommandForWorkspace(u"Edit"), noCurrent.enabled, noCurrent.checked, noCurrent.text));
    EXPECT_TRUE(noCurrent.enabled);
    EXPECT_TRUE(noCurrent.checked) << "with no current workspace the check is left alone";
}

TEST_F(WorkspacesCmdAttachmentTest, OtherCommandsGoOnDownTheChain)
{
    Have({u"Edit"}, u"Edit");
    Enablement other;
    // Called on the attachment itself, so that no other handler can fill in the values; a refusal
    // must leave all three as they were.
    EXPECT_FALSE(mAttachment->CommandEnabled(kOtherID, other.enabled, other.checked, other.text));
    EXPECT_FALSE(other.enabled);
    EXPECT_FALSE(other.checked);
    EXPECT_EQ(other.text, u"untouched");
    EXPECT_FALSE(mAttachment->HandleCommand(kOtherID));

    // Through the chain the same command gets past the attachment and reaches the application,
    // which logs it as "command 2999".
    Run(kOtherID);
    EXPECT_TRUE(mApp.log.Has("command " + std::to_string(kOtherID)));
}

TEST_F(WorkspacesCmdAttachmentTest, AWorkspaceItemSwitchesToItsWorkspace)
{
    Have({u"Edit", u"Mix"}, u"Edit");
    EXPECT_TRUE(Run(Helper().CommandForWorkspace(u"Mix")));
    EXPECT_EQ(Manager().GetCurrentWorkspace(), u"Mix");
    // The application's log stays without this command, since the attachment takes it and the
    // chain ends there.
    EXPECT_FALSE(mApp.log.Has("command " + std::to_string(Helper().CommandForWorkspace(u"Mix"))));
}

TEST_F(WorkspacesCmdAttachmentTest, ANewWorkspaceIsAskedForByNameAndBecomesCurrent)
{
    // Answers are queued before the command runs, because the dialog is opened and answered inside
    // the Run call.
    rynui::testing::QueueInputBoxAnswer(u"Tracking");
    EXPECT_TRUE(Run(kNewID));

    const std::vector<rynui::testing::InputBoxRequest> asked = rynui::testing::InputBoxRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].supplier, &gSupplier);
    EXPECT_EQ(asked[0].title, u"New Workspace");
    EXPECT_EQ(asked[0].label, u"Name:");
    EXPECT_EQ(asked[0].value, u"Untitled Workspace");
    EXPECT_TRUE(asked[0].selectAll);
    // Checked separately because the comparison that follows would also hold if both pointers were
    // null.
    EXPECT_NE(asked[0].parent, nullptr);
    EXPECT_EQ(asked[0].parent, MainWindow());
    EXPECT_FALSE(asked[0].allowEmpty);
    EXPECT_EQ(asked[0].width, 0.0f);
    EXPECT_EQ(asked[0].height, 0.0f);

    EXPECT_EQ(Manager().GetWorkspaces(), std::vector<UTF16String>{u"Tracking"});
    EXPECT_EQ(Manager().GetCurrentWorkspace(), u"Tracking");
    // The name was free, so there was nothing to confirm.
    EXPECT_TRUE(rynui::testing::ConfirmationBoxRequests().empty());
}

TEST_F(WorkspacesCmdAttachmentTest, ACancelledOrBlankNameMakesNoWorkspaceButIsHandled)
{
    // Three answers serve four runs: a cancel, a name of spaces, and a name of a tab and a
    // no-break space. The fourth run finds no answer queued and makes no workspace either.
    rynui::testing::QueueInputBoxCancel();
    rynui::testing::QueueInputBoxAnswer(u"   ");
    rynui::testing::QueueInputBoxAnswer(u"\t\u00A0");
    for (int asked = 0; asked < 4; ++asked)
        EXPECT_TRUE(Run(kNewID));

    // Four runs gave four boxes, so a blank name does not make the command ask again.
    EXPECT_EQ(rynui::testing::InputBoxRequests().size(), 4u);
    EXPECT_TRUE(Manager().GetWorkspaces().empty());
}

// A name the workspace file could not hold is refused as it is typed, with a note.
TEST_F(WorkspacesCmdAttachmentTest, ANameThatCannotBeSavedIsRefusedWithANote)
{
    const std::vector<UTF16String> names = {u"esc \u001B", u"nonchar \uFFFF", UTF16String(u"lone ") + char16_t(0xDC00)};
    for (const UTF16String& name : names)
    {
        rynui::testing::QueueInputBoxAnswer(name);
        EXPECT_TRUE(Run(kNewID));
    }
    EXPECT_TRUE(Manager().GetWorkspaces().empty());
    const std::vector<win32testing::MessageBoxCall> boxes = win32testing::MessageBoxCalls();
    // One note for each refused name, three in all.
    ASSERT_EQ(boxes.size(), names.size());
    EXPECT_NE(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[0].text, u"A workspace name cannot hold control characters or other characters that cannot be saved.");
}

TEST_F(WorkspacesCmdAttachmentTest, ATakenNameIsReplacedOnlyWhenTheUserAgrees)
{
    const UTF16String name = u"Mix";
    Have({u"Edit", name}, u"Edit");

    // The command uses both answers in one run: first the name, then the refusal to replace the
    // existing workspace.
    rynui::testing::QueueInputBoxAnswer(name);
    rynui::testing::QueueConfirmationAnswer(false);
    EXPECT_TRUE(Run(kNewID));
    const std::vector<rynui::testing::ConfirmationBoxRequest> asked = rynui::testing::ConfirmationBoxRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].supplier, &gSupplier);
    EXPECT_EQ(asked[0].parent, MainWindow());
    EXPECT_EQ(asked[0].title, u"New Workspace");
    EXPECT_EQ(asked[0].confirmLabel, u"");
    EXPECT_EQ(asked[0].cancelLabel, u"");
    EXPECT_EQ(asked[0].text, u"A workspace called \"Mix\" already exists.  Would you like to replace \"Mix\"?");
    // The log is consulted because the list of names would look the same after a delete followed
    // by a create.
    EXPECT_FALSE(LogHas("ManagerBase::DeleteUserWorkspace(Mix)"));
    EXPECT_EQ(Manager().GetCurrentWorkspace(), u"Edit");

    // Cleared so that the list built below covers the second run only.
    rynworkspace::testing::ClearCallLog();
    rynui::testing::QueueInputBoxAnswer(name);
    rynui::testing::QueueConfirmationAnswer(true);
    EXPECT_TRUE(Run(kNewID));
    // Keeps just the entries that mention "UserWorkspace", in call order. The comparison then
    // proves that the old workspace is deleted before one of the same name is created, with no
    // further call of that kind.
    std::vector<std::string> calls;
    for (const std::string& call : rynworkspace::testing::CallLog())
        if (call.find("UserWorkspace") != std::string::npos)
            calls.push_back(call);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "ManagerBase::DeleteUserWorkspace(Mix)", "ManagerBase::CreateUserWorkspace(Mix)"}));
    EXPECT_EQ(Manager().GetCurrentWorkspace(), name);
}

// The name appears twice in the question and must come out unaltered both times, even when it
// contains "^1" or "^2" itself.
TEST_F(WorkspacesCmdAttachmentTest, ANameHoldingMarksIsShownAsTyped)
{
    for (const UTF16String name : {u"x^2", u"^1y"})
    {
        Have({u"Edit", name}, u"Edit");
        rynui::testing::QueueInputBoxAnswer(name);
        rynui::testing::QueueConfirmationAnswer(false);
        EXPECT_TRUE(Run(kNewID));
        const std::vector<rynui::testing::ConfirmationBoxRequest> asked = rynui::testing::ConfirmationBoxRequests();
        ASSERT_FALSE(asked.empty());
        // Requests pile up across the rounds, so the latest one belongs to the current name; in
        // the second round the list also holds the question about "x^2".
        EXPECT_EQ(asked.back().text, u"A workspace called \"" + name + u"\" already exists.  Would you like to replace \""
            + name + u"\"?");
    }
}

TEST_F(WorkspacesCmdAttachmentTest, ResettingAsksFirstAndNeedsACurrentWorkspace)
{
    // No workspace is current yet: the command counts as handled, but no question is put.
    EXPECT_TRUE(Run(kResetID));
    EXPECT_TRUE(rynui::testing::ConfirmationBoxRequests().empty());

    Have({u"Edit"}, u"Edit");
    rynui::testing::QueueConfirmationAnswer(false);
    EXPECT_TRUE(Run(kResetID));
    EXPECT_FALSE(LogHas("ManagerBase::RevertWorkspace(Edit)"));

    rynui::testing::QueueConfirmationAnswer(true);
    EXPECT_TRUE(Run(kResetID));
    EXPECT_TRUE(LogHas("ManagerBase::RevertWorkspace(Edit)"));

    const std::vector<rynui::testing::ConfirmationBoxRequest> asked = rynui::testing::ConfirmationBoxRequests();
    // Both questions were recorded, the declined one first; the checks below read the second,
    // which was agreed to.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].supplier, &gSupplier);
    EXPECT_EQ(asked[1].parent, MainWindow());
    EXPECT_EQ(asked[1].title, u"Reset Workspace");
    EXPECT_EQ(asked[1].text, u"Are you sure you want to reset 'Edit' to its original layout?");
    EXPECT_EQ(asked[1].confirmLabel, u"Yes");
    EXPECT_EQ(asked[1].cancelLabel, u"No");
}

// Three workspaces with Mix current offer Edit and Master. Once Master is deleted, the second run
// offers Edit alone.
TEST_F(WorkspacesCmdAttachmentTest, DeletingOffersEveryWorkspaceButTheCurrentOne)
{
    Have({u"Edit", u"Mix", u"Master"}, u"Mix");
    // Only one answer is queued, so the first run uses it up and the second has none.
    rynworkspace::testing::QueueDeleteDialogAnswer(u"Master");
    EXPECT_TRUE(Run(kDeleteID));
    EXPECT_EQ(Manager().GetWorkspaces(), (std::vector<UTF16String>{u"Edit", u"Mix"}));

    EXPECT_TRUE(Run(kDeleteID)); // no answer: cancelled
    EXPECT_EQ(Manager().GetWorkspaces(), (std::vector<UTF16String>{u"Edit", u"Mix"}));

    const auto offers = rynworkspace::testing::DeleteDialogOffers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0], (std::vector<UTF16String>{u"Edit", u"Master"}));
    EXPECT_EQ(offers[1], (std::vector<UTF16String>{u"Edit"}));
    // The note about missing workspaces does not appear as long as there is one to offer.
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());
}

// The menu item is disabled in this state, as the table of fixed items shows, yet the command can
// still be sent down the chain and must cope with having nothing to offer.
TEST_F(WorkspacesCmdAttachmentTest, WithOnlyTheCurrentWorkspaceDeletingShowsANote)
{
    Have({u"Edit"}, u"Edit");
    EXPECT_TRUE(Run(kDeleteID));

    const std::vector<win32testing::MessageBoxCall> boxes = win32testing::MessageBoxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    // This note has no owner window, unlike the one shown for a name that cannot be saved.
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[0].text, u"No User workspaces Defined");
    EXPECT_TRUE(rynworkspace::testing::DeleteDialogOffers().empty());
    EXPECT_EQ(Manager().GetWorkspaces(), std::vector<UTF16String>{u"Edit"});
}

TEST_F(WorkspacesCmdAttachmentTest, EveryTextGoesThroughTheLocalizer)
{
    BracketLocalizer localizer;
    // The localizer in use is shared state that outlives the test, while the replacement is a
    // local object, so the previous one must be put back before this function returns. Up to that
    // point only non-fatal EXPECT checks are used; a fatal ASSERT would return early and skip the
    // restoring.
    ryncore::config::Localizer* const previous = ryncore::config::Localizer::Get();
    ryncore::config::Localizer::Set(&localizer);

    Have({u"Edit"}, u"Edit");
    // The brackets enclose the whole finished text, with the workspace name already in place.
    EXPECT_EQ(Ask(kResetID).text, u"[&Reset \"Edit\"...]");
    rynui::testing::QueueInputBoxCancel();
    // Each command opens a different kind of box: an input box, a confirmation and, because Edit
    // is the only workspace, the message box in place of the delete dialog.
    Run(kNewID);
    Run(kResetID);
    Run(kDeleteID);
    ryncore::config::Localizer::Set(previous);

    const auto input = rynui::testing::InputBoxRequests();
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].title, u"[New Workspace]");
    EXPECT_EQ(input[0].label, u"[Name:]");
    EXPECT_EQ(input[0].value, u"[Untitled Workspace]");
    const auto confirm = rynui::testing::ConfirmationBoxRequests();
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_EQ(confirm[0].title, u"[Reset Workspace]");
    EXPECT_EQ(confirm[0].confirmLabel, u"[Yes]");
    EXPECT_EQ(confirm[0].cancelLabel, u"[No]");
    const auto boxes = win32testing::MessageBoxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"[Error]");
    EXPECT_EQ(boxes[0].text, u"[No User workspaces Defined]");
}

} // namespace
