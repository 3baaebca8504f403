#include "zyl/sharedui/ViewDebuggerTabCreator.h"

#include "zyl/sharedui/ViewDebuggerTab.h"

namespace zyl::sharedui {

namespace {

// Made once and never destroyed, so creators made by static initialisers or destroyed at
// exit always find it.
const ryncore::UTF8String& TabTypeText()
{
    static const ryncore::UTF8String* const text = new ryncore::UTF8String("ZYL_UINodeSpy");
    return *text;
}

} // namespace

ViewDebuggerTabCreator::ViewDebuggerTabCreator() : TabCreator(GetTabType()) {}

ViewDebuggerTabCreator::~ViewDebuggerTabCreator() = default;

const ryncore::UTF8String& ViewDebuggerTabCreator::GetTabType()
{
    return TabTypeText();
}

rynworkspace::workspace::TabPanel* ViewDebuggerTabCreator::CreateTabPanel(
    rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::WorkspaceFrameBase* inFrame)
{
    return new ViewDebuggerTab(inWorkspace, inFrame, u"UI_Node Spy");
}

} // namespace zyl::sharedui
