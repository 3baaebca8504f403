#pragma once

// Between the library's UTF-16 paths and the file system's own.

#include "ryncore/utility/UTFString.h"

#include <filesystem>
#include <cstdint>
#include <string>

namespace ryncore::filesupport {

std::filesystem::path ToNativePath(const UTF16String& inPath);
UTF16String FromNativePath(const std::filesystem::path& inPath);

// The path of a folder for the file system: on Windows a drive letter alone ("C:") is
// taken as that drive's root, not as its current folder.
std::filesystem::path FolderNativePath(const UTF16String& inPath);

// True when a name survives the trip to UTF-16 and back unchanged (off Windows a name is
// bytes, which need not be UTF-8).
bool RoundTrips(const std::filesystem::path& inName);

// The path without trailing separators, a root excepted.
std::filesystem::path WithoutTrailingSeparator(std::filesystem::path inPath);

// The path with a name appended as given, never resolved: an absolute name stays under
// the folder.
std::filesystem::path AppendName(const std::filesystem::path& inFolder, const UTF16String& inName);

// The system's reason for the failure of the last call, from errno; the fallback when
// the call left none.
std::string SystemReason(const char* inFallback);

// Throws the file error (level 1, kFileErrorNumber, inKind) of the key, with the path
// and the reason (UTF-8) as its values.
[[noreturn]] void ThrowFileError(std::int32_t inKind, const char* inKey,
    const UTF16String& inPath, const std::string& inReason);

} // namespace ryncore::filesupport
