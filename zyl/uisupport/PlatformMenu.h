#pragma once

// Building and reading Win32 menus, for hosts and for the framework's own menus. Items are
// addressed by zero-based position. None of these functions throws: a failure shows as the
// result each one names, or as no change. They never own a menu, except the menus they
// create and return: those belong to the caller until attached to an item, and then to
// the menu that holds the item (destroying a menu destroys the submenus it opens).
// User-interface thread only.

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <windows.h>

#include <cstdint>

namespace zyl::uisupport {

// The insertion position after the last item.
constexpr std::uint32_t kMenuEnd = 0xFFFFFFFF;
// The answer of a search or an id read that found nothing.
constexpr std::uint32_t kNoMenuItem = 0xFFFFFFFF;

// A new, empty menu: a popup menu (a context menu) when inPopup is true, else a plain menu
// (a menu bar or a submenu).
ZYL_API HMENU CreatePlatformMenu(bool inPopup);
// Destroys the menu with every submenu it opens.
ZYL_API void DestroyPlatformMenu(HMENU inMenu);

// Inserts a text item before the item at inPosition; a position at or past the end
// (kMenuEnd) appends.
ZYL_API void InsertItem(HMENU inMenu, std::uint32_t inPosition, const ryncore::UTF16String& inText,
    std::uint32_t inCommandID);
// Appends a text item; false when Win32 refused it (an invalid menu).
ZYL_API bool AppendItem(HMENU inMenu, const ryncore::UTF16String& inText, std::uint32_t inCommandID);
// Inserts a separator, which keeps the command id, as InsertItem places an item.
ZYL_API void InsertSeparator(HMENU inMenu, std::uint32_t inPosition, std::uint32_t inCommandID);
// Appends a separator; false when Win32 refused it.
ZYL_API bool AppendSeparator(HMENU inMenu, std::uint32_t inCommandID);
// Takes the item out of the menu. A submenu it opened is not destroyed: it is the
// caller's again.
ZYL_API void RemoveItem(HMENU inMenu, std::uint32_t inPosition);

// The number of items; 0xFFFFFFFF for an invalid menu.
ZYL_API std::uint32_t GetItemCount(HMENU inMenu);
// The item's text and command id (an item that opens a submenu keeps its id). Both outs
// stay as they were when there is no such item; the text stays as it was when the item
// has no text (a separator, or an empty text).
ZYL_API void GetItem(HMENU inMenu, std::uint32_t inPosition, ryncore::UTF16String& outText,
    std::uint32_t& outCommandID);
// The item's command id; kNoMenuItem for an item that opens a submenu or does not exist.
ZYL_API std::uint32_t GetItemID(HMENU inMenu, std::uint32_t inPosition);
// The position of the first item with the command id, items that open submenus included;
// kNoMenuItem when none has it.
ZYL_API std::uint32_t GetItemPosition(HMENU inMenu, const std::uint32_t& inCommandID);
// The position of the first item whose text equals inText exactly (case and any shortcut
// text after a tab included); an item without text reads as the empty text. kNoMenuItem
// when none has it.
ZYL_API std::uint32_t GetItemPosition(HMENU inMenu, const ryncore::UTF16String& inText);

// Sets or clears the item's check mark.
ZYL_API void CheckItem(HMENU inMenu, std::uint32_t inPosition, bool inChecked);
// Whether the item is checked; false when there is no such item.
ZYL_API bool IsItemChecked(HMENU inMenu, std::uint32_t inPosition);
// Enables the item, or greys and disables it.
ZYL_API void EnableItem(HMENU inMenu, std::uint32_t inPosition, bool inEnabled);
// Whether the item is neither greyed nor disabled; false when there is no such item.
ZYL_API bool IsItemEnabled(HMENU inMenu, std::uint32_t inPosition);

// Makes the item open inSubMenu, which the menu then owns; null detaches the item's
// submenu. A submenu replaced or detached is not destroyed: it is the caller's again.
ZYL_API void SetSubMenu(HMENU inMenu, std::uint32_t inPosition, HMENU inSubMenu);
// The submenu the item opens; null for a plain item or none.
ZYL_API HMENU GetSubMenu(HMENU inMenu, std::uint32_t inPosition);
// Inserts a text item, as InsertItem does, that opens a new, empty submenu, and returns
// that submenu (owned by inMenu). Null, with nothing changed, when the item could not be
// inserted.
ZYL_API HMENU InsertSubMenu(HMENU inMenu, std::uint32_t inPosition, const ryncore::UTF16String& inText,
    std::uint32_t inCommandID);
// InsertSubMenu at the end.
ZYL_API HMENU AppendSubMenu(HMENU inMenu, const ryncore::UTF16String& inText, std::uint32_t inCommandID);

} // namespace zyl::uisupport
