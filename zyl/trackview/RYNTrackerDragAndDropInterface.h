#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/TrackerDragAndDropInterface.h"

namespace zyl::trackview {

// The drag interface a platform view hands to the tracker of a drag over it.
class ZYL_API RYNTrackerDragAndDropInterface : public TrackerDragAndDropInterface
{
public:
    RYNTrackerDragAndDropInterface() = default;
    rynui::ui::OS_ReceiveData* GetReceiveData() override { return mReceiveData; }
    void SetDropEffect(std::int32_t inEffect) override { mEffect = inEffect; }

    std::int32_t GetDropEffect() const { return mEffect; }
    void SetReceiveData(rynui::ui::OS_ReceiveData* inData) { mReceiveData = inData; }

private:
    std::int32_t mEffect = 0;
    rynui::ui::OS_ReceiveData* mReceiveData = nullptr;
};

} // namespace zyl::trackview
