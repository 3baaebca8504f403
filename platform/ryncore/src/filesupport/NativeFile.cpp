/*
 * Wraps the system's file calls for creating, writing, flushing, closing and renaming, once for
 * Windows and once for POSIX. A failing step goes through Failed, which turns the system's last
 * error into text and returns false, so nothing may disturb that error in between. Before the
 * open, write, flush and rename steps SeamFails is asked whether a test wants them to fail; if so,
 * the real call is skipped and the system's error is set as if it had been made. WriteAll is
 * shared by both platforms and also applies the tests' byte budget. The requested failure is
 * guarded by a mutex, the budget is atomic.
 */
#include "NativeFile.h"

#include "ryncore/testing/Testing.h"
#include "ryncore/utility/UTFString.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ryncore {

namespace {

// The failure that tests ask for: the step fails as the system would with the fault,
// once inPassing more calls have passed it, and from then on until lifted.
struct StepFailure
{
    bool active = false;
    testing::FileStep step = testing::FileStep::kOpen;
    testing::FileFault fault = testing::FileFault::kDiskFull;
    // Counts down in SeamFails: with 2, two calls of the step go through and the third fails.
    int passing = 0;
};

std::mutex sFailureMutex;
StepFailure sFailure;

// Bytes that writes may still put down before failing as a full disk, or -1 for no limit.
std::atomic<std::int64_t> sWriteBudget{-1};

std::size_t TakeWriteBudget(std::size_t inSize)
{
    // Takes up to inSize bytes from the budget and returns how many may be written. With a budget
    // of 10, a write of 4 gets 4 and leaves 6; a following write of 8 gets 6 and leaves 0.
    std::int64_t budget = sWriteBudget.load();
    for (;;)
    {
        if (budget < 0)
            return inSize;
        const auto allowed = static_cast<std::int64_t>(std::min<std::uint64_t>(inSize, static_cast<std::uint64_t>(budget)));
        // If another thread changed the budget meanwhile, the exchange fails and reloads budget,
        // and the share is worked out anew.
        if (sWriteBudget.compare_exchange_weak(budget, budget - allowed))
            return static_cast<std::size_t>(allowed);
    }
}

#if defined(_WIN32)

DWORD FaultCode(testing::FileFault inFault)
{
    return inFault == testing::FileFault::kDiskFull ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED;
}

// Windows' own message for the code, without its closing period and line end.
std::string SystemMessage(DWORD inCode)
{
    wchar_t buffer[512];
    // Inserts are ignored because no arguments are passed for a message's placeholders.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, inCode, 0,
        buffer, static_cast<DWORD>(sizeof buffer / sizeof buffer[0]), nullptr);
    while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' '
                             || buffer[length - 1] == L'.'))
        --length;
    if (length == 0)
        return "system error " + std::to_string(inCode);
    return utility::UTF16to8(UTF16String(buffer, buffer + length));
}

bool Failed(std::string& outReason)
{
    // Must run directly after the failing call, since a later system call may overwrite the last
    // error. The false result lets callers fail in one return statement.
    outReason = SystemMessage(GetLastError());
    return false;
}

HANDLE AsHandle(filesupport::native::Handle inHandle)
{
    return reinterpret_cast<HANDLE>(inHandle);
}

#else

int FaultCode(testing::FileFault inFault)
{
    return inFault == testing::FileFault::kDiskFull ? ENOSPC : EACCES;
}

bool Failed(std::string& outReason)
{
    outReason = std::generic_category().message(errno);
    return false;
}

#endif

// Sets the system's error as the fault would.
void SetFault(testing::FileFault inFault)
{
#if defined(_WIN32)
    SetLastError(FaultCode(inFault));
#else
    errno = FaultCode(inFault);
#endif
}

// True when the test seam makes this step fail; the system's error is then set as the
// fault would set it.
bool SeamFails(testing::FileStep inStep)
{
    // The lock covers both the test and the countdown, so threads cannot use up the same passing
    // call.
    const std::lock_guard<std::mutex> lock(sFailureMutex);
    if (!sFailure.active || sFailure.step != inStep)
        return false;
    if (sFailure.passing > 0)
    {
        --sFailure.passing;
        return false;
    }
    SetFault(sFailure.fault);
    return true;
}

} // namespace

