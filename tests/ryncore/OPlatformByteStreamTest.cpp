/*
 * Checks that a stream collects its output in a temporary file beside the target and moves it into
 * place on Close or on normal destruction, so the target holds either its old content or all of
 * the new. Each test starts from a folder with one file of old content, then compares that content
 * and the folder's entries, where a forgotten temporary file would show up. Faults are switched on
 * through the testing functions and switched off again by the tests or by TearDown.
 */
#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/filesupport/OPlatformByteStream.h"
#include "ryncore/testing/Testing.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using ryncore::Error;
using ryncore::filesupport::File;
using ryncore::filesupport::OPlatformByteStream;
using ryncore::testsupport::ReadAll;
using ryncore::testsupport::TempFolder;
using ryncore::testsupport::WriteAll;

void Write(OPlatformByteStream& ioStream, const std::string& inText)
{
    ioStream.WriteBlock(inText.data(), inText.size());
}

// A folder holding one file, "prefs.xml", with old content.
class ByteStreamTest : public ::testing::Test
{
protected:
    void SetUp() override { WriteAll(mTemp.Path() / "prefs.xml", "old content"); }
    // Runs even after a fatal check has ended a test early, so a fault cannot leak into the next
    // test.
    void TearDown() override { ryncore::testing::StopFailingFileWrites(); }

    std::string Content() const { return ReadAll(mTemp.Path() / "prefs.xml"); }

    TempFolder mTemp;
    // Must be declared after mTemp, because members are initialised in that order and this one
    // asks mTemp for a path.
    File mFile{mTemp.Child("prefs.xml")};
};

TEST_F(ByteStreamTest, ReplacesTheFileOnlyWhenClosed)
{
    {
        OPlatformByteStream stream(mFile);
        Write(stream, "new ");
        Write(stream, "content");
        EXPECT_EQ(Content(), "old content");
        stream.Close();
        EXPECT_EQ(Content(), "new content");
    }
    {
        OPlatformByteStream stream(mFile);
        // No Close here: leaving the scope normally saves the content as well.
        Write(stream, "by destruction");
    }
    EXPECT_EQ(Content(), "by destruction");
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"prefs.xml"});
}

TEST_F(ByteStreamTest, MakesAMissingFile)
{
    const File fresh(mTemp.Child("fresh.xml"));
    {
        OPlatformByteStream stream(fresh);
        Write(stream, "abc");
    }
    EXPECT_EQ(ReadAll(mTemp.Path() / "fresh.xml"), "abc");
}

TEST_F(ByteStreamTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOne)
{
    // The first write of 4 bytes stays within the limit of 5; the second would bring the total to
    // 8 and fails.
    ryncore::testing::FailFileWritesAfter(5);
    OPlatformByteStream stream(mFile);
    Write(stream, "1234");
    try
    {
        Write(stream, "5678");
        FAIL() << "the write succeeded";
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), ryncore::filesupport::kFileErrorNumber);
        EXPECT_EQ(error.GetNumber2(), ryncore::filesupport::kCannotWriteFile);
        EXPECT_NE(std::string(error.what()).find(ryncore::utility::UTF16to8(mFile.FullPath())), std::string::npos);
    }
    // The fault is lifted first, so the errors below can only come from the stream's own broken
    // state.
    ryncore::testing::StopFailingFileWrites();
    // The stream stays broken: nothing more reaches the file.
    EXPECT_THROW(Write(stream, "more"), Error);
    EXPECT_THROW(stream.Close(), Error);
    EXPECT_EQ(Content(), "old content");
    // The stream is still alive here, so the temporary file must have gone when the write failed
    // or at Close, not in the destructor.
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"prefs.xml"});
}

TEST_F(ByteStreamTest, AnExceptionPassingThroughLeavesTheOldFile)
{
    try
    {
        OPlatformByteStream stream(mFile);
        Write(stream, "half of it");
        // The stream is destroyed while this exception is in flight. Its destructor must not save
        // then, although it does so when a scope ends normally.
        throw std::runtime_error("the caller failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(Content(), "old content");
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"prefs.xml"});
}

TEST_F(ByteStreamTest, AFailedReplaceLeavesTheTargetAndNoTemporaryFile)
{
    // A folder with content cannot be replaced by a file.
    fs::create_directories(mTemp.Path() / "taken" / "inner");
    // Opening succeeds although the target is a folder; the conflict only shows at Close, when the
    // temporary file should take its place.
    OPlatformByteStream stream{File(mTemp.Child("taken"))};
    Write(stream, "data");
    EXPECT_THROW(stream.Close(), Error);
    EXPECT_TRUE(fs::is_directory(mTemp.Path() / "taken" / "inner"));
    EXPECT_EQ(mTemp.Entries(), (std::vector<std::string>{"prefs.xml", "taken"}));
}

TEST_F(ByteStreamTest, AFileInAMissingFolderCannotBeOpened)
{
    // The constructor itself throws, so a caller learns of the missing folder before writing
    // anything.
    EXPECT_THROW(OPlatformByteStream{File(mTemp.Child("missing/prefs.xml"))}, Error);
}

using ryncore::testing::FileFault;
using ryncore::testing::FileStep;

std::string Reason(const Error& inError)
{
    return ryncore::utility::UTF16to8(ryncore::filesupport::FileErrorReason(inError));
}

