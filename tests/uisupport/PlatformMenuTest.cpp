// The platform-menu functions over Win32 menus; only Win32 is asked to check them, so the
// tests hold on Windows as well.

#include "zyl/uisupport/PlatformMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zyl::uisupport;
using ryncore::UTF16String;

// Open, a separator, Recent opening a submenu with one item, Quit.
struct FileMenu
{
    // The checks are EXPECT because the fatal ASSERT macros return from the function, which a
    // constructor does not allow. A test that relies on the submenu has to check it itself.
    FileMenu()
    {
        EXPECT_TRUE(AppendItem(menu, u"Open\tCtrl+O", 100));
        EXPECT_TRUE(AppendSeparator(menu, 101));
        recent = AppendSubMenu(menu, u"Recent", 102);
        EXPECT_TRUE(AppendItem(recent, u"First", 200));
        EXPECT_TRUE(AppendItem(menu, u"Quit", 103));
    }
    // Destroying the menu also destroys the submenus still attached to it, so recent needs no call
    // of its own while an item opens it.
    ~FileMenu() { DestroyPlatformMenu(menu); }
    // A copy would hold the same handles and destroy the menu a second time.
    FileMenu(const FileMenu&) = delete;
    FileMenu& operator=(const FileMenu&) = delete;

    HMENU menu = CreatePlatformMenu(true);
    HMENU recent = nullptr;
};

// The command ids from the first item to the last.
std::vector<std::uint32_t> IdsOf(HMENU inMenu)
{
    // The menu must be valid: for an invalid one GetItemCount gives 0xFFFFFFFF, and the loop would
    // run more than four billion times. The ids come from GetItem because GetItemID answers
    // kNoMenuItem for an item that opens a submenu.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t position = 0; position < GetItemCount(inMenu); ++position)
    {
        UTF16String text;
        std::uint32_t id = 0;
        GetItem(inMenu, position, text, id);
        ids.push_back(id);
    }
    return ids;
}

// Gives a handle whose menu is already gone, to stand beside null as an invalid menu.
HMENU DestroyedMenu()
{
    HMENU menu = CreatePlatformMenu(true);
    DestroyPlatformMenu(menu);
    return menu;
}

TEST(PlatformMenu, ItemsReadBackByPosition)
{
    FileMenu file;
    // With a null handle the submenu check below would expect null for Recent and could pass
    // without any submenu.
    ASSERT_NE(file.recent, nullptr);
    EXPECT_EQ(GetItemCount(file.menu), 4u);

    struct Case
    {
        std::uint32_t position;
        UTF16String text;
        std::uint32_t id;
        std::uint32_t itemID;
        bool opensSubMenu;
    };
    // Position 4 is one past the last item. There, as at kMenuEnd, GetItem must leave both outputs
    // alone, so the starting values "kept" and 7 are expected back.
    const std::vector<Case> cases = {
        {0, u"Open\tCtrl+O", 100, 100, false},
        {1, u"kept", 101, 101, false}, // a separator keeps its id and has no text
        {2, u"Recent", 102, kNoMenuItem, true}, // the opener keeps its id, unseen by GetItemID
        {3, u"Quit", 103, 103, false},
        {4, u"kept", 7, kNoMenuItem, false},
        {kMenuEnd, u"kept", 7, kNoMenuItem, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.position);
        // Set anew for each case, so that an output left untouched can be told from one that was
        // written.
        UTF16String text = u"kept";
        std::uint32_t id = 7;
        GetItem(file.menu, test.position, text, id);
        EXPECT_EQ(text, test.text);
        EXPECT_EQ(id, test.id);
        EXPECT_EQ(GetItemID(file.menu, test.position), test.itemID);
        EXPECT_EQ(GetSubMenu(file.menu, test.position), test.opensSubMenu ? file.recent : nullptr);
    }

    // However long a text is, it comes back whole.
    const UTF16String longText(3000, u'w');
    // The menu held four items, so the new one is at position 4.
    ASSERT_TRUE(AppendItem(file.menu, longText, 104));
    UTF16String text;
    std::uint32_t id = 0;
    GetItem(file.menu, 4, text, id);
    EXPECT_EQ(text, longText);
}

