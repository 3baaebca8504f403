// Menus and their items through Win32 alone: these tests pass on Windows as well.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace win32tests;

// The item's text as GetMenuItemInfoW gives it into a buffer of ample size.
std::u16string TextAt(HMENU inMenu, UINT inPosition)
{
    // Ample for these tests, whose longest text has 2000 characters; a longer one would come back
    // cut short.
    std::vector<WCHAR> buffer(4096, 0);
    MENUITEMINFOW info = Asking(MIIM_STRING);
    info.dwTypeData = buffer.data();
    info.cch = static_cast<UINT>(buffer.size());
    // The marker keeps a failed call apart from an item whose text is empty.
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return u"<none>";
    return Utf16(buffer.data());
}

UINT StateAt(HMENU inMenu, UINT inPosition)
{
    return GetMenuState(inMenu, inPosition, MF_BYPOSITION);
}

// Open, a greyed submenu of two items, a separator, Quit.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mMenu = CreatePopupMenu();
        mSubMenu = CreatePopupMenu();
        // 11 characters, the tab counting as one; the expected lengths and cuts in the text test
        // rest on this.
        ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 100, Wide(u"Open\tCtrl+O")));
        // The submenu belongs to mMenu from here on, so TearDown destroys only mMenu.
        ASSERT_TRUE(AppendMenuW(mMenu, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(mSubMenu), Wide(u"Recent")));
        ASSERT_TRUE(AppendMenuW(mSubMenu, MF_STRING, 200, Wide(u"First")));
        ASSERT_TRUE(AppendMenuW(mSubMenu, MF_STRING, 201, Wide(u"Second")));
        ASSERT_TRUE(AppendMenuW(mMenu, MF_SEPARATOR, 0, nullptr));
        ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 102, Wide(u"Quit")));
    }

    void TearDown() override { DestroyMenu(mMenu); }

    HMENU mMenu = nullptr;
    HMENU mSubMenu = nullptr;
};

TEST_F(MenuTest, ItemsAreReachedByPositionAndTheirSubmenus)
{
    EXPECT_EQ(GetMenuItemCount(mMenu), 4);
    EXPECT_EQ(GetMenuItemCount(mSubMenu), 2);

    struct Case
    {
        int position;
        UINT id;
        HMENU subMenu;
    };
    // Valid positions are 0 to 3, so 4 and -1 probe both sides of the range. The separator answers
    // 0 because that is the id it was appended with.
    const std::vector<Case> cases = {
        {0, 100, nullptr},
        {1, kFailed, mSubMenu}, // an item that opens a submenu has no command id
        {2, 0, nullptr},
        {3, 102, nullptr},
        {4, kFailed, nullptr},
        {-1, kFailed, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.position);
        // kFailed alone does not tell an opener from a position that does not exist; only together
        // with GetSubMenu are rows 1 and 4 distinct.
        EXPECT_EQ(GetMenuItemID(mMenu, test.position), test.id);
        EXPECT_EQ(GetSubMenu(mMenu, test.position), test.subMenu);
    }

    // Its stored id is the submenu's handle, as AppendMenuW was given it.
    MENUITEMINFOW info = Asking(MIIM_ID | MIIM_SUBMENU);
    ASSERT_TRUE(GetMenuItemInfoW(mMenu, 1, TRUE, &info));
    EXPECT_EQ(info.wID, static_cast<UINT>(reinterpret_cast<UINT_PTR>(mSubMenu)));
    EXPECT_EQ(info.hSubMenu, mSubMenu);
}

