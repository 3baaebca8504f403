#pragma once

#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"

#include "zyl/uisupport/RegisteredCommand.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zyl::uisupport {

class CommandRegistry;

// Reads command-registry XML into a registry: each "cmd" element becomes a command when its
// end tag is read, and the commands are filed together by FileCollected once the parse
// succeeded. Made by the registry's loaders for one parse. Works on the parser's UTF-8
// views; texts are collected as UTF-8 and widened once, into the command's one string.
class CommandRegistryParseHandler : public ryncore::xml::AbstractParseHandler
{
public:
    // The registry receives the commands; it must outlive the handler. The n-th command
    // read writes its texts into the n-th of inSpareTexts where that one fits.
    CommandRegistryParseHandler(CommandRegistry& ioRegistry, std::vector<ryncore::UTF16String> inSpareTexts);

    // Plumbing: the parser's calls.
    void StartElementUTF8(std::string_view inName, const ryncore::xml::XMLAttributes& inAttributes) override;
    void EndElementUTF8(std::string_view inName) override;
    void CharacterDataUTF8(std::string_view inText) override;

    // Files the commands read, in document order, into the registry.
    void FileCollected();

private:
    ryncore::UTF8String* CollectedText();
    void RegisterCollected();
    // An empty string with room for inUnits units: the next command's spare, when it fits,
    // else a new one.
    ryncore::UTF16String TakeSpareText(std::size_t inUnits);

    CommandRegistry& mRegistry;
    ryncore::UTF8String mName;
    ryncore::UTF8String mDisplayName;
    ryncore::UTF8String mIDText;
    ryncore::UTF8String mDescription;
    ryncore::UTF8String mRepeatable;
    std::vector<RegisteredCommand> mCommands; // read, not filed yet
    std::vector<std::size_t> mNameHashes; // the registry's hash of each one's name
    std::vector<ryncore::UTF16String> mSpareTexts;
    // The element whose text is collected: 0 none, 1 "cmd", 2 "name", 3 "displayname",
    // 4 "id", 5 "description", 6 "repeatable".
    std::int32_t mCurrent = 0;
};

} // namespace zyl::uisupport
