/*
 * Checks the application instance, which belongs to the whole process, and the window handle,
 * which belongs to one OS_Window. The handles are made-up numbers that the tests only compare.
 */
#include "rynui/testing/Testing.h"
#include "rynui/ui/OS_Window.h"

#include "ryncore/config/Error.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using rynui::ui::OS_Window;

HWND FakeWindow(std::uintptr_t inValue)
{
    return reinterpret_cast<HWND>(inValue);
}

// An OS_Window whose window the test sets.
class TestWindow : public OS_Window
{
public:
    using OS_Window::SetPlatformWindow;
};

TEST(OS_WindowTest, UI_InitializeRecordsTheApplicationInstance)
{
    // Holds only while nothing earlier in the same process has called UI_Initialize.
    EXPECT_EQ(OS_Window::UI_GetInstance(), nullptr);
    const auto instance = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x4000});
    OS_Window::UI_Initialize(instance);
    EXPECT_EQ(OS_Window::UI_GetInstance(), instance);
    EXPECT_EQ(rynui::testing::InitializedInstance(), instance);
    EXPECT_EQ(rynui::testing::UIInitializeCount(), 1);
}

TEST(OS_WindowTest, AMissingWindowIsNullOnlyWhenTheCallerAllowsIt)
{
    const boost::intrusive_ptr<TestWindow> window(new TestWindow);
    EXPECT_EQ(window->GetPlatformWindow(true), nullptr);
    try
    {
        // A window that is required but missing counts as a broken contract, expected to throw and
        // also to leave a report.
        window->GetPlatformWindow(false);
        FAIL() << "a missing window was answered";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetKey(), ryncore::debug::kContractViolationKey);
    }
    // Exactly one report: the earlier call that allowed null must not have added its own.
    EXPECT_EQ(ryncore::testing::ContractReports().size(), 1u);

    window->SetPlatformWindow(FakeWindow(0x40));
    EXPECT_EQ(window->GetPlatformWindow(false), FakeWindow(0x40));
    EXPECT_EQ(window->GetPlatformWindow(true), FakeWindow(0x40));
}

} // namespace
