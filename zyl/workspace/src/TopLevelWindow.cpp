/*
 * Builds the application's top-level windows on the library's own window class, adding drop
 * support and command shortcuts. A key press passes through the base window, then a text-field
 * check, and reaches the command manager last.
 */
#include "zyl/workspace/TopLevelWindow.h"

#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/ui/KeyboardEvent.h"

namespace zyl::workspace {

TopLevelWindow::TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace,
    rynworkspace::workspace::EventCallback inCallback)
    : rynworkspace::workspace::TopLevelWindow(inWorkspace, inCallback)
{
    // Both constructors register the window, so it takes part in drag and drop whichever way it
    // was made.
    mDropTarget.Register(this);
}

TopLevelWindow::TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, bool inFlag,
    const ryncore::geom::IntRect* inRect, rynworkspace::workspace::EventCallback inCallback)
    : rynworkspace::workspace::TopLevelWindow(inWorkspace, inFlag, inRect, inCallback)
{
    mDropTarget.Register(this);
}

TopLevelWindow::~TopLevelWindow() = default;

bool TopLevelWindow::UI_DoKeyboardEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::KeyboardEvent& inEvent)
{
    // The base goes first: a key it consumes must not also fire a command.
    if (rynworkspace::workspace::TopLevelWindow::UI_DoKeyboardEvent(inTarget, inEvent))
        return true;
    // Keys that a text field leaves unhandled do not become commands.
    if (rynui::ui::FindAncestorOfType<rynui::controls::UI_TextEdit>(true, inTarget) != nullptr)
        return false;
    return uisupport::KeyCommandManager::Get().RouteKeyEvent(inEvent);
}

} // namespace zyl::workspace
