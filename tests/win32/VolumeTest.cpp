// Drive strings as Win32 gives them, here and on Windows alike.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VolumeTest, DriveStringsAreNullSeparatedRootsEachEndingInABackslash)
{
    const DWORD needed = GetLogicalDriveStringsW(0, nullptr);
    ASSERT_GT(needed, 1u);
    WCHAR tooSmall[1] = {};
    EXPECT_EQ(GetLogicalDriveStringsW(1, tooSmall), needed);

    std::vector<WCHAR> buffer(needed);
    const DWORD written = GetLogicalDriveStringsW(needed, buffer.data());
    ASSERT_EQ(written, needed - 1);
    EXPECT_EQ(buffer[written], WCHAR(0));
    EXPECT_EQ(buffer[written - 1], WCHAR(0)); // the last root's own null
    for (DWORD start = 0; start < written;)
    {
        const std::u16string root = win32tests::Utf16(&buffer[start]);
        ASSERT_FALSE(root.empty());
        EXPECT_EQ(root.back(), u'\\');
        start += static_cast<DWORD>(root.size()) + 1;
    }
}

} // namespace
