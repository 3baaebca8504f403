// Off Windows no loader calls an entry point: the library records its own module, as the
// Win32 stand-in names it (the module holding this file's code), while it is loaded. On
// Windows DllMain in ResourceAccess_win32.cpp does the same.
#if !defined(_WIN32)

#include "zyl/utility/LibraryModule.h"

#include <windows.h>

namespace {

const char kInThisModule = 0;

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&kInThisModule), &module);
    return module;
}

struct ModuleRecord
{
    ModuleRecord() { zyl::utility::RecordLibraryModule(ThisModule()); }
    ~ModuleRecord() { zyl::utility::RecordLibraryModule(nullptr); }
} gModuleRecord;

} // namespace

#endif
