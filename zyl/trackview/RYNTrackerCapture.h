#pragma once

#include "zyl/Export.h"

#include "rynui/ui/InputCapture.h"
#include "rynui/ui/MouseEvent.h"

#include "ryncore/geom/PointT.h"

#include <cstdint>

namespace zyl::trackview {

class RYNPlatformView;

// The input capture a platform view starts on a press: it continues the view's tracker on
// every move, ends it when the capture ends, and opens the context menu after a right click
// that did not move. It keeps the view alive while it is active.
class ZYL_API RYNTrackerCapture : public rynui::ui::InputCapture
{
public:
    RYNTrackerCapture(RYNPlatformView* inOwner, const rynui::ui::MouseEvent& inPress,
        const ryncore::geom::FloatPoint& inPressPoint, bool inRouteRightButton);

    // Ends the owner's tracker at the last event's position.
    void End() override;
    bool DoMouseEvent(const rynui::ui::MouseEvent& inEvent) override;
    bool CapturesPoint(const ryncore::geom::FloatPoint& inPoint,
        ryncore::utility::ModifierFlags inModifiers) override;

private:
    bool ButtonUp(std::int32_t inButton, const ryncore::geom::FloatPoint& inLocal);

    RYNPlatformView* mOwner;
    rynui::ui::MouseEvent mLastEvent;
    ryncore::geom::FloatPoint mPressPoint;
    bool mRouteRightButton;
};

} // namespace zyl::trackview