TEST_F(MenuTest, ACommandIsFoundInsideSubmenusBeforeTheItemThatOpensOne)
{
    // 201 exists only in the submenu, yet the call names mMenu. The answer is the state before the
    // call, so a first check gives MF_UNCHECKED.
    EXPECT_EQ(CheckMenuItem(mMenu, 201, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(StateAt(mSubMenu, 1), static_cast<UINT>(MF_CHECKED));

    // Two openers whose id is 300: the one whose submenu holds a 300 yields to that item, the
    // other, with an empty submenu, is taken itself.
    HMENU holding = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(holding, MF_STRING, 300, Wide(u"Inside")));
    // InsertMenuItemW takes the id and the submenu separately, which lets an opener carry an id of
    // choice; AppendMenuW with MF_POPUP would store the handle as the id.
    MENUITEMINFOW opener = Asking(MIIM_ID | MIIM_SUBMENU | MIIM_STRING);
    opener.wID = 300;
    opener.hSubMenu = holding;
    opener.dwTypeData = const_cast<LPWSTR>(Wide(u"Holding"));
    ASSERT_TRUE(InsertMenuItemW(mMenu, 0, TRUE, &opener));
    EXPECT_EQ(CheckMenuItem(mMenu, 300, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(StateAt(holding, 0), static_cast<UINT>(MF_CHECKED));
    // The opener at position 0 has the same id, 300, but must stay unchecked, since the item
    // inside its submenu was found first.
    EXPECT_EQ(StateAt(mMenu, 0) & MF_CHECKED, 0u);

    opener.wID = 301;
    // The structure is used again with a new id and an empty submenu; nothing inside can match
    // 301, so the search falls back to the opener. mMenu owns this menu once it is inserted.
    opener.hSubMenu = CreatePopupMenu();
    ASSERT_TRUE(InsertMenuItemW(mMenu, 0, TRUE, &opener));
    EXPECT_EQ(CheckMenuItem(mMenu, 301, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    // The whole state is compared: the item count above the low byte is 0 here, so only the popup
    // and check bits remain.
    EXPECT_EQ(StateAt(mMenu, 0), static_cast<UINT>(MF_POPUP | MF_CHECKED));
}

TEST_F(MenuTest, GetMenuStateGivesTypeAndStateAndASubmenusItemCount)
{
    // The two appended items get positions 4 and 5, which makes 9 in the table a position past the
    // end.
    ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING | MFT_RADIOCHECK | MF_CHECKED | MF_HILITE | MF_DEFAULT, 103, Wide(u"Radio")));
    ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING | MF_DISABLED, 104, Wide(u"Disabled")));
    struct Case
    {
        UINT item;
        UINT flags;
        UINT state;
    };
    // For an opener the item count stands above the low byte: two items give 0x200, with MF_POPUP
    // 0x10 and MF_GRAYED 0x1 that makes 0x211.
    const std::vector<Case> cases = {
        {0, MF_BYPOSITION, MF_ENABLED},
        {1, MF_BYPOSITION, (2u << 8) | MF_POPUP | MF_GRAYED},
        {2, MF_BYPOSITION, MF_SEPARATOR | MF_GRAYED | MF_DISABLED}, // appended separators are grey
        {103, MF_BYCOMMAND, MFT_RADIOCHECK | MF_CHECKED | MF_HILITE}, // appending sets no default
        {104, MF_BYCOMMAND, MF_DISABLED},
        {9, MF_BYPOSITION, kFailed},
        {999, MF_BYCOMMAND, kFailed},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.item);
        EXPECT_EQ(GetMenuState(mMenu, test.item, test.flags), test.state);
    }
}

