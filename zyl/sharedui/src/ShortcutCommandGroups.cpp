#include "zyl/sharedui/ShortcutCommandGroups.h"

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include <map>

namespace zyl::sharedui {

using ryncore::UTF16String;
using uisupport::CommandRegistry;
using uisupport::KeyCommand;
using uisupport::KeyCommandManager;

namespace {

UTF16String NonEmpty(UTF16String inText)
{
    return inText.empty() ? UTF16String(u" ") : inText;
}

UTF16String ShortcutsOf(std::int32_t inCommandID)
{
    std::vector<const KeyCommand*> shortcuts;
    KeyCommandManager::Get().GetShortcutList(inCommandID, shortcuts);
    UTF16String text;
    for (const KeyCommand* shortcut : shortcuts)
    {
        if (shortcut->GetIsRepeat())
            continue;
        if (!text.empty())
            text += u", ";
        text += KeyCommandManager::GetShortcutString(shortcut->GetKeyboardCode(), shortcut->GetModifiers());
    }
    return text;
}

} // namespace

UTF16String ShortcutCommandGroups::GetGroupName(const UTF16String& inDisplayName)
{
    const std::size_t stop = inDisplayName.find(u'.');
    return stop == UTF16String::npos ? UTF16String() : inDisplayName.substr(0, stop);
}

UTF16String ShortcutCommandGroups::GetCommandLabel(const UTF16String& inDisplayName)
{
    const std::size_t stop = inDisplayName.find(u'.');
    return stop == UTF16String::npos ? UTF16String() : inDisplayName.substr(stop + 1);
}

std::vector<ShortcutCommandGroups::Group> ShortcutCommandGroups::Build()
{
    const CommandRegistry& registry = CommandRegistry::Get();
    std::vector<Group> groups;
    std::map<UTF16String, std::size_t> indexByName;
    for (auto entry = registry.RegistryBegin(); entry != registry.RegistryEnd(); ++entry)
    {
        const UTF16String name = GetGroupName(entry->second.GetDisplayName());
        if (name.empty())
            continue;
        const auto found = indexByName.emplace(name, groups.size());
        if (found.second)
            groups.push_back({name, {}});
        groups[found.first->second].commandIDs.push_back(entry->first);
    }
    return groups;
}

UTF16String ShortcutCommandGroups::GetGroupCellText(const UTF16String& inGroupName, std::size_t inColumn)
{
    return NonEmpty(inColumn == 0 ? inGroupName : UTF16String());
}

UTF16String ShortcutCommandGroups::GetCommandCellText(std::int32_t inCommandID, std::size_t inColumn)
{
    const CommandRegistry& registry = CommandRegistry::Get();
    UTF16String text;
    if (inColumn == 0)
    {
        const auto entry = registry.FindCommandByID(inCommandID);
        if (entry != registry.RegistryEnd())
            text = GetCommandLabel(entry->second.GetDisplayName());
    }
    else if (inColumn == 1)
        text = ShortcutsOf(inCommandID);
    else if (inColumn == 2)
    {
        UTF16String name;
        registry.CommandLookup(inCommandID, name, text);
    }
    return NonEmpty(text);
}

} // namespace zyl::sharedui
