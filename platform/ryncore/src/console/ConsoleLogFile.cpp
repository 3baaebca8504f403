/*
 * Flushes stderr on Terminate and counts the calls in an atomic that tests read through
 * ConsoleLogTerminateCalls; nothing here resets it.
 */
#include "ryncore/console/ConsoleLogFile.h"

#include "ryncore/testing/Testing.h"

#include <atomic>
#include <cstdio>

namespace ryncore {

namespace {

std::atomic<int> sTerminateCalls{0};

} // namespace

namespace console {

void ConsoleLogFile::Terminate()
{
    std::fflush(stderr);
    ++sTerminateCalls;
}

} // namespace console

namespace testing {

int ConsoleLogTerminateCalls()
{
    return sTerminateCalls;
}

} // namespace testing
} // namespace ryncore
