#pragma once

#include "rynworkspace/Export.h"
#include "rynworkspace/workspace/OS_Workspace.h"
#include "rynworkspace/workspace/TabCreator.h"
#include "rynworkspace/workspace/TopLevelWindow.h"

#include "ryncore/geom/RectT.h"
#include "rynui/ui/UI_Container.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <memory>

namespace rynui::pictor { class SupplierInterface; }

namespace rynworkspace::workspace {

// The application's workspace: the node whose children are its top-level windows. A
// counted UI node; the application makes one at start-up.
class RYNWORKSPACE_API Workspace : public OS_Workspace, public rynui::ui::UI_Container
{
public:
    // inIsApplicationWorkspace is recorded: true for the workspace of the client
    // application.
    explicit Workspace(bool inIsApplicationWorkspace);
    ~Workspace() override;

    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    bool IsApplicationWorkspace() const { return mIsApplicationWorkspace; }

    // The child that is the main top-level window, or null (before AttachToClientApp,
    // and once the main window is gone).
    TopLevelWindow* GetMainTopLevelWindow() const;

    // The supplier of drawing resources that the workspace's dialogs draw with, or null.
    // The headless library draws nowhere: the default is null.
    virtual const rynui::pictor::SupplierInterface* GetDrawSupplier() const;

    // Makes a further top-level window with a Windows window of its own, shown at once
    // when inVisible, at inBounds (null: the system's default place and size). The
    // caller adds it to the workspace. The default makes a library TopLevelWindow
    // without a callback.
    virtual boost::intrusive_ptr<TopLevelWindow> CreateTopLevelWindow(
        bool inVisible, const ryncore::geom::IntRect* inBounds);

    // Asked by a child that should go, as a top-level window does once its Windows
    // window is destroyed. The default removes inChild and answers true; a node that is
    // no child stays where it is, and the answer is false.
    virtual bool ChildRequestRemove(const rynui::ui::UI_NodeP& inChild);

    // Takes ownership of inCreator, which from then on makes the panels of its tab type;
    // a creator registered before for the same type is deleted. Null does nothing.
    void RegisterTabCreator(TabCreator* inCreator);
    // The creator registered for that tab type, or null; owned by the workspace.
    TabCreator* FindTabCreator(const ryncore::UTF8String& inTabType) const;

protected:
    // The default makes a library TopLevelWindow over the attached window and adds it
    // as the last child.
    void CreateMainTopLevelWindow(EventCallback inCallback) override;

private:
    bool mIsApplicationWorkspace;
    std::map<ryncore::UTF8String, std::unique_ptr<TabCreator>> mTabCreators;
};

} // namespace rynworkspace::workspace
