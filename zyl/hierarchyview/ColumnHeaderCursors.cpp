#include "ColumnHeaderCursors.h"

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

// No list type of the framework is a tree control yet.
trackview::TrackView* ListTrackViewOf(MultiColumnView*)
{
    return nullptr;
}

} // namespace zyl::hierarchyview::detail
