/*
 * Shows one keyboard shortcut and captures a new one from the next suitable key press. A left
 * click takes the keyboard focus, UI_DoKeyboardEvent filters the keys, and an accepted one is
 * stored, redrawn and announced through the control's messages. The colours are cached and taken
 * again when the disabled state changes. The adapter at the end creates these fields for the UI
 * library and gives their default size.
 */
#include "zyl/sharedui/ShortcutField.h"

#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/Theme.h"
#include "rynui/ui/ThemeFonts.h"

namespace zyl::sharedui {

using rynui::controls::kControlStateDisabled;
using rynui::controls::kControlStateFocused;
using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using ryncore::geom::FloatRect;

namespace {

// Theme colours.
constexpr std::int32_t kFieldBackColor = 278;
constexpr std::int32_t kFieldDisabledBackColor = 279;
constexpr std::int32_t kFieldTextColor = 280;
constexpr std::int32_t kFieldDisabledTextColor = 281;
constexpr std::int32_t kFrameColor = 20;
constexpr std::int32_t kFrameDisabledColor = 24;
constexpr std::int32_t kFrameFocusColor = 18;

constexpr float kFontSize = 11.0f;
constexpr float kTextInset = 4.0f;

// The UI library's codes of the keys the field treats apart.
constexpr KeyboardCode kNoKey(0);
constexpr KeyboardCode kSpaceKey(1);
constexpr KeyboardCode kTabKey(3);
constexpr KeyboardCode kUnknownKey(0xFFFF);
// Control codes of the lock and modifier keys pressed alone (Num Lock is the first).
constexpr std::uint16_t kFirstLockOrModifier = 46;
constexpr std::uint16_t kLastLockOrModifier = 52;

const rynui::pictor::ColorRGBA kOpaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);

// This initializer calls Get() during static initialization, so the adapter is constructed without
// waiting for a first caller.
const ShortcutFieldAdapter* const sAdapter = &ShortcutFieldAdapter::Get();

} // namespace

// The black only fills the members until the body reads the theme.
ShortcutField::ShortcutField() : mTextColor(kOpaqueBlack), mBackColor(kOpaqueBlack)
{
    TakeThemeColors();
}

ShortcutField::~ShortcutField() = default;

// Writes both outputs in either case; false tells the caller that the field holds no key.
bool ShortcutField::GetKeyboardCode(KeyboardCode& outCode, ryncore::utility::ModifierFlags& outModifiers) const
{
    outCode = mKeyCode;
    outModifiers = mModifiers;
    return mKeyCode != kNoKey;
}

// Sends no control message, so a host can set the field without being notified of its own change.
// Only a captured key is announced, in UI_DoKeyboardEvent.
void ShortcutField::SetKeyboardCode(const KeyboardCode& inCode, const ryncore::utility::ModifierFlags& inModifiers)
{
    mKeyCode = inCode;
    mModifiers = inModifiers;
    UI_Invalidate();
}

bool ShortcutField::UI_DoKeyboardEvent(rynui::ui::UI_Node*, const KeyboardEvent& inEvent)
{
    // Tab is reported as unhandled and is never captured, whatever its modifiers.
    if (inEvent.GetCode() == kTabKey)
        return false;
    // Key releases and ignored keys still count as handled, so they go no further while the
    // shortcut stays as it was.
    if (inEvent.GetAction() != KeyboardEvent::kKeyDown || IsIgnoredKey(inEvent))
        return true;
    SetKeyboardCode(inEvent.GetCode(), inEvent.GetModKey());
    SendControlMessages();
    return true;
}

// Space and unknown keys are refused with any modifiers, as those are not looked at.
bool ShortcutField::IsIgnoredKey(const KeyboardEvent& inEvent)
{
    const KeyboardCode code = inEvent.GetCode();
    if (code == kUnknownKey || code == kSpaceKey)
        return true;
    const std::uint16_t controlCode = KeyboardEvent::GetControlCode(inEvent.GetOSCode());
    // Both conditions must hold: a key whose control code is 46 to 52 but which yields a character
    // is still accepted.
    return inEvent.GetCharacter(0) == u'\0' && controlCode >= kFirstLockOrModifier
        && controlCode <= kLastLockOrModifier;
}

bool ShortcutField::UI_DoMouseEvent(rynui::ui::UI_Node*, const rynui::ui::MouseEvent& inEvent)
{
    if ((GetControlState() & kControlStateDisabled) != 0 || inEvent.GetAction() != rynui::ui::MouseEvent::kButtonDown
        || inEvent.GetButton() != rynui::ui::MouseEvent::kLeftButton)
        return false;
    UI_GainKeyboardFocus();
    return true;
}

// DrawFrame picks the frame's colour and width by focus, so a focus change needs a redraw.
bool ShortcutField::UI_InvalidateOnKeyboardFocusChange() const
{
    return true;
}

