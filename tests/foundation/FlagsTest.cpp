/*
 * Runs each test of Flags for an 8-bit and a 32-bit type, since the narrow one is promoted to int
 * in bit operations and must be cast back. The query and set tests start from 0x16, which has bits
 * 1, 2 and 4 set.
 */
#include "ryncore/utility/Flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ryncore::utility::Flags;

template <class T>
class FlagsTest : public ::testing::Test
{
};

using FlagTypes = ::testing::Types<unsigned char, std::uint32_t>;

struct FlagTypeNames
{
    template <class T>
    static std::string GetName(int)
    {
        // Gives Bits8 and Bits32 as suffixes of the test names.
        return "Bits" + std::to_string(8 * sizeof(T));
    }
};
TYPED_TEST_SUITE(FlagsTest, FlagTypes, FlagTypeNames);

TYPED_TEST(FlagsTest, QueriesAskForAnyBitOfTheMask)
{
    struct Case
    {
        unsigned mask;
        bool isSet;
        bool isClear;
    };
    // IsSet is true when mask and flags share a bit: 0x03 shares bit 1 with 0x16, 0x09 (bits 0 and
    // 3) shares none. An empty mask shares none, so it counts as clear.
    const Case cases[] = {
        {0x02, true, false},
        {0x09, false, true},
        {0x03, true, false}, // only one of the two bits is set
        {0x16, true, false},
        {0x00, false, true},
    };

    const Flags<TypeParam> flags(0x16);
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.mask);
        const auto mask = static_cast<TypeParam>(testCase.mask);
        EXPECT_EQ(flags.IsSet(mask), testCase.isSet);
        EXPECT_EQ(flags.IsClear(mask), testCase.isClear);
    }
}

TYPED_TEST(FlagsTest, SetAndWithoutTouchOnlyTheBitsOfTheMask)
{
    struct Case
    {
        const char* name;
        unsigned mask;
        bool on;
        unsigned expected;
    };
    const Case cases[] = {
        {"set a clear bit", 0x01, true, 0x17},
        {"set a set bit", 0x02, true, 0x16},
        {"clear a set bit", 0x04, false, 0x12},
        {"clear set bits", 0x06, false, 0x10},
        {"clear a clear bit", 0x01, false, 0x16},
    };

    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        const auto mask = static_cast<TypeParam>(testCase.mask);
        const auto expected = static_cast<TypeParam>(testCase.expected);

        Flags<TypeParam> flags(0x16);
        flags.Set(mask, testCase.on);
        EXPECT_EQ(flags.Get(), expected);

        // Without only clears, so it is compared just for those cases; it returns a new value and
        // must leave the original alone.
        if (!testCase.on)
        {
            const Flags<TypeParam> original(0x16);
            EXPECT_EQ(original.Without(mask).Get(), expected);
            EXPECT_EQ(original.Get(), static_cast<TypeParam>(0x16));
        }
    }
}

// The top bit of the type survives the promotion that ~ and | go through.
TYPED_TEST(FlagsTest, TopBitIsHandledLikeAnyOther)
{
    constexpr auto kAll = static_cast<TypeParam>(~TypeParam());
    // For unsigned char: 0xFF ^ 0x7F = 0x80.
    constexpr auto kTop = static_cast<TypeParam>(kAll ^ (kAll >> 1));

    Flags<TypeParam> flags(kAll);
    EXPECT_TRUE(flags.IsSet(kTop));
    EXPECT_EQ(flags.Without(kTop).Get(), static_cast<TypeParam>(kAll >> 1));

    flags.Set(kTop, false);
    EXPECT_TRUE(flags.IsClear(kTop));
    EXPECT_EQ(flags.Get(), static_cast<TypeParam>(kAll >> 1));

    // Starts again from no bits, so that only Set can bring in the top one.
    flags = TypeParam();
    flags.Set(kTop, true);
    EXPECT_EQ(flags.Get(), kTop);
}

} // namespace
