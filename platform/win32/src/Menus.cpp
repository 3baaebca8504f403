// user32 menus: menus and their items, reached by position or by command (searching into
// submenus as Windows does), and a window's menu.

#include "StandInState.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

using namespace win32standin;

namespace {

struct MenuItem
{
    UINT type = MFT_STRING; // MFT_ bits only: an item opens a submenu when it has one
    UINT state = MFS_ENABLED;
    UINT id = 0;
    HMENU subMenu = nullptr;
    HBITMAP checkedMark = nullptr;
    HBITMAP uncheckedMark = nullptr;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
    std::u16string text;
    bool hasText = false; // an empty text is a text; a string item without one is a separator
};

using ItemList = std::vector<MenuItem>;

// An item found: the menu that holds it (a submenu, for a search by command) and where.
struct ItemPlace
{
    HMENU menu;
    std::size_t position;
};

constexpr UINT kTypeBits = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW
    | MFT_RADIOCHECK | MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
constexpr UINT kStateBits = MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT;
constexpr UINT kAppendedStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE;
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;
constexpr UINT kFailed = static_cast<UINT>(-1);

// The items of the live menus that have had any. A menu's record in the state says whether
// it lives; a window destroys its menu by dropping that record alone, so the items left
// behind (and the submenus they open) are let go by ForgetRemovedMenus. Never destroyed,
// like the state.
std::map<HMENU, ItemList>& ItemLists()
{
    static auto* lists = new std::map<HMENU, ItemList>;
    return *lists;
}

bool IsLive(const State& inState, HMENU inMenu)
{
    return inMenu != nullptr && inState.menus.count(inMenu) != 0;
}

// Destroying a menu destroys the submenus its items open, as far down as they go.
void ForgetRemovedMenus(State& inState)
{
    auto& lists = ItemLists();
    for (;;)
    {
        auto removed = std::find_if(lists.begin(), lists.end(),
            [&inState](const auto& inEntry) { return !IsLive(inState, inEntry.first); });
        if (removed == lists.end())
            return;
        const ItemList items = std::move(removed->second);
        lists.erase(removed);
        for (const MenuItem& item : items)
            if (item.subMenu != nullptr)
                inState.menus.erase(item.subMenu);
    }
}

// The menu's items, null when the handle names no menu (the last error is then set).
ItemList* ItemsOf(State& inState, HMENU inMenu)
{
    ForgetRemovedMenus(inState);
    if (!IsLive(inState, inMenu))
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return &ItemLists()[inMenu];
}

HMENU NewMenu(State& inState)
{
    const HMENU menu = NewHandle<HMENU>(inState);
    inState.menus.emplace(menu, Menu());
    return menu;
}

// Depth first, as Windows searches: an item in a submenu is preferred to the item that opens
// the submenu, which is taken only when nothing below it has the id.
std::optional<ItemPlace> FindByCommand(State& inState, HMENU inMenu, UINT inID)
{
    if (!IsLive(inState, inMenu))
        return std::nullopt;
    const ItemList& items = ItemLists()[inMenu];
    std::optional<ItemPlace> opener;
    for (std::size_t position = 0; position < items.size(); ++position)
    {
        const MenuItem& item = items[position];
        if (item.subMenu == nullptr)
        {
            if (item.id == inID)
                return ItemPlace{inMenu, position};
            continue;
        }
        if (const auto below = FindByCommand(inState, item.subMenu, inID))
            return below;
        if (item.id == inID && !opener)
            opener = ItemPlace{inMenu, position};
    }
    return opener;
}

// The item that inItem names by position or by command; nothing (and the last error set)
// when there is none.
std::optional<ItemPlace> FindItem(State& inState, HMENU inMenu, UINT inItem, bool inByPosition)
{
    const ItemList* items = ItemsOf(inState, inMenu);
    if (items == nullptr)
        return std::nullopt;
    std::optional<ItemPlace> found;
    if (!inByPosition)
        found = FindByCommand(inState, inMenu, inItem);
    else if (inItem < items->size())
        found = ItemPlace{inMenu, inItem};
    if (!found)
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return found;
}

MenuItem& ItemAt(const ItemPlace& inPlace)
{
    return ItemLists()[inPlace.menu][inPlace.position];
}

// The item by MF_BYPOSITION or MF_BYCOMMAND in inFlags, or null.
MenuItem* FindFlaggedItem(State& inState, HMENU inMenu, UINT inItem, UINT inFlags)
{
    const std::optional<ItemPlace> found = FindItem(inState, inMenu, inItem, (inFlags & MF_BYPOSITION) != 0);
    return found ? &ItemAt(*found) : nullptr;
}

// True when inMenu is inOuter or opens from it at any depth.
bool OpensMenu(State& inState, HMENU inOuter, HMENU inMenu)
{
    if (inOuter == inMenu)
        return true;
    if (!IsLive(inState, inOuter))
        return false;
    for (const MenuItem& item : ItemLists()[inOuter])
        if (item.subMenu != nullptr && OpensMenu(inState, item.subMenu, inMenu))
            return true;
    return false;
}

// A submenu must be a live menu that does not hold inOwner, or menus would nest without end.
bool CanOpen(State& inState, HMENU inOwner, HMENU inSubMenu)
{
    if (inSubMenu == nullptr)
        return true;
    if (!IsLive(inState, inSubMenu) || OpensMenu(inState, inSubMenu, inOwner))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

bool IsStringType(UINT inType)
{
    return (inType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)) == 0;
}

void SetText(MenuItem& ioItem, LPCWSTR inText)
{
    ioItem.hasText = inText != nullptr;
    ioItem.text = ioItem.hasText ? std::u16string(inText) : std::u16string();
}

// A string item left without a text becomes a separator.
void SeparateIfTextless(MenuItem& ioItem)
{
    if (IsStringType(ioItem.type) && !ioItem.hasText)
        ioItem.type |= MFT_SEPARATOR;
}

// Structures made before hbmpItem existed are accepted without it.
bool HasBitmapMember(const MENUITEMINFOW& inInfo)
{
    return inInfo.cbSize == sizeof(MENUITEMINFOW);
}

// MIIM_TYPE, the old way to the type and text, does not mix with the members that
// replaced it.
bool IsValidInfo(const MENUITEMINFOW* inInfo)
{
    const bool valid = inInfo != nullptr
        && (inInfo->cbSize == sizeof(MENUITEMINFOW) || inInfo->cbSize == offsetof(MENUITEMINFOW, hbmpItem))
        && !((inInfo->fMask & MIIM_TYPE) != 0 && (inInfo->fMask & (MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP)) != 0);
    if (!valid)
        SetLastError(ERROR_INVALID_PARAMETER);
    return valid;
}

// The item with the members that inInfo's mask names set from it; false (the item
// untouched) when they are not acceptable.
bool ApplyInfo(State& inState, HMENU inOwner, const MENUITEMINFOW& inInfo, MenuItem& ioItem)
{
    const UINT mask = inInfo.fMask;
    if ((mask & MIIM_SUBMENU) != 0 && !CanOpen(inState, inOwner, inInfo.hSubMenu))
        return false;
    MenuItem item = ioItem;
    if ((mask & (MIIM_TYPE | MIIM_FTYPE)) != 0)
        item.type = inInfo.fType & kTypeBits;
    if ((mask & MIIM_TYPE) != 0)
    {
        // The old member pair: dwTypeData is the text of a string item, the bitmap of a
        // bitmap item.
        SetText(item, IsStringType(item.type) ? inInfo.dwTypeData : nullptr);
        if ((item.type & MFT_BITMAP) != 0)
            item.bitmap = reinterpret_cast<HBITMAP>(static_cast<ULONG_PTR>(
                LOWORD(reinterpret_cast<ULONG_PTR>(inInfo.dwTypeData))));
    }
    if ((mask & MIIM_STRING) != 0)
        SetText(item, inInfo.dwTypeData);
    if ((mask & MIIM_STATE) != 0)
        item.state = inInfo.fState & kStateBits;
    if ((mask & MIIM_ID) != 0)
        item.id = inInfo.wID;
    if ((mask & MIIM_SUBMENU) != 0)
        item.subMenu = inInfo.hSubMenu;
    if ((mask & MIIM_CHECKMARKS) != 0)
    {
        item.checkedMark = inInfo.hbmpChecked;
        item.uncheckedMark = inInfo.hbmpUnchecked;
    }
    if ((mask & MIIM_DATA) != 0)
        item.data = inInfo.dwItemData;
    if ((mask & MIIM_BITMAP) != 0 && HasBitmapMember(inInfo))
        item.bitmap = inInfo.hbmpItem;
    SeparateIfTextless(item);
    ioItem = std::move(item);
    return true;
}

// Into a buffer of cch characters: as much of the text as fits with its terminating null,
// and cch becomes the number of characters copied. Without a buffer (or with a size of 0),
// cch becomes the text's length.
void CopyText(const std::u16string& inText, MENUITEMINFOW& ioInfo)
{
    if (ioInfo.dwTypeData == nullptr || ioInfo.cch == 0)
    {
        ioInfo.cch = static_cast<UINT>(inText.size());
        return;
    }
    const std::size_t copied = std::min<std::size_t>(inText.size(), ioInfo.cch - 1);
    std::copy_n(inText.begin(), copied, ioInfo.dwTypeData);
    ioInfo.dwTypeData[copied] = 0;
    ioInfo.cch = static_cast<UINT>(copied);
}

void DescribeItem(const MenuItem& inItem, MENUITEMINFOW& ioInfo)
{
    const UINT mask = ioInfo.fMask;
    if ((mask & (MIIM_TYPE | MIIM_FTYPE)) != 0)
        ioInfo.fType = inItem.type;
    if ((mask & MIIM_TYPE) != 0)
    {
        if (IsStringType(inItem.type))
            CopyText(inItem.text, ioInfo);
        else
        {
            ioInfo.dwTypeData = reinterpret_cast<LPWSTR>(inItem.bitmap);
            ioInfo.cch = 0;
        }
    }
    if ((mask & MIIM_STRING) != 0)
        CopyText(inItem.text, ioInfo);
    if ((mask & MIIM_STATE) != 0)
        ioInfo.fState = inItem.state;
    if ((mask & MIIM_ID) != 0)
        ioInfo.wID = inItem.id;
    if ((mask & MIIM_SUBMENU) != 0)
        ioInfo.hSubMenu = inItem.subMenu;
    if ((mask & MIIM_CHECKMARKS) != 0)
    {
        ioInfo.hbmpChecked = inItem.checkedMark;
        ioInfo.hbmpUnchecked = inItem.uncheckedMark;
    }
    if ((mask & MIIM_DATA) != 0)
        ioInfo.dwItemData = inItem.data;
    if ((mask & MIIM_BITMAP) != 0 && HasBitmapMember(ioInfo))
        ioInfo.hbmpItem = inItem.bitmap;
}

// An AppendMenuW item: its flags hold the type and the state; uIDNewItem is the command id,
// or the submenu for MF_POPUP; lpNewItem is the text, or the bitmap or the owner's data. A
// separator made so is greyed.
MenuItem AppendedItem(UINT inFlags, UINT_PTR inID, LPCWSTR inNewItem)
{
    MenuItem item;
    item.type = inFlags & kTypeBits;
    item.state = inFlags & kAppendedStateBits;
    item.id = static_cast<UINT>(inID);
    if ((inFlags & MF_POPUP) != 0)
        item.subMenu = reinterpret_cast<HMENU>(inID);
    if ((item.type & MFT_BITMAP) != 0)
        item.bitmap = reinterpret_cast<HBITMAP>(const_cast<WCHAR*>(inNewItem));
    else if ((item.type & MFT_OWNERDRAW) != 0)
        item.data = reinterpret_cast<ULONG_PTR>(inNewItem);
    else if (IsStringType(item.type))
        SetText(item, inNewItem);
    SeparateIfTextless(item);
    if ((item.type & MFT_SEPARATOR) != 0)
        item.state |= MF_GRAYED | MF_DISABLED;
    return item;
}

// Where an item inserted before inItem goes: a position past the end, or a command that no
// item has, appends.
ItemPlace InsertionPlace(State& inState, HMENU inMenu, const ItemList& inItems, UINT inItem, bool inByPosition)
{
    if (inByPosition)
        return ItemPlace{inMenu, std::min<std::size_t>(inItem, inItems.size())};
    return FindByCommand(inState, inMenu, inItem).value_or(ItemPlace{inMenu, inItems.size()});
}

void InsertAt(const ItemPlace& inPlace, MenuItem&& inItem)
{
    ItemList& target = ItemLists()[inPlace.menu];
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(inPlace.position), std::move(inItem));
}

} // namespace

