#include "zyl/uisupport/PlatformMenu.h"

#include "zyl/utility/WideString.h"

#include <utility>

namespace zyl::uisupport {

namespace {

using ryncore::UTF16String;
using utility::AsWide;

// What GetMenuState answers for a position that holds no item.
constexpr UINT kNoState = 0xFFFFFFFF;

MENUITEMINFOW InfoAsking(UINT inMask)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = inMask;
    return info;
}

// Positions beyond the range of int name no item, as -1 does.
int AsIndex(std::uint32_t inPosition)
{
    return static_cast<int>(inPosition);
}

bool InsertTextItem(HMENU inMenu, std::uint32_t inPosition, const UTF16String& inText, std::uint32_t inCommandID)
{
    return InsertMenuW(inMenu, inPosition, MF_BYPOSITION | MF_STRING, inCommandID, AsWide(inText.c_str())) != FALSE;
}

bool InsertSeparatorItem(HMENU inMenu, std::uint32_t inPosition, std::uint32_t inCommandID)
{
    return InsertMenuW(inMenu, inPosition, MF_BYPOSITION | MF_SEPARATOR, inCommandID, nullptr) != FALSE;
}

bool AttachSubMenu(HMENU inMenu, std::uint32_t inPosition, HMENU inSubMenu)
{
    MENUITEMINFOW info = InfoAsking(MIIM_SUBMENU);
    info.hSubMenu = inSubMenu;
    return SetMenuItemInfoW(inMenu, inPosition, TRUE, &info) != FALSE;
}

// The item's text of inLength characters, read into a string that holds it whole.
bool ReadText(HMENU inMenu, std::uint32_t inPosition, UINT inLength, UTF16String& outText)
{
    UTF16String text(inLength + 1, u'\0');
    MENUITEMINFOW info = InfoAsking(MIIM_STRING);
    info.dwTypeData = AsWide(text.data());
    info.cch = static_cast<UINT>(text.size());
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return false;
    text.resize(info.cch);
    outText = std::move(text);
    return true;
}

// The item's command id and text; false, the outs untouched, when it cannot be read. An
// item without text leaves ioText as it was.
bool ReadItem(HMENU inMenu, std::uint32_t inPosition, UTF16String& ioText, std::uint32_t& outCommandID)
{
    MENUITEMINFOW info = InfoAsking(MIIM_STRING | MIIM_ID);
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return false;
    if (info.cch != 0 && !ReadText(inMenu, inPosition, info.cch, ioText))
        return false;
    outCommandID = info.wID;
    return true;
}

// The first position, from 0 up, whose item satisfies inMatches; the count is taken once.
template <typename Matches>
std::uint32_t FindItem(HMENU inMenu, Matches inMatches)
{
    const std::uint32_t count = GetItemCount(inMenu);
    if (count == kNoMenuItem)
        return kNoMenuItem;
    for (std::uint32_t position = 0; position < count; ++position)
        if (inMatches(position))
            return position;
    return kNoMenuItem;
}

} // namespace

HMENU CreatePlatformMenu(bool inPopup)
{
    return inPopup ? CreatePopupMenu() : CreateMenu();
}

void DestroyPlatformMenu(HMENU inMenu)
{
    DestroyMenu(inMenu);
}

void InsertItem(HMENU inMenu, std::uint32_t inPosition, const UTF16String& inText, std::uint32_t inCommandID)
{
    InsertTextItem(inMenu, inPosition, inText, inCommandID);
}

bool AppendItem(HMENU inMenu, const UTF16String& inText, std::uint32_t inCommandID)
{
    return InsertTextItem(inMenu, kMenuEnd, inText, inCommandID);
}

void InsertSeparator(HMENU inMenu, std::uint32_t inPosition, std::uint32_t inCommandID)
{
    InsertSeparatorItem(inMenu, inPosition, inCommandID);
}

bool AppendSeparator(HMENU inMenu, std::uint32_t inCommandID)
{
    return InsertSeparatorItem(inMenu, kMenuEnd, inCommandID);
}

