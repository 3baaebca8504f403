#pragma once

#include "rynworkspace/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynworkspace::workspace {

class ManagerBase;

// Base of the helper that shows a workspace manager's workspaces in the platform menus.
// The manager must outlive the helper. A helper destroyed while a manager lists it
// (ManagerBase::AddMenuHelper) leaves that list first.
class RYNWORKSPACE_API PlatformMenuHelperBase
{
public:
    explicit PlatformMenuHelperBase(ManagerBase& inManager);
    virtual ~PlatformMenuHelperBase();

    PlatformMenuHelperBase(const PlatformMenuHelperBase&) = delete;
    PlatformMenuHelperBase& operator=(const PlatformMenuHelperBase&) = delete;

    ManagerBase& GetManager() const { return mManager; }

    // The command id of the first workspace's menu item; the manager's further
    // workspaces follow in order (ManagerBase::GetWorkspaceNames).
    static constexpr std::int32_t kFirstWorkspaceCommandID = 30000;

    // The command id of the named workspace's menu item; 0 when the manager has no
    // workspace of that name.
    std::int32_t CommandForWorkspace(const ryncore::UTF16String& inName) const;

    // Whether the id is that of one of the manager's workspaces.
    virtual bool IsWorkspaceCommand(std::int32_t inCommandID) const;
    // The name of the workspace whose item has the id; empty when none has it.
    virtual ryncore::UTF16String WorkspaceNameForCmd(std::int32_t inCommandID) const;
    // Switches to the workspace whose item has the id. False when the id is no
    // workspace command.
    virtual bool HandleCommand(std::int32_t inCommandID);

private:
    friend class ManagerBase;

    ManagerBase& mManager;
    // The manager that lists this helper, or null; kept by that manager.
    ManagerBase* mListedBy = nullptr;
};

} // namespace rynworkspace::workspace
