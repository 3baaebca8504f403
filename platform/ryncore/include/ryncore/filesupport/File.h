#pragma once

#include "ryncore/Export.h"
#include "ryncore/filesupport/Dir.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace ryncore::filesupport {

// A file of the file system, named by its path; the file need not exist. Write one
// through OPlatformByteStream.
class RYNCORE_API File
{
public:
    // The empty file: it never exists.
    File() = default;
    explicit File(const UTF16String& inFullPath);
    // The file of that name in a folder. The name is appended as given: the caller makes
    // sure that it holds no separator and no "..".
    File(const Dir& inFolder, const UTF16String& inName);

    // True when the path names an existing file (not a folder).
    bool Exists() const;
    // When the file was last written, in 100-nanosecond ticks since 1601-01-01 UTC (Win32's
    // file time); 0 when the file cannot be asked.
    std::uint64_t Modified() const;
    // Makes an empty file; an existing file is left as it is. Throws ryncore::Error
    // naming the file and the reason when that fails (no such folder, a folder of that
    // name, no permission).
    void Create() const;
    // Removes the file; a missing file is no error. Throws ryncore::Error naming the file
    // and the reason when it cannot be removed or the path names a folder.
    void Delete() const;

    // Puts a file that cannot be read out of the way, so that a new one can take its place
    // while the old content stays for the user: renames it to "<name>.damaged" beside it,
    // or "<name>.damaged-2", "-3"... when that is taken, never over another file. Returns
    // the file under its new name. Throws ryncore::Error naming the file and the reason
    // when it cannot be renamed; the file is then as it was.
    File SetAside() const;

    UTF16String FullPath() const { return mPath; }
    // The last part of the path, "notes.txt".
    UTF16String GetName() const;
    // The name without its extension, "notes"; a name that starts with its only dot,
    // ".profile", is all title.
    UTF16String GetTitle() const;
    // The extension as it is written, without the dot ("txt") or with it (".txt");
    // empty when the name has none.
    UTF16String GetExtension(bool inWithDot = false) const;
    // The folder that holds the file.
    Dir Parent() const;

private:
    UTF16String mPath;
};

} // namespace ryncore::filesupport
