/*
 * Checks that ErrorManager::ProtectedCall passes on the result of the work it runs, and turns an
 * exception into a call of the handler and the answer -1. A derived manager records what its
 * handler is given, while the base class is used to check the default handler, which writes to the
 * trace. The trace lines outlive a single manager, so a test that counts them clears them first.
 */
#include "ryncore/config/Error.h"
#include "ryncore/config/ErrorManager.h"
#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ryncore::config::ErrorManager;

// Records what reaches the handler, and throws from it when asked.
class RecordingManager : public ErrorManager
{
public:
    std::vector<std::string> handled; // the what() text, "<none>" for a non-std exception
    bool throwFromHandler = false;

private:
    // The text is recorded before the throw, so handled shows the error even when the handler
    // itself fails. A null pointer stands for an exception that is not a std::exception.
    void DoHandleError(const std::exception* inError) override
    {
        handled.push_back(inError != nullptr ? inError->what() : "<none>");
        if (throwFromHandler)
            throw std::runtime_error("handler failed");
    }
};

TEST(ErrorManager, ReturnsTheFunctionsResultAndHandlesNothing)
{
    RecordingManager manager;
    EXPECT_EQ(manager.ProtectedCall([] { return 42; }), 42);
    EXPECT_EQ(manager.ProtectedCall([] { return -7; }), -7);
    EXPECT_TRUE(manager.handled.empty());
}

TEST(ErrorManager, HandsEveryKindOfExceptionToTheHandlerAndAnswersMinusOne)
{
    RecordingManager manager;
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t { throw std::logic_error("logic"); }), -1);
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t {
        ryncore::config::ThrowError(1, "$$$/test/Failed=Core failure", 1, 2, false);
    }), -1);
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t { throw 17; }), -1);
    // An empty function object throws when called, as any failing work would.
    EXPECT_EQ(manager.ProtectedCall(boost::function<std::int32_t()>()), -1);
    // The fourth entry is counted but its text is not compared, as that wording belongs to Boost.
    ASSERT_EQ(manager.handled.size(), 4u);
    EXPECT_EQ(manager.handled[0], "logic");
    EXPECT_EQ(manager.handled[1], "Core failure");
    EXPECT_EQ(manager.handled[2], "<none>");
}

TEST(ErrorManager, AThrowingHandlerDoesNotEscapeAndIsTraced)
{
    RecordingManager manager;
    manager.throwFromHandler = true;
    ryncore::testing::ClearTraceLines();
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t { throw std::runtime_error("work failed"); }), -1);
    EXPECT_EQ(manager.handled, std::vector<std::string>{"work failed"});
    const auto lines = ryncore::testing::TraceLines();
    // The handler's own failure leaves exactly one line; the recording handler traces nothing
    // itself.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("handler failed"), std::string::npos);
}

TEST(ErrorManager, DefaultHandlerTracesTheError)
{
    ErrorManager manager;
    ryncore::testing::ClearTraceLines();
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t { throw std::runtime_error("disk on fire"); }), -1);
    EXPECT_EQ(manager.ProtectedCall([]() -> std::int32_t { throw 1; }), -1);
    const auto lines = ryncore::testing::TraceLines();
    // One line for each failed call, so an exception without a text is traced too.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("disk on fire"), std::string::npos);
}

} // namespace
