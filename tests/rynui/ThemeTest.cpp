#include "rynui/testing/Testing.h"
#include "rynui/ui/KeyframeThemeEditor.h"
#include "rynui/ui/Theme.h"

#include <gtest/gtest.h>

namespace {

using rynui::ui::KeyframeThemeEditor;
using rynui::ui::Theme;

// Counts its deletions in a counter owned by the test.
class CountedEditor : public KeyframeThemeEditor
{
public:
    CountedEditor(int& inDeletions, std::int32_t inFirst = 310, std::int32_t inSecond = 8)
        : KeyframeThemeEditor(inFirst, inSecond), mDeletions(&inDeletions)
    {
    }
    ~CountedEditor() override { ++*mDeletions; }

private:
    int* mDeletions;
};

TEST(ThemeTest, TerminateDeletesTheEditorOnceAndToleratesHavingNone)
{
    Theme::Terminate();
    EXPECT_FALSE(rynui::testing::IsThemeInstalled());

    int deletions = 0;
    Theme::Initialize(new CountedEditor(deletions, 310, 8));
    ASSERT_TRUE(rynui::testing::IsThemeInstalled());
    EXPECT_EQ(rynui::testing::InstalledThemeEditor()->GetFirstSetting(), 310);
    EXPECT_EQ(rynui::testing::InstalledThemeEditor()->GetSecondSetting(), 8);

    Theme::Terminate();
    Theme::Terminate();
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(rynui::testing::IsThemeInstalled());
    EXPECT_EQ(rynui::testing::ThemeInitializeCount(), 1);
    EXPECT_EQ(rynui::testing::ThemeTerminateCount(), 3);
}

TEST(ThemeTest, InitializeReplacesTheEditorButNeverDeletesTheOneItInstalls)
{
    int firstDeletions = 0;
    int secondDeletions = 0;
    auto* first = new CountedEditor(firstDeletions);
    auto* second = new CountedEditor(secondDeletions);

    Theme::Initialize(first);
    Theme::Initialize(second);
    EXPECT_EQ(firstDeletions, 1);

    Theme::Initialize(second);
    EXPECT_EQ(secondDeletions, 0);
    EXPECT_EQ(rynui::testing::InstalledThemeEditor(), second);

    Theme::Initialize(nullptr);
    EXPECT_EQ(secondDeletions, 1);
    EXPECT_FALSE(rynui::testing::IsThemeInstalled());
}

} // namespace
