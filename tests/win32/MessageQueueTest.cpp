// The message queue through Win32 alone: these tests pass on Windows as well. Each ends
// with the queue empty or a quit waiting, so that no fetch would block there.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace win32tests;

constexpr const char16_t* kClass = u"ZylQueueTest";

class MessageQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from an empty recorder, so answers and messages of an earlier test have no effect
        // on this one.
        GetRecorder() = {};
        ASSERT_NE(RegisterTestClass(kClass), 0);
        mWindow = CreateTestWindow(kClass);
        ASSERT_NE(mWindow, nullptr);
        // Creating a window already sends messages to its procedure; dropping them lets a test
        // count only what it caused itself.
        GetRecorder().received.clear();
    }

    HWND mWindow = nullptr;
};

TEST_F(MessageQueueTest, PostedMessagesComeInOrderAndTheQuitOnlyAfterThem)
{
    // Called before both posts, yet it must arrive last: a quit is not queued in line but handed
    // out once no posted message is left.
    PostQuitMessage(3);
    ASSERT_TRUE(PostMessageW(mWindow, WM_USER, 1, 10));
    // With a null window the message belongs to the thread and comes out with a null hwnd.
    ASSERT_TRUE(PostMessageW(nullptr, WM_USER + 1, 2, 20));

    MSG message = {};
    // The result is BOOL in name only: positive for a message, 0 for WM_QUIT and -1 for an error,
    // so it is compared with numbers.
    ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
    EXPECT_EQ(message.hwnd, mWindow);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_EQ(message.lParam, 10);
    ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
    EXPECT_EQ(message.hwnd, nullptr);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(MessageQueueTest, PeekingLeavesTheMessageUnlessAskedToRemoveIt)
{
    MSG message = {};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    PostMessageW(mWindow, WM_USER, 0, 0);

    // Both peeks see the same single message; only the second takes it out, so the third finds
    // nothing.
    EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PeekingSeesAPendingQuitAndRemovingItEndsIt)
{
    PostQuitMessage(0);
    MSG message = {};
    // Two rounds, because a peek that does not remove must leave the quit pending for the next
    // one.
    for (int peek = 0; peek < 2; ++peek)
    {
        ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    }
    EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, FiltersTakeOnlyMatchingMessagesAndLeaveTheRest)
{
    HWND other = CreateTestWindow(kClass);
    HWND child = CreateTestWindow(kClass, u"Child", WS_CHILD, mWindow);
    // The order of these four posts matters: each filter below has to pass over an older message
    // that does not match.
    PostMessageW(other, WM_USER, 0, 0);
    PostMessageW(nullptr, WM_USER + 1, 0, 0);
    PostMessageW(child, WM_USER + 2, 0, 0);
    PostMessageW(mWindow, WM_USER + 3, 0, 0);

    MSG message = {};
    // A window filter covers its children too. The child's message was posted before the window's
    // own, so it is the one taken.
    ASSERT_TRUE(PeekMessageW(&message, mWindow, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, child);
    // Equal bounds pick out a single message number, here past the two older messages still
    // waiting.
    ASSERT_EQ(GetMessageW(&message, nullptr, WM_USER + 3, WM_USER + 3), 1);
    EXPECT_EQ(message.hwnd, mWindow);
    // The handle -1 asks for messages posted to no window; the older one for the other window has
    // to stay behind.
    ASSERT_TRUE(PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 1));
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, other);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, APendingQuitPassesEveryFilter)
{
    PostQuitMessage(4);
    MSG message = {};
    // WM_QUIT lies outside the range WM_USER to WM_USER and has no window, yet neither this filter
    // nor the one by window below holds it back.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(GetMessageW(&message, mWindow, 0, 0), 0);
    EXPECT_EQ(message.wParam, 4u);
}

TEST_F(MessageQueueTest, AFilterOnANonWindowIsAnError)
{
    HWND gone = CreateTestWindow(kClass);
    DestroyWindow(gone);
    // Stays in the queue through the failing calls, to show at the end that none of them took it.
    PostMessageW(mWindow, WM_USER, 0, 0);

    MSG message = {};
    // A loop that tests only for non-zero would take this -1 for a message and never end.
    EXPECT_EQ(GetMessageW(&message, gone, 0, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PeekMessageW(&message, gone, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessageW(gone, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, DispatchCallsTheTargetsProcedureAndIgnoresAMessageForNoWindow)
{
    // Makes the window's procedure return 9 for WM_USER, so the result of DispatchMessageW shows
    // whether that procedure ran.
    GetRecorder().answers[WM_USER] = 9;
    PostMessageW(mWindow, WM_USER, 4, 0);
    PostMessageW(nullptr, WM_USER, 5, 0);

    MSG message = {};
    ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
    // Acts on key messages only; it stands here because a usual loop calls it, and it must leave
    // WM_USER as it is.
    TranslateMessage(&message);
    EXPECT_EQ(DispatchMessageW(&message), 9);
    ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
    // The same message number as before, but without a window there is no procedure to call, so
    // the answer is 0 and not 9.
    EXPECT_EQ(DispatchMessageW(&message), 0);

    // One entry with wParam 4: the message carrying 5 never reached a procedure.
    ASSERT_EQ(GetRecorder().received.size(), 1u);
    EXPECT_EQ(GetRecorder().received[0].window, mWindow);
    EXPECT_EQ(GetRecorder().received[0].wParam, 4u);
}

LRESULT CALLBACK QuittingProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    // Ends the loop as a main window usually does, then passes the message on so that it is
    // recorded and answered like any other.
    if (inMessage == WM_DESTROY)
        PostQuitMessage(11);
    return RecordingProc(inWindow, inMessage, inWParam, inLParam);
}

TEST_F(MessageQueueTest, AClosedMainWindowEndsTheLoop)
{
    ASSERT_NE(RegisterTestClass(u"ZylQuittingTest", QuittingProc), 0);
    HWND main = CreateTestWindow(u"ZylQuittingTest");
    // Expected path: the loop dispatches WM_CLOSE, its default handling destroys the window,
    // WM_DESTROY reaches QuittingProc, and the quit with code 11 makes the next fetch return 0.
    PostMessageW(main, WM_CLOSE, 0, 0);

    MSG message = {};
    BOOL fetched = FALSE;
    // Testing for > 0 stops on an error as well. The result is kept outside the loop so that the
    // check after it can tell a quit, 0, from an error, -1.
    while ((fetched = GetMessageW(&message, nullptr, 0, 0)) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(message.wParam, 11u);
    EXPECT_FALSE(IsWindow(main));
}

} // namespace
