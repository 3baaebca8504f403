// The headless question boxes: queued answers, cancels and what each box was asked.

#include "rynui/dialogs/SimpleDialogs.h"
#include "rynui/testing/Testing.h"

#include <gtest/gtest.h>

namespace {

using ryncore::UTF16String;
namespace dialogs = rynui::dialogs;

// Leaves open only what the tests vary, the proposed value and whether an empty answer counts.
bool Input(UTF16String& ioValue, bool inAllowEmpty)
{
    return dialogs::SimpleInputBox(nullptr, u"Title", u"Label", ioValue, true, nullptr, inAllowEmpty, 0.0f, 0.0f);
}

TEST(SimpleInputBox, AnswersInTurnAndCancelsLeaveTheValue)
{
    rynui::testing::QueueInputBoxAnswer(u"First");
    rynui::testing::QueueInputBoxCancel();
    // Two empty answers, one for a box that refuses them and one for a box that accepts them. The
    // refused one is used up all the same.
    rynui::testing::QueueInputBoxAnswer(u"");
    rynui::testing::QueueInputBoxAnswer(u"");

    // The rows take the queue in order, so they cannot be rearranged without the calls above. The
    // last one finds it empty, which counts as a cancel.
    const struct
    {
        bool allowEmpty;
        bool confirmed;
        UTF16String value;
    } cases[] = {
        {false, true, u"First"},
        {false, false, u"proposed"},
        {false, false, u"proposed"}, // empty, not allowed
        {true, true, u""},           // empty, allowed
        {false, false, u"proposed"}, // nothing left
    };
    for (const auto& test : cases)
    {
        // Set anew for each box, so an unchanged value shows that the box did not write to it.
        UTF16String value = u"proposed";
        EXPECT_EQ(Input(value, test.allowEmpty), test.confirmed);
        EXPECT_EQ(value, test.value);
    }
    const auto asked = rynui::testing::InputBoxRequests();
    // Cancelled and refused boxes are recorded too, each with the value proposed and not the
    // answer.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].value, u"proposed");
    EXPECT_EQ(asked[0].title, u"Title");
    EXPECT_EQ(asked[0].label, u"Label");
}

TEST(SimpleConfirmationBox, AnswersInTurnThenNo)
{
    rynui::testing::QueueConfirmationAnswer(true);
    rynui::testing::QueueConfirmationAnswer(false);
    EXPECT_TRUE(dialogs::SimpleConfirmationBox(nullptr, u"T", u"Sure?", nullptr, u"Do", u"Don't"));
    EXPECT_FALSE(dialogs::SimpleConfirmationBox(nullptr, u"T", u"Sure?", nullptr));
    // Both answers are used up, so this No comes from the empty queue.
    EXPECT_FALSE(dialogs::SimpleConfirmationBox(nullptr, u"T", u"Sure?", nullptr));

    const auto asked = rynui::testing::ConfirmationBoxRequests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, u"Sure?");
    EXPECT_EQ(asked[0].confirmLabel, u"Do");
    EXPECT_EQ(asked[0].cancelLabel, u"Don't");
    // Labels left out of the call are recorded as empty.
    EXPECT_EQ(asked[1].confirmLabel, u"");
}

} // namespace