namespace win32standin {

HMENU LoadMenuResource(State& inState, const ResourceName& inName)
{
    auto resource = std::find_if(inState.menuResources.begin(), inState.menuResources.end(),
        [&inName](const MenuResource& inEntry) { return SameResource(inEntry.name, inName); });
    if (resource == inState.menuResources.end())
        return nullptr;
    const HMENU first = std::exchange(resource->firstLoad, nullptr);
    if (first != nullptr && inState.menus.count(first) != 0)
        return first;
    return NewMenu(inState);
}

} // namespace win32standin

HMENU WINAPI CreateMenu(void)
{
    State& state = GetState();
    Lock lock = LockState();
    return NewMenu(state);
}

HMENU WINAPI CreatePopupMenu(void)
{
    State& state = GetState();
    Lock lock = LockState();
    return NewMenu(state);
}

BOOL WINAPI DestroyMenu(HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    if (state.menus.erase(hMenu) == 0)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    ForgetRemovedMenus(state);
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    ForgetRemovedMenus(state);
    return IsLive(state, hMenu) ? TRUE : FALSE;
}

BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    State& state = GetState();
    Lock lock = LockState();
    ItemList* items = ItemsOf(state, hMenu);
    if (items == nullptr)
        return FALSE;
    MenuItem item = AppendedItem(uFlags, uIDNewItem, lpNewItem);
    if (!CanOpen(state, hMenu, item.subMenu))
        return FALSE;
    items->push_back(std::move(item));
    return TRUE;
}

