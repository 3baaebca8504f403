// Message boxes answered through the testing calls: these tests pass on Windows as well,
// where a hook answers Windows' own boxes.

#include "Win32TestSupport.h"

#include "win32/Testing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace win32tests;
using win32testing::MessageBoxCall;
using win32testing::MessageBoxCalls;
using win32testing::QueueMessageBoxAnswer;

// Button ids start at 1 (IDOK), so 0 can stand in the table for "queue nothing".
constexpr int kNoAnswer = 0;

// The style comes first because it is what the tests vary; owner and texts matter to few of them.
int Box(UINT inStyle, HWND inOwner = nullptr, const char16_t* inText = u"Text",
    const char16_t* inCaption = u"Caption")
{
    return MessageBoxW(inOwner, Wide(inText), Wide(inCaption), inStyle);
}

TEST(MessageBoxTest, RecordsWhatTheBoxShowedAndWhoOwnedIt)
{
    ASSERT_NE(RegisterTestClass(u"ZylBoxOwner"), 0);
    HWND owner = CreateTestWindow(u"ZylBoxOwner");
    // Has to come before the box is opened: MessageBoxW returns only once the box is answered.
    QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(Box(MB_YESNOCANCEL | MB_ICONEXCLAMATION, owner, u"Save the changes?", u"Close"), IDNO);
    // Nothing is queued for this box; its only button answers it.
    EXPECT_EQ(Box(MB_OK | MB_ICONHAND, nullptr, u"", u""), IDOK);

    const std::vector<MessageBoxCall> calls = MessageBoxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].caption, u"Close");
    EXPECT_EQ(calls[0].text, u"Save the changes?");
    // The buttons are listed by ascending id (2, 6, 7), not in the order the box shows them; the
    // tables below rely on the same order.
    EXPECT_EQ(calls[0].buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
    EXPECT_EQ(calls[0].icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(calls[0].answer, IDNO);
    EXPECT_EQ(calls[1].owner, nullptr);
    EXPECT_EQ(calls[1].caption, u"");
    EXPECT_EQ(calls[1].text, u"");
    EXPECT_EQ(calls[1].icon, static_cast<UINT>(MB_ICONHAND));
    DestroyWindow(owner);
}

TEST(MessageBoxTest, EachBoxTakesTheOldestQueuedAnswer)
{
    QueueMessageBoxAnswer(IDRETRY);
    QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(Box(MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(Box(MB_RETRYCANCEL), IDCANCEL);
    // The queue is empty by now, so this Cancel comes from dismissing the box. The answer looks
    // the same as the one before, but both boxes are recorded, hence 3 calls.
    EXPECT_EQ(Box(MB_RETRYCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxCalls().size(), 3u);
}

// Without a usable answer a box is dismissed as Escape would, else by its first button.
TEST(MessageBoxTest, ABoxWithoutAUsableAnswerIsDismissed)
{
    // A queued id counts only if the box has that button. MB_YESNO has no Cancel, so a queued
    // IDCANCEL is passed over and the first button, IDYES, answers; MB_OKCANCEL with a queued
    // IDYES falls back to IDCANCEL.
    const struct
    {
        UINT style;
        int queued;
        std::vector<int> buttons;
        int answer;
    } cases[] = {
        {MB_OK, kNoAnswer, {IDOK}, IDOK},
        {MB_OK, IDCANCEL, {IDOK}, IDOK},
        {MB_OK, IDYES, {IDOK}, IDOK},
        {MB_OKCANCEL, kNoAnswer, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_OKCANCEL, IDYES, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, kNoAnswer, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_ABORTRETRYIGNORE, IDCANCEL, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_YESNOCANCEL, kNoAnswer, {IDCANCEL, IDYES, IDNO}, IDCANCEL},
        {MB_YESNO, kNoAnswer, {IDYES, IDNO}, IDYES},
        {MB_YESNO, IDCANCEL, {IDYES, IDNO}, IDYES},
        {MB_RETRYCANCEL, kNoAnswer, {IDCANCEL, IDRETRY}, IDCANCEL},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << test.style << ", queued " << test.queued);
        if (test.queued != kNoAnswer)
            QueueMessageBoxAnswer(test.queued);
        EXPECT_EQ(Box(test.style), test.answer);
        // The newest record is the last, so back() is the box opened in the line above, whatever
        // earlier rows recorded.
        const MessageBoxCall shown = MessageBoxCalls().back();
        EXPECT_EQ(shown.buttons, test.buttons);
        EXPECT_EQ(shown.answer, test.answer);
    }
}

TEST(MessageBoxTest, AnAnswererRunsWhileTheBoxIsOpenAndSeesIt)
{
    std::vector<std::u16string> seen;
    // This answerer is off the queue before it runs; otherwise the box it opens would call it
    // again instead of taking the second one. Both capture by reference, so seen has to outlive
    // the boxes.
    QueueMessageBoxAnswer([&](const MessageBoxCall& inBox) {
        seen.push_back(inBox.caption);
        // A box opened from inside another takes the next answer.
        EXPECT_EQ(Box(MB_YESNO, nullptr, u"Inner", u"Inner"), IDNO);
        return IDYES;
    });
    QueueMessageBoxAnswer([&](const MessageBoxCall& inBox) {
        seen.push_back(inBox.caption);
        return IDNO;
    });
    EXPECT_EQ(Box(MB_YESNO, nullptr, u"Outer", u"Outer"), IDYES);
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"Outer", u"Inner"}));

    // A call is recorded when its box closes, so the inner one comes first, while the answerers
    // ran in the opposite order.
    const std::vector<MessageBoxCall> calls = MessageBoxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].caption, u"Inner");
    EXPECT_EQ(calls[1].caption, u"Outer");
}

TEST(MessageBoxTest, AnAnswererThatThrowsCountsAsNoAnswer)
{
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    QueueMessageBoxAnswer([](const MessageBoxCall&) -> int { throw std::runtime_error("broken"); });
    // The exception must not come out of MessageBoxW; the box is dismissed as if nothing had been
    // queued.
    EXPECT_EQ(Box(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxCalls().back().answer, IDCANCEL);
}

TEST(MessageBoxTest, AnOwnerThatIsNoWindowOpensNoBox)
{
    ASSERT_NE(RegisterTestClass(u"ZylBoxOwner"), 0);
    HWND gone = CreateTestWindow(u"ZylBoxOwner");
    DestroyWindow(gone);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_LE(Box(MB_OKCANCEL, gone), 0); // Windows answers 0, Wine -1
    // A box that never opened leaves no record.
    EXPECT_TRUE(MessageBoxCalls().empty());
    // Shows that the refused box did not use up the answer: without the queued IDOK this one would
    // be dismissed with IDCANCEL.
    EXPECT_EQ(Box(MB_OKCANCEL), IDOK);
}

} // namespace
