#pragma once

#include "zyl/Export.h"
#include "zyl/workspace/GenericPanelController.h"

#include "rynworkspace/workspace/TabPanel.h"
#include "rynui/utility/ResourceManager.h"

#include <map>

namespace rynworkspace::workspace {
class Workspace;
class WorkspaceFrameBase;
}

namespace zyl::workspace {

// A dockable tab panel whose content is built from a UI-node layout stored as an XML
// resource. Made by a panel creator (GenericPanelCreatorBase); its behaviour lives in
// the controller the host attaches.
class ZYL_API GenericPanel : public rynworkspace::workspace::TabPanel
{
public:
    GenericPanel(rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::WorkspaceFrameBase* inFrame,
        const ryncore::UTF16String& inTitle, const ryncore::UTF8String& inTabType,
        rynworkspace::workspace::EventCallback inCallback);
    ~GenericPanel() override;

    // Builds the panel's content from the layout resource of that name (type "xml") and
    // adds it as the panel's child, filling the panel when it has a size. An empty name
    // builds nothing. Without a resource manager (the panel's or the application's) the
    // input-contract error; a missing resource or a layout the UI library cannot build
    // throws its error and leaves the panel as it was. ConnectControls is not called.
    virtual void CreateControls(const ryncore::UTF8String& inResourceName);
    // The resource manager to load the layout from (not owned); null returns to the
    // application's.
    virtual void SetResourceManager(rynui::utility::ResourceManager* inResourceManager);

    // Replaces the controller; null leaves the panel without one.
    void SetController(const GenericPanelControllerP& inController);
    const GenericPanelControllerP& GetController() const { return mController; }

    // The node the layout built under that id while it is still part of the panel, or
    // null.
    rynui::ui::UI_NodeP GetControlForID(const ryncore::UTF8String& inID) const;

    // Plumbing overrides.
    bool UI_SupportsPictor() const override;
    void UI_Draw(rynui::pictor::Pictor& ioPictor) override;
    void UI_SizeChanged(const ryncore::geom::FloatRect& inBounds) override;
    void PopulateFlyoutMenu(rynui::utility::OS_Menu& ioMenu) override;
    bool DoFlyoutMenuCommand(std::uint32_t inCommand) override;

protected:
    // The node for a class name that no adapter knows: the controller's, or null.
    virtual rynui::ui::UI_NodeP CreateCustomNode(const ryncore::UTF16String& inName) const;

private:
    rynui::utility::ResourceManager* LayoutResourceManager() const;
    void AddContent(const rynui::ui::UI_NodeP& inRoot);

    GenericPanelControllerP mController;
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> mIDMap;
    rynui::utility::ResourceManager* mResourceManager = nullptr;
};

} // namespace zyl::workspace
