#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/RegisteredCommand.h"

#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace ryncore::filesupport {
class File;
}

namespace zyl::uisupport {

// The process-wide dictionary of the application's commands, by id and by name. The host
// fills it during start-up, in code or from command-registry XML, before any key map is
// read; key maps, the shortcut dialog and menus read it afterwards. User-interface thread
// only.
class ZYL_API CommandRegistry
{
public:
    // Ascending command id to the command.
    using CommandTable = std::map<std::int32_t, RegisteredCommand>;
    using ConstIterator = CommandTable::const_iterator;

    // The registry, made on first use and kept until the process ends.
    static CommandRegistry& Get();

    // Files the command under its id, replacing what the id held, and maps its name to the
    // id. A name once registered keeps yielding its id even after the id is registered
    // again under another name.
    void RegisterCommand(std::int32_t inCommandID, const ryncore::UTF16String& inName,
        const ryncore::UTF16String& inDescription, bool inRepeatable);
    void RegisterCommand(std::int32_t inCommandID, const ryncore::UTF16String& inName,
        const ryncore::UTF16String& inDisplayName, const ryncore::UTF16String& inDescription,
        bool inRepeatable);

    // The command's name (not its display name) and description; false, with the
    // out-values untouched, when the id is not registered.
    bool CommandLookup(std::int32_t inCommandID, ryncore::UTF16String& outName,
        ryncore::UTF16String& outDescription) const;
    bool CommandLookup(std::int32_t inCommandID, ryncore::UTF16String& outName,
        ryncore::UTF16String& outDescription, bool& outRepeatable) const;
    // The id registered under the name, 0 (no command) when none is.
    std::int32_t CommandIDForName(const ryncore::UTF16String& inName) const;
    // The command's entry, RegistryEnd when the id is not registered.
    ConstIterator FindCommandByID(std::int32_t inCommandID) const;
    // The registered commands as (id, command) pairs, in ascending id order.
    ConstIterator RegistryBegin() const;
    ConstIterator RegistryEnd() const;

    // Replaces every registration, those made in code included, with the commands of a
    // command-registry XML file. A missing file leaves the registry empty without an
    // error. A file that cannot be read or is not well-formed XML throws the XML parser's
    // ryncore::Error and leaves the registry empty.
    void LoadFromFile(const ryncore::filesupport::File& inFile);
    // The same for a document in memory; an empty buffer leaves the registry empty.
    void LoadFromBuffer(const ryncore::UTF8String& inBuffer);

    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

private:
    friend class CommandRegistryParseHandler;
    friend class KeyMapParseHandler; // looks names up with their hashes, fetched ahead

    static std::size_t HashName(std::u16string_view inName);
    // Starts fetching where a name of that hash is kept, ahead of IDForName.
    void PrefetchName(std::size_t inHash) const;
    std::int32_t IDForName(std::u16string_view inName, std::size_t inHash) const;

    CommandRegistry();
    ~CommandRegistry();

    // Files the command as RegisterCommand does; inName is the command's name.
    void FileCommand(RegisteredCommand&& inCommand, std::u16string_view inName);
    // Files a document's commands, in document order, as FileCommand would one by one;
    // inHashes holds each one's HashName of its name.
    void FileCommands(std::vector<RegisteredCommand>& ioCommands, const std::vector<std::size_t>& inHashes);
    void IndexName(std::u16string_view inName, std::size_t inHash, std::int32_t inCommandID);
    // Makes room in the name index for that many names.
    void ReserveNames(std::size_t inCount);
    void Clear();
    // Runs one parse into the emptied registry; on any failure empties it again and
    // passes the failure on.
    template <class Parse>
    void LoadWith(Parse inParse);

    // Name to id, hashed with open addressing: a name is only ever asked for alone, and
    // names are never taken out again. A slot fills one cache line and holds a short name
    // itself, so that most lookups read one line; longer names lie end to end in mNameText.
    struct alignas(64) NameSlot
    {
        static constexpr std::uint32_t kUnused = 0xFFFFFFFFu;
        static constexpr std::size_t kInlineUnits = (64 - sizeof(std::size_t) - 8) / sizeof(char16_t);

        bool Used() const { return length != kUnused; }

        std::size_t hash = 0;
        std::int32_t commandID = 0;
        std::uint32_t length = kUnused;
        union
        {
            char16_t units[kInlineUnits];
            std::size_t offset = 0; // in mNameText, for a name longer than kInlineUnits
        } name;
    };

    bool Holds(const NameSlot& inSlot, std::size_t inHash, std::u16string_view inName) const;
    // The slot that holds the name, else the free slot where it would go.
    std::size_t SlotOf(std::u16string_view inName, std::size_t inHash) const;

    // The texts of the last read's commands, taken out of them, in its document order.
    std::vector<ryncore::UTF16String> TakeReadTexts();

    CommandTable mCommands;
    // The commands of the last read, in its document order; nothing takes a command out of
    // the table but Clear, which empties this too.
    std::vector<RegisteredCommand*> mReadOrder;
    std::vector<NameSlot> mNameSlots; // a power of two of them, at most three quarters used
    std::size_t mNameCount = 0;
    ryncore::UTF16String mNameText;
};

} // namespace zyl::uisupport
