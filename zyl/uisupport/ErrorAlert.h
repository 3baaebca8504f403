#pragma once

// The error box and what the error reports know of it. Internal to the framework.

#include "ryncore/utility/UTFString.h"

namespace zyl::uisupport::erroralert {

// Shows inText in a caution box with the localised error title, owned by the
// application's main window when there is one; returns when the box is closed. The box
// counts as open meanwhile, even when showing it throws.
void ShowNow(const ryncore::UTF16String& inText);

// Whether an error box is open.
bool IsShowing();

// Whether inText is that of the open error box or of a report waiting to be shown.
bool IsShownOrWaiting(const ryncore::UTF16String& inText);

// A waiting report's text, from the report's making to its deletion.
void AddWaiting(const ryncore::UTF16String& inText);
void RemoveWaiting(const ryncore::UTF16String& inText);

} // namespace zyl::uisupport::erroralert
