#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

namespace ryncore::filesupport {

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

} // namespace ryncore::filesupport
