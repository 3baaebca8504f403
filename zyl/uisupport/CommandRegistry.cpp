#include "zyl/uisupport/CommandRegistry.h"

#include "zyl/uisupport/CommandRegistryParseHandler.h"

#include "ryncore/filesupport/File.h"
#include "ryncore/xml/XMLParser.h"

#include <utility>

namespace zyl::uisupport {

using ryncore::UTF16String;
using ryncore::UTF8String;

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

void CommandRegistry::FileCommand(RegisteredCommand&& inCommand, const UTF16String& inName)
{
    const std::int32_t commandID = inCommand.GetCommandID();
    mCommands.insert_or_assign(commandID, std::move(inCommand));
    mNameIndex.insert_or_assign(inName, commandID);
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
    const auto found = mNameIndex.find(inName);
    return found == mNameIndex.end() ? 0 : found->second;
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
    Clear();
    if (!inFile.Exists())
        return;
    const UTF16String path = inFile.FullPath();
    LoadWith([&path](ryncore::xml::XMLParser& ioParser) { ioParser.ParseFile(path); });
}

void CommandRegistry::LoadFromBuffer(const UTF8String& inBuffer)
{
    Clear();
    if (inBuffer.empty())
        return;
    LoadWith([&inBuffer](ryncore::xml::XMLParser& ioParser) { ioParser.ParseBuffer(inBuffer); });
}

void CommandRegistry::Clear()
{
    mCommands.clear();
    mNameIndex.clear();
}

template <class Parse>
void CommandRegistry::LoadWith(Parse inParse)
{
    try
    {
        CommandRegistryParseHandler handler(*this);
        inParse(*ryncore::xml::GetParser(handler));
    }
    catch (...)
    {
        // A document that fails half-way leaves none of its commands behind.
        Clear();
        throw;
    }
}

} // namespace zyl::uisupport
