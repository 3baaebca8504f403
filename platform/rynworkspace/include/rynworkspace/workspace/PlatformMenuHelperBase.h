#pragma once

#include "rynworkspace/Export.h"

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

private:
    friend class ManagerBase;

    ManagerBase& mManager;
    // The manager that lists this helper, or null; kept by that manager.
    ManagerBase* mListedBy = nullptr;
};

} // namespace rynworkspace::workspace