TEST(PlatformMenu, InsertingPlacesTheItemAtItsPositionOrAtTheEnd)
{
    struct Case
    {
        std::uint32_t position;
        bool separator;
        std::vector<std::uint32_t> ids;
    };
    // A position past the end appends: 4, 99 and kMenuEnd give the same order. Any other position
    // puts the new item before the one that was there, so 2 places 300 ahead of Recent, id 102.
    const std::vector<Case> cases = {
        {0, false, {300, 100, 101, 102, 103}},
        {2, false, {100, 101, 300, 102, 103}},
        {4, false, {100, 101, 102, 103, 300}},
        {99, false, {100, 101, 102, 103, 300}},
        {kMenuEnd, false, {100, 101, 102, 103, 300}},
        {1, true, {100, 300, 101, 102, 103}},
        {kMenuEnd, true, {100, 101, 102, 103, 300}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.position << (test.separator ? " separator" : " text"));
        // A fresh menu for each case, because the expected ids assume the four original items.
        FileMenu file;
        if (test.separator)
            InsertSeparator(file.menu, test.position, 300);
        else
            InsertItem(file.menu, test.position, u"New", 300);
        EXPECT_EQ(IdsOf(file.menu), test.ids);
        const std::uint32_t inserted = GetItemPosition(file.menu, 300u);
        // For an item that opens a submenu, GetMenuState puts the number of subitems in the byte
        // that also holds MF_SEPARATOR. The inserted item opens none, so the bit can be read
        // directly. A missing item would give all bits set, and the id comparison above rules that
        // out.
        const UINT state = GetMenuState(file.menu, inserted, MF_BYPOSITION);
        EXPECT_EQ((state & MF_SEPARATOR) != 0, test.separator);
        // Items that move must keep their submenu: an insertion at 2 shifts Recent to 3.
        EXPECT_EQ(GetSubMenu(file.menu, GetItemPosition(file.menu, u"Recent")), file.recent);
    }
}

TEST(PlatformMenu, SearchesAnswerTheFirstMatchingPosition)
{
    FileMenu file;
    // It lands at position 4, yet id 100 must still answer 0 and the text "Quit" must answer 3.
    ASSERT_TRUE(AppendItem(file.menu, u"Quit", 100)); // a second Quit, a second 100
    ASSERT_TRUE(AppendItem(file.menu, u"Help", 104));

    struct IdCase
    {
        std::uint32_t id;
        std::uint32_t position;
    };
    const std::vector<IdCase> byID = {
        {100, 0},
        {101, 1}, // a separator
        {102, 2}, // an item that opens a submenu
        {104, 5}, // the item just appended
        {200, kNoMenuItem}, // inside a submenu: not searched
        {999, kNoMenuItem},
    };
    for (const IdCase& test : byID)
        EXPECT_EQ(GetItemPosition(file.menu, test.id), test.position) << test.id;

    struct TextCase
    {
        UTF16String text;
        std::uint32_t position;
    };
    // The whole text has to match, letter case included, and the items of a submenu are not
    // searched.
    const std::vector<TextCase> byText = {
        {u"Open\tCtrl+O", 0},
        {u"Recent", 2},
        {u"Quit", 3},
        {u"Open", kNoMenuItem}, // the shortcut text belongs to the text
        {u"quit", kNoMenuItem},
        {u"First", kNoMenuItem},
    };
    for (const TextCase& test : byText)
        EXPECT_EQ(GetItemPosition(file.menu, test.text), test.position);

    HMENU empty = CreatePlatformMenu(false);
    EXPECT_EQ(GetItemPosition(empty, 100u), kNoMenuItem);
    EXPECT_EQ(GetItemPosition(empty, UTF16String(u"Quit")), kNoMenuItem);
    DestroyPlatformMenu(empty);
}

