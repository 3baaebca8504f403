/*
 * Represents a file by its full path and creates, deletes or renames it on disk. Failures of these
 * three leave through ThrowFileError with the path and a reason, and FileErrorReason gets that
 * reason back from a caught exception. The name, title, extension and parent are worked out from
 * the path text alone.
 */
#include "ryncore/filesupport/File.h"

#include "Listing.h"
#include "NativeFile.h"
#include "NativePath.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"

#include <cerrno>
#include <fstream>
#include <string>

namespace ryncore::filesupport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCannotCreateFileKey =
    "$$$/ryn/filesupport/Error/CannotCreateFile=The file ^1 cannot be created: ^2.";
constexpr const char* kCannotDeleteFileKey =
    "$$$/ryn/filesupport/Error/CannotDeleteFile=The file ^1 cannot be deleted: ^2.";
constexpr const char* kCannotSetAsideKey =
    "$$$/ryn/filesupport/Error/CannotSetAside=The file ^1 cannot be set aside: ^2.";
constexpr int kSetAsideAttempts = 1000;

} // namespace

File::File(const UTF16String& inFullPath)
    : mPath(FromNativePath(WithoutTrailingSeparator(ToNativePath(inFullPath))))
{
}

File::File(const Dir& inFolder, const UTF16String& inName)
    : mPath(FromNativePath(AppendName(ToNativePath(inFolder.FullPath()), inName)))
{
}

bool File::Exists() const
{
    std::error_code error;
    // Follows symbolic links, so a link whose target is gone does not exist, and a link to a
    // folder is not a file.
    const fs::file_status status = fs::status(ToNativePath(mPath), error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

std::uint64_t File::Modified() const
{
    return mPath.empty() ? 0 : LastWriteTime(mPath);
}

void File::Create() const
{
    if (Exists())
        return;
    const fs::path path = ToNativePath(mPath);
    // Appending never truncates, so a file made meanwhile by someone else survives.
    errno = 0;
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    // errno was cleared just before the open, so a value left by an earlier call cannot pass for
    // the reason of this failure.
    if (!stream)
        ThrowFileError(kCannotCreateFile, kCannotCreateFileKey, mPath, SystemReason("it cannot be opened"));
}

void File::Delete() const
{
    const fs::path path = ToNativePath(mPath);
    std::error_code error;
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(path, error))
        ThrowFileError(kCannotDeleteFile, kCannotDeleteFileKey, mPath, "it is a folder");
    // A file that is already gone is no error for fs::remove, so deleting it twice succeeds.
    fs::remove(path, error);
    if (error)
        ThrowFileError(kCannotDeleteFile, kCannotDeleteFileKey, mPath, error.message());
}

UTF16String FileErrorReason(const std::exception& inError)
{
    const auto* error = dynamic_cast<const Error*>(&inError);
    // Other errors may use their second value for something else, so they give an empty text.
    if (error == nullptr || error->GetNumber1() != kFileErrorNumber)
        return {};
    // Values count from 0, so index 1 is the one that fills ^2.
    return error->GetValues()[1].GetText();
}

File File::SetAside() const
{
    const fs::path path = ToNativePath(mPath);
    std::string reason = "there is no free name for it";
    for (int number = 1; number <= kSetAsideAttempts; ++number)
    {
        // For a.txt the names tried are a.txt.damaged, a.txt.damaged-2 and so on up to
        // a.txt.damaged-1000.
        const UTF16String candidate
            = mPath + u".damaged" + (number == 1 ? UTF16String() : u"-" + utility::UTF8to16(std::to_string(number)));
        const fs::path target = ToNativePath(candidate);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(target, error)))
            continue;
        // The name may be taken between the test above and this move, so the move itself must not
        // replace. After a failure, a name now taken leads to the next number; a name still free
        // means another name would not help, and the loop ends.
        if (native::MoveWithoutReplacing(path, target, reason))
            return File(candidate);
        // Another process may have taken the name meanwhile.
        if (!fs::exists(fs::symlink_status(target, error)))
            break;
    }
    ThrowFileError(kCannotSetAsideFile, kCannotSetAsideKey, mPath, reason);
}

UTF16String File::GetName() const
{
    return FromNativePath(ToNativePath(mPath).filename());
}

UTF16String File::GetTitle() const
{
    // Only the last extension is cut off: "a.tar.gz" gives "a.tar", and ".profile" stays whole.
    return FromNativePath(ToNativePath(mPath).filename().stem());
}

UTF16String File::GetExtension(bool inWithDot) const
{
    const UTF16String extension = FromNativePath(ToNativePath(mPath).filename().extension());
    // The test for empty comes first because substr(1) throws on an empty string.
    return inWithDot || extension.empty() ? extension : extension.substr(1);
}

Dir File::Parent() const
{
    return Dir(FromNativePath(ToNativePath(mPath).parent_path()));
}

} // namespace ryncore::filesupport
