#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/TrackerDragAndDropInterface.h"

#include <cstdint>

namespace zyl::trackview {

class RYNPlatformView;

// The drag interface a platform view hands to the tracker of a drag over it: the view sets
// the dragged data for the length of each drag call and reads back the effect the tracker
// chose.
class ZYL_API RYNTrackerDragAndDropInterface : public TrackerDragAndDropInterface
{
public:
    RYNTrackerDragAndDropInterface() = default;
    rynui::ui::OS_ReceiveData* GetReceiveData() override { return mReceiveData; }
    void SetDropEffect(std::int32_t inEffect) override { mEffect = inEffect; }

private:
    friend class RYNPlatformView;

    std::int32_t mEffect = 0;
    rynui::ui::OS_ReceiveData* mReceiveData = nullptr;
};

} // namespace zyl::trackview