TEST(PlatformMenu, InsertSubMenuGivesTheNewItemANewSubmenuOfItsOwn)
{
    struct Case
    {
        std::uint32_t position;
        // Where the new item ends up, which differs from the requested position when that lies
        // past the end: 99 lands at 4.
        std::uint32_t lands;
    };
    const std::vector<Case> cases = {{0, 0}, {2, 2}, {4, 4}, {99, 4}, {kMenuEnd, 4}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.position);
        FileMenu file;
        const HMENU tools = InsertSubMenu(file.menu, test.position, u"Tools", 400);
        ASSERT_NE(tools, nullptr);
        EXPECT_NE(tools, file.recent);
        EXPECT_EQ(GetItemCount(tools), 0u);
        EXPECT_EQ(GetItemPosition(file.menu, 400u), test.lands);
        EXPECT_EQ(GetItemPosition(file.menu, u"Tools"), test.lands);

        // The new item opens the new submenu; of the others only Recent opens one, its own.
        const std::uint32_t recent = GetItemPosition(file.menu, u"Recent");
        for (std::uint32_t position = 0; position < GetItemCount(file.menu); ++position)
        {
            // The new item is tested first, then Recent at its position after the insertion.
            // Inserting at 2 gives tools at 2, file.recent at 3 and null elsewhere.
            const HMENU opened = position == test.lands ? tools : position == recent ? file.recent : nullptr;
            EXPECT_EQ(GetSubMenu(file.menu, position), opened) << position;
        }
    }

    FileMenu file;
    // Appending takes no position, so the item must follow the four that are there.
    const HMENU help = AppendSubMenu(file.menu, u"Help", 401);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(GetSubMenu(file.menu, 4), help);
}

TEST(PlatformMenu, CheckingAndEnablingAddressItemsByPosition)
{
    // Command ids that differ from the positions: position 1 holds id 0, id 1 is at 0.
    HMENU menu = CreatePlatformMenu(true);
    // A function that took the number for a command id would change the wrong item: 1 would reach
    // A at position 0 instead of B.
    ASSERT_TRUE(AppendItem(menu, u"A", 1));
    ASSERT_TRUE(AppendItem(menu, u"B", 0));
    ASSERT_NE(AppendSubMenu(menu, u"C", 2), nullptr);
    const std::vector<std::uint32_t> positions = {0, 1, 2};

    for (std::uint32_t changed : positions)
    {
        SCOPED_TRACE(changed);
        CheckItem(menu, changed, true);
        EnableItem(menu, changed, false);
        // Looks at all three items after each change, so that a change to a neighbour is noticed
        // as well.
        for (std::uint32_t position : positions)
        {
            EXPECT_EQ(IsItemChecked(menu, position), position == changed) << position;
            EXPECT_EQ(IsItemEnabled(menu, position), position != changed) << position;
        }
        // Undone before the next round, which expects only its own item to be checked and
        // disabled.
        CheckItem(menu, changed, false);
        EnableItem(menu, changed, true);
        EXPECT_FALSE(IsItemChecked(menu, changed));
        EXPECT_TRUE(IsItemEnabled(menu, changed));
    }

    // No item there: neither checked nor enabled, and nothing else changes.
    CheckItem(menu, 3, true);
    EnableItem(menu, 3, false);
    // A missing item is reported as not enabled, so a false answer does not prove that there is a
    // disabled item.
    for (std::uint32_t missing : {3u, kMenuEnd})
    {
        EXPECT_FALSE(IsItemChecked(menu, missing));
        EXPECT_FALSE(IsItemEnabled(menu, missing));
    }
    for (std::uint32_t position : positions)
    {
        EXPECT_FALSE(IsItemChecked(menu, position));
        EXPECT_TRUE(IsItemEnabled(menu, position));
    }
    DestroyPlatformMenu(menu);
}

