/*
 * Converts paths between the library's UTF-16 and the file system's form, wide units on Windows
 * and UTF-8 bytes elsewhere. Small helpers on top of this append names, trim separators and check
 * names for loss. The error helpers turn errno into text and raise the file error with path and
 * reason.
 */
#include "NativePath.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"

#include <cerrno>
#include <system_error>

namespace ryncore::filesupport {

namespace fs = std::filesystem;

#if defined(_WIN32)
// Windows' paths are UTF-16 already: copied unit by unit, so that nothing is lost.
fs::path ToNativePath(const UTF16String& inPath)
{
    return fs::path(std::wstring(inPath.begin(), inPath.end()));
}

UTF16String FromNativePath(const fs::path& inPath)
{
    const std::wstring& text = inPath.native();
    return UTF16String(text.begin(), text.end());
}

fs::path FolderNativePath(const UTF16String& inPath)
{
    fs::path path = ToNativePath(inPath);
    if (inPath.size() == 2 && inPath[1] == u':')
        path += L'\\';
    return path;
}
#else
fs::path ToNativePath(const UTF16String& inPath)
{
    return fs::u8path(utility::UTF16to8(inPath));
}

UTF16String FromNativePath(const fs::path& inPath)
{
    return utility::UTF8to16(inPath.u8string());
}

fs::path FolderNativePath(const UTF16String& inPath)
{
    return ToNativePath(inPath);
}
#endif

bool RoundTrips(const fs::path& inName)
{
    // Compares the raw text, because comparing paths would overlook differences such as doubled
    // separators.
    return ToNativePath(FromNativePath(inName)).native() == inName.native();
}

fs::path WithoutTrailingSeparator(fs::path inPath)
{
    // "/a/b//" becomes "/a/b", while "/" has no relative part and stays.
    while (!inPath.has_filename() && inPath.has_relative_path())
        inPath = inPath.parent_path();
    return inPath;
}

fs::path AppendName(const fs::path& inFolder, const UTF16String& inName)
{
    fs::path result = inFolder;
    const auto& text = inFolder.native();
    if (!text.empty() && text.back() != '/' && text.back() != fs::path::preferred_separator)
        result += fs::path::preferred_separator;
    // Plain appending: the / operator would drop the folder for an absolute name. "/a" and "/b"
    // give "/a//b".
    result += ToNativePath(inName);
    return result;
}

std::string SystemReason(const char* inFallback)
{
    // Successful calls do not clear errno, so the fallback needs errno to be 0 before the call in
    // question.
    const int code = errno;
    return code != 0 ? std::generic_category().message(code) : std::string(inFallback);
}

void ThrowFileError(std::int32_t inKind, const char* inKey, const UTF16String& inPath,
    const std::string& inReason)
{
    config::ThrowError(1, inKey, kFileErrorNumber, inKind, false, inPath, inReason.c_str());
}

} // namespace ryncore::filesupport
