#pragma once

#include "zyl/Export.h"

#include <cstdint>

namespace rynui::ui {
class OS_ReceiveData;
}

namespace zyl::trackview {

// What a tracker sees of an operating-system drag passing over its view: the dragged data and
// a place to report the drop effect. The platform view makes one per drag and owns it.
class ZYL_API TrackerDragAndDropInterface
{
public:
    TrackerDragAndDropInterface(const TrackerDragAndDropInterface&) = delete;
    TrackerDragAndDropInterface& operator=(const TrackerDragAndDropInterface&) = delete;
    virtual ~TrackerDragAndDropInterface() = default;

    // The library's data of the drag in progress; the interface keeps ownership.
    virtual rynui::ui::OS_ReceiveData* GetReceiveData() = 0;

    // The drop-effect code to report back to the operating system, passed through unchanged.
    virtual void SetDropEffect(std::int32_t inEffect) = 0;

protected:
    TrackerDragAndDropInterface() = default;
};

} // namespace zyl::trackview
