#include "zyl/uisupport/CommandRegistry.h"

#include "zyl/uisupport/CommandRegistryParseHandler.h"

#include "ryncore/filesupport/File.h"
#include "ryncore/xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zyl::uisupport {

using ryncore::UTF16String;
using ryncore::UTF8String;

namespace {

// Sorts entries that hold an id in their upper half and ascend in their lower half by the
// id alone, which keeps that order among equal ids: a stable radix sort by the id's bytes,
// passing over a byte that every id shares.
void SortByUpperHalf(std::vector<std::uint64_t>& ioEntries)
{
    if (ioEntries.empty())
        return;
    std::vector<std::uint64_t> sorted(ioEntries.size());
    for (unsigned shift = 32; shift < 64; shift += 8)
    {
        std::array<std::size_t, 256> places{};
        for (const std::uint64_t entry : ioEntries)
            ++places[(entry >> shift) & 0xFF];
        if (places[(ioEntries.front() >> shift) & 0xFF] == ioEntries.size())
            continue;
        std::size_t before = 0;
        for (std::size_t& place : places)
            before += std::exchange(place, before);
        for (const std::uint64_t entry : ioEntries)
            sorted[places[(entry >> shift) & 0xFF]++] = entry;
        ioEntries.swap(sorted);
    }
}

} // namespace

CommandRegistry::CommandRegistry() = default;

CommandRegistry::~CommandRegistry() = default;

CommandRegistry& CommandRegistry::Get()
{
    static CommandRegistry sRegistry;
    return sRegistry;
}

void CommandRegistry::RegisterCommand(
    std::int32_t inCommandID, const UTF16String& inName, const UTF16String& inDescription, bool inRepeatable)
{
    RegisterCommand(inCommandID, inName, UTF16String(), inDescription, inRepeatable);
}

void CommandRegistry::RegisterCommand(std::int32_t inCommandID, const UTF16String& inName,
    const UTF16String& inDisplayName, const UTF16String& inDescription, bool inRepeatable)
{
    FileCommand(RegisteredCommand(inCommandID, inName, inDisplayName, inDescription, inRepeatable), inName);
}