TEST(PlatformMenu, SubmenusOutliveTheirItemsUntilDestroyed)
{
    FileMenu file;
    // Takes out Recent but leaves its submenu alive. Quit moves from position 3 to 2.
    RemoveItem(file.menu, 2);
    RemoveItem(file.menu, 99);
    EXPECT_EQ(IdsOf(file.menu), (std::vector<std::uint32_t>{100, 101, 103}));
    ASSERT_TRUE(IsMenu(file.recent));

    // Attached, the item opens it and keeps its id; detached, it is a plain item again.
    SetSubMenu(file.menu, 0, file.recent);
    // While the submenu is attached, GetItemID hides the id, but the search by id still finds the
    // item. Detaching brings the id back and does not destroy the submenu.
    EXPECT_EQ(GetSubMenu(file.menu, 0), file.recent);
    EXPECT_EQ(GetItemID(file.menu, 0), kNoMenuItem);
    EXPECT_EQ(GetItemPosition(file.menu, 100u), 0u);
    SetSubMenu(file.menu, 0, nullptr);
    EXPECT_EQ(GetSubMenu(file.menu, 0), nullptr);
    EXPECT_EQ(GetItemID(file.menu, 0), 100u);
    ASSERT_TRUE(IsMenu(file.recent));

    // Attached again, it goes with the menu that holds it.
    SetSubMenu(file.menu, 2, file.recent);
    // Two submenus now hang on the menu, recent under Quit at position 2 and tools at 3, and one
    // call has to destroy both.
    const HMENU tools = AppendSubMenu(file.menu, u"Tools", 400);
    DestroyPlatformMenu(file.menu);
    EXPECT_FALSE(IsMenu(file.menu));
    EXPECT_FALSE(IsMenu(file.recent));
    EXPECT_FALSE(IsMenu(tools));
    // Keeps the destructor of FileMenu from passing on a handle that no longer names a menu; null
    // is accepted there.
    file.menu = nullptr;
}

TEST(PlatformMenu, AnInvalidMenuGivesTheFailureResults)
{
    // The cast gives both elements the type HMENU, without which the type of the list could not be
    // deduced.
    for (HMENU menu : {DestroyedMenu(), static_cast<HMENU>(nullptr)})
    {
        SCOPED_TRACE(menu == nullptr ? "null" : "destroyed");
        // An invalid menu is thus told apart from an empty one, whose count is 0.
        EXPECT_EQ(GetItemCount(menu), 0xFFFFFFFFu);
        EXPECT_FALSE(AppendItem(menu, u"Open", 100));
        EXPECT_FALSE(AppendSeparator(menu, 101));
        EXPECT_EQ(InsertSubMenu(menu, 0, u"Recent", 102), nullptr);
        EXPECT_EQ(AppendSubMenu(menu, u"Recent", 102), nullptr);
        EXPECT_EQ(GetItemID(menu, 0), kNoMenuItem);
        EXPECT_EQ(GetItemPosition(menu, 100u), kNoMenuItem);
        EXPECT_EQ(GetItemPosition(menu, u"Open"), kNoMenuItem);
        EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
        EXPECT_FALSE(IsItemChecked(menu, 0));
        EXPECT_FALSE(IsItemEnabled(menu, 0));

        // As with a missing item, the outputs must keep the values they had.
        UTF16String text = u"kept";
        std::uint32_t id = 7;
        GetItem(menu, 0, text, id);
        EXPECT_EQ(text, u"kept");
        EXPECT_EQ(id, 7u);

        // Nothing to do, and nothing breaks.
        InsertItem(menu, 0, u"Open", 100);
        InsertSeparator(menu, 0, 101);
        RemoveItem(menu, 0);
        CheckItem(menu, 0, true);
        EnableItem(menu, 0, false);
        SetSubMenu(menu, 0, nullptr);
        // In the first round this destroys a menu that is already destroyed, in the second it gets
        // null; both must return quietly.
        DestroyPlatformMenu(menu);
    }
}

} // namespace