void ShortcutField::UI_DisabledStateChanged()
{
    // The cached colours must be replaced before the redraw, or the field would be painted in
    // those of its former state.
    TakeThemeColors();
    UI_InteractiveControlView::UI_DisabledStateChanged();
    UI_Invalidate();
}

void ShortcutField::TakeThemeColors()
{
    const bool disabled = (GetControlState() & kControlStateDisabled) != 0;
    mTextColor = rynui::ui::GetColor(disabled ? kFieldDisabledTextColor : kFieldTextColor);
    mBackColor = rynui::ui::GetColor(disabled ? kFieldDisabledBackColor : kFieldBackColor);
}

void ShortcutField::UI_Draw(rynui::pictor::Pictor& ioPictor)
{
    // The handles take a supplier they may ask for resources; the view hands it out const.
    auto* supplier = const_cast<rynui::pictor::SupplierInterface*>(UI_GetDrawSupplier());
    if (supplier == nullptr)
        return;
    const FloatRect bounds = UI_GetLocalRectF(true);
    DrawFrame(ioPictor, *supplier, bounds, GetControlState());
    // Drawn second, because DrawFrame fills the background and would cover the text.
    DrawShortcutText(ioPictor, *supplier, bounds);
}

// Focus wins over the disabled colour when both states are set.
void ShortcutField::DrawFrame(rynui::pictor::Pictor& ioPictor, rynui::pictor::SupplierInterface& inSupplier,
    const FloatRect& inBounds, std::uint32_t inState) const
{
    const bool focused = (inState & kControlStateFocused) != 0;
    std::int32_t penColor = (inState & kControlStateDisabled) != 0 ? kFrameDisabledColor : kFrameColor;
    float baseWidth = 1.0f;
    if (focused)
    {
        penColor = kFrameFocusColor;
        baseWidth = 2.0f;
    }
    // A stroke lies half on each side of its path. Focused, the path runs along the bounds with a
    // pen of 4, and clipping leaves the inner 2 units. Otherwise a pen of 2 on a path inset by 2
    // covers the band from 1 to 3 units inside the edge.
    const rynui::pictor::PenP pen(inSupplier, rynui::ui::GetColor(penColor), baseWidth * 2.0f);
    const FloatRect frame = focused
        ? inBounds
        : FloatRect(inBounds.x + 2.0f, inBounds.y + 2.0f, inBounds.width - 4.0f, inBounds.height - 4.0f);
    rynui::pictor::PathP path(inSupplier);
    path.Get()->AddRect(frame);

    ioPictor.SaveState();
    ioPictor.ClipRect(inBounds);
    ioPictor.FillPath(path, rynui::pictor::BrushP(inSupplier, mBackColor));
    ioPictor.StrokePath(path, pen);
    ioPictor.RestoreState();
}

void ShortcutField::DrawShortcutText(rynui::pictor::Pictor& ioPictor, rynui::pictor::SupplierInterface& inSupplier,
    const FloatRect& inBounds) const
{
    const ryncore::UTF16String text = uisupport::KeyCommandManager::GetShortcutString(mKeyCode, mModifiers);
    if (text.empty())
        return;
    const rynui::pictor::FontP font(inSupplier, rynui::ui::GetFontName(0), 0, kFontSize);
    const float ascent = font.Get()->GetAscent();
    const float descent = font.Get()->GetDescent();
    // Centres the line of text vertically. With height 19, ascent 10 and descent 3, the baseline
    // lies 10 + (19 - 13) * 0.5 = 13 below the top.
    const ryncore::geom::FloatPoint baseline(
        inBounds.x + kTextInset, inBounds.y + ascent + (inBounds.height - (ascent + descent)) * 0.5f);

    ioPictor.SaveState();
    ioPictor.ClipRect(inBounds);
    ioPictor.DrawText(text.data(), text.size(), baseline, font, rynui::pictor::BrushP(inSupplier, mTextColor));
    ioPictor.RestoreState();
}

ShortcutFieldAdapter::ShortcutFieldAdapter()
    : UI_NodeAdapterBase("zyl::ShortcutField", rynui::ui::GetUI_InteractiveControlViewAdapter(), true, false)
{
}

ShortcutFieldAdapter::~ShortcutFieldAdapter() = default;

const ShortcutFieldAdapter& ShortcutFieldAdapter::Get()
{
    // Never destroyed: layouts may still be read while the process ends.
    static const auto* adapter = new ShortcutFieldAdapter;
    return *adapter;
}

bool ShortcutFieldAdapter::LaysOutChildren() const
{
    return false;
}

// At this size the unfocused frame's path measures 76 by 15, after the inset of 2 on each side.
ryncore::geom::PointT<float> ShortcutFieldAdapter::GetDefaultSize() const
{
    return ryncore::geom::PointT<float>(80.0f, 19.0f);
}

rynui::ui::UI_NodeP ShortcutFieldAdapter::CreateNode() const
{
    return rynui::ui::UI_NodeP(new ShortcutField);
}

} // namespace zyl::sharedui