namespace filesupport::native {

#if defined(_WIN32)

Handle CreateNew(const std::filesystem::path& inPath, std::string& outReason)
{
    // CREATE_NEW makes the existence check and the creation one step. Others may read the file
    // while it is open, but not write, rename or delete it.
    const HANDLE file = SeamFails(testing::FileStep::kOpen)
        ? INVALID_HANDLE_VALUE
        : CreateFileW(inPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
              nullptr);
    // Covers the seam's failure too, whose error code SeamFails has already set for Failed.
    if (file == INVALID_HANDLE_VALUE)
    {
        Failed(outReason);
        return kNoHandle;
    }
    return reinterpret_cast<Handle>(file);
}

namespace {

bool WriteRaw(Handle inHandle, const char* inData, std::size_t inSize, std::string& outReason)
{
    while (inSize > 0)
    {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes three calls if each writes its whole piece.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(inSize, 1U << 30));
        if (!WriteFile(AsHandle(inHandle), inData, chunk, &written, nullptr))
            return Failed(outReason);
        inData += written;
        inSize -= written;
    }
    return true;
}

} // namespace

bool Flush(Handle inHandle, std::string& outReason)
{
    if (SeamFails(testing::FileStep::kFlush) || !FlushFileBuffers(AsHandle(inHandle)))
        return Failed(outReason);
    return true;
}

bool Close(Handle inHandle, std::string& outReason)
{
    return CloseHandle(AsHandle(inHandle)) ? true : Failed(outReason);
}

bool Replace(const std::filesystem::path& inSource, const std::filesystem::path& inTarget, std::string& outReason)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
    // Write-through makes the call wait until the move is on the disk.
    if (SeamFails(testing::FileStep::kRename)
        || !MoveFileExW(inSource.c_str(), inTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failed(outReason);
    return true;
}

bool MoveWithoutReplacing(const std::filesystem::path& inSource, const std::filesystem::path& inTarget,
    std::string& outReason)
{
    if (SeamFails(testing::FileStep::kRename) || !MoveFileExW(inSource.c_str(), inTarget.c_str(), MOVEFILE_WRITE_THROUGH))
        return Failed(outReason);
    return true;
}

std::uint32_t CurrentProcessID()
{
    return GetCurrentProcessId();
}

bool ProcessMayRun(std::uint32_t inProcessID)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, inProcessID);
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // An ended process can still be opened while someone holds a handle to it, so its exit code
    // decides. If the code cannot be read, the process counts as running.
    const bool runs = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    CloseHandle(process);
    return runs;
}

#else

