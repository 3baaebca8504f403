/*
 * Lets tests act as the user of dialogs and controls. Each action first checks that the control
 * can be reached and returns false without touching it if not. It then holds a reference, changes
 * the value if there is one to change, and sends the control's messages, so callbacks run before
 * the action returns.
 */
#include "rynui/testing/DialogTesting.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/ui/UI_Dialog.h"

#include "../ui/DialogState.h"
#include "../ui/KeepCounted.h"

#include "ryncore/debug/Contract.h"

namespace rynui::testing {

namespace {

// A user reaches only a control that is shown and enabled, with all its ancestors.
bool IsReachable(const ui::UI_Node& inNode)
{
    for (const ui::UI_Node* node = &inNode; node != nullptr; node = node->UI_GetParentNode())
    {
        if (node->UI_IsDisabled() || !node->UI_IsShown())
            return false;
    }
    return true;
}

} // namespace

void SetModalRunner(const ModalRunner& inRunner)
{
    ui::detail::GetDialogState().mRunner = inRunner;
}

// The last entry is the innermost of nested modal dialogs; null means that none is running.
ui::OS_Dialog* CurrentModalDialog()
{
    const std::vector<ui::OS_Dialog*>& running = ui::detail::GetDialogState().mRunning;
    return running.empty() ? nullptr : running.back();
}

int ModalRunCount()
{
    return ui::detail::GetDialogState().mRunCount;
}

bool ClickControl(controls::UI_ControlView& inControl)
{
    if (!IsReachable(inControl))
        return false;
    // The control's callbacks may drop the last other reference to it.
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inControl);
    inControl.SendControlMessages();
    return true;
}

bool ChoosePopupItem(controls::UI_Popup& inPopup, std::int32_t inIndex)
{
    // A wrong index breaks the contract even if the popup is out of reach, whereas an unreachable
    // popup just gives false.
    RYN_REQUIRE(inIndex >= 0 && inIndex < inPopup.GetItemCount());
    if (!IsReachable(inPopup))
        return false;
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inPopup);
    // The value is set before the messages go out, so callbacks already read the new choice.
    inPopup.SetValue(inIndex);
    inPopup.SendControlMessages();
    return true;
}

bool TypeText(controls::UI_InteractiveControlView& inControl, const ryncore::UTF16String& inText)
{
    auto* popup = dynamic_cast<controls::UI_Popup*>(&inControl);
    auto* edit = dynamic_cast<controls::UI_TextEdit*>(&inControl);
    // Only a text edit or a popup of the editable combo type accepts typing; other controls break
    // the contract.
    RYN_REQUIRE(edit != nullptr || (popup != nullptr && popup->GetPopupType() == controls::kPopupEditableCombo));
    if (!IsReachable(inControl))
        return false;
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inControl);
    if (edit != nullptr)
        edit->SetText(inText);
    else
        popup->SetValueString(inText, false);
    inControl.SendInteractiveControlMessages(controls::kTextChangeTyped);
    return true;
}

// Leaves the text as it is and only reports it as committed, so a test calls TypeText first to
// change it.
bool CommitText(controls::UI_InteractiveControlView& inControl)
{
    if (!IsReachable(inControl))
        return false;
    // Callbacks of the first message may drop the last other reference, and the second message
    // still needs the control.
    const ui::UI_NodeP keep = ui::detail::KeepCounted(&inControl);
    inControl.SendInteractiveControlMessages(controls::kTextChangeCommitted);
    inControl.SendControlMessages();
    return true;
}

} // namespace rynui::testing
