// Inserting and removing menu items through Win32 alone: these tests pass on Windows as well.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace win32tests;

// The command ids as GetMenuItemInfoW reads them, openers of submenus included.
std::vector<UINT> IdsOf(HMENU inMenu)
{
    // Walks by position, so the ids come in menu order. A dead handle has a count of -1, which
    // ends the loop at once and gives an empty list.
    std::vector<UINT> ids;
    for (int position = 0; position < GetMenuItemCount(inMenu); ++position)
    {
        // GetMenuItemID answers kFailed for an item that opens a submenu, so the stored id is read
        // through MIIM_ID instead.
        MENUITEMINFOW info = Asking(MIIM_ID);
        GetMenuItemInfoW(inMenu, static_cast<UINT>(position), TRUE, &info);
        ids.push_back(info.wID);
    }
    return ids;
}

// Open, Recent opening a submenu with First and Second, Quit.
class MenuEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mMenu = CreatePopupMenu();
        mSubMenu = CreatePopupMenu();
        ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 100, Wide(u"Open")));
        // From here on mMenu owns the submenu, and the items appended to mSubMenu below show up
        // under it, since the menu holds the handle and not a copy.
        ASSERT_TRUE(AppendMenuW(mMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(mSubMenu), Wide(u"Recent")));
        ASSERT_TRUE(AppendMenuW(mSubMenu, MF_STRING, 200, Wide(u"First")));
        ASSERT_TRUE(AppendMenuW(mSubMenu, MF_STRING, 201, Wide(u"Second")));
        ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 102, Wide(u"Quit")));
        // An id is a UINT while a handle is as wide as a pointer, so the expected id is the handle
        // cut to its low 32 bits.
        mSubMenuID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(mSubMenu));
    }

    // Takes the submenu along as long as an item still opens it; a test that detaches the submenu
    // has to attach it again or destroy it itself.
    void TearDown() override { DestroyMenu(mMenu); }

    HMENU mMenu = nullptr;
    HMENU mSubMenu = nullptr;
    UINT mSubMenuID = 0;
};

TEST_F(MenuEditTest, InsertMenuPutsTheItemBeforeTheNamedOneOrAtTheEnd)
{
    struct Case
    {
        UINT where;
        UINT flags;
        UINT id;
        HMENU menu;
        int position;
    };
    // The rows build on each other, so their order matters. The menu starts with 3 items; 120 and
    // 121 make it 5, so position 99 lands at 5 and kFailed, which also means the end, at 6.
    const std::vector<Case> cases = {
        {0, MF_BYPOSITION, 120, mMenu, 0},
        {2, MF_BYPOSITION, 121, mMenu, 2},
        {99, MF_BYPOSITION, 122, mMenu, 5},
        {kFailed, MF_BYPOSITION, 123, mMenu, 6},
        {201, MF_BYCOMMAND, 124, mSubMenu, 1}, // before the command, in the submenu that holds it
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.id);
        // The call always names mMenu; test.menu only says where the item is expected to land,
        // which for 201 is the submenu.
        ASSERT_TRUE(InsertMenuW(mMenu, test.where, test.flags | MF_STRING, test.id, Wide(u"New")));
        EXPECT_EQ(GetMenuItemID(test.menu, test.position), test.id);
    }
    EXPECT_EQ(IdsOf(mMenu), (std::vector<UINT>{120, 100, 121, mSubMenuID, 102, 122, 123}));
    EXPECT_EQ(IdsOf(mSubMenu), (std::vector<UINT>{200, 124, 201}));
}

