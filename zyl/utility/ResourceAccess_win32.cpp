// The library's entry point on Windows, which records the library's own module handle for
// its resources. Off Windows ResourceAccess_standin.cpp does the same.
#if defined(_WIN32)

#include "zyl/utility/LibraryModule.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE inInstance, DWORD inReason, LPVOID)
{
    if (inReason == DLL_PROCESS_ATTACH)
        zyl::utility::RecordLibraryModule(inInstance);
    else if (inReason == DLL_PROCESS_DETACH)
        zyl::utility::RecordLibraryModule(nullptr);
    return TRUE;
}

#endif