TEST_F(MenuTest, EnablingAndCheckingAnswerThePreviousStateOrMinusOne)
{
    // Each answer is the state the line before left behind, so these calls must stay in this
    // order: enabled, greyed, disabled, then enabled again. The last of them names the same item
    // by position 0.
    EXPECT_EQ(EnableMenuItem(mMenu, 100, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(mMenu, 100, MF_BYCOMMAND | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(mMenu, 0, MF_BYPOSITION | MF_ENABLED), MF_DISABLED);
    // Greyed since SetUp; after this only the grey bit is gone, and the count of 2 and MF_POPUP
    // stay.
    EXPECT_EQ(EnableMenuItem(mMenu, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(StateAt(mMenu, 1), (2u << 8) | MF_POPUP);
    // A missing item answers -1 and not 0, because 0 is MF_ENABLED, a valid previous state.
    EXPECT_EQ(EnableMenuItem(mMenu, 999, MF_BYCOMMAND | MF_GRAYED), -1);

    // Position 3 and command 102 are the same item, Quit: checked here by position and unchecked
    // by command in the next line, which therefore answers MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(mMenu, 3, MF_BYPOSITION | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(mMenu, 102, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(mMenu, 4, MF_BYPOSITION | MF_CHECKED), kFailed);
    EXPECT_EQ(StateAt(mMenu, 3), static_cast<UINT>(MF_ENABLED));
}

TEST_F(MenuTest, TextIsCopiedAsFarAsTheBufferHoldsOrItsLengthGiven)
{
    struct Case
    {
        UINT size;
        UINT length;
        std::u16string text;
    };
    // The size counts the terminator: 4 holds "Ope" and a zero, 11 loses the final O, and 12 is
    // the first that holds all 11 characters.
    const std::vector<Case> cases = {
        {0, 11, u"####"}, // a size of 0 asks the length and copies nothing
        {4, 3, u"Ope"},
        {11, 10, u"Open\tCtrl+"},
        {12, 11, u"Open\tCtrl+O"},
        {64, 11, u"Open\tCtrl+O"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.size);
        std::vector<WCHAR> buffer(64, L'#');
        // Ends the filler after four characters, so a buffer the call never wrote reads as "####".
        buffer[4] = 0;
        MENUITEMINFOW info = Asking(MIIM_STRING);
        info.dwTypeData = buffer.data();
        info.cch = test.size;
        ASSERT_TRUE(GetMenuItemInfoW(mMenu, 0, TRUE, &info));
        // On return cch is the number of characters copied, without the terminator; only for a
        // size of 0 is it the full length of the text.
        EXPECT_EQ(info.cch, test.length);
        EXPECT_EQ(Utf16(buffer.data()), test.text);
    }

    MENUITEMINFOW lengthOnly = Asking(MIIM_STRING);
    // No buffer is given, so the 50 is no limit and no answer either: the call must replace it
    // with the real length, 11.
    lengthOnly.cch = 50;
    ASSERT_TRUE(GetMenuItemInfoW(mMenu, 100, FALSE, &lengthOnly));
    EXPECT_EQ(lengthOnly.cch, 11u);

    const std::u16string longText(2000, u'w');
    ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 105, Wide(longText.c_str())));
    // The structure still holds 11 from the call before; the answer must be 2000 and not be capped
    // by that.
    ASSERT_TRUE(GetMenuItemInfoW(mMenu, 105, FALSE, &lengthOnly));
    EXPECT_EQ(lengthOnly.cch, 2000u);
    // SetUp leaves 4 items, so the appended one is at position 4.
    EXPECT_EQ(TextAt(mMenu, 4), longText);
}

TEST_F(MenuTest, SettingChangesOnlyWhatTheMaskNames)
{
    MENUITEMINFOW state = Asking(MIIM_STATE);
    // Setting the state can make an item the default, whereas MF_DEFAULT passed to AppendMenuW is
    // dropped.
    state.fState = MFS_CHECKED | MFS_DEFAULT;
    ASSERT_TRUE(SetMenuItemInfoW(mMenu, 0, TRUE, &state));
    EXPECT_EQ(StateAt(mMenu, 0), static_cast<UINT>(MF_CHECKED | MF_DEFAULT));
    EXPECT_EQ(TextAt(mMenu, 0), u"Open\tCtrl+O");

    // The text's length is not taken from cch.
    MENUITEMINFOW typeAndText = Asking(MIIM_FTYPE | MIIM_STRING);
    typeAndText.fType = MFT_RADIOCHECK;
    typeAndText.dwTypeData = const_cast<LPWSTR>(Wide(u"Hello"));
    // Deliberately shorter than "Hello"; on setting, the text runs to its terminator, so all 5
    // characters must arrive.
    typeAndText.cch = 2;
    ASSERT_TRUE(SetMenuItemInfoW(mMenu, 100, FALSE, &typeAndText));
    EXPECT_EQ(TextAt(mMenu, 0), u"Hello");
    // The check and default bits come from the first call: the second mask names type and text
    // only, so the state has to survive it.
    EXPECT_EQ(StateAt(mMenu, 0), static_cast<UINT>(MFT_RADIOCHECK | MF_CHECKED | MF_DEFAULT));

    // An item given a submenu opens it and loses its command id; taken away, the submenu
    // lives on.
    HMENU added = CreatePopupMenu();
    MENUITEMINFOW subMenu = Asking(MIIM_SUBMENU);
    subMenu.hSubMenu = added;
    // By command this finds Quit at position 3, which turns into an opener while its id 102 stays
    // stored.
    ASSERT_TRUE(SetMenuItemInfoW(mMenu, 102, FALSE, &subMenu));
    EXPECT_EQ(GetSubMenu(mMenu, 3), added);
    EXPECT_EQ(GetMenuItemID(mMenu, 3), kFailed);
    // With MIIM_SUBMENU in the mask a null handle means "no submenu", not "leave as it is". The
    // stored 102 then becomes visible again.
    subMenu.hSubMenu = nullptr;
    ASSERT_TRUE(SetMenuItemInfoW(mMenu, 3, TRUE, &subMenu));
    EXPECT_EQ(GetMenuItemID(mMenu, 3), 102u);
    EXPECT_TRUE(IsMenu(added));
    // Detached from mMenu, this menu is no longer reached by TearDown, so the test has to destroy
    // it.
    DestroyMenu(added);
}

TEST_F(MenuTest, AStringItemWithoutATextIsASeparator)
{
    // A null text and an empty one are different things: 110 becomes a separator, 111 stays a
    // string item.
    ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 110, nullptr));
    ASSERT_TRUE(AppendMenuW(mMenu, MF_STRING, 111, Wide(u"")));
    MENUITEMINFOW idOnly = Asking(MIIM_ID);
    idOnly.wID = 112;
    // The mask names neither type nor text. 112 as the place to insert before matches no item yet,
    // so the new one goes to the end.
    ASSERT_TRUE(InsertMenuItemW(mMenu, 112, FALSE, &idOnly));
    MENUITEMINFOW noText = Asking(MIIM_STRING);
    // Naming the text in the mask without supplying one turns the existing item Quit into a
    // separator.
    ASSERT_TRUE(SetMenuItemInfoW(mMenu, 102, FALSE, &noText));

    struct Case
    {
        UINT id;
        UINT state;
    };
    // Only the item made by AppendMenuW is greyed and disabled as well; those made through
    // InsertMenuItemW and SetMenuItemInfoW are plain separators.
    const std::vector<Case> cases = {
        {110, MF_SEPARATOR | MF_GRAYED | MF_DISABLED},
        {111, MF_STRING}, // an empty text is a text
        {112, MF_SEPARATOR},
        {102, MF_SEPARATOR},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.id);
        EXPECT_EQ(GetMenuState(mMenu, test.id, MF_BYCOMMAND), test.state);
    }

    // The old type member gives a separator no text at all.
    WCHAR buffer[8] = {L'#', 0};
    MENUITEMINFOW oldStyle = Asking(MIIM_TYPE);
    oldStyle.dwTypeData = buffer;
    oldStyle.cch = 8;
    // Position 2 is the separator from SetUp. The call succeeds, but it sets the caller's buffer
    // pointer to null, so code that reads dwTypeData afterwards must expect that.
    ASSERT_TRUE(GetMenuItemInfoW(mMenu, 2, TRUE, &oldStyle));
    EXPECT_EQ(oldStyle.fType, static_cast<UINT>(MFT_SEPARATOR));
    EXPECT_EQ(oldStyle.dwTypeData, nullptr);
    EXPECT_EQ(oldStyle.cch, 0u);
}

