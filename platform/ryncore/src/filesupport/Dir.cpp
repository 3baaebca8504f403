#include "ryncore/filesupport/Dir.h"

#include "NativePath.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"

#include <cstdlib>

namespace ryncore::filesupport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCannotCreateFolderKey =
    "$$$/ryn/filesupport/Error/CannotCreateFolder=The folder ^1 cannot be created: ^2.";
constexpr const char* kNoPreferencesFolderKey =
    "$$$/ryn/filesupport/Error/NoPreferencesFolder=There is no preferences folder: ^1.";

UTF16String Environment(const char* inName)
{
    const char* value = std::getenv(inName);
    return value != nullptr ? utility::UTF8to16(value) : UTF16String();
}

// The user's configuration folder, or an empty path when the environment names none.
UTF16String UserConfigurationFolder()
{
    for (const char* name : {"XDG_CONFIG_HOME", "APPDATA"})
    {
        const UTF16String folder = Environment(name);
        if (!folder.empty())
            return folder;
    }
    const UTF16String home = Environment("HOME");
    return home.empty() ? home : Dir(Dir(home), u".config").FullPath();
}

Dir WithSubFolder(const Dir& inFolder, const UTF16String& inName)
{
    return inName.empty() ? inFolder : Dir(inFolder, inName);
}

// The client's folder in the user's configuration folder.
Dir ClientFolder()
{
    const UTF16String base = UserConfigurationFolder();
    if (base.empty())
        config::ThrowError(1, kNoPreferencesFolderKey, kFileErrorNumber, kNoPreferencesFolder, false,
            "set ZYL_PREFS_DIR, XDG_CONFIG_HOME or HOME");
    return WithSubFolder(WithSubFolder(Dir(base), config::GetCompanyName()), config::GetClientName());
}

} // namespace

Dir::Dir(const UTF16String& inFullPath)
    : mPath(FromNativePath(WithoutTrailingSeparator(ToNativePath(inFullPath))))
{
}

Dir::Dir(const Dir& inFolder, const UTF16String& inSubFolderName)
    : mPath(FromNativePath(WithoutTrailingSeparator(AppendName(ToNativePath(inFolder.mPath), inSubFolderName))))
{
}

Dir Dir::PrefDir()
{
    const UTF16String prefs = Environment("ZYL_PREFS_DIR");
    const Dir result = !prefs.empty() ? Dir(prefs) : ClientFolder();
    // A folder that cannot be made is reported by the first file made in it.
    std::error_code ignored;
    fs::create_directories(ToNativePath(result.mPath), ignored);
    return result;
}

bool Dir::Exists() const
{
    std::error_code error;
    return fs::is_directory(ToNativePath(mPath), error);
}

void Dir::Create() const
{
    std::error_code error;
    const fs::path path = ToNativePath(mPath);
    fs::create_directories(path, error);
    if (!error && !fs::is_directory(path, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        ThrowFileError(kCannotCreateFolder, kCannotCreateFolderKey, mPath, error.message());
}

UTF16String Dir::GetName() const
{
    return FromNativePath(ToNativePath(mPath).filename());
}

Dir Dir::Parent() const
{
    const fs::path path = ToNativePath(mPath);
    return path.has_relative_path() ? Dir(FromNativePath(path.parent_path())) : *this;
}

FileIterator Dir::BeginFiles(bool inAllFiles) const
{
    std::vector<UTF16String> paths;
    std::error_code error;
    for (fs::directory_iterator entry(ToNativePath(mPath), error), end; !error && entry != end;
         entry.increment(error))
    {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError))
            continue;
        const UTF16String name = FromNativePath(entry->path().filename());
        if (!inAllFiles && !name.empty() && name[0] == u'.')
            continue;
        paths.push_back(FromNativePath(entry->path()));
    }
    return FileIterator(std::move(paths));
}

FileIterator Dir::EndFiles() const
{
    return FileIterator();
}

FileIterator::FileIterator(std::vector<UTF16String> inPaths)
    : mPaths(std::make_shared<const std::vector<UTF16String>>(std::move(inPaths)))
{
}

bool Dir::operator==(const Dir& inOther) const
{
    return WithoutTrailingSeparator(ToNativePath(mPath).lexically_normal())
        == WithoutTrailingSeparator(ToNativePath(inOther.mPath).lexically_normal());
}

} // namespace ryncore::filesupport
