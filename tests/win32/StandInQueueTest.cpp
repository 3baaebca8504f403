// The stand-in's own queue rules (the driver, forced failures, the safety net): off
// Windows only.

#include "Win32TestSupport.h"

#include "win32/Testing.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using namespace win32tests;

// Checks how GetMessageW and PeekMessageW behave when a test feeds the queue, either by posting
// directly or through a callback installed with SetQueueDriver. A driver answers true after adding
// messages and false when it has none left, which ends the fetch as a quit. FetchAll pulls until
// GetMessageW answers 0 or -1, so a test can compare the whole sequence of codes at once; the quit
// itself is not in the result.
std::vector<UINT> FetchAll()
{
    std::vector<UINT> fetched;
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        fetched.push_back(message.message);
    return fetched;
}

TEST(StandInQueue, AnEmptyQueueWithoutADriverAnswersAsAQuit)
{
    MSG message = {};
    // Starts as something other than WM_QUIT, so that the check below proves the fetch wrote the
    // message.
    message.message = WM_USER;
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 0u);
}

TEST(StandInQueue, TheDriverIsAskedOnlyWhenNothingWaits)
{
    std::deque<std::vector<UINT>> batches = {{WM_USER, WM_USER + 1}, {WM_USER + 2}};
    int asked = 0;
    win32testing::SetQueueDriver([&] {
        ++asked;
        if (batches.empty())
            return false;
        for (UINT message : batches.front())
            PostMessageW(nullptr, message, 0, 0);
        batches.pop_front();
        return true;
    });
    PostMessageW(nullptr, WM_APP, 0, 0);

    // WM_APP is served without asking. The first two asks post one batch each, and the third finds
    // none left and answers false: three asks in all.
    EXPECT_EQ(FetchAll(), (std::vector<UINT>{WM_APP, WM_USER, WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(asked, 3);
}

TEST(StandInQueue, ADriversQuitEndsTheFetchWithItsCode)
{
    win32testing::SetQueueDriver([] {
        PostQuitMessage(5);
        return true;
    });
    MSG message = {};
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.wParam, 5u);
}

TEST(StandInQueue, PeekingNeverAsksTheDriver)
{
    int asked = 0;
    win32testing::SetQueueDriver([&] {
        ++asked;
        PostMessageW(nullptr, WM_USER, 0, 0);
        return true;
    });
    MSG message = {};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(asked, 0);
}

TEST(StandInQueue, AnEmptyDriverRemovesTheDriver)
{
    win32testing::SetQueueDriver([] {
        PostMessageW(nullptr, WM_USER, 0, 0);
        return true;
    });
    win32testing::SetQueueDriver({});
    EXPECT_EQ(FetchAll(), std::vector<UINT>{});
}

TEST(StandInQueue, AFetchFromInsideTheDriverDoesNotAskItAgain)
{
    int asked = 0;
    // Starts at 1, so the 0 expected below can only come from the nested fetch.
    BOOL nested = 1;
    win32testing::SetQueueDriver([&] {
        // If the nested fetch did ask again, this would stop it, and the count of 2 would show the
        // failure instead of endless recursion.
        if (++asked > 1)
            return false;
        MSG message = {};
        nested = GetMessageW(&message, nullptr, 0, 0);
        return false;
    });
    EXPECT_EQ(FetchAll(), std::vector<UINT>{});
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(asked, 1);
}

TEST(StandInQueue, AForcedFailureFailsOneFetchAndLeavesTheMessage)
{
    PostMessageW(nullptr, WM_USER, 0, 0);
    win32testing::FailNextGetMessage();

    MSG message = {};
    message.message = WM_NULL;
    // The failed fetch neither writes the message nor takes it off the queue, so the next one
    // still delivers WM_USER.
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), -1);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_NULL));
    EXPECT_EQ(win32testing::WaitingMessageCount(), 1u);
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
}

TEST(StandInQueue, WaitingMessagesLeaveOutTheQuitAndADestroyedWindowsMessages)
{
    ASSERT_NE(RegisterTestClass(u"ZylStandInQueue"), 0);
    HWND window = CreateTestWindow(u"ZylStandInQueue");
    PostMessageW(window, WM_USER, 0, 0);
    PostMessageW(nullptr, WM_USER, 0, 0);
    PostQuitMessage(0);
    EXPECT_EQ(win32testing::WaitingMessageCount(), 2u);

    DestroyWindow(window);
    EXPECT_EQ(win32testing::WaitingMessageCount(), 1u);
}

} // namespace
