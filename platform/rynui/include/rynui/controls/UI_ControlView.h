#pragma once

#include "rynui/ui/MessageT.h"
#include "rynui/ui/UI_SubView.h"
#include "rynui/ui/MessageFunctionAdapter.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace rynui::controls {

using ui::MessageT;
using ui::UI_Node;

// Sent when a control's value changed.
class RYNUI_API UI_ControlChangedMessage : public MessageT<UI_Node>
{
public:
    explicit UI_ControlChangedMessage(UI_Node* inSender) : MessageT<UI_Node>(inSender) {}
    ~UI_ControlChangedMessage() override;
};

// Sent while the user is still changing a control (a scroll bar being dragged); carries
// the kind of change.
class RYNUI_API UI_InteractiveControlChangedMessage : public MessageT<UI_Node>
{
public:
    UI_InteractiveControlChangedMessage(UI_Node* inSender, std::int32_t inChangeMessage)
        : MessageT<UI_Node>(inSender), mChangeMessage(inChangeMessage)
    {
    }
    ~UI_InteractiveControlChangedMessage() override;

    std::int32_t GetChangeMessage() const { return mChangeMessage; }

private:
    std::int32_t mChangeMessage;
};

using ControlCallbackP = ui::MessageFunctionP;

// The bits of UI_ControlView::GetControlState.
inline constexpr std::uint32_t kControlStateDisabled = 0x04;
inline constexpr std::uint32_t kControlStateFocused = 0x08;

// The change kinds of the interactive change messages of text edits and editable popups:
// the text is being typed, or the typing was committed (Enter, or the focus leaving).
inline constexpr std::int32_t kTextChangeTyped = 1;
inline constexpr std::int32_t kTextChangeCommitted = 2;

// A control: a view that calls the callbacks registered with it when its value changes.
class RYNUI_API UI_ControlView : public ui::UI_SubView
{
public:
    ~UI_ControlView() override;

    // The control's state bits: kControlStateDisabled, kControlStateFocused (the keyboard
    // focus is on the control itself).
    std::uint32_t GetControlState() const;

    // Registers a callback for change messages; the control keeps it.
    void NotifyWhenChanged(const ControlCallbackP& inCallback);
    // Sends a change message to every registered callback, in registration order.
    void SendControlMessages();

    // The help text shown when the pointer rests on the control; empty for none.
    void SetToolTip(const ryncore::UTF16String& inText) { mToolTip = inText; }
    const ryncore::UTF16String& GetToolTip() const { return mToolTip; }

private:
    std::vector<ControlCallbackP> mCallbacks;
    ryncore::UTF16String mToolTip;
};

// A control that also reports changes while they happen.
class RYNUI_API UI_InteractiveControlView : public UI_ControlView
{
public:
    ~UI_InteractiveControlView() override;

    void NotifyWhenChangedInteractively(const ControlCallbackP& inCallback);
    void SendInteractiveControlMessages(std::int32_t inChangeMessage);

private:
    std::vector<ControlCallbackP> mInteractiveCallbacks;
};

class RYNUI_API UI_Button : public UI_ControlView
{
public:
    ~UI_Button() override;
};

// A push button showing a text.
class RYNUI_API UI_TextButton : public UI_Button
{
public:
    ~UI_TextButton() override;

    void SetText(const ryncore::UTF16String& inText) { mText = inText; }
    const ryncore::UTF16String& GetText() const { return mText; }

private:
    ryncore::UTF16String mText;
};

// A field for typing text; keys inside it are not routed as shortcuts. Typing sends
// interactive change messages (kTextChangeTyped, then kTextChangeCommitted) and a
// committed text the change messages.
class RYNUI_API UI_TextEdit : public UI_InteractiveControlView
{
public:
    ~UI_TextEdit() override;

    // Sets the text; sends no message.
    void SetText(const ryncore::UTF16String& inText) { mText = inText; }
    const ryncore::UTF16String& GetText() const { return mText; }

private:
    ryncore::UTF16String mText;
};

} // namespace rynui::controls
