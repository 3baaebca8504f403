#include "zyl/uisupport/RegisteredCommand.h"

#include <utility>

namespace zyl::uisupport {

using ryncore::UTF16String;

RegisteredCommand::RegisteredCommand() : mCommandID(0), mDisplayNameAt(0), mDescriptionAt(0), mRepeatable(false) {}

RegisteredCommand::RegisteredCommand(
    std::int32_t inCommandID, const UTF16String& inName, const UTF16String& inDescription, bool inRepeatable)
    : RegisteredCommand(inCommandID, inName, UTF16String(), inDescription, inRepeatable)
{
}

RegisteredCommand::RegisteredCommand(std::int32_t inCommandID, UTF16String inName, UTF16String inDisplayName,
    UTF16String inDescription, bool inRepeatable)
    : mCommandID(inCommandID),
      mTexts(std::move(inName)),
      mDisplayNameAt(mTexts.size()),
      mDescriptionAt(mDisplayNameAt + inDisplayName.size()),
      mRepeatable(inRepeatable)
{
    mTexts.reserve(mDescriptionAt + inDescription.size());
    mTexts += inDisplayName;
    mTexts += inDescription;
}

RegisteredCommand::RegisteredCommand(std::int32_t inCommandID, UTF16String inTexts, std::size_t inDisplayNameAt,
    std::size_t inDescriptionAt, bool inRepeatable)
    : mCommandID(inCommandID),
      mTexts(std::move(inTexts)),
      mDisplayNameAt(inDisplayNameAt),
      mDescriptionAt(inDescriptionAt),
      mRepeatable(inRepeatable)
{
}

RegisteredCommand::~RegisteredCommand() = default;

} // namespace zyl::uisupport
