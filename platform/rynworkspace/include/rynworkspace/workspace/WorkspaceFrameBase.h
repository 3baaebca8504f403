#pragma once

#include "rynworkspace/Export.h"

namespace rynworkspace::workspace {

// A frame of the workspace that docks tab panels. The panels keep a plain pointer to it.
class RYNWORKSPACE_API WorkspaceFrameBase
{
public:
    WorkspaceFrameBase() = default;
    virtual ~WorkspaceFrameBase();

    WorkspaceFrameBase(const WorkspaceFrameBase&) = delete;
    WorkspaceFrameBase& operator=(const WorkspaceFrameBase&) = delete;
};

} // namespace rynworkspace::workspace
