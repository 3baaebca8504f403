#include "rynui/testing/Testing.h"
#include "rynui/ui/UI_SubView.h"

#include <gtest/gtest.h>

namespace {

using rynui::ui::UI_NodeP;

// A subview that counts what reaches it and notes its deletion.
class CountingView : public rynui::ui::UI_SubView
{
public:
    explicit CountingView(bool& outDeleted) : mDeleted(outDeleted) {}
    ~CountingView() override { mDeleted = true; }
    void UI_DoTimerNotify(std::int32_t) override { ++mTicks; }
    void UI_FocusChanged() override { ++mFocusChanges; }

    int mTicks = 0;
    int mFocusChanges = 0;

private:
    bool& mDeleted;
};

// Its owner may not have counted it yet: nothing in the stand-in's timer or focus code may
// take and drop the first count.
TEST(SubViewOwnership, TimersAndFocusLeaveANodeNobodyCountsAlone)
{
    bool deleted = false;
    bool otherDeleted = false;
    auto* view = new CountingView(deleted);
    auto* other = new CountingView(otherDeleted);

    view->UI_InstallTimer(0.1f, 7);
    rynui::testing::AdvanceClock(0.25);
    ASSERT_FALSE(deleted) << "a tick deleted it";
    EXPECT_EQ(view->mTicks, 2);

    view->UI_GainKeyboardFocus();
    ASSERT_FALSE(deleted) << "gaining the focus deleted it";
    other->UI_GainKeyboardFocus();
    ASSERT_FALSE(deleted) << "losing the focus deleted it";
    ASSERT_FALSE(otherDeleted);
    EXPECT_EQ(view->mFocusChanges, 2);
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), other);

    { const UI_NodeP owner(view); }
    { const UI_NodeP owner(other); }
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(otherDeleted);
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), nullptr);
    rynui::testing::AdvanceClock(1.0);
}

} // namespace