// Before the item named; a position past the end, or a command that no item has, appends.
BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi)
{
    State& state = GetState();
    Lock lock = LockState();
    const ItemList* items = ItemsOf(state, hmenu);
    if (items == nullptr || !IsValidInfo(lpmi))
        return FALSE;
    const ItemPlace place = InsertionPlace(state, hmenu, *items, item, fByPosition != FALSE);
    MenuItem inserted;
    if (!ApplyInfo(state, place.menu, *lpmi, inserted))
        return FALSE;
    InsertAt(place, std::move(inserted));
    return TRUE;
}

// Placed as InsertMenuItemW places its item, made from the flags, the id and the new item
// as AppendMenuW makes its own.
BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    State& state = GetState();
    Lock lock = LockState();
    const ItemList* items = ItemsOf(state, hMenu);
    if (items == nullptr)
        return FALSE;
    const ItemPlace place = InsertionPlace(state, hMenu, *items, uPosition, (uFlags & MF_BYPOSITION) != 0);
    MenuItem inserted = AppendedItem(uFlags, uIDNewItem, lpNewItem);
    if (!CanOpen(state, place.menu, inserted.subMenu))
        return FALSE;
    InsertAt(place, std::move(inserted));
    return TRUE;
}

// The item goes from its menu; a submenu it opened lives on, its owner's to destroy.
BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    State& state = GetState();
    Lock lock = LockState();
    const std::optional<ItemPlace> found = FindItem(state, hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0);
    if (!found)
        return FALSE;
    ItemList& items = ItemLists()[found->menu];
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(found->position));
    return TRUE;
}

