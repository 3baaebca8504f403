/*
 * Collects contract reports and trace lines in one record under a mutex, which the testing
 * functions copy or clear. A broken contract goes from ContractFailure to
 * BreakAfterContractDialog, which stores the report and traces it, and ContractFailure then
 * throws.
 */
#include "ryncore/debug/Contract.h"
#include "ryncore/debug/Trace.h"
#include "ryncore/config/Error.h"
#include "ryncore/testing/Testing.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>

namespace ryncore {

namespace {

constexpr std::size_t kTraceLinesKept = 1024;

struct Records
{
    std::mutex mutex;
    // Grows until ClearContractReports empties it, while traces is capped.
    std::vector<testing::ContractReport> contracts;
    std::deque<UTF8String> traces;
};

// Never destroyed: a trace from a static destructor must still find it.
Records& GetRecords()
{
    static Records* records = new Records;
    return *records;
}

} // namespace

namespace debug {

bool BreakAfterContractDialog(const char* inCondition, const char* inSourcePath, int inLine)
{
    Records& records = GetRecords();
    {
        // The inner block frees the mutex before Trace is called: Trace locks the same mutex,
        // which a thread must not take twice.
        std::lock_guard<std::mutex> lock(records.mutex);
        records.contracts.push_back({inCondition != nullptr ? inCondition : "",
            inSourcePath != nullptr ? inSourcePath : "", inLine});
    }
    Trace(std::string("contract broken: ") + (inCondition != nullptr ? inCondition : "") + " at "
        + (inSourcePath != nullptr ? inSourcePath : "") + ":" + std::to_string(inLine));
    return false;
}

void DebugBreak()
{
    // Headless: there is no debugger to hand over to.
}

void ContractFailure(const char* inCondition, const char* inSourcePath, int inLine)
{
    if (BreakAfterContractDialog(inCondition, inSourcePath, inLine))
        RYN_DebugBreak();
    // The report is stored by now, so a test can read it even when a caller swallows this
    // exception.
    config::ThrowError(0, kContractViolationKey, 105, 25, true);
}

void Trace(const UTF8String& inText)
{
    Records& records = GetRecords();
    {
        std::lock_guard<std::mutex> lock(records.mutex);
        records.traces.push_back(inText);
        if (records.traces.size() > kTraceLinesKept)
            records.traces.pop_front();
    }
    // Looked up on every call, and only the variable's presence counts. The mutex is free here, so
    // slow output holds up no other thread's record.
    if (std::getenv("ZYL_TRACE") != nullptr)
        std::fprintf(stderr, "trace: %s\n", inText.c_str());
}

} // namespace debug

namespace testing {

std::vector<ContractReport> ContractReports()
{
    Records& records = GetRecords();
    std::lock_guard<std::mutex> lock(records.mutex);
    return records.contracts;
}

void ClearContractReports()
{
    Records& records = GetRecords();
    std::lock_guard<std::mutex> lock(records.mutex);
    records.contracts.clear();
}

std::vector<UTF8String> TraceLines()
{
    Records& records = GetRecords();
    std::lock_guard<std::mutex> lock(records.mutex);
    return {records.traces.begin(), records.traces.end()};
}

void ClearTraceLines()
{
    Records& records = GetRecords();
    std::lock_guard<std::mutex> lock(records.mutex);
    records.traces.clear();
}

} // namespace testing
} // namespace ryncore