Handle CreateNew(const std::filesystem::path& inPath, std::string& outReason)
{
    const int file =
        SeamFails(testing::FileStep::kOpen) ? -1 : open(inPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
    {
        Failed(outReason);
        return kNoHandle;
    }
    return file;
}

namespace {

bool WriteRaw(Handle inHandle, const char* inData, std::size_t inSize, std::string& outReason)
{
    while (inSize > 0)
    {
        const ssize_t written = write(static_cast<int>(inHandle), inData, inSize);
        // A signal interrupted the call before anything was written, so the same piece is tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write of 0 bytes sets no errno; without this, Failed would report some older
            // error.
            if (written == 0)
                errno = ENOSPC;
            return Failed(outReason);
        }
        // write may take less than it was given: if 4096 of 10000 bytes went down, the next round
        // offers the remaining 5904.
        inData += written;
        inSize -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool Flush(Handle inHandle, std::string& outReason)
{
    if (SeamFails(testing::FileStep::kFlush) || fsync(static_cast<int>(inHandle)) != 0)
        return Failed(outReason);
    return true;
}

bool Close(Handle inHandle, std::string& outReason)
{
    // Not repeated after an interruption: Linux frees the descriptor even then, and a second close
    // could hit one just given to another thread.
    return close(static_cast<int>(inHandle)) == 0 ? true : Failed(outReason);
}

namespace {

// A rename is only lasting once the folder that records it is on the disk too.
void FlushFolderOf(const std::filesystem::path& inPath)
{
    // A bare file name has no parent path and lies in the current folder. Failures here are not
    // reported, as the rename has already taken place.
    const std::filesystem::path folder = inPath.has_parent_path() ? inPath.parent_path() : std::filesystem::path(".");
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    fsync(handle);
    close(handle);
}

} // namespace

bool Replace(const std::filesystem::path& inSource, const std::filesystem::path& inTarget, std::string& outReason)
{
    // rename swaps the name in one step, so others see either the old file or the new one. It
    // fails when the two paths are on different file systems.
    if (SeamFails(testing::FileStep::kRename) || rename(inSource.c_str(), inTarget.c_str()) != 0)
        return Failed(outReason);
    FlushFolderOf(inTarget);
    return true;
}

bool MoveWithoutReplacing(const std::filesystem::path& inSource, const std::filesystem::path& inTarget,
    std::string& outReason)
{
    if (SeamFails(testing::FileStep::kRename))
        return Failed(outReason);
    // A link never replaces an existing name; file systems without links get a rename
    // after a look, which only a racing process can defeat.
    if (link(inSource.c_str(), inTarget.c_str()) == 0)
    {
        // The target name already stands, so the move counts as done even if the old name cannot
        // be removed.
        unlink(inSource.c_str());
        FlushFolderOf(inTarget);
        return true;
    }
    // The name is taken, which is the refusal wanted here. Other errors lead to the rename below.
    if (errno == EEXIST)
        return Failed(outReason);
    struct stat existing;
    // lstat does not follow links, so a symbolic link that points nowhere also counts as an
    // existing target.
    if (lstat(inTarget.c_str(), &existing) == 0)
    {
        errno = EEXIST;
        return Failed(outReason);
    }
    if (rename(inSource.c_str(), inTarget.c_str()) != 0)
        return Failed(outReason);
    FlushFolderOf(inTarget);
    return true;
}

std::uint32_t CurrentProcessID()
{
    return static_cast<std::uint32_t>(getpid());
}

bool ProcessMayRun(std::uint32_t inProcessID)
{
    // kill takes 0 and negative numbers as process groups, and larger values would turn negative
    // in the cast.
    if (inProcessID == 0 || inProcessID > 0x7FFFFFFF)
        return false;
    // Signal 0 sends nothing and merely checks the target. EPERM means that the process exists but
    // belongs to someone else.
    return kill(static_cast<pid_t>(inProcessID), 0) == 0 || errno == EPERM;
}

#endif

bool WriteAll(Handle inHandle, const void* inData, std::size_t inSize, std::string& outReason)
{
    if (SeamFails(testing::FileStep::kWrite))
        return Failed(outReason);
    // The permitted part is really written before the failure, as on a disk that fills up: with 10
    // bytes left, a write of 16 puts down 10 and then reports a full disk.
    const std::size_t allowed = TakeWriteBudget(inSize);
    if (!WriteRaw(inHandle, static_cast<const char*>(inData), allowed, outReason))
        return false;
    if (allowed < inSize)
    {
        SetFault(testing::FileFault::kDiskFull);
        return Failed(outReason);
    }
    return true;
}

} // namespace filesupport::native

namespace testing {

void FailFileStep(FileStep inStep, FileFault inFault, int inPassing)
{
    const std::lock_guard<std::mutex> lock(sFailureMutex);
    // Replaces an earlier request, so one step at a time can be made to fail. The byte budget is
    // separate and stays as it is.
    sFailure = {true, inStep, inFault, inPassing};
}

void FailFileWritesAfter(std::uint64_t inBytes)
{
    // With 0, the next write that has any data fails.
    sWriteBudget = static_cast<std::int64_t>(inBytes);
}

void StopFailingFileWrites()
{
    // Lifts both kinds of test failure, the byte budget and the failing step.
    sWriteBudget = -1;
    const std::lock_guard<std::mutex> lock(sFailureMutex);
    sFailure = StepFailure();
}

} // namespace testing
} // namespace ryncore
