/*
 * Follows the lifetime of a reference-counted dialog: once shown it is kept alive by the list of
 * shown dialogs, and hiding it takes it off that list.
 */
#include "rynui/sharedui/RYNAboutDlog.h"
#include "rynui/testing/Testing.h"

#include <gtest/gtest.h>

namespace {

using rynui::sharedui::RYNAboutDlog;

// Counts its deletions in a counter owned by the test.
class CountedDialog : public RYNAboutDlog
{
public:
    // The counter lives outside the dialog, so it can still be read after the deletion.
    explicit CountedDialog(int& inDeletions) : mDeletions(&inDeletions) {}
    ~CountedDialog() override { ++*mDeletions; }

private:
    int* mDeletions;
};

TEST(RYNAboutDlogTest, AShownDialogOutlivesItsCallerUntilHidden)
{
    int deletions = 0;
    RYNAboutDlog* dialog = nullptr;
    {
        const boost::intrusive_ptr<RYNAboutDlog> splash(new CountedDialog(deletions));
        EXPECT_FALSE(splash->UI_IsShown());
        splash->UI_Show(true);
        // Showing twice must count once: one entry is expected below, and a single hide ends the
        // dialog.
        splash->UI_Show(true);
        dialog = splash.get();
    }
    EXPECT_EQ(deletions, 0);
    ASSERT_EQ(rynui::testing::ShownDialogs().size(), 1u);
    EXPECT_EQ(rynui::testing::ShownDialogs().front().get(), dialog);
    EXPECT_TRUE(dialog->UI_IsShown());

    // Drops the last reference, so dialog points to nothing usable after this call.
    dialog->UI_Show(false);
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(rynui::testing::ShownDialogs().empty());
}

TEST(RYNAboutDlogTest, ANeverShownDialogGoesWithItsLastPointer)
{
    int deletions = 0;
    {
        const boost::intrusive_ptr<RYNAboutDlog> dialog(new CountedDialog(deletions));
        // Hiding what was not shown must not release a reference that the list never took.
        dialog->UI_Show(false);
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(rynui::testing::ShownDialogs().empty());
}

} // namespace
