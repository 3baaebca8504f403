#include "zyl/uisupport/CommandRegistryParseHandler.h"

#include "zyl/uisupport/CommandRegistry.h"

#include "ryncore/config/Localizer.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace zyl::uisupport {

using ryncore::UTF16String;
using ryncore::UTF8String;

namespace {

enum Element : std::int32_t
{
    kNone = 0,
    kCmd = 1,
    kName = 2,
    kDisplayName = 3,
    kID = 4,
    kDescription = 5,
    kRepeatable = 6
};

using ryncore::xml::IsName;

// The element names of the format, compared exactly; told apart by length first.
Element ElementFor(std::string_view inName)
{
    switch (inName.size())
    {
    case 2:
        return IsName(inName, "id") ? kID : kNone;
    case 3:
        return IsName(inName, "cmd") ? kCmd : kNone;
    case 4:
        return IsName(inName, "name") ? kName : kNone;
    case 10:
        return IsName(inName, "repeatable") ? kRepeatable : kNone;
    case 11:
        return IsName(inName, "displayname") ? kDisplayName : IsName(inName, "description") ? kDescription : kNone;
    default:
        return kNone;
    }
}

constexpr std::string_view kTrue = "true";

bool IsSpace(char inByte)
{
    return inByte == ' ' || (inByte >= '\t' && inByte <= '\r');
}

// The decimal number that begins the text after white space, as a 32-bit id (values
// above the signed range read as their two's-complement id). None when the text does not
// begin with a digit or the number does not fit in 32 bits, so that a broken id never
// turns into another command's.
std::optional<std::int32_t> ReadCommandID(std::string_view inText)
{
    constexpr std::uint64_t kLimit = 0xFFFFFFFFu;
    std::size_t at = 0;
    while (at < inText.size() && IsSpace(inText[at]))
        ++at;
    const std::size_t firstDigit = at;
    std::uint64_t value = 0;
    for (; at < inText.size() && inText[at] >= '0' && inText[at] <= '9'; ++at)
    {
        value = value * 10 + static_cast<std::uint64_t>(inText[at] - '0');
        if (value > kLimit)
            return std::nullopt;
    }
    if (at == firstDigit)
        return std::nullopt;
    const auto wide = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(wide > INT32_MAX ? wide - (std::int64_t{1} << 32) : wide);
}

// A localisation key as the file writes it, unwrapped: one "(" in front and one ")" at the
// end are dropped when the text has at least two bytes.
std::string_view UnwrappedKey(std::string_view inText)
{
    if (inText.size() < 2)
        return inText;
    if (inText.front() == '(')
        inText.remove_prefix(1);
    if (inText.back() == ')')
        inText.remove_suffix(1);
    return inText;
}

} // namespace

CommandRegistryParseHandler::CommandRegistryParseHandler(
    CommandRegistry& ioRegistry, std::vector<UTF16String> inSpareTexts)
    : mRegistry(ioRegistry), mSpareTexts(std::move(inSpareTexts))
{
}

void CommandRegistryParseHandler::StartElementUTF8(std::string_view inName, const ryncore::xml::XMLAttributes&)
{
    mCurrent = ElementFor(inName);
    if (mCurrent != kCmd)
        return;
    mName.clear();
    mDisplayName.clear();
    mIDText.clear();
    mDescription.clear();
    mRepeatable.clear();
}

void CommandRegistryParseHandler::EndElementUTF8(std::string_view inName)
{
    mCurrent = kNone;
    if (IsName(inName, "cmd"))
        RegisterCollected();
}

void CommandRegistryParseHandler::CharacterDataUTF8(std::string_view inText)
{
    if (UTF8String* text = CollectedText())
        text->append(inText);
}

UTF8String* CommandRegistryParseHandler::CollectedText()
{
    switch (mCurrent)
    {
    case kName:
        return &mName;
    case kDisplayName:
        return &mDisplayName;
    case kID:
        return &mIDText;
    case kDescription:
        return &mDescription;
    case kRepeatable:
        return &mRepeatable;
    default:
        return nullptr;
    }
}

// A command without a usable id is left out: 0 is no command, and a number that does not
// fit would name some other command.
void CommandRegistryParseHandler::RegisterCollected()
{
    const std::optional<std::int32_t> commandID = ReadCommandID(mIDText);
    if (!commandID || *commandID == 0)
        return;
    const std::string_view displayNameKey = UnwrappedKey(mDisplayName);
    const std::string_view descriptionKey = UnwrappedKey(mDescription);
    // The command's texts go end to end into one string. The process-wide localiser is
    // asked for the description first; before start-up installs one, the keys give their
    // default texts.
    UTF16String texts = TakeSpareText(mName.size() + mDisplayName.size() + mDescription.size());
    ryncore::utility::AppendUTF8to16(mName, texts);
    const std::size_t displayNameAt = texts.size();
    // Hashed while the name is at hand, for filing it after the parse.
    mNameHashes.push_back(CommandRegistry::HashName(std::u16string_view(texts.data(), displayNameAt)));
    std::size_t descriptionAt = 0;
    if (const ryncore::config::Localizer* localizer = ryncore::config::Localizer::Get())
    {
        const UTF16String description = localizer->Localize(UTF8String(descriptionKey).c_str());
        texts += localizer->Localize(UTF8String(displayNameKey).c_str());
        descriptionAt = texts.size();
        texts += description;
    }
    else
    {
        ryncore::config::Localizer::AppendDefaultText(displayNameKey, texts);
        descriptionAt = texts.size();
        ryncore::config::Localizer::AppendDefaultText(descriptionKey, texts);
    }
    mCommands.push_back(
        RegisteredCommand(*commandID, std::move(texts), displayNameAt, descriptionAt, mRepeatable == kTrue));
}

// A spare far larger than asked for stays aside, so that a read never keeps much more
// storage than its texts need.
UTF16String CommandRegistryParseHandler::TakeSpareText(std::size_t inUnits)
{
    UTF16String text;
    const std::size_t at = mCommands.size();
    if (at < mSpareTexts.size())
    {
        const std::size_t capacity = mSpareTexts[at].capacity();
        if (capacity >= inUnits && capacity / 2 <= inUnits)
        {
            text.swap(mSpareTexts[at]);
            text.clear();
        }
    }
    text.reserve(inUnits);
    return text;
}

void CommandRegistryParseHandler::FileCollected()
{
    mRegistry.FileCommands(mCommands, mNameHashes);
}

} // namespace zyl::uisupport
