#pragma once

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"

#include <cstdint>

namespace zyl::uisupport {

class KeyCommandManager;

// Reads key-map XML into the key-command manager: each "keycmd" element becomes one key
// command when its end tag is read, appended behind any earlier binding of the same key.
// Made by the manager's loaders for one parse.
class KeyMapParseHandler : public ryncore::xml::AbstractParseHandler
{
public:
    // The manager receives the key commands; it must outlive the handler.
    explicit KeyMapParseHandler(KeyCommandManager& ioManager);

    // Plumbing: the parser's calls.
    void StartElement(const ryncore::UTF16String& inName, const Attributes& inAttributes) override;
    void EndElement(const ryncore::UTF16String& inName) override;
    void CharacterData(const ryncore::UTF16String& inText) override;

private:
    void BeginKeyCommand();
    void BeginText();
    void EndKey();
    void EndCharacter();
    void AddKeyCommand();

    KeyCommandManager& mManager;
    ryncore::UTF16String mCollected;
    bool mCollecting = false;
    bool mHasControlCode = false;
    ryncore::utility::ModifierFlags mModifiers;
    std::uint16_t mControlCode = 0xFFFF;
    char16_t mCharacter = 0;
    bool mExtended = false;
    ryncore::UTF16String mCommandName;
    ryncore::UTF16String mContext;
    bool mHold = false;
    // Whether a "key" text of this entry was a number: without one, a "key" element names
    // no key.
    bool mControlCodeRead = false;
};

} // namespace zyl::uisupport
