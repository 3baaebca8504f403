#pragma once

#include "rynui/Export.h"

#include <windows.h>

namespace rynui::ui {

// One Windows message on its way to the application, and the result to answer it with.
// Made by the window that received the message; the receiver sets the result.
class RYNUI_API OS_Event
{
public:
    OS_Event(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
        : mWindow(inWindow), mMessage(inMessage), mWParam(inWParam), mLParam(inLParam)
    {
    }

    HWND GetHWnd() const { return mWindow; }
    UINT GetMsg() const { return mMessage; }
    WPARAM GetWParam() const { return mWParam; }
    LPARAM GetLParam() const { return mLParam; }

    // The answer to the message; 0 until set.
    void SetResult(LRESULT inResult) { mResult = inResult; }
    LRESULT GetResult() const { return mResult; }

private:
    HWND mWindow;
    UINT mMessage;
    WPARAM mWParam;
    LPARAM mLParam;
    LRESULT mResult = 0;
};

} // namespace rynui::ui