TEST_F(MenuEditTest, InsertMenuReadsItsFlagsAsAppendMenuDoes)
{
    // Needs no DestroyMenu of its own: once inserted below it goes with mMenu in TearDown.
    HMENU added = CreatePopupMenu();
    // Each of these four goes to position 0 and pushes the earlier ones down, so they end up
    // reversed: Added at 0, Marked at 1, the item without a text at 2, the separator at 3.
    ASSERT_TRUE(InsertMenuW(mMenu, 0, MF_BYPOSITION | MF_SEPARATOR, 130, nullptr));
    ASSERT_TRUE(InsertMenuW(mMenu, 0, MF_BYPOSITION | MF_STRING, 131, nullptr));
    ASSERT_TRUE(InsertMenuW(mMenu, 0, MF_BYPOSITION | MF_STRING | MF_CHECKED | MF_GRAYED, 132, Wide(u"Marked")));
    ASSERT_TRUE(InsertMenuW(mMenu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(added), Wide(u"Added")));

    struct Case
    {
        UINT position;
        UINT state;
    };
    const std::vector<Case> cases = {
        {0, MF_POPUP}, // an empty submenu: a count of 0 above the low byte
        {1, MF_CHECKED | MF_GRAYED},
        {2, MF_SEPARATOR | MF_GRAYED | MF_DISABLED}, // a string item without a text
        {3, MF_SEPARATOR | MF_GRAYED | MF_DISABLED},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.position);
        EXPECT_EQ(GetMenuState(mMenu, test.position, MF_BYPOSITION), test.state);
    }
    EXPECT_EQ(GetSubMenu(mMenu, 0), added);
    EXPECT_EQ(IdsOf(mMenu)[3], 130u); // a separator keeps its id

    WCHAR buffer[16] = {};
    MENUITEMINFOW text = Asking(MIIM_STRING);
    text.dwTypeData = buffer;
    text.cch = 16;
    // Position 1 is Marked; its text must have survived being inserted together with the check and
    // grey flags.
    ASSERT_TRUE(GetMenuItemInfoW(mMenu, 1, TRUE, &text));
    EXPECT_EQ(Utf16(buffer), u"Marked");
}

TEST_F(MenuEditTest, RemoveMenuTakesTheItemOutAndLeavesItsSubmenuAlive)
{
    // Removing only detaches: the handle stays valid, where DeleteMenu would destroy the submenu
    // as well.
    ASSERT_TRUE(RemoveMenu(mMenu, 1, MF_BYPOSITION));
    EXPECT_EQ(IdsOf(mMenu), (std::vector<UINT>{100, 102}));
    EXPECT_TRUE(IsMenu(mSubMenu));

    // By command the search goes into submenus, as everywhere.
    ASSERT_TRUE(AppendMenuW(mMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(mSubMenu), Wide(u"Recent")));
    // 200 sits in the submenu, so mMenu keeps its 3 items: 100, 102 and the opener appended again,
    // which also hands the submenu back to TearDown.
    ASSERT_TRUE(RemoveMenu(mMenu, 200, MF_BYCOMMAND));
    EXPECT_EQ(IdsOf(mSubMenu), (std::vector<UINT>{201}));
    EXPECT_EQ(GetMenuItemCount(mMenu), 3);
}

TEST_F(MenuEditTest, FaultyEditsFailAndChangeNothing)
{
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    EXPECT_FALSE(InsertMenuW(gone, 0, MF_BYPOSITION | MF_STRING, 1, Wide(u"x")));
    EXPECT_FALSE(RemoveMenu(gone, 0, MF_BYPOSITION));
    // The menu has positions 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(RemoveMenu(mMenu, 3, MF_BYPOSITION));
    EXPECT_FALSE(RemoveMenu(mMenu, 999, MF_BYCOMMAND));
    // For InsertMenuW this position means the end; for RemoveMenu it names no item, and the last
    // one must not go.
    EXPECT_FALSE(RemoveMenu(mMenu, kFailed, MF_BYPOSITION));

    // A submenu must not hold the menu it goes into.
    EXPECT_FALSE(InsertMenuW(mSubMenu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(mMenu), Wide(u"Around")));
    // Both menus must still be exactly as SetUp built them, so a call that fails after a partial
    // change is caught too.
    EXPECT_EQ(IdsOf(mMenu), (std::vector<UINT>{100, mSubMenuID, 102}));
    EXPECT_EQ(IdsOf(mSubMenu), (std::vector<UINT>{200, 201}));
}

} // namespace
