#pragma once

#include "rynui/ui/OS_SendDataBase.h"

namespace rynui::ui {

class OS_Event;

// The data of a drag that starts out of a view with the mouse event that started it. The
// event is the library's and is read only while that event is being dispatched.
class OS_SendData : public OS_SendDataBase
{
public:
    explicit OS_SendData(const OS_Event* inEvent) : mEvent(inEvent) {}
    const OS_Event* GetEvent() const { return mEvent; }

private:
    const OS_Event* mEvent;
};

} // namespace rynui::ui
