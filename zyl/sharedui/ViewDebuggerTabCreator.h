#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/TabCreator.h"

namespace zyl::sharedui {

// Makes the node inspector's panels, tabs of the type "ZYL_UINodeSpy" titled "UI_Node Spy".
// The host registers it with its workspace; the framework never does.
class ZYL_API ViewDebuggerTabCreator : public rynworkspace::workspace::TabCreator
{
public:
    ViewDebuggerTabCreator();
    ~ViewDebuggerTabCreator() override;

    // "ZYL_UINodeSpy".
    static const ryncore::UTF8String& GetTabType();

    // A new ViewDebuggerTab for inWorkspace and inFrame; the caller adds it.
    rynworkspace::workspace::TabPanel* CreateTabPanel(rynworkspace::workspace::Workspace* inWorkspace,
        rynworkspace::workspace::WorkspaceFrameBase* inFrame) override;
};

} // namespace zyl::sharedui
