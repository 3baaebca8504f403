#include "zyl/uisupport/RegisteredCommand.h"

#include <utility>

namespace zyl::uisupport {

using ryncore::UTF16String;

RegisteredCommand::RegisteredCommand() : mCommandID(0), mRepeatable(false) {}

RegisteredCommand::RegisteredCommand(
    std::int32_t inCommandID, const UTF16String& inName, const UTF16String& inDescription, bool inRepeatable)
    : RegisteredCommand(inCommandID, inName, UTF16String(), inDescription, inRepeatable)
{
}

RegisteredCommand::RegisteredCommand(std::int32_t inCommandID, UTF16String inName, UTF16String inDisplayName,
    UTF16String inDescription, bool inRepeatable)
    : mCommandID(inCommandID),
      mName(std::move(inName)),
      mDisplayName(std::move(inDisplayName)),
      mDescription(std::move(inDescription)),
      mRepeatable(inRepeatable)
{
}

RegisteredCommand::~RegisteredCommand() = default;

} // namespace zyl::uisupport
