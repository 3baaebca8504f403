#pragma once

#include "rynworkspace/Export.h"

namespace rynworkspace::workspace {

// Base of the host's provider of the workspaces that come with the program.
class RYNWORKSPACE_API BuiltInWorkspaceProviderBase
{
public:
    BuiltInWorkspaceProviderBase();
    virtual ~BuiltInWorkspaceProviderBase();

    BuiltInWorkspaceProviderBase(const BuiltInWorkspaceProviderBase&) = delete;
    BuiltInWorkspaceProviderBase& operator=(const BuiltInWorkspaceProviderBase&) = delete;
};

} // namespace rynworkspace::workspace
