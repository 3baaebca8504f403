/*
 * Holds the do-nothing behaviour used where a host's controller overrides nothing. GenericPanel
 * calls the custom-node and menu methods through its attached controller, and its destructor
 * clears that controller's mPanel.
 */
#include "zyl/workspace/GenericPanelController.h"

namespace zyl::workspace {

GenericPanelController::GenericPanelController(GenericPanel* inPanel) : mPanel(inPanel) {}

GenericPanelController::~GenericPanelController() = default;

void GenericPanelController::ConnectControls() {}

rynui::ui::UI_NodeP GenericPanelController::CreateCustomNode(const ryncore::UTF16String&) const
{
    return rynui::ui::UI_NodeP();
}

void GenericPanelController::PopulateFlyoutMenu(rynui::utility::OS_Menu&) {}

bool GenericPanelController::DoFlyoutMenuCommand(std::uint32_t)
{
    return false;
}

} // namespace zyl::workspace
