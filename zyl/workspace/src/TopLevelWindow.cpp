#include "zyl/workspace/TopLevelWindow.h"

namespace zyl::workspace {

TopLevelWindow::TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace,
    rynworkspace::workspace::EventCallback inCallback)
    : rynworkspace::workspace::TopLevelWindow(inWorkspace, inCallback)
{
}

TopLevelWindow::TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, bool inFlag,
    const ryncore::geom::IntRect* inRect, rynworkspace::workspace::EventCallback inCallback)
    : rynworkspace::workspace::TopLevelWindow(inWorkspace, inFlag, inRect, inCallback)
{
}

TopLevelWindow::~TopLevelWindow() = default;

} // namespace zyl::workspace
