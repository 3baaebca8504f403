#pragma once

// Driving and inspecting the core library stand-in from tests and sample programs.

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ryncore::testing {

struct ContractReport
{
    std::string condition;
    std::string sourcePath;
    int line = 0;
};

// The contract reports made since the last clear, oldest first.
RYNCORE_API std::vector<ContractReport> ContractReports();
RYNCORE_API void ClearContractReports();

// The trace lines written since the last clear, oldest first (the latest 1024 at most).
RYNCORE_API std::vector<UTF8String> TraceLines();
RYNCORE_API void ClearTraceLines();

// How many times ConsoleLogFile::Terminate has run in this process.
RYNCORE_API int ConsoleLogTerminateCalls();

// Makes file writes fail as a full disk would: once every OPlatformByteStream of the
// process has written inBytes more bytes in all, each write fails. StopFailingFileWrites
// lifts the limit and every FailFileStep.
RYNCORE_API void FailFileWritesAfter(std::uint64_t inBytes);
RYNCORE_API void StopFailingFileWrites();

// The steps of writing a file whole (OPlatformByteStream; a rename also sets a damaged
// file aside) and the faults the system may answer them with.
enum class FileStep
{
    kOpen,
    kWrite,
    kFlush,
    kRename
};

enum class FileFault
{
    kDiskFull,    // ENOSPC, ERROR_DISK_FULL
    kAccessDenied // EACCES, ERROR_ACCESS_DENIED
};

// Makes the step fail with the fault, as the system reports it (its own reason text),
// from the time it has passed inPassing more times until StopFailingFileWrites.
RYNCORE_API void FailFileStep(FileStep inStep, FileFault inFault, int inPassing = 0);

} // namespace ryncore::testing