TEST_F(MenuTest, InsertingGoesBeforeTheNamedItemOrAtTheEnd)
{
    MENUITEMINFOW item = Asking(MIIM_ID | MIIM_STRING);
    item.dwTypeData = const_cast<LPWSTR>(Wide(u"New"));
    struct Case
    {
        UINT where;
        BOOL byPosition;
        UINT id;
        HMENU menu;
        int position;
    };
    // The rows build on each other: the menu grows from 4 items to 5 with 120, so position 99
    // lands at 5, and the unknown command after it at 6. 122 goes into the submenu and leaves
    // mMenu's count alone.
    const std::vector<Case> cases = {
        {1, TRUE, 120, mMenu, 1},
        {99, TRUE, 121, mMenu, 5},
        {201, FALSE, 122, mSubMenu, 1}, // before the command, in the submenu that holds it
        {12345, FALSE, 123, mMenu, 6},  // no such command: at the end
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.id);
        // Only the id changes from row to row; the same structure and text serve all inserts.
        item.wID = test.id;
        ASSERT_TRUE(InsertMenuItemW(mMenu, test.where, test.byPosition, &item));
        EXPECT_EQ(GetMenuItemID(test.menu, test.position), test.id);
    }
    EXPECT_EQ(GetMenuItemCount(mMenu), 7);
    // Pushed from position 1 to 2 by 122, which was inserted before it.
    EXPECT_EQ(GetMenuItemID(mSubMenu, 2), 201u);
}

