#include "rynui/controls/UI_ControlView.h"

#include "ryncore/debug/Contract.h"

namespace rynui::controls {

namespace {

// Calls each callback with the message; a copy of the list lets a callback register more.
void CallEach(const std::vector<ControlCallbackP>& inCallbacks, MessageT<UI_Node>& inMessage)
{
    const std::vector<ControlCallbackP> callbacks = inCallbacks;
    for (const ControlCallbackP& callback : callbacks)
        (*callback)(&inMessage);
}

} // namespace

UI_ControlChangedMessage::~UI_ControlChangedMessage() = default;
UI_InteractiveControlChangedMessage::~UI_InteractiveControlChangedMessage() = default;
UI_ControlView::~UI_ControlView() = default;
UI_InteractiveControlView::~UI_InteractiveControlView() = default;
UI_Button::~UI_Button() = default;
UI_TextButton::~UI_TextButton() = default;
UI_TextEdit::~UI_TextEdit() = default;

void UI_ControlView::NotifyWhenChanged(const ControlCallbackP& inCallback)
{
    RYN_REQUIRE(inCallback != nullptr && !inCallback->empty());
    mCallbacks.push_back(inCallback);
}

void UI_ControlView::SendControlMessages()
{
    UI_ControlChangedMessage message(this);
    CallEach(mCallbacks, message);
}

void UI_InteractiveControlView::NotifyWhenChangedInteractively(const ControlCallbackP& inCallback)
{
    RYN_REQUIRE(inCallback != nullptr && !inCallback->empty());
    mInteractiveCallbacks.push_back(inCallback);
}

void UI_InteractiveControlView::SendInteractiveControlMessages(std::int32_t inChangeMessage)
{
    UI_InteractiveControlChangedMessage message(this, inChangeMessage);
    CallEach(mInteractiveCallbacks, message);
}

} // namespace rynui::controls
