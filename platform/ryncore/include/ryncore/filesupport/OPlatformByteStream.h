#pragma once

#include "ryncore/Export.h"
#include "ryncore/filesupport/File.h"

#include <boost/noncopyable.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ryncore::filesupport {

// Writes a file whole or not at all. The bytes go to a temporary file beside the target,
// "<name>.~ryn<process id>-<number>.tmp", which is flushed to the disk and then replaces
// the target (a rename) only when the stream is closed after every write succeeded. Until
// then, and whenever something fails, the old file stays as it was and the temporary file
// is removed. Opening a stream also removes the temporary files of its target that a
// process no longer running left behind (one killed while it wrote).
//
// Every failure throws ryncore::Error (kFileErrorNumber, kCannotWriteFile) whose first
// value is the file's path and second the system's reason ("No space left on device", or
// Windows' own message), which its text (what) ends with.
class RYNCORE_API OPlatformByteStream : private boost::noncopyable
{
public:
    // Opens the temporary file. Throws ryncore::Error naming the file and the reason when
    // it cannot be made (no such folder, no permission).
    explicit OPlatformByteStream(const File& inFile);
    // Closes the stream as Close does, but swallows a failure (writing a trace line). A
    // stream destroyed by an exception that is passing through leaves the target alone.
    ~OPlatformByteStream();

    // Appends bytes. Throws ryncore::Error naming the file and the reason when the write
    // fails; the stream is then broken: later writes and Close throw the same error.
    void WriteBlock(const void* inData, std::size_t inSize);

    // The most characters (all ASCII) that the temporary name adds to the target's name.
    static constexpr std::size_t kMaxTemporarySuffix = 30;
    // Whether a file of this name (without its folder) can be written: the name of its
    // temporary file must fit both 255 bytes of UTF-8 (Linux) and 255 UTF-16 units
    // (Windows).
    static bool CanHoldName(const UTF16String& inFileName);

    // Puts the written bytes in the target's place. Throws ryncore::Error naming the file
    // and the reason when that fails; the target is then unchanged. Later calls do
    // nothing.
    void Close();

private:
    [[noreturn]] void Fail(const std::string& inReason);
    [[noreturn]] void ThrowFailure() const;
    void Discard();

    File mTarget;
    std::filesystem::path mTemporaryPath;
    std::intptr_t mHandle; // the system's handle of the temporary file
    std::string mFailure; // why the stream broke; empty while it works
    bool mClosed = false;
    int mUncaughtAtStart;
};

} // namespace ryncore::filesupport
