#include "zyl/hierarchyview/TreeControlBase.h"

#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::hierarchyview {

bool TreeControlBase::DoKeyEvent(const rynui::ui::KeyboardEvent&)
{
    return false;
}

void TreeControlBase::DoTimerEvent(std::uint32_t inTimerId)
{
    if (inTimerId == 0 || inTimerId != mTypeAheadTimerId || mTrackView == nullptr)
        return;
    mTrackView->GetPlatformView().StopTimer(inTimerId);
    mTypeAheadTimerRunning = false;
    mTypeAheadText.clear();
}

void TreeControlBase::SelectNext() {}

void TreeControlBase::SelectPrevious() {}

bool TreeControlBase::TypedownClosestMatch(const ryncore::UTF16String&)
{
    return false;
}

} // namespace zyl::hierarchyview
