/*
 * Represents a folder by its UTF-16 path, which is converted to a native path whenever the file
 * system is asked. The preferences folder comes from the environment and the client's names. The
 * Begin functions gather their entries in full before they return an iterator, so a walk does not
 * follow later changes on disk. Equality compares normalized path texts and does not look at the
 * disk.
 */
#include "ryncore/filesupport/Dir.h"

#include "Listing.h"
#include "NativePath.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace ryncore::filesupport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCannotCreateFolderKey =
    "$$$/ryn/filesupport/Error/CannotCreateFolder=The folder ^1 cannot be created: ^2.";
constexpr const char* kNoPreferencesFolderKey =
    "$$$/ryn/filesupport/Error/NoPreferencesFolder=There is no preferences folder: ^1.";

// An unset variable and an empty one look the same to callers: both give an empty text.
UTF16String Environment(const char* inName)
{
    const char* value = std::getenv(inName);
    return value != nullptr ? utility::UTF8to16(value) : UTF16String();
}

// The user's configuration folder, or an empty path when the environment names none.
UTF16String UserConfigurationFolder()
{
    // The order matters: XDG_CONFIG_HOME wins over APPDATA, and an empty one is passed over.
    for (const char* name : {"XDG_CONFIG_HOME", "APPDATA"})
    {
        const UTF16String folder = Environment(name);
        if (!folder.empty())
            return folder;
    }
    // A HOME of /home/u gives /home/u/.config.
    const UTF16String home = Environment("HOME");
    return home.empty() ? home : Dir(Dir(home), u".config").FullPath();
}

// An empty name leaves its level out: with no company name and the client name "App", the folder
// is App directly under the base.
Dir WithSubFolder(const Dir& inFolder, const UTF16String& inName)
{
    return inName.empty() ? inFolder : Dir(inFolder, inName);
}

// The client's folder in the user's configuration folder.
Dir ClientFolder()
{
    const UTF16String base = UserConfigurationFolder();
    // ThrowError does not return, so the base is not empty below. PrefDir gets here only when
    // ZYL_PREFS_DIR is empty too.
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
    // A folder named by the variable is used as it is, with no company or client folder added
    // below it.
    const Dir result = !prefs.empty() ? Dir(prefs) : ClientFolder();
    // A folder that cannot be made is reported by the first file made in it.
    std::error_code ignored;
    fs::create_directories(ToNativePath(result.mPath), ignored);
    return result;
}

bool Dir::Exists() const
{
    std::error_code error;
    // The overload with an error code makes a failed query answer false instead of throwing.
    return !mPath.empty() && fs::is_directory(FolderNativePath(mPath), error);
}

void Dir::Create() const
{
    std::error_code error;
    const fs::path path = FolderNativePath(mPath);
    fs::create_directories(path, error);
    // Success is confirmed by looking at the path: if a folder cannot be seen there, the error
    // becomes not_a_directory, even when the query itself failed.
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
    const fs::path path = FolderNativePath(mPath);
    // A path with nothing after its root is its own parent, so code that climbs with Parent must
    // stop at IsTopLevelDir or it will loop for ever.
    return path.has_relative_path() ? Dir(FromNativePath(path.parent_path())) : *this;
}

bool Dir::IsTopLevelDir() const
{
    return !FolderNativePath(mPath).has_relative_path();
}

namespace {

// Serves both Dir and File, since each can be built from a folder and a name.
template <class Entry>
ListingIterator<Entry> Walk(const Dir& inFolder, EntryKind inKind, bool inAllFiles)
{
    std::vector<Entry> entries;
    for (const UTF16String& name : ListFolder(inFolder.FullPath(), inKind, inAllFiles))
        entries.emplace_back(inFolder, name);
    return ListingIterator<Entry>(std::move(entries));
}

} // namespace

DirIterator Dir::BeginSubdirs(bool inAllFiles) const
{
    return Walk<Dir>(*this, EntryKind::kFolder, inAllFiles);
}

DirIterator Dir::EndSubdirs() const
{
    return DirIterator();
}

FileIterator Dir::BeginFiles(bool inAllFiles) const
{
    return Walk<File>(*this, EntryKind::kFile, inAllFiles);
}

FileIterator Dir::EndFiles() const
{
    return FileIterator();
}

DirIterator Dir::BeginVolumes()
{
    std::vector<Dir> volumes;
    // Each root is a copy because its backslash is cut off below: "C:\" becomes "C:".
    for (UTF16String root : ListVolumeRoots())
    {
        // Without the backslash, so that a root made of the path and one backslash is
        // the root Win32 named.
        if (root.size() > 1 && root.back() == u'\\')
            root.pop_back();
        const Dir volume(root);
        // Duplicates are found with operator==, so two spellings of one root count once and the
        // first keeps its place.
        if (std::find(volumes.begin(), volumes.end(), volume) == volumes.end())
            volumes.push_back(volume);
    }
    return DirIterator(std::move(volumes));
}

DirIterator Dir::EndVolumes()
{
    return DirIterator();
}

namespace {

// The form in which two spellings of one folder are the same, but for case on Windows.
UTF16String ComparisonForm(const UTF16String& inPath)
{
    // The separator must come off after normalizing, which can leave a new one: "/a/b/.." becomes
    // "/a/", then "/a". Only the text is worked on, so symbolic links are not resolved.
    return FromNativePath(WithoutTrailingSeparator(FolderNativePath(inPath).lexically_normal()));
}

} // namespace

bool Dir::operator==(const Dir& inOther) const
{
    const UTF16String mine = ComparisonForm(mPath);
    const UTF16String theirs = ComparisonForm(inOther.mPath);
#if defined(_WIN32)
    // Case as the file system ignores it: ordinal, not by language.
    return CompareStringOrdinal(reinterpret_cast<LPCWCH>(mine.c_str()), static_cast<int>(mine.size()),
               reinterpret_cast<LPCWCH>(theirs.c_str()), static_cast<int>(theirs.size()), TRUE)
        == CSTR_EQUAL;
#else
    return mine == theirs;
#endif
}

} // namespace ryncore::filesupport
