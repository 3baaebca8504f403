/*
 * Checks how folders list their sub-folders and files, how parent chains and equality of paths
 * work, how volumes are walked and how a file reports its last write, all against the real file
 * system. The fixture builds one small tree for each of its tests, and a walk over it is turned
 * into a vector of names and sorted, so that the order in which the system lists entries does not
 * matter. Both the fixture and the expectations read the two name arrays, so a name added there is
 * created and expected at once. The tests outside the fixture work on paths, volumes or a
 * temporary folder of their own.
 */
#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using ryncore::UTF16String;
using ryncore::filesupport::Dir;
using ryncore::filesupport::File;
using ryncore::testsupport::TempFolder;
using ryncore::utility::UTF16to8;

// "Alpha" is also used by name in the test of the unreadable folder, and "b.txt" below in the test
// of what cannot be listed, so those two must stay.
const UTF16String kFolderNames[] = {u"Alpha", u"Gr\u00F6\u00DFe", u"\u65E5\u672C"};
// The last name begins with a character above U+FFFF, which takes two UTF-16 units; a conversion
// that handles units one by one would break it.
const UTF16String kFileNames[] = {u"b.txt", u"\u00DCn\u00EFcode.wav", u"\U0001F3B5.kmp"};

// The names that a walk gives, in its order.
template <class Iterator>
std::vector<UTF16String> Names(Iterator inBegin, Iterator inEnd)
{
    std::vector<UTF16String> names;
    for (; inBegin != inEnd; ++inBegin)
        names.push_back(inBegin->GetName());
    return names;
}

// Works on its own copy, so the caller's vector keeps the order of the walk.
std::vector<UTF16String> Sorted(std::vector<UTF16String> inNames)
{
    std::sort(inNames.begin(), inNames.end());
    return inNames;
}

// Takes a name array directly; N is deduced from it, so no separate length has to be kept in step.
template <std::size_t N>
std::vector<UTF16String> Sorted(const UTF16String (&inNames)[N])
{
    return Sorted(std::vector<UTF16String>(inNames, inNames + N));
}

// Hidden as the system hides: a leading dot, and on Windows the attribute as well.
void Hide(const fs::path& inPath)
{
#if defined(_WIN32)
    // The flag is added to the attributes already there, so the others survive.
    SetFileAttributesW(inPath.c_str(), GetFileAttributesW(inPath.c_str()) | FILE_ATTRIBUTE_HIDDEN);
#else
    (void)inPath;
#endif
}

// A folder with visible and hidden sub-folders and files, some named outside ASCII, each
// sub-folder holding a file of its own that the folder's listing must not show.
class DirListingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Dir top(mTemp.Full());
        for (const UTF16String& name : kFolderNames)
        {
            const Dir folder(top, name);
            folder.Create();
            // The folder has to be created before this line, because creating a file does not make
            // its missing parents.
            File(folder, u"inner.txt").Create();
        }
        for (const UTF16String& name : kFileNames)
            File(top, name).Create();
        Dir(top, u".hiddenFolder").Create();
        File(top, u".hidden").Create();
        // Hiding comes last because an attribute can only be set on an entry that exists.
        Hide(mTemp.Path() / ".hiddenFolder");
        Hide(mTemp.Path() / ".hidden");
    }

    Dir Top() const { return Dir(mTemp.Full()); }

    TempFolder mTemp;
};

TEST_F(DirListingTest, SubFoldersComeOnceEachWithTheirNamesIntact)
{
    const Dir top = Top();
    // One end serves walks with and without hidden entries. Whole sorted vectors are compared
    // rather than sets, so a folder listed twice would fail here.
    const std::vector<UTF16String> names = Names(top.BeginSubdirs(false), top.EndSubdirs());
    EXPECT_EQ(Sorted(names), Sorted(kFolderNames));
    for (auto folder = top.BeginSubdirs(false); folder != top.EndSubdirs(); ++folder)
    {
        SCOPED_TRACE(UTF16to8(folder->FullPath()));
        EXPECT_TRUE(folder->Exists());
        EXPECT_EQ(folder->Parent(), top);
        // A folder from the listing must equal one put together from its parent and name, so
        // callers can mix the two.
        EXPECT_EQ(*folder, Dir(top, folder->GetName()));
        // What the listing gave finds the folder's own content again.
        EXPECT_EQ(Names(folder->BeginFiles(false), folder->EndFiles()), std::vector<UTF16String>{u"inner.txt"});
    }
}

TEST_F(DirListingTest, FilesComeOnceEachAndAreNoFolders)
{
    const Dir top = Top();
    EXPECT_EQ(Sorted(Names(top.BeginFiles(false), top.EndFiles())), Sorted(kFileNames));
    for (auto file = top.BeginFiles(false); file != top.EndFiles(); ++file)
    {
        SCOPED_TRACE(UTF16to8(file->FullPath()));
        EXPECT_TRUE(file->Exists());
        // A path that names a file does not exist as a folder: the two Exists calls answer
        // differently for one path.
        EXPECT_FALSE(Dir(file->FullPath()).Exists());
        EXPECT_EQ(file->Parent(), top);
    }
}

