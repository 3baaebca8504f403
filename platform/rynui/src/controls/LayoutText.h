#pragma once

#include "ryncore/config/Localizer.h"
#include "ryncore/utility/UTFString.h"

namespace rynui::controls::detail {

// A layout's text as the user sees it: a localisation key ("$$$/...") wrapped in one pair
// of parentheses gives its localised text; any other stands as written.
inline ryncore::UTF16String LayoutText(const ryncore::UTF16String& inText)
{
    if (inText.size() < 6 || inText.front() != u'(' || inText.back() != u')' || inText.compare(1, 4, u"$$$/") != 0)
        return inText;
    const ryncore::UTF8String key = ryncore::utility::UTF16to8(inText.substr(1, inText.size() - 2));
    return ryncore::config::LocalizeString(key.c_str());
}

} // namespace rynui::controls::detail
