#include "zyl/uisupport/SyntheticCmdMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using zyl::uisupport::SyntheticCmdMgr;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Runs inCall and answers the text of the std::logic_error it throws ("" when none).
template <typename Call>
std::string LogicErrorOf(Call inCall)
{
    try
    {
        inCall();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "";
}

TEST(SyntheticCmdMgr, HandsOutIdsUpwardsFromTheBase)
{
    EXPECT_EQ(LogicErrorOf([] { SyntheticCmdMgr::Get(); }), "SyntheticCmdMgr not initialized");
    SyntheticCmdMgr::InitSyntheticCmdMgr(1000);
    SyntheticCmdMgr& manager = SyntheticCmdMgr::Get();
    EXPECT_FALSE(manager.IsSyntheticCmdID(1000));

    EXPECT_EQ(manager.ReserveCmd(), 1000);
    EXPECT_EQ(manager.ReserveCmdRange(5), 1001);
    EXPECT_EQ(manager.ReserveCmdRange(0), 1006);
    EXPECT_EQ(manager.ReserveCmd(), 1006);
    for (std::int32_t id = 999; id <= 1007; ++id)
        EXPECT_EQ(manager.IsSyntheticCmdID(id), id >= 1000 && id <= 1006) << id;
}

TEST(SyntheticCmdMgr, ASecondInitialisationChangesNothing)
{
    SyntheticCmdMgr::InitSyntheticCmdMgr(1000);
    SyntheticCmdMgr::Get().ReserveCmd();
    EXPECT_EQ(LogicErrorOf([] { SyntheticCmdMgr::InitSyntheticCmdMgr(5000); }),
        "SyntheticCmdMgr already initialized");
    EXPECT_TRUE(SyntheticCmdMgr::Get().IsSyntheticCmdID(1000));
    EXPECT_EQ(SyntheticCmdMgr::Get().ReserveCmd(), 1001);
}

// A negative count would hand ids out twice and a block past the largest id would
// overflow; each refusal leaves the next free id where it was.
TEST(SyntheticCmdMgr, RefusesReservationsThatWouldReuseOrOverflowIds)
{
    struct Step
    {
        std::int32_t count;
        std::int32_t first; // when handed out
        std::string error;  // when refused
    };
    const Step steps[] = {
        {5, -10, ""},
        {-1, 0, "SyntheticCmdMgr count is negative"},
        {0, -5, ""},
        {kMax, -5, ""},
        {6, 0, "SyntheticCmdMgr ids exhausted"},
        {5, kMax - 5, ""},
        {1, 0, "SyntheticCmdMgr ids exhausted"},
        {0, kMax, ""},
    };
    SyntheticCmdMgr::InitSyntheticCmdMgr(-10);
    SyntheticCmdMgr& manager = SyntheticCmdMgr::Get();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "count " << step.count);
        std::int32_t first = 0;
        EXPECT_EQ(LogicErrorOf([&] { first = manager.ReserveCmdRange(step.count); }), step.error);
        if (step.error.empty())
        {
            EXPECT_EQ(first, step.first);
        }
    }
    EXPECT_EQ(LogicErrorOf([&] { manager.ReserveCmd(); }), "SyntheticCmdMgr ids exhausted");

    // The comparison is signed, and the largest id is never handed out.
    const std::pair<std::int32_t, bool> ids[] = {
        {-11, false}, {-10, true}, {0, true}, {kMax - 1, true}, {kMax, false}};
    for (const auto& [id, handedOut] : ids)
        EXPECT_EQ(manager.IsSyntheticCmdID(id), handedOut) << id;
}

} // namespace
