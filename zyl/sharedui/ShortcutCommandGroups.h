#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyl::sharedui {

// The registered commands as the keyboard-shortcut dialog lists them: in groups named by
// the part of each display name before its first full stop, the rest being the command's
// label ("Edit.Copy": group "Edit", label "Copy"). A command whose display name holds no
// full stop, or starts with one, belongs to no group and is not listed.
class ZYL_API ShortcutCommandGroups
{
public:
    struct Group
    {
        ryncore::UTF16String name;
        std::vector<std::int32_t> commandIDs; // ascending
    };

    // The text before the first full stop; empty without one.
    static ryncore::UTF16String GetGroupName(const ryncore::UTF16String& inDisplayName);
    // The text after the first full stop (later full stops included); empty without one.
    static ryncore::UTF16String GetCommandLabel(const ryncore::UTF16String& inDisplayName);

    // The groups of the command registry in the order their first command comes in
    // ascending id; a group's index is its node id in the dialog's list.
    static std::vector<Group> Build();

    // The dialog's cell texts, never empty (an empty text is a single space). Of a group:
    // column 0 its name. Of a command: column 0 its label, column 1 its shortcuts without
    // the hold ones, in list order, joined by ", ", column 2 its description. Other
    // columns are a single space.
    static ryncore::UTF16String GetGroupCellText(const ryncore::UTF16String& inGroupName, std::size_t inColumn);
    static ryncore::UTF16String GetCommandCellText(std::int32_t inCommandID, std::size_t inColumn);
};

} // namespace zyl::sharedui