// Every step of a save can fail as the system would: the old file stays, no temporary
// file is left, and the error carries the system's own reason.
TEST_F(ByteStreamTest, EachFailingStepKeepsTheOldFileAndSaysWhy)
{
    // A step of the save and the fault it is to meet.
    struct Case
    {
        FileStep step;
        FileFault fault;
    };
    for (const Case& c : {Case{FileStep::kOpen, FileFault::kAccessDenied}, Case{FileStep::kWrite, FileFault::kDiskFull},
             Case{FileStep::kFlush, FileFault::kDiskFull}, Case{FileStep::kRename, FileFault::kAccessDenied}})
    {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Set before the stream is made, because the open step already runs in its constructor.
        ryncore::testing::FailFileStep(c.step, c.fault);
        try
        {
            OPlatformByteStream stream(mFile);
            Write(stream, "new content");
            stream.Close();
            // Not FAIL, which would leave the test at once and skip the clean-up and the remaining
            // cases.
            ADD_FAILURE() << "the save succeeded";
        }
        catch (const Error& error)
        {
            EXPECT_EQ(error.GetNumber2(), ryncore::filesupport::kCannotWriteFile);
#if defined(_WIN32)
            const DWORD code = c.fault == FileFault::kDiskFull ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED;
            // The system's wording is not compared here, only that there is a reason and that it
            // is not a bare "system error".
            EXPECT_EQ(Reason(error).find("system error"), std::string::npos) << Reason(error);
            EXPECT_FALSE(Reason(error).empty()) << code;
#else
            EXPECT_EQ(Reason(error), c.fault == FileFault::kDiskFull ? "No space left on device" : "Permission denied");
#endif
            EXPECT_NE(std::string(error.what()).find(Reason(error)), std::string::npos);
        }
        ryncore::testing::StopFailingFileWrites();
        EXPECT_EQ(Content(), "old content");
        EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"prefs.xml"});
    }
}

TEST_F(ByteStreamTest, AFailingStepCanWaitForLaterCalls)
{
    // An exception that is not a file error has no reason to give, so the answer is empty.
    EXPECT_TRUE(ryncore::filesupport::FileErrorReason(std::runtime_error("other")).empty());
    // The last argument is the number of writes that still succeed: "first " passes and "second"
    // fails.
    ryncore::testing::FailFileStep(FileStep::kWrite, FileFault::kDiskFull, 1);
    OPlatformByteStream stream(mFile);
    Write(stream, "first ");
    EXPECT_THROW(Write(stream, "second"), Error);
    EXPECT_EQ(Content(), "old content");
}

std::uint32_t OwnProcessID()
{
#if defined(_WIN32)
    return GetCurrentProcessId();
#else
    return static_cast<std::uint32_t>(getpid());
#endif
}

// A writer killed before its rename leaves its temporary file; the next save of the same
// file removes it, and leaves alone what belongs to other files or to open streams.
TEST_F(ByteStreamTest, ASaveRemovesTheTemporaryFilesAKilledWriterLeft)
{
    // No process has an odd id above Linux's largest: Windows' ids are multiples of 4.
    const std::string dead = "prefs.xml.~ryn4194305-7.tmp";
    // This name carries the running process's own id, but no open stream made it, so it has to go
    // although its process is alive.
    const std::string mine = "prefs.xml.~ryn" + std::to_string(OwnProcessID()) + "-999999.tmp";
    // The writer before this one named its files without a process: they go once nobody
    // has written them for an hour.
    const std::string older = "prefs.xml.~1a2b3c-4.tmp";
    // Same form as the older name but written just now, so it must stay: someone may still be
    // writing it.
    const std::string recent = "prefs.xml.~4c3b2a-1.tmp";
    // Names that come close but must survive: one belongs to another target, one lacks the number
    // after the id, one has no mark at all, and one has "xyz" where the older form has hexadecimal
    // digits.
    const std::vector<std::string> kept = {"other.xml.~ryn4194305-7.tmp", "prefs.xml.~ryn4194305.tmp", "prefs.xml.tmp",
        "prefs.xml.~xyz-1.tmp", recent};
    for (const std::string& name : kept)
        WriteAll(mTemp.Path() / name, "x");
    WriteAll(mTemp.Path() / dead, "half");
    WriteAll(mTemp.Path() / mine, "half");
    WriteAll(mTemp.Path() / older, "half");
    // Two hours back is beyond the limit of one hour, which makes this file old enough to remove.
    fs::last_write_time(mTemp.Path() / older, fs::file_time_type::clock::now() - std::chrono::hours(2));

    OPlatformByteStream first(mFile);
    Write(first, "first");
    // A second stream of the same target must not take the first one's file away.
    {
        OPlatformByteStream second(mFile);
        Write(second, "second");
    }
    EXPECT_EQ(Content(), "second");
    // The first stream still has its own temporary file, so its Close works and replaces what the
    // second one saved: the last to close wins.
    first.Close();
    EXPECT_EQ(Content(), "first");

    std::vector<std::string> expected = kept;
    expected.push_back("prefs.xml");
    // The vectors are compared in order, and "prefs.xml" was added at the end, so the expected
    // names are sorted first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mTemp.Entries(), expected);
}

#if !defined(_WIN32)
TEST_F(ByteStreamTest, ARunningProcesssTemporaryFileIsKept)
{
    // The parent process is certain to be another process than this one, and its id serves as that
    // of a writer still at work.
    const std::string name = "prefs.xml.~ryn" + std::to_string(getppid()) + "-1.tmp";
    WriteAll(mTemp.Path() / name, "being written");
    {
        OPlatformByteStream stream(mFile);
        Write(stream, "new");
    }
    EXPECT_EQ(mTemp.Entries(), (std::vector<std::string>{"prefs.xml", name}));
}
#endif

} // namespace
