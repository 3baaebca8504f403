#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/TabPanel.h"

namespace zyl::sharedui {

// The node inspector's dockable panel: a column header over a list of the workspace's UI
// nodes, with a "Refresh" button beside the list's horizontal scroll bar. The list is child
// 0, the header child 1; the header follows the list's horizontal scrolling. Made by
// ViewDebuggerTabCreator; the panel starts empty.
class ZYL_API ViewDebuggerTab : public rynworkspace::workspace::TabPanel
{
public:
    // Builds the panel; inWorkspace (may be null) is the container whose nodes it lists, and
    // its drawing supplier is the panel's.
    ViewDebuggerTab(rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::WorkspaceFrameBase* inFrame,
        const ryncore::UTF16String& inTitle);
    // Lets the header go before the list it shows.
    ~ViewDebuggerTab() override;

    bool UI_SupportsPictor() const override;
    // Draws the children on the theme's panel background.
    void UI_Draw(rynui::pictor::Pictor& ioPictor) override;
    // The header takes the top 20 units, the list the rest.
    void UI_SizeChanged(const ryncore::geom::FloatRect& inBounds) override;

private:
    void LayOutChildren();
};

} // namespace zyl::sharedui
