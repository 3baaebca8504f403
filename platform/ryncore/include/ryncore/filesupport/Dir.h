#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace ryncore::filesupport {

class File;
class FileIterator;

// A folder of the file system, named by its path; the folder need not exist. Paths are
// kept as given (a trailing separator dropped); nothing is resolved.
class RYNCORE_API Dir
{
public:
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

    // The files of the folder (not its sub-folders), each once, in the order the file
    // system lists them; inAllFiles takes hidden files too (names starting with a dot). A
    // missing or unreadable folder has none. The list is taken at BeginFiles.
    FileIterator BeginFiles(bool inAllFiles) const;
    FileIterator EndFiles() const;

    // The last part of the path; empty for a root.
    UTF16String GetName() const;
    // The folder that holds this one; a root is its own parent.
    Dir Parent() const;

    // Folders are equal when their paths are, once redundant separators and "." parts
    // are ignored.
    bool operator==(const Dir& inOther) const;
    bool operator!=(const Dir& inOther) const { return !(*this == inOther); }

private:
    UTF16String mPath;
};

// Walks the files of a folder as Dir::BeginFiles listed them; an end iterator compares
// equal to every iterator that has passed the last file.
class RYNCORE_API FileIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = UTF16String;
    using difference_type = std::ptrdiff_t;
    using pointer = const UTF16String*;
    using reference = const UTF16String&;

    FileIterator() = default;
    explicit FileIterator(std::vector<UTF16String> inPaths);

    // The full path of the current file.
    const UTF16String& operator*() const { return (*mPaths)[mIndex]; }
    const UTF16String* operator->() const { return &**this; }
    FileIterator& operator++()
    {
        ++mIndex;
        return *this;
    }
    bool operator==(const FileIterator& inOther) const
    {
        return AtEnd() == inOther.AtEnd() && (AtEnd() || mIndex == inOther.mIndex);
    }
    bool operator!=(const FileIterator& inOther) const { return !(*this == inOther); }

private:
    bool AtEnd() const { return mPaths == nullptr || mIndex >= mPaths->size(); }

    std::shared_ptr<const std::vector<UTF16String>> mPaths;
    std::size_t mIndex = 0;
};

} // namespace ryncore::filesupport
