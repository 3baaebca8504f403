// OLE, COM and GDI+ start and stop through their own calls alone: these tests pass on
// Windows as well.

// Windows' own <gdiplus.h> needs <windows.h> before it.
#include <windows.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

namespace {

// OLE starts COM; each start answers S_OK only when its own count was 0.
TEST(PlatformStartStop, OleAndComCountTheirStarts)
{
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    OleUninitialize();
    CoUninitialize();
    OleUninitialize();

    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

TEST(PlatformStartStop, GdiplusStartsWithVersionOneAndHandsOutAToken)
{
    Gdiplus::GdiplusStartupInput input;
    EXPECT_EQ(input.GdiplusVersion, 1u);
    EXPECT_EQ(input.DebugEventCallback, nullptr);
    EXPECT_FALSE(input.SuppressBackgroundThread);
    EXPECT_FALSE(input.SuppressExternalCodecs);

    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    EXPECT_NE(token, 0u);
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
