#include "ryncore/console/ConsoleLogFile.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleLogFile, TerminateIsRecordedForTheTestingHeader)
{
    EXPECT_EQ(ryncore::testing::ConsoleLogTerminateCalls(), 0);
    ryncore::console::ConsoleLogFile::Terminate();
    EXPECT_EQ(ryncore::testing::ConsoleLogTerminateCalls(), 1);
}

} // namespace
