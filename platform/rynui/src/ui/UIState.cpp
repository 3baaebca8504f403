#include "UIState.h"

namespace rynui::ui::detail {

UIState& GetUIState()
{
    static UIState* sState = new UIState;
    return *sState;
}

} // namespace rynui::ui::detail
