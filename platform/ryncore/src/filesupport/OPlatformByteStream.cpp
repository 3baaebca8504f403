/*
 * Writes a file by way of a temporary one beside it, so that the target keeps its old content
 * until the new one is complete. The constructor clears away what ended writers left and creates
 * the temporary file, WriteBlock appends to it, and Close flushes it and renames it over the
 * target. The first failure is remembered and the temporary file removed; later writes and closes
 * throw that same reason. A process-wide list of open temporary files, under its own mutex, keeps
 * streams from removing each other's work.
 */
#include "ryncore/filesupport/OPlatformByteStream.h"

#include "NativeFile.h"
#include "NativePath.h"

#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/FileErrors.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <set>
#include <vector>

namespace ryncore::filesupport {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotWriteFileKey =
    "$$$/ryn/filesupport/Error/CannotWriteFile=The file ^1 cannot be written: ^2.";
constexpr int kNameAttempts = 100;
// CanHoldName applies this limit to UTF-16 units and to UTF-8 bytes alike.
constexpr std::size_t kMaxNameLength = 255;

// The temporary files that streams of this process have open, which no stream removes as
// left behind.
std::mutex sOpenMutex;
std::set<fs::path> sOpenTemporaries;

void ListOpen(const fs::path& inPath, bool inOpen)
{
    const std::lock_guard<std::mutex> lock(sOpenMutex);
    if (inOpen)
        sOpenTemporaries.insert(inPath);
    else
        sOpenTemporaries.erase(inPath);
}

bool IsOpenHere(const fs::path& inPath)
{
    const std::lock_guard<std::mutex> lock(sOpenMutex);
    return sOpenTemporaries.count(inPath) != 0;
}

fs::path::string_type Native(const char* inAscii)
{
    // Widens character by character where paths are wide, which is right for ASCII text alone.
    const std::string text(inAscii);
    return fs::path::string_type(text.begin(), text.end());
}

// At most ".~ryn" + 10 + "-" + 10 + ".tmp" characters added.
fs::path TemporaryPath(const fs::path& inTarget, std::uint32_t inProcess, std::uint32_t inNumber)
{
    // Appending to the file name keeps the temporary file in the target's folder, and the final
    // rename needs both on one file system. "a.txt" with process 42 and number 7 gives
    // "a.txt.~ryn42-7.tmp"; at most 30 characters are added.
    fs::path path = inTarget;
    path += Native(".~ryn") + Native(std::to_string(inProcess).c_str()) + Native("-")
        + Native(std::to_string(inNumber).c_str()) + Native(".tmp");
    return path;
}

enum class Leftover
{
    kNone,
    kNamed, // "<target>.~ryn<process id>-<number>.tmp"
    kOlder  // "<target>.~<hex>-<number>.tmp", as the writer before this one named them
};

template <class Text>
bool AllOf(const Text& inText, bool (*inTest)(typename Text::value_type))
{
    // Nineteen decimal digits stay below 2^64, so the sum in Classify cannot overflow.
    return !inText.empty() && inText.size() <= 19 && std::all_of(inText.begin(), inText.end(), inTest);
}

template <class C>
bool IsDecimal(C inChar)
{
    return inChar >= '0' && inChar <= '9';
}

template <class C>
bool IsHex(C inChar)
{
    return IsDecimal(inChar) || (inChar >= 'a' && inChar <= 'f');
}

// Whether a name of the target's folder is a temporary file of the target, and whose;
// inPrefix is the target's file name followed by ".~".
Leftover Classify(
    const fs::path::string_type& inName, const fs::path::string_type& inPrefix, std::uint32_t& outProcess)
{
    using Text = fs::path::string_type;
    const Text suffix = Native(".tmp");
    // The name must be longer than both ends together, so that they cannot overlap and something
    // is left between them.
    if (inName.size() <= inPrefix.size() + suffix.size() || inName.compare(0, inPrefix.size(), inPrefix) != 0
        || inName.compare(inName.size() - suffix.size(), suffix.size(), suffix) != 0)
        return Leftover::kNone;
    // For "a.txt.~ryn42-7.tmp" the middle is "ryn42-7"; without "ryn" it is "42-7", so the process
    // is 42. An older name cannot be mistaken for this kind, as "r" is no hex digit.
    Text middle = inName.substr(inPrefix.size(), inName.size() - inPrefix.size() - suffix.size());
    const bool named = middle.compare(0, 3, Native("ryn")) == 0;
    if (named)
        middle.erase(0, 3);
    const std::size_t dash = middle.find(fs::path::value_type('-'));
    if (dash == Text::npos || !AllOf(middle.substr(dash + 1), IsDecimal<fs::path::value_type>)
        || !AllOf(middle.substr(0, dash), named ? IsDecimal<fs::path::value_type> : IsHex<fs::path::value_type>))
        return Leftover::kNone;
    if (!named)
        return Leftover::kOlder;
    std::uint64_t process = 0;
    for (std::size_t i = 0; i < dash; ++i)
        process = process * 10 + static_cast<std::uint64_t>(middle[i] - '0');
    // Process ids have 32 bits here, so a larger number is not from TemporaryPath and the file is
    // left alone.
    if (process > 0xFFFFFFFFu)
        return Leftover::kNone;
    outProcess = static_cast<std::uint32_t>(process);
    return Leftover::kNamed;
}

// Whether a temporary file can still be written by the one who made it: this process's
// own while a stream holds it, another's while that process runs. The older names tell no
// process, so their files count as abandoned once nobody has written them for an hour.
bool MayBeInUse(const fs::path& inPath, Leftover inKind, std::uint32_t inProcess)
{
    if (inKind == Leftover::kOlder)
    {
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(inPath, error);
        // A file whose time cannot be read counts as in use and is kept.
        return error || fs::file_time_type::clock::now() - written < std::chrono::hours(1);
    }
    // For this process's own id the list decides: a file left by an earlier process with the same
    // id is not on it and may go.
    return inProcess == native::CurrentProcessID() ? IsOpenHere(inPath) : native::ProcessMayRun(inProcess);
}

// Removes what a killed writer of the target left.
void RemoveLeftovers(const fs::path& inTarget)
{
    const fs::path folder = inTarget.has_parent_path() ? inTarget.parent_path() : fs::path(".");
    std::error_code error;
    std::vector<fs::path> stale;
    const fs::path::string_type prefix = inTarget.filename().native() + Native(".~");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        std::uint32_t process = 0;
        const Leftover kind = Classify(entry->path().filename().native(), prefix, process);
        if (kind == Leftover::kNone)
            continue;
        // Built from the target's own parent, not from the entry, whose path would start with "./"
        // for a bare target name. The list of open files is searched by path and needs the same
        // spelling as TemporaryPath gives.
        const fs::path path = inTarget.parent_path() / entry->path().filename();
        if (!MayBeInUse(path, kind, process))
            stale.push_back(path);
    }
    // Removal waits until the listing is done, since it is unspecified whether a running iteration
    // notices changes to the folder.
    for (const fs::path& path : stale)
    {
        std::error_code ignored;
        // fs::remove would also delete an empty folder that happens to have such a name. A
        // leftover that cannot be removed does not stop the new write.
        if (!fs::is_directory(path, ignored))
            fs::remove(path, ignored);
    }
}

} // namespace

