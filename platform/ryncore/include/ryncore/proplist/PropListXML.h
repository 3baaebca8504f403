#pragma once

#include "ryncore/Export.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

// Property lists as XML: "<?xml version='1.0'?>", then a "prop.map" element of version
// '4' that holds one "prop.list" of "prop.pair" elements, each a "key" and one value:
// "int" (type 'signed' or 'unsigned', size '32'), "float", "ustring", "string", an empty
// "true" or "false", an "array" (an "array.type" holding an empty element of the item
// type, then the items) or a nested "prop.list".

namespace ryncore::proplist::utils {

// The numbers of the ryncore::Error thrown here (level 1): the first is
// kPropListErrorNumber, the second names the failure. XML and file failures throw the
// parser's and the file's own errors.
inline constexpr std::int32_t kPropListErrorNumber = 109;

enum PropListErrorKind : std::int32_t
{
    kInvalidPropList = 1,   // well-formed XML that is no property list
    kUnwritablePropList = 2, // a key or value that XML cannot carry
    kDamagedPropListSetAside = 3, // reported: a file that could not be read was set aside
    kDamagedPropListKept = 4      // reported: one that could not even be set aside
};

// Reads the file into the list. Every pair read is stored into the list as soon as its
// value is complete (replacing an entry of the same key; other entries stay), so when
// reading fails the list keeps what was read before the failure. Throws ryncore::Error
// for an unreadable file, malformed XML, an unknown element, text that is not a value of
// its type, or a pair without its key or value.
RYNCORE_API void LoadPropList(const UTF16String& inFullPath, PropList& outList);
// The same, from a document held in memory.
RYNCORE_API void ReadPropListFromBuffer(const UTF8String& inBuffer, PropList& outList);

// Writes the list to the file, which is replaced only by a complete new one; on failure
// the old file stays as it was. Throws ryncore::Error when the file cannot be written or
// a key or value holds a character that XML cannot carry (a control character other than
// tab, line feed and carriage return, an unpaired surrogate, malformed UTF-8).
RYNCORE_API void SavePropList(const UTF16String& inFullPath, const PropList& inList);
// The same, but what XML cannot carry is left out instead of failing the save: each pair
// whose key or text value cannot be written, and each such item of an array. Answers
// what was left out: "key", nested keys as "outer/inner", array items as "key[2]".
RYNCORE_API std::vector<UTF8String> SavePropListLeavingOut(const UTF16String& inFullPath, const PropList& inList);

// Reads a file the next save will replace (settings of the application or a library):
// as LoadPropList, but a file that cannot be read whole is never lost. It is set aside
// (File::SetAside) and the failure reported once through the error manager
// (config::ReportError, an Error of kPropListErrorNumber and kDamagedPropListSetAside
// whose text names both files and the reason); the list keeps what was read. Never
// throws. Answers false only when the file could not be read and not be set aside
// either (reported as kDamagedPropListKept): the caller must then not write the file.
// A missing file is no failure.
RYNCORE_API bool LoadPropListKeepingDamage(const UTF16String& inFullPath, PropList& outList);

// The same, into a buffer whose content it replaces; on failure the buffer is untouched.
// Floats are written with the fewest digits that read back as the same value.
RYNCORE_API void WritePropListToBuffer(const PropList& inList, UTF8String& outBuffer);

// Whether a key or value can be written: no control character but tab, line feed and
// carriage return, neither U+FFFE nor U+FFFF, a surrogate only as half of a pair, and
// well-formed UTF-8. A list that holds other text fails every save.
RYNCORE_API bool CanWriteText(const UTF16String& inText);
RYNCORE_API bool CanWriteText(const UTF8String& inText);

} // namespace ryncore::proplist::utils
