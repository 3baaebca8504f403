#pragma once

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zyl::uisupport {

class KeyCommandManager;

// Reads key-map XML into the key-command manager: each "keycmd" element becomes one key
// command when its end tag is read, appended behind any earlier binding of the same key.
// Made by the manager's loaders for one parse. Works on the parser's UTF-8 views: element
// names are compared as UTF-8 and the texts collected as UTF-8.
class KeyMapParseHandler : public ryncore::xml::AbstractParseHandler
{
public:
    // The manager receives the key commands; it must outlive the handler.
    explicit KeyMapParseHandler(KeyCommandManager& ioManager);

    // Plumbing: the parser's calls.
    void StartElementUTF8(std::string_view inName, const ryncore::xml::XMLAttributes& inAttributes) override;
    void EndElementUTF8(std::string_view inName) override;
    void CharacterDataUTF8(std::string_view inText) override;

private:
    void BeginKeyCommand();
    void BeginText();
    void EndKey();
    void EndCharacter();
    void AddKeyCommand();

    KeyCommandManager& mManager;
    std::vector<unsigned char> mOpen; // what each open element is, innermost last
    ryncore::UTF8String mCollected;
    bool mCollecting = false;
    bool mHasControlCode = false;
    ryncore::utility::ModifierFlags mModifiers;
    std::uint16_t mControlCode = 0xFFFF;
    char16_t mCharacter = 0;
    bool mExtended = false;
    ryncore::UTF16String mCommandName; // widened once, as the registry files names
    std::size_t mCommandHash = 0; // the registry's hash of mCommandName
    ryncore::UTF8String mContext;
    bool mHold = false;
    // Whether a "key" text of this entry was a number: without one, a "key" element names
    // no key.
    bool mControlCodeRead = false;
};

} // namespace zyl::uisupport