int WINAPI GetMenuItemCount(HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    const ItemList* items = ItemsOf(state, hMenu);
    return items != nullptr ? static_cast<int>(items->size()) : -1;
}

// -1 for an item that opens a submenu, as for a missing one.
UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos)
{
    State& state = GetState();
    Lock lock = LockState();
    const ItemList* items = ItemsOf(state, hMenu);
    if (items == nullptr || nPos < 0 || static_cast<std::size_t>(nPos) >= items->size())
        return kFailed;
    const MenuItem& item = (*items)[static_cast<std::size_t>(nPos)];
    return item.subMenu != nullptr ? kFailed : item.id;
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos)
{
    State& state = GetState();
    Lock lock = LockState();
    const ItemList* items = ItemsOf(state, hMenu);
    if (items == nullptr || nPos < 0 || static_cast<std::size_t>(nPos) >= items->size())
        return nullptr;
    return (*items)[static_cast<std::size_t>(nPos)].subMenu;
}

// The item's MF_ type and state flags; for an item that opens a submenu, MF_POPUP and the
// low byte of its flags, with the submenu's item count in the byte above (-1 once that
// submenu is destroyed).
UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    State& state = GetState();
    Lock lock = LockState();
    const MenuItem* item = FindFlaggedItem(state, hMenu, uId, uFlags);
    if (item == nullptr)
        return kFailed;
    const UINT flags = item->type | item->state;
    if (item->subMenu == nullptr)
        return flags;
    if (!IsLive(state, item->subMenu))
        return kFailed;
    const auto count = static_cast<UINT>(ItemLists()[item->subMenu].size());
    return (count << 8) | ((flags | MF_POPUP) & 0xFF);
}

