#include "ryncore/filesupport/OPlatformByteStream.h"

#include "NativePath.h"

#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/testing/Testing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <sstream>

namespace ryncore {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotWriteFileKey =
    "$$$/ryn/filesupport/Error/CannotWriteFile=The file ^1 cannot be written: ^2.";
constexpr const char* kWriteFailedReason = "the data could not be written";

// Bytes that streams may still write before failing, or -1 for no limit.
std::atomic<std::int64_t> sWriteBudget{-1};

// How many of the bytes a write may put down, charged to the budget.
std::size_t TakeWriteBudget(std::size_t inSize)
{
    std::int64_t budget = sWriteBudget.load();
    for (;;)
    {
        if (budget < 0)
            return inSize;
        const auto allowed = static_cast<std::int64_t>(std::min<std::uint64_t>(inSize, budget));
        if (sWriteBudget.compare_exchange_weak(budget, budget - allowed))
            return static_cast<std::size_t>(allowed);
    }
}

// A name beside the target that no other stream of any process picks at the same time.
fs::path TemporaryPathFor(const fs::path& inTarget)
{
    static std::atomic<std::uint64_t> sCounter{0};
    const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (;;)
    {
        std::ostringstream suffix;
        suffix << ".~" << std::hex << (clock ^ reinterpret_cast<std::uintptr_t>(&sCounter)) << '-' << ++sCounter << ".tmp";
        fs::path candidate = inTarget;
        candidate += suffix.str();
        std::error_code error;
        if (!fs::exists(candidate, error))
            return candidate;
    }
}

} // namespace

namespace filesupport {

OPlatformByteStream::OPlatformByteStream(const File& inFile)
    : mTarget(inFile), mTemporaryPath(TemporaryPathFor(ToNativePath(inFile.FullPath()))),
      mUncaughtAtStart(std::uncaught_exceptions())
{
    errno = 0;
    mStream.open(mTemporaryPath, std::ios::binary | std::ios::trunc);
    if (!mStream)
        ThrowFileError(kCannotWriteFile, kCannotWriteFileKey, mTarget.FullPath(), SystemReason("it cannot be opened"));
}

OPlatformByteStream::~OPlatformByteStream()
{
    if (mClosed || !mFailure.empty())
        return;
    if (std::uncaught_exceptions() > mUncaughtAtStart)
    {
        Discard();
        return;
    }
    try
    {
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
    const std::size_t allowed = TakeWriteBudget(inSize);
    mStream.write(static_cast<const char*>(inData), static_cast<std::streamsize>(allowed));
    if (!mStream || allowed < inSize)
        Fail(kWriteFailedReason);
}

void OPlatformByteStream::Close()
{
    if (mClosed)
        return;
    if (!mFailure.empty())
        ThrowFailure();
    mStream.close();
    if (mStream.fail())
        Fail(kWriteFailedReason);
    const fs::path target = ToNativePath(mTarget.FullPath());
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    if (!error && fs::is_regular_file(old))
        fs::permissions(mTemporaryPath, old.permissions(), error);
    fs::rename(mTemporaryPath, target, error);
    if (error)
        Fail(error.message());
    mClosed = true;
}

void OPlatformByteStream::Fail(const std::string& inReason)
{
    mFailure = inReason;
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
    mStream.close();
    std::error_code ignored;
    fs::remove(mTemporaryPath, ignored);
}

} // namespace filesupport

namespace testing {

void FailFileWritesAfter(std::uint64_t inBytes)
{
    sWriteBudget = static_cast<std::int64_t>(inBytes);
}

void StopFailingFileWrites()
{
    sWriteBudget = -1;
}

} // namespace testing
} // namespace ryncore
