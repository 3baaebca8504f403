#include "NativePath.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"

#include <cerrno>
#include <system_error>

namespace ryncore::filesupport {

namespace fs = std::filesystem;

fs::path ToNativePath(const UTF16String& inPath)
{
    return fs::u8path(utility::UTF16to8(inPath));
}

UTF16String FromNativePath(const fs::path& inPath)
{
    return utility::UTF8to16(inPath.u8string());
}

fs::path WithoutTrailingSeparator(fs::path inPath)
{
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
    result += ToNativePath(inName);
    return result;
}

std::string SystemReason(const char* inFallback)
{
    const int code = errno;
    return code != 0 ? std::generic_category().message(code) : std::string(inFallback);
}

void ThrowFileError(std::int32_t inKind, const char* inKey, const UTF16String& inPath,
    const std::string& inReason)
{
    config::ThrowError(1, inKey, kFileErrorNumber, inKind, false, inPath, inReason.c_str());
}

} // namespace ryncore::filesupport
