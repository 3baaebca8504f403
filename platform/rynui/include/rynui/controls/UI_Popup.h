#pragma once

#include "rynui/controls/UI_ControlView.h"

#include <cstdint>
#include <vector>

namespace rynui::controls {

// The kinds of UI_Popup::SetPopupType: a menu of items, or a combo box whose text the
// user may also type.
inline constexpr std::int32_t kPopupMenu = 0;
inline constexpr std::int32_t kPopupEditableCombo = 1;

// A popup of text items with one chosen item, its value (-1: none). The user's choice of
// an item sends the change messages; an editable combo also sends the interactive change
// messages of its text (kTextChangeTyped, kTextChangeCommitted).
class RYNUI_API UI_Popup : public UI_InteractiveControlView
{
public:
    UI_Popup();
    ~UI_Popup() override;

    void SetPopupType(std::int32_t inType) { mType = inType; }
    std::int32_t GetPopupType() const { return mType; }

    // Appends an item; the value stays.
    void AddItem(const ryncore::UTF16String& inText);
    // Removes every item; the value becomes -1 and the text empty.
    void RemoveAllItems();
    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(mItems.size()); }
    // The text of an item; an index out of range is a broken contract.
    const ryncore::UTF16String& GetItemString(std::int32_t inIndex) const;

    // The item that inText names without regard to case: one equal to it, else the first
    // that begins with it; -1 when none does (or inText is empty). outMatchedLength is
    // inText's length when an item was found, else 0.
    std::int32_t FindStringCaseInsensitive(const ryncore::UTF16String& inText, std::int32_t& outMatchedLength) const;

    // Chooses an item (-1: none); the text becomes the item's. Sends no message; an index
    // out of range is a broken contract.
    void SetValue(std::int32_t inIndex);
    std::int32_t GetValue() const { return mValue; }
    // The text shown: the chosen item's, or what was typed into an editable combo.
    const ryncore::UTF16String& GetValueString() const { return mText; }
    // Shows a text. With inChooseItem, the first item of exactly that text becomes the
    // value (-1 when none has it); else the value stays. Sends no message.
    void SetValueString(const ryncore::UTF16String& inText, bool inChooseItem);

    void SetWantsKeyboardFocus(bool inWants) { mWantsFocus = inWants; }
    bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }

private:
    std::int32_t mType = kPopupMenu;
    std::vector<ryncore::UTF16String> mItems;
    std::int32_t mValue = -1;
    ryncore::UTF16String mText;
    bool mWantsFocus = false;
};

} // namespace rynui::controls
