// The stand-in's records of platform start and stop and of icon and cursor loads: off
// Windows only.

#include "Win32TestSupport.h"

#include "win32/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace win32tests;
using win32testing::StartStopCall;

// Checks what is noted down when code starts or stops OLE, COM and GDI+ or loads an icon or a
// cursor. The tests make the Win32 calls first, then read StartStopCalls or ResourceLoads and
// compare order, arguments and results, refused calls included. FunctionsCalled reduces the
// records to their names, so that the order is settled before single records are looked up by
// index.
std::vector<std::string> FunctionsCalled()
{
    std::vector<std::string> functions;
    for (const StartStopCall& call : win32testing::StartStopCalls())
        functions.push_back(call.function);
    return functions;
}

TEST(StandInRecord, StartAndStopCallsAreRecordedInOrderWithTheirArguments)
{
    OleInitialize(nullptr);
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    CoInitialize(nullptr);
    OleUninitialize();
    Gdiplus::GdiplusShutdown(token);
    CoUninitialize();

    EXPECT_EQ(FunctionsCalled(), (std::vector<std::string>{"OleInitialize", "GdiplusStartup",
                                     "CoInitialize", "OleUninitialize", "GdiplusShutdown",
                                     "CoUninitialize"}));
    const std::vector<StartStopCall> calls = win32testing::StartStopCalls();
    EXPECT_EQ(calls[0].reserved, nullptr);
    EXPECT_EQ(calls[0].result, S_OK);
    const StartStopCall& startup = calls[1];
    EXPECT_TRUE(startup.inputGiven);
    // These are the values that the default constructor of GdiplusStartupInput gives.
    EXPECT_EQ(startup.input.GdiplusVersion, 1u);
    EXPECT_EQ(startup.input.DebugEventCallback, nullptr);
    EXPECT_FALSE(startup.input.SuppressBackgroundThread);
    EXPECT_FALSE(startup.input.SuppressExternalCodecs);
    EXPECT_FALSE(startup.outputGiven);
    EXPECT_EQ(startup.token, token);
    EXPECT_EQ(startup.result, Gdiplus::Ok);
    // OleInitialize has already started COM on this thread, so CoInitialize succeeds with S_FALSE
    // rather than S_OK.
    EXPECT_EQ(calls[2].result, S_FALSE);
    EXPECT_EQ(calls[4].token, token);
}

TEST(StandInRecord, GdiplusRefusesWhatItCannotServeAndRecordsIt)
{
    struct Case
    {
        const char* what;
        UINT32 version;
        BOOL suppressThread;
        bool giveInput;
        bool giveOutput;
        Gdiplus::Status status;
    };
    // Suppressing the background thread is accepted only together with an output, because the
    // caller then needs the hooks handed back in it.
    const Case cases[] = {
        {"no input", 1, FALSE, false, false, Gdiplus::InvalidParameter},
        {"version 0", 0, FALSE, true, false, Gdiplus::UnsupportedGdiplusVersion},
        {"version 3", 3, FALSE, true, false, Gdiplus::UnsupportedGdiplusVersion},
        {"no thread, no hooks", 1, TRUE, true, false, Gdiplus::InvalidParameter},
        {"no thread, hooks", 1, TRUE, true, true, Gdiplus::Ok},
        {"thread kept", 1, FALSE, true, true, Gdiplus::Ok},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        Gdiplus::GdiplusStartupInput input(nullptr, test.suppressThread);
        input.GdiplusVersion = test.version;
        Gdiplus::GdiplusStartupOutput output = {nullptr, nullptr};
        // Starts at zero, so a non-zero token afterwards marks a successful start.
        ULONG_PTR token = 0;
        EXPECT_EQ(Gdiplus::GdiplusStartup(&token, test.giveInput ? &input : nullptr,
                      test.giveOutput ? &output : nullptr),
            test.status);
        EXPECT_EQ(token != 0, test.status == Gdiplus::Ok);
        // Giving an output is not enough to get hooks: with the thread kept, the start succeeds
        // and both stay null.
        EXPECT_EQ(output.NotificationHook != nullptr, test.status == Gdiplus::Ok && test.suppressThread);
        EXPECT_EQ(output.NotificationUnhook != nullptr, output.NotificationHook != nullptr);
        // Records pile up over the loop, so the last one belongs to the start just made.
        EXPECT_EQ(win32testing::StartStopCalls().back().result, test.status);
    }
}

TEST(StandInRecord, IconAndCursorLoadsAreRecordedAndRepeatsShareAHandle)
{
    // An arbitrary value in place of a real module handle; the test only compares it.
    const HINSTANCE resources = reinterpret_cast<HINSTANCE>(0x5000);
    const HICON icon = LoadIconW(resources, Wide(u"AppIcon"));
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_NE(icon, nullptr);
    EXPECT_NE(arrow, nullptr);
    EXPECT_NE(static_cast<HANDLE>(icon), static_cast<HANDLE>(arrow));
    // The same module and a name differing only in case give the same handle, while another module
    // gives a different one.
    EXPECT_EQ(LoadIconW(resources, Wide(u"appicon")), icon);
    EXPECT_NE(LoadIconW(nullptr, Wide(u"AppIcon")), icon);
    EXPECT_EQ(LoadIconW(resources, nullptr), nullptr);

    const std::vector<win32testing::ResourceLoad> loads = win32testing::ResourceLoads();
    // Four icon loads and one cursor load; the load with a null name is recorded too, with a null
    // result.
    ASSERT_EQ(loads.size(), 5u);
    EXPECT_EQ(loads[0].function, "LoadIconW");
    EXPECT_EQ(loads[0].instance, resources);
    EXPECT_EQ(loads[0].name, (win32testing::ResourceName{0, u"AppIcon"}));
    EXPECT_EQ(loads[0].result, static_cast<HANDLE>(icon));
    EXPECT_EQ(loads[1].function, "LoadCursorW");
    EXPECT_EQ(loads[1].instance, nullptr);
    // IDC_ARROW is a number carried in a pointer, so the record holds 32512, where AppIcon has
    // number 0 and its text.
    EXPECT_EQ(loads[1].name, (win32testing::ResourceName{32512, u""}));
    EXPECT_EQ(loads[4].result, nullptr);
}

} // namespace
