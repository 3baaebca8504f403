#pragma once

#include "ryncore/Export.h"

namespace ryncore::debug {

// The key of the error thrown for a broken contract.
inline constexpr const char* kContractViolationKey =
    "$$$/ryn/utility/Error/Contract/InputContractViolation=An input contract violation has occurred!";

// Reports a broken contract (the condition's text, the source path and line) and answers
// whether the caller should break into the debugger. A headless run records the report
// and never asks for the break.
RYNCORE_API bool BreakAfterContractDialog(const char* inCondition, const char* inSourcePath, int inLine);

// Breaks into an attached debugger.
RYNCORE_API void DebugBreak();

// Reports the broken contract, breaks when asked to, then throws the contract error
// (level 0, numbers 105 and 25).
[[noreturn]] RYNCORE_API void ContractFailure(const char* inCondition, const char* inSourcePath, int inLine);

} // namespace ryncore::debug

#define RYN_DebugBreak() ::ryncore::debug::DebugBreak()

// Checks a condition on an argument; a false one is a broken contract.
#define RYN_REQUIRE(condition)                                                  \
    do                                                                          \
    {                                                                           \
        if (!(condition))                                                       \
            ::ryncore::debug::ContractFailure(#condition, __FILE__, __LINE__);  \
    } while (false)
