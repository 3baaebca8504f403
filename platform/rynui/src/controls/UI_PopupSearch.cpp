#include "rynui/controls/UI_Popup.h"

#include <windows.h>

namespace rynui::controls {

namespace {

LPCWSTR AsWide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

// Whether inItem begins with inPrefix, ignoring case as the user's system does.
bool StartsWithIgnoringCase(const ryncore::UTF16String& inItem, const ryncore::UTF16String& inPrefix)
{
    if (inItem.size() < inPrefix.size())
        return false;
    const int length = static_cast<int>(inPrefix.size());
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, AsWide(inItem.c_str()), length,
               AsWide(inPrefix.c_str()), length)
        == CSTR_EQUAL;
}

} // namespace

std::int32_t UI_Popup::FindStringCaseInsensitive(const ryncore::UTF16String& inText,
    std::int32_t& outMatchedLength) const
{
    std::int32_t found = -1;
    for (std::int32_t index = 0; index < GetItemCount(); ++index)
    {
        const ryncore::UTF16String& item = mItems[static_cast<std::size_t>(index)];
        if (!StartsWithIgnoringCase(item, inText))
            continue;
        if (found < 0)
            found = index;
        // A whole match wins over an earlier item that only begins with the text.
        if (item.size() == inText.size())
        {
            found = index;
            break;
        }
    }
    outMatchedLength = found < 0 ? 0 : static_cast<std::int32_t>(inText.size());
    return found;
}

} // namespace rynui::controls
