#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/TopLevelWindow.h"

namespace zyl::workspace {

// The framework's top-level window.
class ZYL_API TopLevelWindow : public rynworkspace::workspace::TopLevelWindow
{
public:
    // The main window, over the window the workspace was attached to.
    TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::EventCallback inCallback);
    // A further top-level window.
    TopLevelWindow(rynworkspace::workspace::Workspace* inWorkspace, bool inFlag,
        const ryncore::geom::IntRect* inRect, rynworkspace::workspace::EventCallback inCallback);
    ~TopLevelWindow() override;
};

} // namespace zyl::workspace
