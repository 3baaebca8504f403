/*
 * Answers the Workspace menu's commands by comparing each id with the three fixed ids first and
 * asking the menu helper about the rest. The enabling query and the handler test ids in the same
 * order, so they agree on which commands belong here. The workspace list and the current name are
 * read from the manager on each call and never cached, so item states and dialogs follow its
 * latest state. The dialogs take their draw supplier from the workspace and change the manager
 * only after the user has confirmed.
 */
#include "zyl/workspaceutils/WorkspacesCmdAttachment.h"

#include "zyl/uisupport/Alert.h"

#include "ryncore/config/Localizer.h"
#include "ryncore/proplist/PropListXML.h"
#include "ryncore/utility/ReplaceInString.h"
#include "rynui/dialogs/SimpleDialogs.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"
#include "rynworkspace/workspace/Workspace.h"
#include "rynworkspace/workspaceutils/WorkspaceNameForDelete.h"

#include <algorithm>
#include <vector>

namespace zyl::workspaceutils {

namespace {

using ryncore::UTF16String;
using ryncore::config::LocalizeString;

// This menu text marks the name with @0 and is filled by ReplaceInString, while the dialog texts
// below use ^1 and ^2, filled by LocalizeString. A translation has to keep the marker style of its
// string.
const char* const kResetWorkspace = "$$$/rynworkspace/workspaceutils/ResetWorkspace=&Reset \"@0\"...";
const char* const kResetWorkspaceDefault
    = "$$$/rynworkspace/workspaceutils/ResetWorkspaceDefault=&Reset Workspace...";
const char* const kNewTitle = "$$$/rynworkspace/workspaceutils/NewWSTitle=New Workspace";
const char* const kNewLabel = "$$$/rynworkspace/workspaceutils/NewWSLabel=Name:";
const char* const kNewDefaultName = "$$$/rynworkspace/workspaceutils/NewWSDefName=Untitled Workspace";
const char* const kReplaceTitle = "$$$/rynworkspace/workspaceutils/ReplaceWSTitle=New Workspace";
// The name appears twice under separate markers, so the caller passes it twice.
const char* const kReplacePrompt = "$$$/rynworkspace/workspaceutils/ReplaceWSPrompt=A workspace called "
                                   "\"^1\" already exists.  Would you like to replace \"^2\"?";
const char* const kResetTitle = "$$$/rynworkspace/workspaceutils/RestoreWSTitle=Reset Workspace";
const char* const kResetText
    = "$$$/rynworkspace/workspaceutils/RestoreWSText=Are you sure you want to reset '^1' to its original layout?";
const char* const kResetConfirm = "$$$/rynworkspace/workspaceutils/ResetWSConfirmBtn=Yes";
const char* const kResetCancel = "$$$/rynworkspace/workspaceutils/ResetWSCancelBtn=No";
const char* const kNoteTitle = "$$$/rynworkspace/workspaceutils/NewWSError=Error";
const char* const kNoteNoWorkspaces = "$$$/rynworkspace/workspaceutils/NewWSNoWS=No User workspaces Defined";
const char* const kUnsavableName = "$$$/zyl/workspaceutils/UnsavableWSName=A workspace name cannot hold control "
                                   "characters or other characters that cannot be saved.";

// An empty name means "no workspace" elsewhere, so a blank answer names none.
bool IsBlank(const UTF16String& inName)
{
    // An empty name counts as blank too, since all_of is true for an empty range. Control
    // characters, no-break spaces and ideographic spaces count as blank: three spaces are refused,
    // "A " is accepted.
    return std::all_of(inName.begin(), inName.end(),
        [](char16_t inChar) { return inChar <= u' ' || inChar == u'\u00A0' || inChar == u'\u3000'; });
}

} // namespace

WorkspacesCmdAttachment::WorkspacesCmdAttachment(rynworkspace::workspace::Workspace& inWorkspace,
    rynworkspace::workspace::ManagerBase& inManager,
    rynworkspace::workspace::PlatformMenuHelperBase& inMenuHelper, std::int32_t inNewWorkspaceID,
    std::int32_t inResetWorkspaceID, std::int32_t inDeleteWorkspaceID)
    : mManager(&inManager), mWorkspace(&inWorkspace), mMenuHelper(&inMenuHelper),
      mNewWorkspaceID(inNewWorkspaceID), mResetWorkspaceID(inResetWorkspaceID),
      mDeleteWorkspaceID(inDeleteWorkspaceID)
{
}

WorkspacesCmdAttachment::~WorkspacesCmdAttachment() = default;

bool WorkspacesCmdAttachment::DoCommandEnabled(
    std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, UTF16String& ioText)
{
    // The text and check mark stay as the caller passed them; only the reset item rewrites its
    // text.
    if (inCommand == mNewWorkspaceID)
    {
        ioEnabled = true;
        return true;
    }
    if (inCommand == mResetWorkspaceID)
    {
        ioEnabled = mManager->HasCurrentWorkspace();
        ioText = ResetItemText();
        return true;
    }
    if (inCommand == mDeleteWorkspaceID)
    {
        // The current workspace cannot be deleted, so a second one must exist: with one workspace
        // the item is disabled, with three the dialog has two to offer.
        ioEnabled = mManager->GetNumberWorkspaces() > 1 && mManager->HasCurrentWorkspace();
        return true;
    }
    // An id that is not ours returns before any of the output arguments is touched.
    if (!mMenuHelper->IsWorkspaceCommand(inCommand))
        return false;
    ioEnabled = true;
    // Without a current workspace there is no name to compare, so the check state is left alone.
    if (mManager->HasCurrentWorkspace())
        ioChecked = mMenuHelper->WorkspaceNameForCmd(inCommand) == mManager->GetCurrentWorkspace();
    return true;
}

bool WorkspacesCmdAttachment::DoHandleCommand(std::int32_t inCommand)
{
    if (inCommand == mNewWorkspaceID)
        NewWorkspace();
    else if (inCommand == mResetWorkspaceID)
        ResetWorkspace();
    else if (inCommand == mDeleteWorkspaceID)
        DeleteWorkspace();
    else if (mMenuHelper->IsWorkspaceCommand(inCommand))
        mMenuHelper->HandleCommand(inCommand);
    else
        return false;
    // True means the command was recognised, even when the user cancelled its dialog.
    return true;
}

UTF16String WorkspacesCmdAttachment::ResetItemText() const
{
    // No current workspace and a current one with an empty name both lead to the generic text, so
    // the menu never shows empty quotes.
    const UTF16String name = mManager->HasCurrentWorkspace() ? mManager->GetCurrentWorkspace() : UTF16String();
    if (name.empty())
        return LocalizeString(kResetWorkspaceDefault);
    UTF16String text = LocalizeString(kResetWorkspace);
    const UTF16String none;
    // Only the first replacement is used; the other slots get empty strings. A workspace named
    // Editing gives &Reset "Editing"..., where the ampersand marks the menu's access key.
    ryncore::utility::ReplaceInString(text, name, none, none, none, none, none, none, none, none, none);
    return text;
}

// Asks for a name; one already taken is replaced only when the user agrees.
void WorkspacesCmdAttachment::NewWorkspace()
{
    // Serves as both the suggested name going into the input box and the answer coming out.
    UTF16String name = LocalizeString(kNewDefaultName);
    const bool confirmed = rynui::dialogs::SimpleInputBox(mWorkspace->GetDrawSupplier(), LocalizeString(kNewTitle),
        LocalizeString(kNewLabel), name, true, DialogParent(), false, 0.0f, 0.0f);
    // Cancelling and a blank answer both end the command silently, with nothing created.
    if (!confirmed || IsBlank(name))
        return;
    // The manager keeps names in an XML file: one it cannot write would be lost.
    if (!ryncore::proplist::utils::CanWriteText(name))
    {
        uisupport::Alert::ShowNote(LocalizeString(kNoteTitle), LocalizeString(kUnsavableName), DialogParent());
        return;
    }
    // A free name needs no question; the code below runs only for a name already in use.
    if (!mManager->HasNamedWorkspace(name))
    {
        mManager->CreateUserWorkspace(name);
        return;
    }
    const bool replace = rynui::dialogs::SimpleConfirmationBox(mWorkspace->GetDrawSupplier(),
        LocalizeString(kReplaceTitle), LocalizeString(kReplacePrompt, name, name), DialogParent());
    if (!replace)
        return;
    // The old workspace has to go first, so that the name is free when the current arrangement is
    // stored under it.
    mManager->DeleteUserWorkspace(name);
    mManager->CreateUserWorkspace(name);
}

void WorkspacesCmdAttachment::ResetWorkspace()
{
    // The command can arrive without its menu state having been queried, so the condition is
    // tested again here.
    if (!mManager->HasCurrentWorkspace())
        return;
    // Held as a copy, so the workspace named in the question is the one reverted, whatever becomes
    // current while the box is open.
    const UTF16String name = mManager->GetCurrentWorkspace();
    const bool reset = rynui::dialogs::SimpleConfirmationBox(mWorkspace->GetDrawSupplier(),
        LocalizeString(kResetTitle), LocalizeString(kResetText, name), DialogParent(),
        LocalizeString(kResetConfirm), LocalizeString(kResetCancel));
    if (reset)
        mManager->RevertWorkspace(name);
}

// The current workspace is never offered: with nothing else left the user is told so.
void WorkspacesCmdAttachment::DeleteWorkspace()
{
    // A local copy of the list, so taking out the current name below does not alter the manager's
    // own.
    std::vector<UTF16String> names = mManager->GetWorkspaces();
    if (mManager->HasCurrentWorkspace())
    {
        const auto current = std::find(names.begin(), names.end(), mManager->GetCurrentWorkspace());
        // The current name may be absent from the list, and erasing the end iterator would be
        // undefined.
        if (current != names.end())
            names.erase(current);
    }
    if (names.empty())
    {
        uisupport::Alert::ShowNote(LocalizeString(kNoteTitle), LocalizeString(kNoteNoWorkspaces), nullptr);
        return;
    }
    UTF16String chosen;
    // Deletes only if the dialog reports a choice; otherwise the chosen name is not used.
    if (rynworkspace::workspaceutils::GetWorkspaceNameForDelete(*mWorkspace, names, chosen))
        mManager->DeleteUserWorkspace(chosen);
}

rynui::ui::UI_Node* WorkspacesCmdAttachment::DialogParent() const
{
    // Looked up at each use instead of stored, so a dialog gets the main window of that moment.
    return mWorkspace->GetMainTopLevelWindow();
}

} // namespace zyl::workspaceutils
