/*
 * Supplies the library workspace with this application's window type and ties closing the main
 * window to saving the layout and ending the event loop.
 */
#include "zyl/workspace/Workspace.h"

#include "zyl/app/App.h"
#include "zyl/workspace/TopLevelWindow.h"

namespace zyl::workspace {

Workspace::Workspace() : rynworkspace::workspace::Workspace(true) {}

Workspace::~Workspace() = default;

void Workspace::CreateMainTopLevelWindow(rynworkspace::workspace::EventCallback inCallback)
{
    boost::intrusive_ptr<TopLevelWindow> window(new TopLevelWindow(this, inCallback));
    window->UI_SetNodeID("MainWindow");
    ChildPushBack(window);
}

boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> Workspace::CreateTopLevelWindow(
    bool inFlag, const ryncore::geom::IntRect* inRect)
{
    // No event callback here, unlike the main window; the raw pointer becomes a counted reference
    // on return.
    return new TopLevelWindow(this, inFlag, inRect, nullptr);
}

bool Workspace::ChildRequestRemove(const rynui::ui::UI_NodeP& inNode)
{
    // The cast gives null for a null node or one that is not a top-level window, and such requests
    // go straight to the base.
    const auto* window = dynamic_cast<const rynworkspace::workspace::TopLevelWindow*>(inNode.get());
    app::OS_AppBase* app = app::OS_AppBase::GetOSApp();
    // Ending the loop saved already; the window's removal that follows saves nothing more.
    if (window != nullptr && window->IsMain() && app != nullptr && !app->IsEventLoopEnded())
    {
        // Saving comes before the base call, while the main window has not yet been removed.
        app->SaveDefaultWorkSpace();
        app->MarkLoopEnded();
    }
    return rynworkspace::workspace::Workspace::ChildRequestRemove(inNode);
}

} // namespace zyl::workspace
