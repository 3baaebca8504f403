#pragma once

// The growth of the resident set while some work runs, from the kernel's high-water mark
// (Linux: /proc/self/status, reset through /proc/self/clear_refs).

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace benchsupport {

// A "VmRSS:"-style field of /proc/self/status in bytes; -1 when it cannot be read.
inline std::int64_t StatusBytes(const std::string& inField)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, inField.size(), inField) == 0)
            return std::stoll(line.substr(inField.size())) * 1024;
    return -1;
}

// Started before the work: returns freed memory to the system, then marks the resident
// set as the baseline.
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        mBase = StatusBytes("VmRSS:");
    }

    // How far the resident set rose above the baseline since; -1 when unknown.
    std::int64_t PeakGrowth() const
    {
        const std::int64_t peak = StatusBytes("VmHWM:");
        return peak < 0 || mBase < 0 ? -1 : peak - mBase;
    }

private:
    std::int64_t mBase = -1;
};

} // namespace benchsupport
