#pragma once

#include "rynworkspace/Export.h"
#include "rynworkspace/workspace/EventCallback.h"

#include "rynui/ui/OS_Window.h"
#include "rynui/utility/OS_Menu.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynworkspace::workspace {

class Workspace;
class WorkspaceFrameBase;

// The Windows half of a tab panel: a window node of the workspace.
class RYNWORKSPACE_API OS_TabPanel : public rynui::ui::OS_Window
{
public:
    ~OS_TabPanel() override;
};

// A dockable panel of the workspace, shown as a tab of a frame. Made by the workspace
// through the tab creator of its tab type; counted, kept by its frame.
class RYNWORKSPACE_API TabPanel : public OS_TabPanel
{
public:
    // inClosable: the tab has a close box; inHasFlyout: the tab has a flyout menu.
    TabPanel(Workspace* inWorkspace, WorkspaceFrameBase* inFrame, bool inClosable, const ryncore::UTF8String& inTabType,
        const ryncore::UTF16String& inTitle, EventCallback inCallback, bool inHasFlyout);
    ~TabPanel() override;

    Workspace* GetWorkspace() const { return mWorkspace; }
    WorkspaceFrameBase* GetFrame() const { return mFrame; }
    const ryncore::UTF8String& GetTabType() const { return mTabType; }
    const ryncore::UTF16String& GetTitle() const { return mTitle; }
    EventCallback GetEventCallback() const { return mCallback; }
    bool IsClosable() const { return mClosable; }
    bool HasFlyoutMenu() const { return mHasFlyout; }

    // Fills the tab's flyout menu before it opens; the default adds nothing.
    virtual void PopulateFlyoutMenu(rynui::utility::OS_Menu& ioMenu);
    // Runs a command chosen from the flyout menu; true when handled. The default handles
    // none.
    virtual bool DoFlyoutMenuCommand(std::uint32_t inCommand);

private:
    Workspace* mWorkspace;
    WorkspaceFrameBase* mFrame;
    bool mClosable;
    ryncore::UTF8String mTabType;
    ryncore::UTF16String mTitle;
    EventCallback mCallback;
    bool mHasFlyout;
};

} // namespace rynworkspace::workspace
