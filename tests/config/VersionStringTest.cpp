#include "zyl/config/VersionString.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionString, IsTheNumberAndTheNameAlways)
{
    EXPECT_EQ(zyl::config::GetVersionString(), u"1.0.0.Quince");
    EXPECT_EQ(zyl::config::GetVersionString(), zyl::config::GetVersionString());
}

} // namespace
