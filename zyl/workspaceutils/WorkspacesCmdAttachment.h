#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/CommandAttachment.h"

#include <cstdint>

namespace rynworkspace::workspace {
class ManagerBase;
class PlatformMenuHelperBase;
class Workspace;
} // namespace rynworkspace::workspace

namespace rynui::ui { class UI_Node; }

namespace zyl::workspaceutils {

// The commands of the Workspace menu: create a named workspace from the current
// arrangement, reset the current one to its saved layout, delete one, and switch to the
// workspace of a per-workspace item (ids from the menu helper). The host makes it with
// the three ids of its fixed items and attaches it to a command handler. The workspace,
// manager and helper are not owned and must outlive the attachment.
class ZYL_API WorkspacesCmdAttachment : public uisupport::CommandAttachment
{
public:
    WorkspacesCmdAttachment(rynworkspace::workspace::Workspace& inWorkspace,
        rynworkspace::workspace::ManagerBase& inManager,
        rynworkspace::workspace::PlatformMenuHelperBase& inMenuHelper, std::int32_t inNewWorkspaceID,
        std::int32_t inResetWorkspaceID, std::int32_t inDeleteWorkspaceID);
    ~WorkspacesCmdAttachment() override;

private:
    // Runs the dialogs of the three fixed commands (each handled, cancelled or not) and
    // switches workspaces for the helper's ids; any other id is not handled.
    bool DoHandleCommand(std::int32_t inCommand) override;
    // New: enabled. Reset: enabled with a current workspace, its text naming it. Delete:
    // enabled with a current workspace among more than one. A workspace item: enabled,
    // checked for the current workspace. Any other id: not handled, nothing set.
    bool DoCommandEnabled(
        std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, ryncore::UTF16String& ioText) override;

    void NewWorkspace();
    void ResetWorkspace();
    void DeleteWorkspace();
    ryncore::UTF16String ResetItemText() const;
    rynui::ui::UI_Node* DialogParent() const;

    rynworkspace::workspace::ManagerBase* mManager;
    rynworkspace::workspace::Workspace* mWorkspace;
    rynworkspace::workspace::PlatformMenuHelperBase* mMenuHelper;
    std::int32_t mNewWorkspaceID;
    std::int32_t mResetWorkspaceID;
    std::int32_t mDeleteWorkspaceID;
};

} // namespace zyl::workspaceutils
