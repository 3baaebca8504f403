#pragma once

#include "ryncore/Export.h"

namespace ryncore::console {

// The core library's log of diagnostic output.
class RYNCORE_API ConsoleLogFile
{
public:
    // Flushes and ends the log; the last step of the application's shut-down. Output
    // written later still reaches the standard error stream.
    static void Terminate();
};

} // namespace ryncore::console
