/*
 * Keeps a list of strings with a chosen index and a text that may match no item; index -1 means no
 * choice.
 */
#include "rynui/controls/UI_Popup.h"

#include "ryncore/debug/Contract.h"
#include "ryncore/utility/FoldCase.h"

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
    // An old index would point past the emptied list.
    mValue = -1;
    mText.clear();
}

const ryncore::UTF16String& UI_Popup::GetItemString(std::int32_t inIndex) const
{
    RYN_REQUIRE(inIndex >= 0 && inIndex < GetItemCount());
    return mItems[static_cast<std::size_t>(inIndex)];
}

std::int32_t UI_Popup::FindStringCaseInsensitive(const ryncore::UTF16String& inText, std::int32_t& outMatchedLength) const
{
    outMatchedLength = 0;
    if (inText.empty())
        return -1;
    const ryncore::UTF16String wanted = ryncore::utility::FoldCase(inText);
    std::int32_t prefixMatch = -1;
    for (std::size_t index = 0; index < mItems.size(); ++index)
    {
        const ryncore::UTF16String item = ryncore::utility::FoldCase(mItems[index]);
        // An item shorter than the wanted text compares unequal here, so it is passed over.
        if (item.compare(0, wanted.size(), wanted) != 0)
            continue;
        if (item.size() == wanted.size())
        {
            prefixMatch = static_cast<std::int32_t>(index);
            break;
        }
        // With "Arial Black" before "Arial", "ari" gives 0, but "arial" gives 1, because the whole
        // match ends the search.
        if (prefixMatch < 0)
            prefixMatch = static_cast<std::int32_t>(index);
    }
    if (prefixMatch >= 0)
        outMatchedLength = static_cast<std::int32_t>(inText.size());
    return prefixMatch;
}

void UI_Popup::SetValue(std::int32_t inIndex)
{
    RYN_REQUIRE(inIndex >= -1 && inIndex < GetItemCount());
    mValue = inIndex;
    mText = inIndex < 0 ? ryncore::UTF16String() : mItems[static_cast<std::size_t>(inIndex)];
}

// Without inChooseItem only the text changes and the index stays as it was.
void UI_Popup::SetValueString(const ryncore::UTF16String& inText, bool inChooseItem)
{
    mText = inText;
    if (!inChooseItem)
        return;
    // This comparison heeds case, and the first of equal items wins.
    const auto item = std::find(mItems.begin(), mItems.end(), inText);
    mValue = item != mItems.end() ? static_cast<std::int32_t>(item - mItems.begin()) : -1;
}

} // namespace rynui::controls
