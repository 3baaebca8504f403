/*
 * Holds the behaviour shared by controls: their state bits, their change callbacks and the layout
 * adapters of the two abstract control classes. Callbacks sit in two separate lists, one for
 * changes in general and one for interactive changes. Sending one kind of message does not send
 * the other, so a control that wants both heard must make both calls.
 */
#include "rynui/controls/UI_ControlView.h"

#include "rynui/ui/UI_NodeAdapterBase.h"

#include "rynui/ui/UI_NodeBuilder.h"

#include "ryncore/debug/Contract.h"

namespace rynui::controls {

namespace {

// Controls are abstract in layouts; their concrete classes register their own adapters.
class AbstractAdapter : public ui::UI_NodeAdapterBase
{
public:
    AbstractAdapter(const char* inClassName, const UI_NodeAdapterBase* inBaseAdapter)
        : UI_NodeAdapterBase(inClassName, inBaseAdapter, true, true)
    {
    }
};

// Every control's section holds its tool tip ("toolTip"), a layout text.
class ControlViewAdapter : public AbstractAdapter
{
public:
    ControlViewAdapter() : AbstractAdapter("UI_ControlView", ui::GetUI_SubViewAdapter()) {}

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return {"toolTip"}; }

    void WriteSection(const ui::UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const override
    {
        if (const auto* control = dynamic_cast<const UI_ControlView*>(inNode.get()))
            ioSection.SetValue("toolTip", control->GetToolTip());
    }

    void ReadSection(const ui::UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const override
    {
        ryncore::UTF16String text;
        // A null node or one that is not a control gives null here, and the section is then
        // ignored.
        auto* control = dynamic_cast<UI_ControlView*>(inNode.get());
        if (control != nullptr && inSection.GetValue("toolTip", text))
            control->SetToolTip(ui::LocalizeLayoutText(text));
    }
};

// Calls each callback with the message; a copy of the list lets a callback register more.
void CallEach(const std::vector<ControlCallbackP>& inCallbacks, MessageT<UI_Node>& inMessage)
{
    // The loop must not run over the member list itself, as a push_back during a call could move
    // its storage and invalidate the iterator. A callback registered during a message is first
    // called for the next one.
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

std::uint32_t UI_ControlView::GetControlState() const
{
    std::uint32_t state = 0;
    if (UI_IsDisabled())
        state |= kControlStateDisabled;
    // Asks for the exact node: focus on a node below this control does not set the bit. A control
    // can report disabled and focused together, as the bits are combined.
    if (UI_HasKeyboardFocus(true))
        state |= kControlStateFocused;
    return state;
}

// Requires a callback that is neither null nor empty, because CallEach calls it unchecked.
// Duplicates are not filtered: one registered twice runs twice per message, and callbacks run in
// order of registration.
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

// The change code travels in the message unaltered; the message lives on the stack, so callbacks
// must not keep its address.
void UI_InteractiveControlView::SendInteractiveControlMessages(std::int32_t inChangeMessage)
{
    UI_InteractiveControlChangedMessage message(this, inChangeMessage);
    CallEach(mInteractiveCallbacks, message);
}

} // namespace rynui::controls

namespace rynui::ui {

const UI_NodeAdapterBase* GetUI_ControlViewAdapter()
{
    static const auto* adapter = new controls::ControlViewAdapter;
    return adapter;
}

const UI_NodeAdapterBase* GetUI_InteractiveControlViewAdapter()
{
    // The base getter runs first, so the control view's adapter is made and registered before this
    // one, whichever getter is called first.
    static const auto* adapter = new controls::AbstractAdapter("UI_InteractiveControlView", GetUI_ControlViewAdapter());
    return adapter;
}

} // namespace rynui::ui
