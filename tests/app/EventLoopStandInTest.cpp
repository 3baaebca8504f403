// Loop behaviour that only the headless platform can provoke.

#include "EventLoopFixture.h"

#if !defined(_WIN32)
#include "win32/Testing.h"
#endif

namespace {

using apptest::EventLoop;

TEST_F(EventLoop, FailedFetchLeavesTheLoopInsteadOfDispatching)
{
#if defined(_WIN32)
    GTEST_SKIP() << "real GetMessageW fails only for a bad window filter, which the loop never passes";
#else
    PostMessageW(mWindow, WM_COMMAND, 9, 0);
    win32testing::FailNextGetMessage();
    mApp.RunEventLoop();
    EXPECT_FALSE(mApp.log.Has("command 9"));
#endif
}

} // namespace
