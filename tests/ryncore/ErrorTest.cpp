/*
 * Checks the Error that ThrowError raises, the localised text it carries, and the contract macro
 * that reports a broken condition and then throws the same type. The installed localizer and the
 * list of contract reports are shared by the whole process, so tests put the first back and clear
 * the second before they count.
 */
#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using ryncore::Error;
using ryncore::config::ThrowError;
using ryncore::utility::UTF16to8;

TEST(ThrowError, CarriesEveryFieldAndTheLocalisedText)
{
    try
    {
        ThrowError(1, "$$$/test/Key=Cannot open ^1 (^2), ^1 again", 105, 21, true, "file.txt", 7);
        FAIL() << "ThrowError returned";
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetLevel(), 1);
        EXPECT_EQ(error.GetKey(), "$$$/test/Key=Cannot open ^1 (^2), ^1 again");
        EXPECT_EQ(error.GetNumber1(), 105);
        EXPECT_EQ(error.GetNumber2(), 21);
        EXPECT_TRUE(error.GetFlag());
        EXPECT_FALSE(error.GetValues()[0].IsEmpty());
        // Two values were passed, so the place for a third is empty.
        EXPECT_TRUE(error.GetValues()[2].IsEmpty());
        // Only the first mark of each number is replaced.
        EXPECT_STREQ(error.what(), "Cannot open file.txt (7), ^1 again");
        EXPECT_EQ(UTF16to8(error.GetText()), error.what());
    }
}

TEST(ThrowError, IsAStdExceptionButNoLogicError)
{
    static_assert(std::is_base_of_v<std::exception, Error>);
    static_assert(!std::is_base_of_v<std::logic_error, Error>);
    // A null key is accepted: the call still throws an Error.
    EXPECT_THROW(ThrowError(0, nullptr, 0, 0, false), Error);
}

class UpperLocalizer : public ryncore::config::Localizer
{
    // The key is ignored, and the mark is left in the text, which shows that values are filled in
    // after the localizer has answered.
    ryncore::UTF16String DoLocalize(const char*) const override { return u"LOCAL ^1"; }
};

TEST(ThrowError, TextComesFromTheInstalledLocalizer)
{
    UpperLocalizer localizer;
    ryncore::config::Localizer::Set(&localizer);
    try
    {
        ThrowError(1, "$$$/test/Key=Default", 1, 2, false, u"x");
    }
    catch (const Error& error)
    {
        EXPECT_STREQ(error.what(), "LOCAL x");
    }
    // The localizer is a local object held by pointer, so it must be taken out before the test
    // ends and the pointer dangles.
    ryncore::config::Localizer::Set(nullptr);
    EXPECT_EQ(ryncore::config::Localizer::Get(), nullptr);
}

TEST(Contract, BrokenConditionIsReportedThenThrowsTheContractError)
{
    ryncore::testing::ClearContractReports();
    // The macro must stay exactly three lines below this one, or the expected line no longer
    // matches.
    const int line = __LINE__ + 3;
    try
    {
        RYN_REQUIRE(1 + 1 == 3);
        FAIL() << "the contract passed";
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetKey(), ryncore::debug::kContractViolationKey);
        EXPECT_EQ(error.GetLevel(), 0);
        EXPECT_EQ(error.GetNumber1(), 105);
        EXPECT_EQ(error.GetNumber2(), 25);
        EXPECT_TRUE(error.GetFlag());
        EXPECT_STREQ(error.what(), "An input contract violation has occurred!");
    }
    const auto reports = ryncore::testing::ContractReports();
    ASSERT_EQ(reports.size(), 1u);
    // The report holds the condition as it is written in the source, spaces included.
    EXPECT_EQ(reports[0].condition, "1 + 1 == 3");
    EXPECT_EQ(reports[0].line, line);
    EXPECT_NE(reports[0].sourcePath.find("ErrorTest.cpp"), std::string::npos);
}

TEST(Contract, KeptConditionReportsNothing)
{
    ryncore::testing::ClearContractReports();
    EXPECT_NO_THROW(RYN_REQUIRE(2 > 1));
    EXPECT_TRUE(ryncore::testing::ContractReports().empty());
}

} // namespace
