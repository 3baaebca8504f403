#pragma once

// The framework library's own module handle, internal to the library: its entry point
// records it while the library is attached to the process.

#include <windows.h>

namespace zyl::utility {

// The handle recorded at attach; null before it and after detach.
HINSTANCE GetLibraryModule();

// Records the handle on attach and null on detach; for the library's entry point alone.
void RecordLibraryModule(HINSTANCE inModule);

} // namespace zyl::utility
