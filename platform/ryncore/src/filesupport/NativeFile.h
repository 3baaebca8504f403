#pragma once

// The few file-system calls that writing a file safely needs, on the system's own handles
// so that the data can be flushed to the disk. Each failing call gives the system's reason
// (strerror's text, or Windows' own message) and never throws.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ryncore::filesupport::native {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Makes a new file for writing; fails when one of that name exists.
Handle CreateNew(const std::filesystem::path& inPath, std::string& outReason);
bool WriteAll(Handle inHandle, const void* inData, std::size_t inSize, std::string& outReason);
// Puts the written data on the disk.
bool Flush(Handle inHandle, std::string& outReason);
bool Close(Handle inHandle, std::string& outReason);
// Replaces inTarget by inSource, on the disk before it returns where the system can tell.
bool Replace(const std::filesystem::path& inSource, const std::filesystem::path& inTarget, std::string& outReason);
// Renames inSource to inTarget, failing when inTarget exists.
bool MoveWithoutReplacing(const std::filesystem::path& inSource, const std::filesystem::path& inTarget,
    std::string& outReason);

std::uint32_t CurrentProcessID();
// False only when no process of that id runs.
bool ProcessMayRun(std::uint32_t inProcessID);

} // namespace ryncore::filesupport::native