// Names are short: their units are mixed in eight bytes at a time, then the whole is
// finished as MurmurHash3 finishes, since the index takes the hash's low bits.
std::size_t CommandRegistry::HashName(std::u16string_view inName)
{
    const char16_t* units = inName.data();
    std::size_t left = inName.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
    for (; left >= 4; left -= 4, units += 4)
    {
        const std::uint64_t word = std::uint64_t{units[0]} | std::uint64_t{units[1]} << 16
            | std::uint64_t{units[2]} << 32 | std::uint64_t{units[3]} << 48;
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    for (std::size_t at = 0; at < left; ++at)
        tail |= std::uint64_t{units[at]} << (16 * at);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

void CommandRegistry::FileCommand(RegisteredCommand&& inCommand, std::u16string_view inName)
{
    const std::int32_t commandID = inCommand.GetCommandID();
    mCommands.insert_or_assign(commandID, std::move(inCommand));
    ReserveNames(mNameCount + 1);
    IndexName(inName, HashName(inName), commandID);
}

void CommandRegistry::FileCommands(std::vector<RegisteredCommand>& ioCommands, const std::vector<std::size_t>& inHashes)
{
    // The filing order: ids sort as signed numbers, and commands of one id in document
    // order, so that the later replaces the earlier.
    const std::size_t count = ioCommands.size();
    std::vector<std::uint64_t> order;
    order.reserve(count);
    for (std::size_t at = 0; at < count; ++at)
    {
        const auto id = static_cast<std::uint32_t>(ioCommands[at].GetCommandID()) ^ 0x80000000u;
        order.push_back(std::uint64_t{id} << 32 | at);
    }

    // Names go in document order, so that the last command of a name gives its id. Their
    // slots lie scattered over the index, and the texts read long ago: both are fetched a
    // few names ahead.
    ReserveNames(mNameCount + count);
    constexpr std::size_t kAhead = 8;
    for (std::size_t at = 0; at < count; ++at)
    {
        if (at + kAhead < count)
        {
            PrefetchName(inHashes[at + kAhead]);
            __builtin_prefetch(ioCommands[at + kAhead].mTexts.data());
        }
        IndexName(ioCommands[at].NameView(), inHashes[at], ioCommands[at].GetCommandID());
    }

    // Filing in id order, each behind the last, spares a search of the table per command.
    SortByUpperHalf(order);
    mReadOrder.resize(count);
    for (const std::uint64_t entry : order)
    {
        const auto at = static_cast<std::size_t>(entry & 0xFFFFFFFFu);
        RegisteredCommand& command = ioCommands[at];
        mReadOrder[at] = &mCommands.insert_or_assign(mCommands.end(), command.GetCommandID(), std::move(command))->second;
    }
    ioCommands.clear();
}

void CommandRegistry::IndexName(std::u16string_view inName, std::size_t inHash, std::int32_t inCommandID)
{
    NameSlot& slot = mNameSlots[SlotOf(inName, inHash)];
    if (!slot.Used())
    {
        slot.hash = inHash;
        slot.length = static_cast<std::uint32_t>(inName.size());
        if (inName.size() <= NameSlot::kInlineUnits)
        {
            std::copy(inName.begin(), inName.end(), slot.name.units);
        }
        else
        {
            slot.name.offset = mNameText.size();
            mNameText.append(inName);
        }
        ++mNameCount;
    }
    slot.commandID = inCommandID;
}

std::size_t CommandRegistry::SlotOf(std::u16string_view inName, std::size_t inHash) const
{
    const std::size_t mask = mNameSlots.size() - 1;
    std::size_t at = inHash & mask;
    while (mNameSlots[at].Used() && !Holds(mNameSlots[at], inHash, inName))
        at = (at + 1) & mask;
    return at;
}

bool CommandRegistry::Holds(const NameSlot& inSlot, std::size_t inHash, std::u16string_view inName) const
{
    if (inSlot.hash != inHash || inSlot.length != inName.size())
        return false;
    const char16_t* const units =
        inName.size() <= NameSlot::kInlineUnits ? inSlot.name.units : mNameText.data() + inSlot.name.offset;
    return std::u16string_view(units, inName.size()) == inName;
}

void CommandRegistry::ReserveNames(std::size_t inCount)
{
    std::size_t size = std::max<std::size_t>(mNameSlots.size(), 64);
    while (size / 4 * 3 < inCount)
        size *= 2;
    if (size == mNameSlots.size())
        return;
    std::vector<NameSlot> slots(size);
    const std::size_t mask = size - 1;
    for (const NameSlot& slot : mNameSlots)
    {
        if (!slot.Used())
            continue;
        std::size_t at = slot.hash & mask;
        while (slots[at].Used())
            at = (at + 1) & mask;
        slots[at] = slot;
    }
    mNameSlots.swap(slots);
}

bool CommandRegistry::CommandLookup(
    std::int32_t inCommandID, UTF16String& outName, UTF16String& outDescription) const
{
    bool repeatable = false;
    return CommandLookup(inCommandID, outName, outDescription, repeatable);
}

bool CommandRegistry::CommandLookup(
    std::int32_t inCommandID, UTF16String& outName, UTF16String& outDescription, bool& outRepeatable) const
{
    const auto found = mCommands.find(inCommandID);
    if (found == mCommands.end())
        return false;
    outName = found->second.GetName();
    outDescription = found->second.GetDescription();
    outRepeatable = found->second.GetRepeatable();
    return true;
}

std::int32_t CommandRegistry::CommandIDForName(const UTF16String& inName) const
{
    return IDForName(inName, HashName(inName));
}

void CommandRegistry::PrefetchName(std::size_t inHash) const
{
    if (!mNameSlots.empty())
        __builtin_prefetch(&mNameSlots[inHash & (mNameSlots.size() - 1)]);
}

std::int32_t CommandRegistry::IDForName(std::u16string_view inName, std::size_t inHash) const
{
    if (mNameCount == 0)
        return 0;
    const NameSlot& slot = mNameSlots[SlotOf(inName, inHash)];
    return slot.Used() ? slot.commandID : 0;
}

CommandRegistry::ConstIterator CommandRegistry::FindCommandByID(std::int32_t inCommandID) const
{
    return mCommands.find(inCommandID);
}

CommandRegistry::ConstIterator CommandRegistry::RegistryBegin() const
{
    return mCommands.begin();
}

CommandRegistry::ConstIterator CommandRegistry::RegistryEnd() const
{
    return mCommands.end();
}

void CommandRegistry::LoadFromFile(const ryncore::filesupport::File& inFile)
{
    if (!inFile.Exists())
    {
        Clear();
        return;
    }
    const UTF16String path = inFile.FullPath();
    LoadWith([&path](ryncore::xml::XMLParser& ioParser) { ioParser.ParseFile(path); });
}

void CommandRegistry::LoadFromBuffer(const UTF8String& inBuffer)
{
    if (inBuffer.empty())
    {
        Clear();
        return;
    }
    LoadWith([&inBuffer](ryncore::xml::XMLParser& ioParser) { ioParser.ParseBuffer(inBuffer); });
}

std::vector<UTF16String> CommandRegistry::TakeReadTexts()
{
    std::vector<UTF16String> texts;
    texts.reserve(mReadOrder.size());
    for (RegisteredCommand* command : mReadOrder)
        texts.push_back(std::move(command->mTexts));
    return texts;
}

void CommandRegistry::Clear()
{
    mReadOrder.clear();
    mCommands.clear();
    std::fill(mNameSlots.begin(), mNameSlots.end(), NameSlot());
    mNameCount = 0;
    mNameText.clear();
}

template <class Parse>
void CommandRegistry::LoadWith(Parse inParse)
{
    try
    {
        // The reader writes into the last read's text storage, so that a document read
        // again mostly neither frees nor allocates it; what it leaves goes with it.
        CommandRegistryParseHandler handler(*this, TakeReadTexts());
        Clear();
        inParse(*ryncore::xml::GetParser(handler));
        handler.FileCollected();
    }
    catch (...)
    {
        // A document that fails half-way leaves none of its commands behind.
        Clear();
        throw;
    }
}

} // namespace zyl::uisupport
