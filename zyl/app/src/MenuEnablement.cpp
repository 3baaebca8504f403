// Bringing a menu up to date as it opens: each item asks the command chains whether it is
// enabled, checked and how it reads, and shows its command's shortcut.

#include "zyl/app/OS_AppBase.h"

#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/KeyCommandManager.h"
#include "zyl/utility/WideString.h"

#include "rynworkspace/workspace/CommandCheckStyle.h"

namespace zyl::app {

namespace {

using ryncore::UTF16String;
using utility::AsWide;

// The first read of an item's text goes to a buffer of this many wide characters, the
// call being told one less.
constexpr UINT kTextBufferSize = 512;
constexpr UINT kTextBufferSizeTold = kTextBufferSize - 1;
// Windows' own commands (size, move, close...), never disabled automatically.
constexpr std::int32_t kFirstSystemCommand = 0xF000;
constexpr std::int32_t kLastSystemCommand = 0xF180;

// An item as it was before the update.
struct ItemRead
{
    std::int32_t command = 0;
    UINT type = 0;
    UTF16String text;
};

MENUITEMINFOW InfoAsking(UINT inMask)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = inMask;
    return info;
}

// The item's text however long it is: its length first, then a string that holds it.
UTF16String ReadWholeText(HMENU inMenu, UINT inPosition)
{
    MENUITEMINFOW info = InfoAsking(MIIM_STRING);
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return {};
    UTF16String text(info.cch + 1, u'\0');
    info.dwTypeData = AsWide(text.data());
    info.cch = static_cast<UINT>(text.size());
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return {};
    text.resize(info.cch);
    return text;
}

// The item's id, type and text (its state and check-mark bitmaps are read with them);
// false when the position holds no item.
bool ReadItem(HMENU inMenu, UINT inPosition, ItemRead& outItem)
{
    char16_t buffer[kTextBufferSize] = {};
    MENUITEMINFOW info = InfoAsking(MIIM_STATE | MIIM_ID | MIIM_FTYPE | MIIM_CHECKMARKS | MIIM_STRING);
    info.dwTypeData = AsWide(buffer);
    info.cch = kTextBufferSizeTold;
    if (!GetMenuItemInfoW(inMenu, inPosition, TRUE, &info))
        return false;
    outItem.command = static_cast<std::int32_t>(info.wID);
    outItem.type = info.fType;
    // A text that filled the buffer may have been cut short.
    const bool whole = info.cch + 1 < kTextBufferSizeTold;
    outItem.text = whole ? UTF16String(buffer, info.cch) : ReadWholeText(inMenu, inPosition);
    return true;
}

// The text without an old shortcut: everything from the first tab on goes.
void CutAtTab(UTF16String& ioText)
{
    const std::size_t tab = ioText.find(u'\t');
    if (tab != UTF16String::npos)
        ioText.erase(tab);
}

// The text the item shows: the handler's, or else its own, with the current shortcut.
UTF16String ItemText(const UTF16String& inHandlerText, const ItemRead& inItem, bool inShowShortcut)
{
    UTF16String text = inHandlerText.empty() ? inItem.text : inHandlerText;
    CutAtTab(text);
    UTF16String shortcut;
    if (inShowShortcut && uisupport::KeyCommandManager::Get().GetShortcutString(inItem.command, shortcut))
        text.append(1, u'\t').append(shortcut);
    return text;
}

// State, type and text of an item that a handler answered for, in one write.
void WriteAnsweredItem(HMENU inMenu, UINT inPosition, const ItemRead& inItem, bool inEnabled,
    bool inChecked, UTF16String& ioText)
{
    MENUITEMINFOW info = InfoAsking(MIIM_STATE | MIIM_FTYPE | MIIM_STRING);
    info.fState = (inEnabled ? MFS_ENABLED : MFS_DISABLED | MFS_GRAYED) | (inChecked ? MFS_CHECKED : MFS_UNCHECKED);
    info.fType = rynworkspace::workspace::IsCommandCheckStyleRadio(inItem.command)
        ? inItem.type | MFT_RADIOCHECK
        : inItem.type & ~static_cast<UINT>(MFT_RADIOCHECK);
    info.dwTypeData = AsWide(ioText.data());
    info.cch = static_cast<UINT>(ioText.size() + 1);
    SetMenuItemInfoW(inMenu, inPosition, TRUE, &info);
}

// An item that no handler answers for is disabled only when it is a user command, not one
// of Windows' own, and opens no submenu.
bool IsDisabledUnanswered(HMENU inMenu, UINT inPosition, std::int32_t inCommand, bool inAutoDisable,
    std::int32_t inFirstUserCommandID)
{
    return inAutoDisable && inCommand >= inFirstUserCommandID
        && (inCommand < kFirstSystemCommand || inCommand > kLastSystemCommand)
        && GetSubMenu(inMenu, static_cast<int>(inPosition)) == nullptr;
}

void DisableUnanswered(HMENU inMenu, UINT inPosition)
{
    EnableMenuItem(inMenu, inPosition, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
    CheckMenuItem(inMenu, inPosition, MF_BYPOSITION | MF_UNCHECKED);
}

} // namespace

std::int32_t OS_AppBase::UpdateMenuRefEnablement(HMENU inMenu, bool inAutoDisable, std::int32_t inFirstUserCommandID)
{
    BeforeMenuPopup(inMenu);
    const int count = GetMenuItemCount(inMenu);
    for (int index = 0; index < count; ++index)
    {
        const auto position = static_cast<UINT>(index);
        ItemRead item;
        if (!ReadItem(inMenu, position, item) || item.command == 0)
            continue;
        bool enabled = false;
        bool checked = false;
        UTF16String handlerText;
        if (uisupport::CommandHandlerBase::CallEnablementChain(item.command, enabled, checked, handlerText))
        {
            UTF16String text = ItemText(handlerText, item, GetUpdateMenuItemShortcutsFromKeyCmdMgr());
            WriteAnsweredItem(inMenu, position, item, enabled, checked, text);
        }
        else if (IsDisabledUnanswered(inMenu, position, item.command, inAutoDisable, inFirstUserCommandID))
        {
            DisableUnanswered(inMenu, position);
        }
    }
    return 0;
}

} // namespace zyl::app
