#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/TopLevelWindow.h"

#include "rynui/datatransfer/OS_DropTarget.h"

namespace zyl::workspace {

// The framework's top-level window: it takes operating-system drags (each goes to the node
// under the pointer that wants them), and keys that the window and its nodes leave
// unhandled become key commands, unless they were aimed into a text field.
class ZYL_API TopLevelWindow : public rynworkspace::workspace::TopLevelWindow
{
public:
    // The main window, over the window the workspace was attached to.
    TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::EventCallback inCallback);
    // A further top-level window.
    TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, bool inFlag,
        const ryncore::geom::IntRect* inRect, rynworkspace::workspace::EventCallback inCallback);
    ~TopLevelWindow() override;

    // The base first; a key it leaves unhandled whose target lies inside a text edit (an
    // ancestor of the target is one) stays unhandled; any other goes to the key-command
    // manager's routing, whose answer this is.
    bool UI_DoKeyboardEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::KeyboardEvent& inEvent) override;

private:
    // Made after the base and gone before it.
    rynui::datatransfer::OS_DropTarget mDropTarget;
};

} // namespace zyl::workspace
