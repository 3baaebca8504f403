#include "rynui/sharedui/RYNAboutDlog.h"

#include "../ui/UIState.h"

#include <algorithm>

namespace rynui::sharedui {

RYNAboutDlog::RYNAboutDlog()
{
    UI_Show(false);
}

RYNAboutDlog::~RYNAboutDlog() = default;

void RYNAboutDlog::UI_DoShowChanged()
{
    std::vector<ui::UI_NodeP>& shown = ui::detail::GetUIState().mShownDialogs;
    if (UI_IsShown())
    {
        shown.emplace_back(this);
        return;
    }
    // Compared by address: a counted pointer made here could delete an uncounted dialog.
    const auto at = std::find_if(shown.begin(), shown.end(),
        [this](const ui::UI_NodeP& dialog) { return dialog.get() == this; });
    if (at == shown.end())
        return;
    // Dropping the library's reference may delete this dialog: erase last.
    const ui::UI_NodeP keep = *at;
    shown.erase(at);
}

} // namespace rynui::sharedui
