#include "rynworkspace/workspace/BuiltInWorkspaceProviderBase.h"
#include "rynworkspace/workspace/WorkspaceUIManager.h"

#include "CallLog.h"

namespace rynworkspace::workspace {

WorkspaceUIManager::WorkspaceUIManager()
{
    detail::LogCall("WorkspaceUIManager::WorkspaceUIManager()");
}

WorkspaceUIManager::~WorkspaceUIManager()
{
    detail::LogCall("WorkspaceUIManager::~WorkspaceUIManager()");
}

BuiltInWorkspaceProviderBase::BuiltInWorkspaceProviderBase()
{
    detail::LogCall("BuiltInWorkspaceProviderBase::BuiltInWorkspaceProviderBase()");
}

BuiltInWorkspaceProviderBase::~BuiltInWorkspaceProviderBase()
{
    detail::LogCall("BuiltInWorkspaceProviderBase::~BuiltInWorkspaceProviderBase()");
}

} // namespace rynworkspace::workspace