// The item's previous MF_GRAYED and MF_DISABLED bits, or -1 when there is no such item.
BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    State& state = GetState();
    Lock lock = LockState();
    MenuItem* item = FindFlaggedItem(state, hMenu, uIDEnableItem, uEnable);
    if (item == nullptr)
        return -1;
    const UINT previous = item->state & kEnableBits;
    item->state = (item->state & ~kEnableBits) | (uEnable & kEnableBits);
    return static_cast<BOOL>(previous);
}

// The item's previous MF_CHECKED bit, or -1 when there is no such item.
DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    State& state = GetState();
    Lock lock = LockState();
    MenuItem* item = FindFlaggedItem(state, hMenu, uIDCheckItem, uCheck);
    if (item == nullptr)
        return kFailed;
    const UINT previous = item->state & MF_CHECKED;
    item->state = (uCheck & MF_CHECKED) != 0 ? item->state | MF_CHECKED : item->state & ~MF_CHECKED;
    return previous;
}

BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii)
{
    State& state = GetState();
    Lock lock = LockState();
    if (!IsValidInfo(lpmii))
        return FALSE;
    const std::optional<ItemPlace> found = FindItem(state, hmenu, item, fByPosition != FALSE);
    if (!found)
        return FALSE;
    DescribeItem(ItemAt(*found), *lpmii);
    return TRUE;
}

BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmii)
{
    State& state = GetState();
    Lock lock = LockState();
    if (!IsValidInfo(lpmii))
        return FALSE;
    const std::optional<ItemPlace> found = FindItem(state, hmenu, item, fByPosition != FALSE);
    return found && ApplyInfo(state, found->menu, *lpmii, ItemAt(*found)) ? TRUE : FALSE;
}

// A child window has no menu.
HMENU WINAPI GetMenu(HWND hWnd)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, hWnd);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return window->menu;
}

// The menu it replaces is not destroyed; the window's menu is destroyed with the window.
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu)
{
    State& state = GetState();
    Lock lock = LockState();
    Window* window = FindWindowRecord(state, hWnd);
    DWORD error = ERROR_SUCCESS;
    if (window == nullptr)
        error = ERROR_INVALID_WINDOW_HANDLE;
    else if ((window->style & WS_CHILD) != 0)
        error = ERROR_CHILD_WINDOW_MENU;
    else if (hMenu != nullptr && state.menus.count(hMenu) == 0)
        error = ERROR_INVALID_MENU_HANDLE;
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return FALSE;
    }
    window->menu = hMenu;
    return TRUE;
}