TEST_F(MenuTest, FaultyRequestsFail)
{
    // A handle that was valid once is the likeliest bad handle in practice. The count must be -1,
    // since 0 would pass for an empty menu.
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_EQ(GetMenuItemID(gone, 0), kFailed);
    EXPECT_FALSE(AppendMenuW(gone, MF_STRING, 1, Wide(u"x")));

    struct Case
    {
        const char* what;
        UINT size;
        UINT mask;
        UINT item;
        BOOL byPosition;
        DWORD error;
    };
    // Each row breaks one thing and keeps the rest valid, so the error can have only that cause.
    // The menu has 4 items, which makes 4 the first position past the end.
    const std::vector<Case> cases = {
        {"a structure of no known size", 12, MIIM_STATE, 0, TRUE, ERROR_INVALID_PARAMETER},
        {"the old type member with the new text", sizeof(MENUITEMINFOW), MIIM_TYPE | MIIM_STRING, 0, TRUE, ERROR_INVALID_PARAMETER},
        {"the old type member with the new type", sizeof(MENUITEMINFOW), MIIM_TYPE | MIIM_FTYPE, 0, TRUE, ERROR_INVALID_PARAMETER},
        {"a position past the end", sizeof(MENUITEMINFOW), MIIM_STATE, 4, TRUE, ERROR_MENU_ITEM_NOT_FOUND},
        {"a command no item has", sizeof(MENUITEMINFOW), MIIM_STATE, 999, FALSE, ERROR_MENU_ITEM_NOT_FOUND},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        WCHAR buffer[16] = {};
        MENUITEMINFOW info = Asking(test.mask);
        info.cbSize = test.size;
        info.dwTypeData = buffer;
        info.cch = 16;
        // Clears what an earlier call left, so the code compared below must come from this one.
        SetLastError(0);
        EXPECT_FALSE(GetMenuItemInfoW(mMenu, test.item, test.byPosition, &info));
        EXPECT_EQ(GetLastError(), test.error);
        // Setting must refuse the same request; for it only the failure is checked, not the error
        // code.
        EXPECT_FALSE(SetMenuItemInfoW(mMenu, test.item, test.byPosition, &info));
    }

    // A submenu must be a live menu, and one that does not hold the menu it goes into.
    MENUITEMINFOW opener = Asking(MIIM_SUBMENU);
    opener.hSubMenu = gone;
    EXPECT_FALSE(InsertMenuItemW(mMenu, 0, TRUE, &opener));
    EXPECT_FALSE(AppendMenuW(mMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(mMenu), Wide(u"Itself")));
    // mMenu already opens mSubMenu, so this would close a circle, and a search or a destruction
    // that follows submenus would find no end.
    EXPECT_FALSE(AppendMenuW(mSubMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(mMenu), Wide(u"Around")));
}

TEST(MenuLifetime, DestroyingAMenuDestroysTheSubmenusItOpens)
{
    // Builds a chain of three, each menu opening the next, and returns it with the outermost
    // first. The tests destroy only that one. The appends are unchecked here because ASSERT_TRUE
    // works only in functions returning void.
    const auto nested = [] {
        std::vector<HMENU> menus = {CreateMenu(), CreatePopupMenu(), CreatePopupMenu()};
        AppendMenuW(menus[0], MF_POPUP, reinterpret_cast<UINT_PTR>(menus[1]), Wide(u"&File"));
        AppendMenuW(menus[1], MF_POPUP, reinterpret_cast<UINT_PTR>(menus[2]), Wide(u"Recent"));
        return menus;
    };

    const std::vector<HMENU> destroyed = nested();
    // One call on the outermost menu; the loop then shows that the destruction reached the third
    // level and not just the direct submenu.
    EXPECT_TRUE(DestroyMenu(destroyed[0]));
    for (HMENU menu : destroyed)
        EXPECT_FALSE(IsMenu(menu));

    // A window's menu goes with the window.
    ASSERT_NE(RegisterTestClass(u"ZylMenuLifetime"), 0);
    const std::vector<HMENU> windowMenus = nested();
    // Passing the menu to the window hands it over, so there is no DestroyMenu for this chain;
    // destroying the window has to end all three.
    HWND window = CreateTestWindow(u"ZylMenuLifetime", u"Test", WS_OVERLAPPEDWINDOW, nullptr, windowMenus[0]);
    ASSERT_NE(window, nullptr);
    DestroyWindow(window);
    for (HMENU menu : windowMenus)
        EXPECT_FALSE(IsMenu(menu));
}

} // namespace
