#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/RefCountedObject.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/ui/UI_Node.h"
#include "rynui/utility/OS_Menu.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace zyl::workspace {

class GenericPanel;

// The behaviour of one generic panel: wires its controls, makes the custom nodes its
// layout names and runs its flyout menu. The host derives one per kind of panel and
// attaches it to the panel (GenericPanel::SetController); counted.
class ZYL_API GenericPanelController : public ryncore::utility::RefCountedObject
{
public:
    // The controller of inPanel (not owned).
    explicit GenericPanelController(GenericPanel* inPanel);
    ~GenericPanelController() override;

    GenericPanelController(const GenericPanelController&) = delete;
    GenericPanelController& operator=(const GenericPanelController&) = delete;

    // Called by the host once the panel's controls exist; the default does nothing.
    virtual void ConnectControls();

protected:
    // The panel, or null once the panel is gone.
    GenericPanel* GetTabPanel() const { return mPanel; }

private:
    friend class GenericPanel;

    // The node for a class name the layout names but the UI library does not know; the
    // default makes none.
    virtual rynui::ui::UI_NodeP CreateCustomNode(const ryncore::UTF16String& inName) const;
    // Fills the panel's flyout menu; the default adds nothing.
    virtual void PopulateFlyoutMenu(rynui::utility::OS_Menu& ioMenu);
    // Runs a command of the flyout menu; true when handled. The default handles none.
    virtual bool DoFlyoutMenuCommand(std::uint32_t inCommand);

    GenericPanel* mPanel;
};

using GenericPanelControllerP = boost::intrusive_ptr<GenericPanelController>;

} // namespace zyl::workspace
