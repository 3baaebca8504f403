#pragma once

#include "zyl/Export.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/pictor/ColorRGBA.h"
#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/UI_NodeAdapterBase.h"

#include "ryncore/utility/Flags.h"

namespace zyl::sharedui {

// A small control that captures one key combination. With the keyboard focus, the next key
// press that is not a bare modifier or lock key becomes its value, is drawn as shortcut
// text and is announced to the listeners of NotifyWhenChanged. Tab passes on, so the focus
// can move on; Space is swallowed. Layouts place it as "zyl::ShortcutField".
class ZYL_API ShortcutField : public rynui::controls::UI_InteractiveControlView
{
public:
    // An empty field, in the theme's colours.
    ShortcutField();
    ~ShortcutField() override;

    // Copies the value out; true when the field holds a key (a code other than the one
    // made from 0).
    bool GetKeyboardCode(rynui::ui::KeyboardCode& outCode, ryncore::utility::ModifierFlags& outModifiers) const;
    // Shows a key, or clears the field with the code made from 0 and no modifiers. Sends
    // no change message: only a key the user presses does.
    void SetKeyboardCode(const rynui::ui::KeyboardCode& inCode, const ryncore::utility::ModifierFlags& inModifiers);

    // Plumbing: the UI library's node operations.
    void UI_Draw(rynui::pictor::Pictor& ioPictor) override;
    bool UI_DoMouseEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::KeyboardEvent& inEvent) override;
    bool UI_InvalidateOnKeyboardFocusChange() const override;
    void UI_DisabledStateChanged() override;

private:
    // Takes the text and background colours of the enabled or disabled state.
    void TakeThemeColors();
    // Whether a key-down is one the field swallows without taking it.
    static bool IsIgnoredKey(const rynui::ui::KeyboardEvent& inEvent);
    void DrawFrame(rynui::pictor::Pictor& ioPictor, rynui::pictor::SupplierInterface& inSupplier,
        const ryncore::geom::FloatRect& inBounds, std::uint32_t inState) const;
    void DrawShortcutText(rynui::pictor::Pictor& ioPictor, rynui::pictor::SupplierInterface& inSupplier,
        const ryncore::geom::FloatRect& inBounds) const;

    rynui::ui::KeyboardCode mKeyCode;
    ryncore::utility::ModifierFlags mModifiers;
    rynui::pictor::ColorRGBA mTextColor;
    rynui::pictor::ColorRGBA mBackColor;
};

// The layout adapter of ShortcutField ("zyl::ShortcutField", under the UI library's adapter
// of interactive control views). Its section holds nothing; new nodes are 80 by 19. A
// field has no children to lay out.
class ZYL_API ShortcutFieldAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    ShortcutFieldAdapter();
    ~ShortcutFieldAdapter() override;

    // The one adapter of the process, made when the library loads.
    static const ShortcutFieldAdapter& Get();

    bool LaysOutChildren() const override;
    ryncore::geom::PointT<float> GetDefaultSize() const override;
    rynui::ui::UI_NodeP CreateNode() const override;
};

} // namespace zyl::sharedui
