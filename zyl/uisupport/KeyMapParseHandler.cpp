#include "zyl/uisupport/KeyMapParseHandler.h"

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace zyl::uisupport {

using ryncore::UTF16String;
using ryncore::UTF8String;
using rynui::ui::KeyboardCode;
namespace modifiers = ryncore::utility::modifiers;

namespace {

// The element names the format knows.
enum Element
{
    kKeyCmd,
    kCmd,
    kUChar,
    kKey,
    kMod,
    kShift,
    kCmdKey,
    kAlt,
    kCtx,
    kCnt,
    kHold,
    kExt,
    kMacCtrlKey,
    kOther
};

constexpr std::uint16_t kNoControlCode = 0xFFFF;

using ryncore::xml::IsName;

// Every element of a key map passes here: the first byte picks the few names to compare.
Element ElementFor(std::string_view inName)
{
    if (inName.empty())
        return kOther;
    switch (inName[0])
    {
    case 'k':
        return IsName(inName, "key") ? kKey : IsName(inName, "keycmd") ? kKeyCmd : kOther;
    case 'c':
        if (IsName(inName, "cmd"))
            return kCmd;
        if (IsName(inName, "cmdkey"))
            return kCmdKey;
        return IsName(inName, "ctx") ? kCtx : IsName(inName, "cnt") ? kCnt : kOther;
    case 'u':
        return IsName(inName, "uchar") ? kUChar : kOther;
    case 'm':
        return IsName(inName, "mod") ? kMod : IsName(inName, "macctrlkey") ? kMacCtrlKey : kOther;
    case 's':
        return IsName(inName, "shift") ? kShift : kOther;
    case 'a':
        return IsName(inName, "alt") ? kAlt : kOther;
    case 'h':
        return IsName(inName, "hold") ? kHold : kOther;
    case 'e':
        return IsName(inName, "ext") ? kExt : kOther;
    default:
        return kOther;
    }
}

bool IsSpace(char inByte)
{
    return inByte == ' ' || (inByte >= '\t' && inByte <= '\r');
}

// The first UTF-16 code unit of a UTF-8 text that is not empty.
char16_t FirstUnit(std::string_view inText)
{
    const std::size_t length = std::min<std::size_t>(inText.size(), 4);
    UTF16String first;
    ryncore::utility::AppendUTF8to16(inText.substr(0, length), first);
    return first.front();
}

// The decimal number that begins the text after white space, when it is one from 0 to
// 65535; what follows the digits is disregarded.
std::optional<std::uint16_t> ReadControlCode(std::string_view inText)
{
    std::size_t at = 0;
    while (at < inText.size() && IsSpace(inText[at]))
        ++at;
    if (at < inText.size() && inText[at] == '+')
        ++at;
    const std::size_t firstDigit = at;
    std::uint32_t value = 0;
    for (; at < inText.size() && inText[at] >= '0' && inText[at] <= '9'; ++at)
    {
        value = value * 10 + static_cast<std::uint32_t>(inText[at] - '0');
        if (value > kNoControlCode)
            return std::nullopt;
    }
    if (at == firstDigit)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

KeyMapParseHandler::KeyMapParseHandler(KeyCommandManager& ioManager) : mManager(ioManager) {}

void KeyMapParseHandler::StartElementUTF8(std::string_view inName, const ryncore::xml::XMLAttributes&)
{
    const Element element = ElementFor(inName);
    mOpen.push_back(static_cast<unsigned char>(element));
    switch (element)
    {
    case kKeyCmd:
        BeginKeyCommand();
        break;
    case kCmd:
    case kUChar:
    case kKey:
    case kCtx:
        BeginText();
        break;
    case kShift:
        mModifiers.Set(modifiers::kShift, true);
        break;
    case kCmdKey:
        mModifiers.Set(modifiers::kCommand, true);
        break;
    case kAlt:
        mModifiers.Set(modifiers::kAlt, true);
        break;
    case kHold:
        mHold = true;
        break;
    case kExt:
        mExtended = true;
        break;
    default:
        break;
    }
}

// The parser ends only the element started last, so its name need not be read again.
void KeyMapParseHandler::EndElementUTF8(std::string_view)
{
    if (mOpen.empty())
        return;
    const auto element = static_cast<Element>(mOpen.back());
    mOpen.pop_back();
    switch (element)
    {
    case kCtx:
        mContext = mCollected;
        break;
    case kCmd:
        mCommandName.clear();
        ryncore::utility::AppendUTF8to16(mCollected, mCommandName);
        // The registry's slot for the name is fetched while the rest of the entry is read.
        mCommandHash = CommandRegistry::HashName(mCommandName);
        CommandRegistry::Get().PrefetchName(mCommandHash);
        break;
    case kKey:
        EndKey();
        break;
    case kUChar:
        EndCharacter();
        break;
    case kKeyCmd:
        AddKeyCommand();
        break;
    default:
        break;
    }
    if (!mCollecting)
        return;
    mCollected.clear();
    mCollecting = false;
}

void KeyMapParseHandler::CharacterDataUTF8(std::string_view inText)
{
    if (mCollecting)
        mCollected += inText;
}

void KeyMapParseHandler::BeginKeyCommand()
{
    mHasControlCode = false;
    mControlCode = kNoControlCode;
    mControlCodeRead = false;
    mModifiers = 0;
    mHold = false;
    mCommandName.clear();
    mCommandHash = CommandRegistry::HashName(mCommandName);
    mContext.clear();
    mExtended = false;
}

// Note that the character and the extended flag are reset by every text element, so
// "ext" counts only after them.
void KeyMapParseHandler::BeginText()
{
    mCollecting = true;
    mCharacter = 0;
    mExtended = false;
}

// A text that is no number from 0 to 65535 keeps the code read before.
void KeyMapParseHandler::EndKey()
{
    if (const std::optional<std::uint16_t> code = ReadControlCode(mCollected))
    {
        mControlCode = *code;
        mControlCodeRead = true;
    }
    mHasControlCode = true;
}

void KeyMapParseHandler::EndCharacter()
{
    if (mCollected.empty())
    {
        mCharacter = 0;
        return;
    }
    mCharacter = FirstUnit(mCollected);
    mHasControlCode = false;
}

// An entry naming no registered command, or no key, adds nothing. A "key" whose text was
// never a number names no key either: binding it to the code 65535 would make a shortcut
// out of a typing error.
void KeyMapParseHandler::AddKeyCommand()
{
    const std::int32_t commandID = CommandRegistry::Get().IDForName(mCommandName, mCommandHash);
    if (commandID == 0)
        return;
    KeyboardCode code;
    if (mHasControlCode && mControlCodeRead)
        code = KeyboardCode::CreateFromControlCode(mControlCode, mExtended);
    else if (!mHasControlCode && mCharacter != 0)
        code = KeyboardCode::CreateFromKeyboardChar(mCharacter, mExtended);
    else
        return;
    mManager.AppendReadMapping(commandID, code, mModifiers, mContext.empty() ? nullptr : mContext.c_str(), mHold);
}

} // namespace zyl::uisupport
