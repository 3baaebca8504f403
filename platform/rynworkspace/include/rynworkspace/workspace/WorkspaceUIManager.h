#pragma once

#include "rynworkspace/Export.h"

namespace rynworkspace::workspace {

// The workspace library's user-interface services for the application; the application
// makes one at start-up and deletes it at shut-down.
class RYNWORKSPACE_API WorkspaceUIManager
{
public:
    WorkspaceUIManager();
    ~WorkspaceUIManager();

    WorkspaceUIManager(const WorkspaceUIManager&) = delete;
    WorkspaceUIManager& operator=(const WorkspaceUIManager&) = delete;
};

} // namespace rynworkspace::workspace
