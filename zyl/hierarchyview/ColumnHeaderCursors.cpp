/*
 * Sets cursors by number and finds the track view behind a list. The two setters look the number
 * up in different resource managers, so their cursor numbers are not interchangeable.
 */
#include "ColumnHeaderCursors.h"

#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/utility/ResourceAccess.h"

#include "rynui/ui/InputCapture.h"
#include "rynui/utility/ResourceManager.h"

namespace zyl::hierarchyview::detail {

void SetStandardCursor(std::int32_t inCursorID)
{
    rynui::ui::UI_NodeManager::Get()->GetResourceManager()->SetCursor(inCursorID);
}

void SetOwnCursor(std::int32_t inCursorID)
{
    if (const rynui::utility::ResourceManager* manager = utility::GetResourceManager())
        manager->SetCursor(inCursorID);
}

trackview::TrackView* ListTrackViewOf(MultiColumnView* inView)
{
    // The cast also gives null for a null inView.
    const auto* list = dynamic_cast<TreeControlBase*>(inView);
    return list != nullptr ? list->GetTrackView() : nullptr;
}

} // namespace zyl::hierarchyview::detail
