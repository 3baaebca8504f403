#include "rynui/controls/UI_Popup.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>

namespace rynui::controls {

UI_Popup::UI_Popup() = default;

UI_Popup::~UI_Popup() = default;

void UI_Popup::AddItem(const ryncore::UTF16String& inText)
{
    mItems.push_back(inText);
}

void UI_Popup::RemoveAllItems()
{
    mItems.clear();
    mValue = -1;
    mText.clear();
}

const ryncore::UTF16String& UI_Popup::GetItemString(std::int32_t inIndex) const
{
    RYN_REQUIRE(inIndex >= 0 && inIndex < GetItemCount());
    return mItems[static_cast<std::size_t>(inIndex)];
}

void UI_Popup::SetValue(std::int32_t inIndex)
{
    RYN_REQUIRE(inIndex >= -1 && inIndex < GetItemCount());
    mValue = inIndex;
    mText = inIndex < 0 ? ryncore::UTF16String() : mItems[static_cast<std::size_t>(inIndex)];
}

void UI_Popup::SetValueString(const ryncore::UTF16String& inText, bool inChooseItem)
{
    mText = inText;
    if (!inChooseItem)
        return;
    const auto item = std::find(mItems.begin(), mItems.end(), inText);
    mValue = item != mItems.end() ? static_cast<std::int32_t>(item - mItems.begin()) : -1;
}

} // namespace rynui::controls
