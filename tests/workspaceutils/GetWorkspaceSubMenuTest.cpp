// Finding the Workspace submenu in a menu bar: Window > Workspace > its items, the last
// of which carries the id the host gives.

#include "zyl/workspaceutils/GetWorkspaceSubMenu.h"

#include "zyl/uisupport/PlatformMenu.h"

#include <gtest/gtest.h>

namespace {

using zyl::workspaceutils::GetWorkspaceSubMenu;
namespace menu = zyl::uisupport;

constexpr std::int32_t kDeleteID = 2003;

class GetWorkspaceSubMenuTest : public ::testing::Test
{
protected:
    void SetUp() override { mBar = menu::CreatePlatformMenu(false); }
    void TearDown() override { menu::DestroyPlatformMenu(mBar); }

    // A top-level menu whose first item opens an inner menu, which is returned.
    HMENU AddNested(const char16_t* inTitle)
    {
        const HMENU outer = menu::AppendSubMenu(mBar, inTitle, 0);
        return menu::AppendSubMenu(outer, u"Workspace", 0);
    }

    HMENU mBar = nullptr;
};

TEST_F(GetWorkspaceSubMenuTest, TheInnerMenuEndingInTheIdIsFound)
{
    const HMENU file = menu::AppendSubMenu(mBar, u"File", 0);
    menu::AppendItem(file, u"Open", 100);
    const HMENU workspace = AddNested(u"Window");
    menu::AppendItem(workspace, u"New Workspace...", 2001);
    menu::AppendItem(workspace, u"Delete Workspace...", kDeleteID);
    menu::AppendItem(mBar, u"Help", 300);

    EXPECT_EQ(GetWorkspaceSubMenu(kDeleteID, mBar), workspace);
    EXPECT_EQ(GetWorkspaceSubMenu(2001, mBar), nullptr) << "only the last item counts";
    EXPECT_EQ(GetWorkspaceSubMenu(100, mBar), nullptr) << "a submenu without a nested one";
}

TEST_F(GetWorkspaceSubMenuTest, TheLastQualifyingItemWins)
{
    const HMENU first = AddNested(u"View");
    menu::AppendItem(first, u"Delete Workspace...", kDeleteID);
    const HMENU last = AddNested(u"Window");
    menu::AppendItem(last, u"Delete Workspace...", kDeleteID);

    EXPECT_EQ(GetWorkspaceSubMenu(kDeleteID, mBar), last);
}

// The "nothing found" answers must never pass for an id of -1.
TEST_F(GetWorkspaceSubMenuTest, MenusWithNothingToMatchGiveNull)
{
    EXPECT_EQ(GetWorkspaceSubMenu(kDeleteID, nullptr), nullptr);
    EXPECT_EQ(GetWorkspaceSubMenu(-1, nullptr), nullptr);
    EXPECT_EQ(GetWorkspaceSubMenu(-1, mBar), nullptr) << "an empty bar";

    menu::AppendItem(mBar, u"Plain", 5);
    AddNested(u"Empty inside");
    const HMENU endsInSubmenu = AddNested(u"Ends in a submenu");
    menu::AppendSubMenu(endsInSubmenu, u"More", 7);
    EXPECT_EQ(GetWorkspaceSubMenu(-1, mBar), nullptr);
    EXPECT_EQ(GetWorkspaceSubMenu(7, mBar), nullptr);
}

} // namespace
