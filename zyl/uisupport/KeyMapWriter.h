#pragma once

#include "zyl/uisupport/KeyCommandList.h"

#include "ryncore/utility/UTFString.h"

#include <vector>

namespace zyl::uisupport {

// Replaces the buffer's content by the key map of the key commands, in their order: the
// XML declaration, "keymap" and one "keycmd" per key command whose command the registry
// knows, one element a line, CR LF line ends, none after "</keymap>". Key commands whose
// command name or character XML cannot carry are left out, so that the rest reads back.
void WriteKeyMap(const KeyCommandList& inCommands, ryncore::UTF8String& outBuffer);

// The key commands of one list and the context they are filed under (empty: global).
struct KeyMapSection
{
    ryncore::UTF8String context;
    const KeyCommandList* commands = nullptr;
};

// The same for several lists, one after the other; each key command of a context carries
// it in a "ctx" element, so that reading the key map files it there again. Key commands
// whose context XML cannot carry are left out too.
void WriteKeyMap(const std::vector<KeyMapSection>& inSections, ryncore::UTF8String& outBuffer);

} // namespace zyl::uisupport
