#pragma once

#include "zyl/uisupport/KeyCommandList.h"

#include "ryncore/utility/UTFString.h"

namespace zyl::uisupport {

// Replaces the buffer's content by the key map of the key commands, in their order: the
// XML declaration, "keymap" and one "keycmd" per key command whose command the registry
// knows, one element a line, CR LF line ends, none after "</keymap>". Key commands whose
// command name or character XML cannot carry are left out, so that the rest reads back.
void WriteKeyMap(const KeyCommandList::Entries& inCommands, ryncore::UTF8String& outBuffer);

} // namespace zyl::uisupport
