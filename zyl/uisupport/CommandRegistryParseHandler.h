#pragma once

#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"

#include <cstdint>

namespace zyl::uisupport {

class CommandRegistry;

// Reads command-registry XML into a registry: each "cmd" element is registered when its
// end tag is read. Made by the registry's loaders for one parse.
class CommandRegistryParseHandler : public ryncore::xml::AbstractParseHandler
{
public:
    // The registry receives the commands; it must outlive the handler.
    explicit CommandRegistryParseHandler(CommandRegistry& ioRegistry);

    // Plumbing: the parser's calls.
    void StartElement(const ryncore::UTF16String& inName, const Attributes& inAttributes) override;
    void EndElement(const ryncore::UTF16String& inName) override;
    void CharacterData(const ryncore::UTF16String& inText) override;

private:
    ryncore::UTF16String* CollectedText();
    void RegisterCollected();

    CommandRegistry& mRegistry;
    ryncore::UTF16String mName;
    ryncore::UTF16String mDisplayName;
    ryncore::UTF16String mIDText;
    ryncore::UTF16String mDescription;
    ryncore::UTF16String mRepeatable;
    // The element whose text is collected: 0 none, 1 "cmd", 2 "name", 3 "displayname",
    // 4 "id", 5 "description", 6 "repeatable".
    std::int32_t mCurrent = 0;
};

} // namespace zyl::uisupport
