#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace ryncore::filesupport {

class Dir;
class File;
template <class Entry>
class ListingIterator;
using DirIterator = ListingIterator<Dir>;
using FileIterator = ListingIterator<File>;

// A folder of the file system, named by its path; the folder need not exist. Paths are
// kept as given (a trailing separator dropped); nothing is resolved. On Windows a drive
// letter alone ("C:") names that drive's root.
class RYNCORE_API Dir
{
public:
    // The empty folder: it never exists and has nothing in it.
    Dir() = default;
    explicit Dir(const UTF16String& inFullPath);
    // The sub-folder of a folder. The name is appended as given: the caller makes sure
    // that it holds no separator and no "..".
    Dir(const Dir& inFolder, const UTF16String& inSubFolderName);

    // The user's preferences folder: $ZYL_PREFS_DIR when set; else the user's
    // configuration folder ($XDG_CONFIG_HOME, %APPDATA% or ~/.config) with the company
    // name and the client name (ryncore::config) as sub-folders. The folder is made when
    // missing, when that can be done. Throws ryncore::Error when there is no such place.
    static Dir PrefDir();

    // True when the path names an existing folder.
    bool Exists() const;
    // Makes the folder, and its missing parents; an existing folder is left alone.
    // Throws ryncore::Error naming the folder and the reason when that fails.
    void Create() const;

    UTF16String FullPath() const { return mPath; }
    // The last part of the path; empty for a root.
    UTF16String GetName() const;
    // The folder that holds this one; a root is its own parent.
    Dir Parent() const;
    // True for a folder without a parent: a root, a volume or the empty folder.
    bool IsTopLevelDir() const;

    // The sub-folders, or the files, of the folder, each once, in the order the file
    // system lists them, as they were when the walk began. inAllFiles takes hidden ones
    // too (names starting with a dot; on Windows, the hidden attribute); "." and ".." never
    // come. Files are regular files (a link counts as what it leads to). A missing or
    // unreadable folder has none; listing never throws.
    DirIterator BeginSubdirs(bool inAllFiles) const;
    DirIterator EndSubdirs() const;
    FileIterator BeginFiles(bool inAllFiles) const;
    FileIterator EndFiles() const;

    // The volumes of the computer, each once: on Windows the drives ("C:", a drive without
    // a medium included); elsewhere those of the Win32 stand-in's table. A volume's root
    // for Win32 calls is its full path with one backslash appended.
    static DirIterator BeginVolumes();
    static DirIterator EndVolumes();

    // Folders are equal when their paths are, once redundant separators and "." parts
    // are ignored; on Windows also the case and the kind of separator.
    bool operator==(const Dir& inOther) const;
    bool operator!=(const Dir& inOther) const { return !(*this == inOther); }

private:
    UTF16String mPath;
};

// Walks a listing taken when the walk began (Dir::BeginSubdirs, BeginFiles, BeginVolumes);
// an end iterator compares equal to every iterator that has passed the last entry.
template <class Entry>
class ListingIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    ListingIterator() = default;
    explicit ListingIterator(std::vector<Entry> inEntries)
        : mEntries(std::make_shared<const std::vector<Entry>>(std::move(inEntries)))
    {
    }

    const Entry& operator*() const { return (*mEntries)[mIndex]; }
    const Entry* operator->() const { return &**this; }
    ListingIterator& operator++()
    {
        ++mIndex;
        return *this;
    }
    ListingIterator operator++(int)
    {
        ListingIterator before = *this;
        ++mIndex;
        return before;
    }
    bool operator==(const ListingIterator& inOther) const
    {
        return AtEnd() ? inOther.AtEnd() : mEntries == inOther.mEntries && mIndex == inOther.mIndex;
    }
    bool operator!=(const ListingIterator& inOther) const { return !(*this == inOther); }

private:
    bool AtEnd() const { return mEntries == nullptr || mIndex >= mEntries->size(); }

    std::shared_ptr<const std::vector<Entry>> mEntries;
    std::size_t mIndex = 0;
};

} // namespace ryncore::filesupport

// The file iterators give File values: File.h, which needs Dir, completes the pair.
#include "ryncore/filesupport/File.h"
