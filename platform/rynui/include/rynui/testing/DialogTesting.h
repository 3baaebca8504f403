#pragma once

// Running the UI library stand-in's modal dialogs and acting on their controls from tests.

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

#include <boost/function.hpp>

#include <cstdint>

namespace rynui::ui { class OS_Dialog; }
namespace rynui::controls { class UI_ControlView; class UI_InteractiveControlView; class UI_Popup; }

namespace rynui::testing {

// Called with the dialog each time one runs modal, while it runs: it finds nodes, sets
// values, presses buttons, and ends the run (a button of UI_Dialog::SetButtons, or
// OS_Dialog::EndModal). A run the runner leaves without ending answers Cancel (0). An
// empty runner uninstalls it; without one every run answers Cancel at once. What the
// runner throws passes out of RunModal, and the run is over.
using ModalRunner = boost::function<void(ui::OS_Dialog&)>;
RYNUI_API void SetModalRunner(const ModalRunner& inRunner);
// The innermost dialog running modal, or null.
RYNUI_API ui::OS_Dialog* CurrentModalDialog();
// How many modal runs have started.
RYNUI_API int ModalRunCount();

// The user acts on a control; each answers false and does nothing when the control (or a
// node above it) is disabled or hidden.
//
// Clicks a button (any control): it sends its change messages.
RYNUI_API bool ClickControl(controls::UI_ControlView& inControl);
// Chooses item inIndex of a popup (it must exist): the popup's value becomes inIndex and
// it sends its change messages, also when the value was already inIndex.
RYNUI_API bool ChoosePopupItem(controls::UI_Popup& inPopup, std::int32_t inIndex);
// Types into a text edit or an editable popup: its text becomes inText and it sends its
// interactive change messages with controls::kTextChangeTyped. Any other control is a
// broken contract.
RYNUI_API bool TypeText(controls::UI_InteractiveControlView& inControl, const ryncore::UTF16String& inText);
// Commits the text typed (Enter, or the focus leaving): interactive change messages with
// controls::kTextChangeCommitted, then the change messages.
RYNUI_API bool CommitText(controls::UI_InteractiveControlView& inControl);

} // namespace rynui::testing