void RemoveItem(HMENU inMenu, std::uint32_t inPosition)
{
    RemoveMenu(inMenu, inPosition, MF_BYPOSITION);
}

std::uint32_t GetItemCount(HMENU inMenu)
{
    return static_cast<std::uint32_t>(GetMenuItemCount(inMenu));
}

void GetItem(HMENU inMenu, std::uint32_t inPosition, UTF16String& outText, std::uint32_t& outCommandID)
{
    UTF16String text = outText;
    std::uint32_t commandID = 0;
    if (!ReadItem(inMenu, inPosition, text, commandID))
        return;
    outText = std::move(text);
    outCommandID = commandID;
}

std::uint32_t GetItemID(HMENU inMenu, std::uint32_t inPosition)
{
    return GetMenuItemID(inMenu, AsIndex(inPosition));
}

// The ids are read with the item's other members, not with GetMenuItemID, so that an item
// opening a submenu is found by the id it keeps.
std::uint32_t GetItemPosition(HMENU inMenu, const std::uint32_t& inCommandID)
{
    return FindItem(inMenu, [inMenu, &inCommandID](std::uint32_t inPosition) {
        MENUITEMINFOW info = InfoAsking(MIIM_ID);
        return GetMenuItemInfoW(inMenu, inPosition, TRUE, &info) && info.wID == inCommandID;
    });
}

std::uint32_t GetItemPosition(HMENU inMenu, const UTF16String& inText)
{
    return FindItem(inMenu, [inMenu, &inText](std::uint32_t inPosition) {
        UTF16String text;
        std::uint32_t commandID = 0;
        return ReadItem(inMenu, inPosition, text, commandID) && text == inText;
    });
}

void CheckItem(HMENU inMenu, std::uint32_t inPosition, bool inChecked)
{
    CheckMenuItem(inMenu, inPosition, MF_BYPOSITION | (inChecked ? MF_CHECKED : MF_UNCHECKED));
}

bool IsItemChecked(HMENU inMenu, std::uint32_t inPosition)
{
    const UINT state = GetMenuState(inMenu, inPosition, MF_BYPOSITION);
    return state != kNoState && (state & MF_CHECKED) != 0;
}

void EnableItem(HMENU inMenu, std::uint32_t inPosition, bool inEnabled)
{
    EnableMenuItem(inMenu, inPosition, MF_BYPOSITION | (inEnabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

bool IsItemEnabled(HMENU inMenu, std::uint32_t inPosition)
{
    const UINT state = GetMenuState(inMenu, inPosition, MF_BYPOSITION);
    return state != kNoState && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void SetSubMenu(HMENU inMenu, std::uint32_t inPosition, HMENU inSubMenu)
{
    AttachSubMenu(inMenu, inPosition, inSubMenu);
}

HMENU GetSubMenu(HMENU inMenu, std::uint32_t inPosition)
{
    return ::GetSubMenu(inMenu, AsIndex(inPosition));
}

// The item lands at inPosition, or at the end when inPosition is past it. A submenu that
// could not be attached is taken back with its item, so that no half-made item stays.
HMENU InsertSubMenu(HMENU inMenu, std::uint32_t inPosition, const UTF16String& inText, std::uint32_t inCommandID)
{
    const std::uint32_t countBefore = GetItemCount(inMenu);
    if (!InsertTextItem(inMenu, inPosition, inText, inCommandID))
        return nullptr;
    const std::uint32_t inserted = inPosition < countBefore ? inPosition : countBefore;
    const HMENU subMenu = CreateMenu();
    if (subMenu != nullptr && AttachSubMenu(inMenu, inserted, subMenu))
        return subMenu;
    RemoveMenu(inMenu, inserted, MF_BYPOSITION);
    if (subMenu != nullptr)
        DestroyMenu(subMenu);
    return nullptr;
}

HMENU AppendSubMenu(HMENU inMenu, const UTF16String& inText, std::uint32_t inCommandID)
{
    return InsertSubMenu(inMenu, kMenuEnd, inText, inCommandID);
}

} // namespace zyl::uisupport
