#include "zyl/trackview/PlatformScrollView.h"

#include "zyl/trackview/RYNPlatformView.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/ui/MessageFunctionAdapter.h"

namespace zyl::trackview {

// The content view outlives the bars that keep the callback, so binding it plainly is safe.
PlatformScrollView::PlatformScrollView(ryncore::utility::OptionFlags inOptions,
    const boost::intrusive_ptr<RYNPlatformView>& inView)
    : UI_ScrollView(inOptions, inView)
{
    UI_SetNodeID("PlatformScrollView");
    const rynui::ui::MessageFunctionP changed =
        rynui::ui::MakeMessageFunction(&RYNPlatformView::ScrollBarChanged, inView.get());
    GetScrollBarX()->NotifyWhenChangedInteractively(changed);
    GetScrollBarY()->NotifyWhenChangedInteractively(changed);
}

PlatformScrollView::~PlatformScrollView() = default;

void PlatformScrollView::UI_GainKeyboardFocusFromAdvance()
{
    UI_GainKeyboardFocus();
}

} // namespace zyl::trackview
