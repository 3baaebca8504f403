/*
 * Answers what a folder holds, when a file was last written and which volumes exist, in UTF-16 and
 * in Win32's terms on either platform. Folder listing and write times have one body for Windows
 * and one for other systems, while the volume list goes through the Win32 call on both. Paths pass
 * through the NativePath helpers on their way to the file system. A failing system call yields an
 * empty list, the names gathered so far or 0, so a caller cannot tell an empty folder from an
 * unreadable one.
 */
#include "Listing.h"

#include "NativePath.h"

#include <windows.h>

#include <filesystem>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace ryncore::filesupport {

namespace fs = std::filesystem;

namespace {

// Win32's wide characters are wchar_t on Windows, char16_t in the stand-in.
LPWSTR AsWide(char16_t* inText)
{
    return reinterpret_cast<LPWSTR>(inText);
}

// The calls that take constant text are in the Windows branch alone, so elsewhere this overload
// has no user.
[[maybe_unused]] LPCWSTR AsWide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

} // namespace

#if defined(_WIN32)

std::vector<UTF16String> ListFolder(const UTF16String& inFolder, EntryKind inKind, bool inWithHidden)
{
    std::vector<UTF16String> names;
    if (inFolder.empty())
        return names;
    // "C:" becomes "C:\*" here; a bare "C:*" would search the drive's current folder instead.
    const UTF16String pattern = FromNativePath(AppendName(FolderNativePath(inFolder), u"*"));
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(AsWide(pattern.c_str()), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next one
    // is asked for.
    do
    {
        const UTF16String name(reinterpret_cast<const char16_t*>(found.cFileName));
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (name == u"." || name == u".." || folder != (inKind == EntryKind::kFolder))
            continue;
        if (!inWithHidden && (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0)
            continue;
        names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::uint64_t LastWriteTime(const UTF16String& inFile)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(AsWide(inFile.c_str()), GetFileExInfoStandard, &data))
        return 0;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    return (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32)
        | data.ftLastWriteTime.dwLowDateTime;
}

#else

std::vector<UTF16String> ListFolder(const UTF16String& inFolder, EntryKind inKind, bool inWithHidden)
{
    std::vector<UTF16String> names;
    if (inFolder.empty())
        return names;
    std::error_code error;
    for (fs::directory_iterator entry(FolderNativePath(inFolder), error), end; !error && entry != end;
         entry.increment(error))
    {
        const fs::path name = entry->path().filename();
        if (!inWithHidden && name.native().front() == '.')
            continue;
        // Kept apart from the loop's own error: an entry whose type cannot be read is skipped, and
        // the listing goes on. Both type tests follow symbolic links, so a link to a folder counts
        // as a folder.
        std::error_code typeError;
        const bool wanted = inKind == EntryKind::kFolder ? entry->is_directory(typeError)
                                                         : entry->is_regular_file(typeError);
        // A name that is not UTF-8 would come back as another path.
        if (wanted && !typeError && RoundTrips(name))
            names.push_back(FromNativePath(name));
    }
    return names;
}

std::uint64_t LastWriteTime(const UTF16String& inFile)
{
    struct stat status;
    if (stat(ToNativePath(inFile).c_str(), &status) != 0)
        return 0;
    // Seconds from 1601 to 1970, in which Win32's file times count.
    constexpr std::int64_t kUnixEpochInFileTimeSeconds = 11644473600;
    const std::int64_t seconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) + kUnixEpochInFileTimeSeconds;
    // A time before 1601 has no unsigned file time; the cast below would turn it into a huge one.
    if (seconds < 0)
        return 0;
    // File times count steps of 100 ns, ten million to the second: the start of 1970 gives
    // 116444736000000000.
    return static_cast<std::uint64_t>(seconds) * 10000000u + static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100u;
}

#endif

std::vector<UTF16String> ListVolumeRoots()
{
    std::vector<UTF16String> roots;
    // The list may grow between the two calls: then ask again.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        const DWORD needed = GetLogicalDriveStringsW(0, nullptr);
        if (needed == 0)
            return roots;
        UTF16String buffer(needed, u'\0');
        const DWORD written = GetLogicalDriveStringsW(needed, AsWide(&buffer[0]));
        if (written == 0)
            return roots;
        // The first call counts the closing null and a successful second one does not, so a result
        // that fits is smaller than needed.
        if (written >= needed)
            continue;
        // Each root ends in a null. "C:\" and "D:\" take 8 characters, so written is 8: the roots
        // start at 0 and 4, and the loop ends at 8.
        for (std::size_t start = 0; start < written;)
        {
            const std::size_t end = buffer.find(u'\0', start);
            if (end == UTF16String::npos || end == start)
                break;
            roots.push_back(buffer.substr(start, end - start));
            start = end + 1;
        }
        return roots;
    }
    return roots;
}

} // namespace ryncore::filesupport
