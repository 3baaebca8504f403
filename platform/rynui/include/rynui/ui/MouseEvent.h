#pragma once

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

#include <cstdint>

namespace rynui::ui {

class OS_Event;

// One mouse event as the library delivers it to a node or to an input capture. The position
// is in the receiver's local coordinates (content coordinates inside a scroll view).
class MouseEvent
{
public:
    enum Action : std::int32_t
    {
        kButtonDown = 1,
        kButtonUp = 2,
        kMove = 3,
        kExit = 5
    };
    enum Button : std::int32_t
    {
        kNoButton = 0,
        kLeftButton = 1,
        kMiddleButton = 2,
        kRightButton = 4
    };

    MouseEvent(Action inAction, Button inButton, const ryncore::geom::FloatPoint& inPosition,
        ryncore::utility::ModifierFlags inModifiers = {}, std::uint8_t inClickCount = 1,
        const OS_Event* inOSEvent = nullptr)
        : mAction(inAction), mButton(inButton), mPosition(inPosition), mModifiers(inModifiers),
          mClickCount(inClickCount), mOSEvent(inOSEvent)
    {
    }

    Action GetAction() const { return mAction; }
    Button GetButton() const { return mButton; }
    const ryncore::geom::FloatPoint& GetPosition() const { return mPosition; }
    void SetPosition(const ryncore::geom::FloatPoint& inPosition) { mPosition = inPosition; }
    ryncore::utility::ModifierFlags GetModifiers() const { return mModifiers; }
    // 2 for the second press of a double click.
    std::uint8_t GetClickCount() const { return mClickCount; }
    // The window message the event came from; null for a synthesised event.
    const OS_Event* GetOSEvent() const { return mOSEvent; }

private:
    Action mAction;
    Button mButton;
    ryncore::geom::FloatPoint mPosition;
    ryncore::utility::ModifierFlags mModifiers;
    std::uint8_t mClickCount;
    const OS_Event* mOSEvent;
};

} // namespace rynui::ui
