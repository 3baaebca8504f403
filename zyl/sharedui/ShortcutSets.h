#pragma once

#include "zyl/Export.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace zyl::sharedui {

// The numbers of the ryncore::Error (level 1) thrown for a name that cannot name a set:
// the first is kShortcutSetErrorNumber, the second kInvalidShortcutSetName; its value is
// the name.
inline constexpr std::int32_t kShortcutSetErrorNumber = 120;
inline constexpr std::int32_t kInvalidShortcutSetName = 1;

// Where the user's shortcut sets live: each set is one key-map file, the set's name
// followed by ".xml", in the folder "Shortcuts" of the preferences folder. The built-in
// default set has no file and the empty name. Sets are read and written only through the
// key-command manager, so a file is replaced only by a complete new one.
class ZYL_API ShortcutSets
{
public:
    // One set with a file, as the folder lists it.
    struct Entry
    {
        ryncore::UTF16String fileName; // "Mine.xml"
        ryncore::UTF16String name;     // "Mine"
    };

    ShortcutSets() = delete;

    // The folder "Shortcuts" of the preferences folder, made when missing.
    static ryncore::filesupport::Dir GetFolder();
    // The sets, in the order the folder delivers its files: every file whose extension is
    // ".xml" (exactly), hidden ones included. Makes the folder when missing; none when it
    // cannot be made.
    static std::vector<Entry> List();

    // Whether a name can name a set file on Linux and Windows alike: not empty, not
    // ending in a dot or a space (so neither "." nor ".."), without a path separator, a
    // character Windows reserves in file names ('<', '>', ':', '"', '|', '?', '*'), a
    // control character or other text XML cannot carry, not a name Windows keeps for a
    // device ("CON", "NUL", "COM1", "COM" with a superscript 1, 2 or 3, "CONIN$", "CLOCK$"... in
    // any case, with or without an extension), and short enough that the file's temporary name fits the
    // file systems' 255 bytes (UTF-8) and 255 UTF-16 units.
    static bool IsValidName(const ryncore::UTF16String& inName);
    // The file of the named set in the folder (which it makes when missing). A name that
    // IsValidName refuses throws ryncore::Error (kShortcutSetErrorNumber,
    // kInvalidShortcutSetName) naming it.
    static ryncore::filesupport::File GetFile(const ryncore::UTF16String& inName);
    // Whether the named set has a file; false for a name that cannot name one.
    static bool Exists(const ryncore::UTF16String& inName);

    // Writes the global key commands to the named set's file, replacing it only by a
    // complete new one. Throws for an invalid name or a failed write.
    static void Save(const ryncore::UTF16String& inName);
    // Replaces the key-command tables by the named set's file (the key-command manager's
    // errors pass on, and leave the tables empty).
    static void Load(const ryncore::UTF16String& inName);
    // Deletes the named set's file; false when there was none (or the name names none).
    static bool Delete(const ryncore::UTF16String& inName);
};

} // namespace zyl::sharedui
