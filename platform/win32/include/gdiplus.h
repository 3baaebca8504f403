#pragma once

// Headless stand-in for GDI+'s start and stop, off Windows only: names, types and values
// are GDI+'s own. Nothing is drawn; the calls are recorded (see <win32/Testing.h>).

#include <windows.h>

namespace Gdiplus {

enum Status
{
    Ok = 0,
    InvalidParameter = 2,
    UnsupportedGdiplusVersion = 17
};

enum DebugEventLevel
{
    DebugEventLevelFatal,
    DebugEventLevelWarning
};

typedef VOID(WINAPI* DebugEventProc)(DebugEventLevel level, CHAR* message);
typedef Status(WINAPI* NotificationHookProc)(ULONG_PTR* token);
typedef VOID(WINAPI* NotificationUnhookProc)(ULONG_PTR token);

// What GdiplusStartup is asked for: version 1 here (GDI+ 1.1 also takes 2).
struct GdiplusStartupInput
{
    UINT32 GdiplusVersion;
    DebugEventProc DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;

    GdiplusStartupInput(DebugEventProc debugEventCallback = nullptr,
        BOOL suppressBackgroundThread = FALSE, BOOL suppressExternalCodecs = FALSE)
        : GdiplusVersion(1)
        , DebugEventCallback(debugEventCallback)
        , SuppressBackgroundThread(suppressBackgroundThread)
        , SuppressExternalCodecs(suppressExternalCodecs)
    {
    }
};

// Filled by GdiplusStartup when the background thread is suppressed: the hook pair that
// replaces it.
struct GdiplusStartupOutput
{
    NotificationHookProc NotificationHook;
    NotificationUnhookProc NotificationUnhook;
};

extern "C" {

// Starts GDI+ and hands out the token that GdiplusShutdown takes. The output may be null
// unless the background thread is suppressed.
WIN32_STANDIN_API Status WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
    GdiplusStartupOutput* output);
WIN32_STANDIN_API VOID WINAPI GdiplusShutdown(ULONG_PTR token);

} // extern "C"

} // namespace Gdiplus
