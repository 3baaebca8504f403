#include "ryncore/config/Error.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/filesupport/OPlatformByteStream.h"
#include "ryncore/testing/Testing.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    void TearDown() override { ryncore::testing::StopFailingFileWrites(); }

    std::string Content() const { return ReadAll(mTemp.Path() / "prefs.xml"); }

    TempFolder mTemp;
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
    ryncore::testing::StopFailingFileWrites();
    // The stream stays broken: nothing more reaches the file.
    EXPECT_THROW(Write(stream, "more"), Error);
    EXPECT_THROW(stream.Close(), Error);
    EXPECT_EQ(Content(), "old content");
    EXPECT_EQ(mTemp.Entries(), std::vector<std::string>{"prefs.xml"});
}

TEST_F(ByteStreamTest, AnExceptionPassingThroughLeavesTheOldFile)
{
    try
    {
        OPlatformByteStream stream(mFile);
        Write(stream, "half of it");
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
    OPlatformByteStream stream{File(mTemp.Child("taken"))};
    Write(stream, "data");
    EXPECT_THROW(stream.Close(), Error);
    EXPECT_TRUE(fs::is_directory(mTemp.Path() / "taken" / "inner"));
    EXPECT_EQ(mTemp.Entries(), (std::vector<std::string>{"prefs.xml", "taken"}));
}

TEST_F(ByteStreamTest, AFileInAMissingFolderCannotBeOpened)
{
    EXPECT_THROW(OPlatformByteStream{File(mTemp.Child("missing/prefs.xml"))}, Error);
}

} // namespace