// Asking for hidden entries adds them to the visible ones: three names and one hidden name make
// four, for folders and files alike. As the vectors must match exactly, an entry for "." or ".."
// would fail the test.
TEST_F(DirListingTest, HiddenEntriesComeOnlyWhenAskedForAndTheDotsNever)
{
    const Dir top = Top();
    std::vector<UTF16String> folders(std::begin(kFolderNames), std::end(kFolderNames));
    folders.push_back(u".hiddenFolder");
    EXPECT_EQ(Sorted(Names(top.BeginSubdirs(true), top.EndSubdirs())), Sorted(folders));
    std::vector<UTF16String> files(std::begin(kFileNames), std::end(kFileNames));
    files.push_back(u".hidden");
    EXPECT_EQ(Sorted(Names(top.BeginFiles(true), top.EndFiles())), Sorted(files));
}

TEST_F(DirListingTest, AWalkShowsTheFolderAsItWasWhenItBegan)
{
    const Dir top = Top();
    // Both walks must begin before the changes below. They are then expected to give the three
    // folders and three files of the start, without "Later" and although the tree is gone.
    auto folder = top.BeginSubdirs(false);
    auto file = top.BeginFiles(false);
    Dir(top, u"Later").Create();
    File(top, u"later.txt").Create();
    fs::remove_all(mTemp.Path());
    EXPECT_EQ(Names(folder, top.EndSubdirs()).size(), std::size(kFolderNames));
    EXPECT_EQ(Names(file, top.EndFiles()).size(), std::size(kFileNames));
    // A walk begun after the removal finds nothing, which shows that the counts above came from
    // the older walks and not from the disk.
    EXPECT_TRUE(Names(top.BeginSubdirs(true), top.EndSubdirs()).empty());
}

TEST_F(DirListingTest, CopiesOfAWalkMoveOnTheirOwn)
{
    const Dir top = Top();
    auto first = top.BeginSubdirs(false);
    auto copy = first;
    // The postfix step answers the old position, so firstFolder is the entry that first still
    // stands on, while copy is one entry ahead.
    const Dir firstFolder = *copy++;
    EXPECT_EQ(*first, firstFolder);
    EXPECT_NE(first, copy);
    ++first;
    EXPECT_EQ(first, copy);
    // Two walks of the same folder are different walks.
    EXPECT_NE(top.BeginSubdirs(false), top.BeginSubdirs(false));
    // The end does not depend on the folder it was asked from; even a default-made Dir gives an
    // equal one.
    EXPECT_EQ(top.EndSubdirs(), Dir().EndSubdirs());
}

TEST_F(DirListingTest, WhatCannotBeListedHasNothing)
{
    // Three ways to have no listing: a path whose parent is missing too, a path that names a file,
    // and an empty Dir. Each gives a walk that is at its end from the start, without an exception.
    const Dir notThere(Dir(Top(), u"missing"), u"deeper");
    const Dir aFile(mTemp.Child("b.txt"));
    for (const Dir& folder : {notThere, aFile, Dir()})
    {
        SCOPED_TRACE(UTF16to8(folder.FullPath()));
        EXPECT_EQ(folder.BeginSubdirs(true), folder.EndSubdirs());
        EXPECT_EQ(folder.BeginFiles(true), folder.EndFiles());
    }
}

#if !defined(_WIN32)
TEST_F(DirListingTest, AnUnreadableFolderHasNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    const fs::path locked = mTemp.Path() / "Alpha";
    fs::permissions(locked, fs::perms::none);
    const Dir folder(mTemp.Child("Alpha"));
    EXPECT_EQ(folder.BeginFiles(true), folder.EndFiles());
    EXPECT_EQ(folder.BeginSubdirs(true), folder.EndSubdirs());
    // Rights are given back because the content of a folder without them cannot be deleted. The
    // checks above are non-fatal, so this line is reached even when they fail.
    fs::permissions(locked, fs::perms::owner_all);
}
#endif

TEST(DirTop, TheParentChainEndsAtATopLevelFolder)
{
    TempFolder temp;
    // Neither "a" nor "b" is created: parents are worked out from the path alone.
    Dir folder(Dir(Dir(temp.Full()), u"a"), u"b");
    int steps = 0;
    // The bound of 64 steps ends the test if the chain never reaches a top, and the check after
    // the loop then fails.
    while (!folder.IsTopLevelDir() && steps < 64)
    {
        const Dir parent = folder.Parent();
        ASSERT_NE(parent, folder) << UTF16to8(folder.FullPath());
        folder = parent;
        ++steps;
    }
    EXPECT_TRUE(folder.IsTopLevelDir());
    EXPECT_EQ(folder.Parent(), folder);
    EXPECT_TRUE(folder.Exists());
    EXPECT_TRUE(Dir().IsTopLevelDir());
    EXPECT_FALSE(Dir(temp.Full()).IsTopLevelDir());
}

// Two spellings of a path and whether they should name the same folder.
struct EqualityCase
{
    const char16_t* left;
    const char16_t* right;
    bool equal;
};