OPlatformByteStream::OPlatformByteStream(const File& inFile)
    : mTarget(inFile), mHandle(native::kNoHandle), mUncaughtAtStart(std::uncaught_exceptions())
{
    const fs::path target = ToNativePath(inFile.FullPath());
    RemoveLeftovers(target);
    // Shared by all streams of the process, so two streams for the same target get different
    // names.
    static std::atomic<std::uint32_t> sCounter{0};
    std::string reason;
    for (int attempt = 0; attempt < kNameAttempts && mHandle == native::kNoHandle; ++attempt)
    {
        mTemporaryPath = TemporaryPath(target, native::CurrentProcessID(), ++sCounter);
        // Listed before it is created; otherwise a stream on another thread could find the file
        // unlisted and remove it as a leftover.
        ListOpen(mTemporaryPath, true);
        mHandle = native::CreateNew(mTemporaryPath, reason);
        if (mHandle == native::kNoHandle)
        {
            ListOpen(mTemporaryPath, false);
            std::error_code ignored;
            // Only a name taken by a file already there is worth another try.
            if (!fs::exists(mTemporaryPath, ignored))
                break;
        }
    }
    // No destructor runs after a throw from here, but none is needed: there is no handle, and the
    // name is off the list again.
    if (mHandle == native::kNoHandle)
        ThrowFileError(kCannotWriteFile, kCannotWriteFileKey, mTarget.FullPath(), reason);
}

