#pragma once

// Driving and inspecting the core library stand-in from tests and sample programs.

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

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

} // namespace ryncore::testing
