#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/Workspace.h"

namespace zyl::workspace {

// The framework's workspace: its main top-level window carries the node id "MainWindow",
// and removing that window saves the default workspace and marks the event loop as
// ended, as ending the loop does.
class ZYL_API Workspace : public rynworkspace::workspace::Workspace
{
public:
    Workspace();
    ~Workspace() override;

    bool ChildRequestRemove(const rynui::ui::UI_NodeP& inNode) override;

protected:
    void CreateMainTopLevelWindow(rynworkspace::workspace::EventCallback inCallback) override;
    boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> CreateTopLevelWindow(
        bool inFlag, const ryncore::geom::IntRect* inRect) override;
};

} // namespace zyl::workspace