bool OPlatformByteStream::CanHoldName(const UTF16String& inFileName)
{
    // Both counts matter: 200 times "é" is 200 UTF-16 units but 400 bytes in UTF-8, and is
    // refused.
    return inFileName.size() + kMaxTemporarySuffix <= kMaxNameLength
        && utility::UTF16to8(inFileName).size() + kMaxTemporarySuffix <= kMaxNameLength;
}

OPlatformByteStream::~OPlatformByteStream()
{
    // After a successful Close or a failure the temporary file has been dealt with already.
    if (mClosed || !mFailure.empty())
        return;
    // An exception thrown since construction is passing through, so the data may be incomplete and
    // the target stays untouched. Comparing with the count at the start lets a stream that was
    // created during unwinding still finish normally.
    if (std::uncaught_exceptions() > mUncaughtAtStart)
    {
        Discard();
        return;
    }
    try
    {
        // An error here ends in the trace; a caller that must know of it has to call Close itself.
        Close();
    }
    catch (const std::exception& error)
    {
        debug::Trace(std::string("OPlatformByteStream: ") + error.what());
    }
}

void OPlatformByteStream::WriteBlock(const void* inData, std::size_t inSize)
{
    if (!mFailure.empty() || mClosed)
        ThrowFailure();
    std::string reason;
    if (!native::WriteAll(mHandle, inData, inSize, reason))
        Fail(reason);
}

void OPlatformByteStream::Close()
{
    if (mClosed)
        return;
    if (!mFailure.empty())
        ThrowFailure();
    std::string reason;
    // The data must be on the disk before the rename, or a power failure could leave the target's
    // name on an incomplete file.
    if (!native::Flush(mHandle, reason))
        Fail(reason);
    const native::Handle handle = mHandle;
    // Cleared before closing, so that Discard does not close the same handle again if this close
    // fails.
    mHandle = native::kNoHandle;
    if (!native::Close(handle, reason))
        Fail(reason);
    const fs::path target = ToNativePath(mTarget.FullPath());
    std::error_code error;
    // The new file takes the place of the old one, so it is given the old permissions first.
    // Failing to do so does not stop the write.
    const fs::file_status old = fs::status(target, error);
    if (!error && fs::is_regular_file(old))
        fs::permissions(mTemporaryPath, old.permissions(), error);
    if (!native::Replace(mTemporaryPath, target, reason))
        Fail(reason);
    ListOpen(mTemporaryPath, false);
    mClosed = true;
}

void OPlatformByteStream::Fail(const std::string& inReason)
{
    // An empty mFailure means that nothing has failed, so an empty reason is replaced by a text.
    mFailure = inReason.empty() ? std::string("the data could not be written") : inReason;
    Discard();
    ThrowFailure();
}

void OPlatformByteStream::ThrowFailure() const
{
    ThrowFileError(kCannotWriteFile, kCannotWriteFileKey, mTarget.FullPath(),
        mClosed ? std::string("the stream is closed") : mFailure);
}

void OPlatformByteStream::Discard()
{
    if (mHandle != native::kNoHandle)
    {
        std::string ignoredReason;
        // Closed before the removal, because Windows does not delete the file while this handle is
        // open.
        native::Close(mHandle, ignoredReason);
        mHandle = native::kNoHandle;
    }
    std::error_code ignored;
    fs::remove(mTemporaryPath, ignored);
    // Taken off the list last, so that other streams leave the file alone until its removal has
    // been tried.
    ListOpen(mTemporaryPath, false);
}

} // namespace ryncore::filesupport
