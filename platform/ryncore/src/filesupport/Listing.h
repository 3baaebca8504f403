#pragma once

// What the file system and Win32 tell of folders, files and volumes; empty answers where
// they cannot tell. Never throws.

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace ryncore::filesupport {

enum class EntryKind
{
    kFolder,
    kFile
};

// The names of the folder's entries of that kind, without "." and ".."; hidden ones only
// when asked.
std::vector<UTF16String> ListFolder(const UTF16String& inFolder, EntryKind inKind, bool inWithHidden);

// The volumes' roots as Win32 gives them, each ending in a backslash.
std::vector<UTF16String> ListVolumeRoots();

// The file's last write time as a Win32 file time; 0 when it cannot be had.
std::uint64_t LastWriteTime(const UTF16String& inFile);

} // namespace ryncore::filesupport
