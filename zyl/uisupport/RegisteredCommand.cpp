#include "zyl/uisupport/RegisteredCommand.h"

namespace zyl::uisupport {

using ryncore::UTF16String;

RegisteredCommand::RegisteredCommand() : mCommandID(0), mRepeatable(false) {}

RegisteredCommand::RegisteredCommand(
    std::int32_t inCommandID, const UTF16String& inName, const UTF16String& inDescription, bool inRepeatable)
    : RegisteredCommand(inCommandID, inName, UTF16String(), inDescription, inRepeatable)
{
}

RegisteredCommand::RegisteredCommand(std::int32_t inCommandID, const UTF16String& inName,
    const UTF16String& inDisplayName, const UTF16String& inDescription, bool inRepeatable)
    : mCommandID(inCommandID),
      mName(inName),
      mDisplayName(inDisplayName),
      mDescription(inDescription),
      mRepeatable(inRepeatable)
{
}

RegisteredCommand::~RegisteredCommand() = default;

} // namespace zyl::uisupport