// Case and separators count as the system counts them.
TEST(DirTop, SpellingsOfOneFolderAreEqualAsTheSystemSpells)
{
    // In the first case ".." takes away "b", so "/a/b/../c" becomes "/a/c" without any of these
    // folders existing.
    const EqualityCase cases[] = {
        {u"/a/b/../c", u"/a/c", true},
#if defined(_WIN32)
        {u"C:", u"C:\\", true},
        {u"C:\\Users\\Bob", u"c:/users/BOB/", true},
        {u"C:\\\u00C4rger", u"c:\\\u00E4rger", true},
        {u"C:\\Users", u"D:\\Users", false},
#else
        {u"/a/b", u"/a/B", false},
#endif
    };
    for (const EqualityCase& c : cases)
    {
        SCOPED_TRACE(UTF16to8(c.left) + " / " + UTF16to8(c.right));
        EXPECT_EQ(Dir(c.left) == Dir(c.right), c.equal);
        // Equality is checked in both directions, since it must not depend on which side holds
        // which spelling.
        EXPECT_EQ(Dir(c.right) == Dir(c.left), c.equal);
    }
}

#if defined(_WIN32)
TEST(DirTop, ADriveLetterNamesTheDrivesRoot)
{
    const Dir drive(u"C:");
    EXPECT_TRUE(drive.IsTopLevelDir());
    EXPECT_EQ(drive.GetName(), u"");
    EXPECT_EQ(Dir(u"C:\\Windows").Parent(), drive);
    // The root already ends in a separator, so no second one may appear before the name.
    EXPECT_EQ(Dir(drive, u"Windows").FullPath(), u"C:\\Windows");
    EXPECT_TRUE(drive.Exists());
    EXPECT_NE(drive.BeginSubdirs(false), drive.EndSubdirs());
}
#endif

TEST(DirVolumes, EachVolumeComesOnceAsATopLevelFolder)
{
    std::set<UTF16String> seen;
    for (auto volume = Dir::BeginVolumes(); volume != Dir::EndVolumes(); ++volume)
    {
        SCOPED_TRACE(UTF16to8(volume->FullPath()));
        // insert answers false in second when the path is already in the set, so a volume that
        // comes twice fails here.
        EXPECT_TRUE(seen.insert(volume->FullPath()).second);
        EXPECT_TRUE(volume->IsTopLevelDir());
    }
    EXPECT_FALSE(seen.empty());
}

// A volume's root for Win32 is its path with one backslash: Win32 reads the volume, or
// finds a drive without a medium. (Only the first: under Wine, asking for the volume of
// the host's root folder is what is slow and brittle.)
TEST(DirVolumes, AVolumesPathAndOneBackslashIsItsWin32Root)
{
    const auto volume = Dir::BeginVolumes();
    ASSERT_NE(volume, Dir::EndVolumes());
    const UTF16String root = volume->FullPath() + u"\\";
    char16_t name[MAX_PATH + 1] = {};
    // char16_t and wchar_t are both 16 bits wide on Windows but distinct types, hence the casts.
    // The null pointers leave out the values that are not wanted.
    const BOOL read = GetVolumeInformationW(reinterpret_cast<LPCWSTR>(root.c_str()),
        reinterpret_cast<LPWSTR>(name), MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_TRUE(read || GetLastError() == ERROR_NOT_READY) << UTF16to8(root) << ": " << GetLastError();
}

TEST(FileModified, GivesTheLastWriteAsAWin32FileTime)
{
    TempFolder temp;
    const File file(temp.Child("take.wav"));
    // A missing file and an empty path both answer 0 rather than throwing.
    EXPECT_EQ(file.Modified(), 0u);
    EXPECT_EQ(File().Modified(), 0u);
    file.Create();
    const std::uint64_t ticksPerSecond = 10000000;
    // Win32 file times count 100-nanosecond ticks from 1601, Unix times count seconds from 1970.
    // The seconds between the two are added before scaling, so Unix time 0 becomes
    // 116444736000000000.
    const std::uint64_t now = (static_cast<std::uint64_t>(std::time(nullptr)) + 11644473600u) * ticksPerSecond;
    const std::uint64_t written = file.Modified();
    // The values are unsigned, so the smaller is taken from the larger; the other way round would
    // wrap to a huge number. One hour of difference is allowed.
    EXPECT_LT(written > now ? written - now : now - written, 3600 * ticksPerSecond);

    // Set twice, so that a setter's rounding cancels out.
    const fs::path path = temp.Path() / "take.wav";
    const fs::file_time_type before = fs::last_write_time(path);
    fs::last_write_time(path, before - std::chrono::hours(2));
    const std::uint64_t twoHoursAgo = file.Modified();
    fs::last_write_time(path, before - std::chrono::hours(3));
    // Both times were set from the same base, two and three hours back, so they differ by one
    // hour: 3600 * 10000000 = 36000000000 ticks.
    EXPECT_EQ(twoHoursAgo - file.Modified(), 3600 * ticksPerSecond);
}

} // namespace
