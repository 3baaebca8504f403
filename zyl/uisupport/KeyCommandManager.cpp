/*
 * Routes key events to commands through a global table and one table per named context, and loads,
 * saves and describes those tables. A key press is reduced to one match key, looked up globally
 * and in the context of the current or default handler, and the context's command is tried before
 * the global one. Auto-repeated commands start a hold, which the next key-up ends. Loading empties
 * the tables, lets the parser append unindexed mappings and then indexes them all, so lookups work
 * again only after the parse. Routing stays off until Init is called.
 */
#include "zyl/uisupport/KeyCommandManager.h"

#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/KeyMapParseHandler.h"
#include "zyl/uisupport/KeyMapWriter.h"

#include "ryncore/config/Localizer.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/filesupport/OPlatformByteStream.h"
#include "ryncore/xml/XMLParser.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace zyl::uisupport {

namespace {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using ryncore::utility::ModifierFlags;
namespace modifiers = ryncore::utility::modifiers;

bool sRoutingOn = false;

// The command of a list's first match for the event; 0 when there is none, and when the
// match is bound to no command (id 0).
std::int32_t CommandFor(const KeyCommandList& inList, const KeyCommandList::MatchKey& inKey)
{
    // Only the first match counts: if it has ID 0, a later mapping of the same key in this list is
    // not tried. A context's ID 0 still lets the global command through.
    const KeyCommand* match = inList.FindFirstMatch(inKey);
    return match != nullptr ? match->GetCommandID() : 0;
}

// Copying through memcpy allows loads from any address, which a cast to Word* would not.
template <class Word>
bool SameWord(const char* inLeft, const char* inRight)
{
    Word left;
    Word right;
    std::memcpy(&left, inLeft, sizeof left);
    std::memcpy(&right, inRight, sizeof right);
    return left == right;
}

// Context names are short, so that two overlapping word loads from each end beat a call of
// memcmp for up to 16 bytes.
bool SameName(const ryncore::UTF8String& inLeft, const ryncore::UTF8String& inRight)
{
    const std::size_t size = inLeft.size();
    if (size != inRight.size())
        return false;
    const char* const left = inLeft.data();
    const char* const right = inRight.data();
    if (size > 16)
        return std::memcmp(left, right, size) == 0;
    // For 11 bytes the two loads cover bytes 0 to 7 and 3 to 10; the overlap is compared twice,
    // but nothing outside the names is read. The 4-byte case works alike: 5 bytes are read as 0 to
    // 3 and 1 to 4.
    if (size >= 8)
        return SameWord<std::uint64_t>(left, right) && SameWord<std::uint64_t>(left + size - 8, right + size - 8);
    if (size >= 4)
        return SameWord<std::uint32_t>(left, right) && SameWord<std::uint32_t>(left + size - 4, right + size - 4);
    // At most three bytes get here, and two empty names count as equal.
    for (std::size_t index = 0; index < size; ++index)
    {
        if (left[index] != right[index])
            return false;
    }
    return true;
}

bool IsGlobal(const char* inContext)
{
    return inContext == nullptr || *inContext == '\0';
}

struct KeyName
{
    // Has to be in the form that KeyboardCode::GetValue(true) returns, since that is what the
    // lookup uses.
    std::uint32_t mCode;
    const char* mKey;
};

// The order of the rows has no effect, but codes must be unique: emplace keeps the first row of a
// duplicate. A key without a row is shown by its character, if it is printable.
const KeyName kKeyNames[] = {
    {1, "$$$/zyl/keyboard/keycodenames/Space=Space"},
    {2, "$$$/zyl/keyboard/keycodenames/Backspace=Backspace"},
    {3, "$$$/zyl/keyboard/keycodenames/Tab=Tab"},
    {4, "$$$/zyl/keyboard/keycodenames/Enter=Enter"},
    {6, "$$$/zyl/keyboard/keycodenames/Esc=Esc"},
    {7, "$$$/zyl/keyboard/keycodenames/F1=F1"},
    {8, "$$$/zyl/keyboard/keycodenames/F2=F2"},
    {9, "$$$/zyl/keyboard/keycodenames/F3=F3"},
    {10, "$$$/zyl/keyboard/keycodenames/F4=F4"},
    {11, "$$$/zyl/keyboard/keycodenames/F5=F5"},
    {12, "$$$/zyl/keyboard/keycodenames/F6=F6"},
    {13, "$$$/zyl/keyboard/keycodenames/F7=F7"},
    {14, "$$$/zyl/keyboard/keycodenames/F8=F8"},
    {15, "$$$/zyl/keyboard/keycodenames/F9=F9"},
    {16, "$$$/zyl/keyboard/keycodenames/F10=F10"},
    {17, "$$$/zyl/keyboard/keycodenames/F11=F11"},
    {18, "$$$/zyl/keyboard/keycodenames/F12=F12"},
    {33, "$$$/zyl/keyboard/keycodenames/Pause=Pause"},
    {34, "$$$/zyl/keyboard/keycodenames/Ins=Ins"},
    {35, "$$$/zyl/keyboard/keycodenames/Del=Del"},
    {36, "$$$/zyl/keyboard/keycodenames/Home=Home"},
    {37, "$$$/zyl/keyboard/keycodenames/End=End"},
    {38, "$$$/zyl/keyboard/keycodenames/PageUp=Page Up"},
    {39, "$$$/zyl/keyboard/keycodenames/PageDown=Page Down"},
    {42, "$$$/zyl/keyboard/keycodenames/LeftArrow=Left Arrow"},
    {43, "$$$/zyl/keyboard/keycodenames/RightArrow=Right Arrow"},
    {44, "$$$/zyl/keyboard/keycodenames/UpArrow=Up Arrow"},
    {45, "$$$/zyl/keyboard/keycodenames/DownArrow=Down Arrow"},
    {0x4000002E, "$$$/zyl/keyboard/keycodenames/NumLock=Num Lock"},
    {0xC000002A, "$$$/zyl/keyboard/keycodenames/NumStar=Num *"},
    {0xC000002B, "$$$/zyl/keyboard/keycodenames/NumPlus=Num +"},
    {0xC000002D, "$$$/zyl/keyboard/keycodenames/NumMinus=Num -"},
    {0xC000002E, "$$$/zyl/keyboard/keycodenames/NumDot=Num ."},
    {0xC000002F, "$$$/zyl/keyboard/keycodenames/NumSlash=Num /"},
    {0xC0000030, "$$$/zyl/keyboard/keycodenames/Num0=Num 0"},
    {0xC0000031, "$$$/zyl/keyboard/keycodenames/Num1=Num 1"},
    {0xC0000032, "$$$/zyl/keyboard/keycodenames/Num2=Num 2"},
    {0xC0000033, "$$$/zyl/keyboard/keycodenames/Num3=Num 3"},
    {0xC0000034, "$$$/zyl/keyboard/keycodenames/Num4=Num 4"},
    {0xC0000035, "$$$/zyl/keyboard/keycodenames/Num5=Num 5"},
    {0xC0000036, "$$$/zyl/keyboard/keycodenames/Num6=Num 6"},
    {0xC0000037, "$$$/zyl/keyboard/keycodenames/Num7=Num 7"},
    {0xC0000038, "$$$/zyl/keyboard/keycodenames/Num8=Num 8"},
    {0xC0000039, "$$$/zyl/keyboard/keycodenames/Num9=Num 9"},
    {0xC000003D, "$$$/zyl/keyboard/keycodenames/NumEquals=Num ="},
};

using KeyNameTable = std::unordered_map<std::uint32_t, ryncore::UTF16String>;

// Translated once, on first use: a later change of language does not reach the names.
const KeyNameTable& KeyNames()
{
    static const KeyNameTable sNames = [] {
        KeyNameTable names;
        for (const KeyName& name : kKeyNames)
            names.emplace(name.mCode, ryncore::config::LocalizeString(name.mKey));
        return names;
    }();
    return sNames;
}

} // namespace

KeyCommandManager::KeyCommandManager() = default;

KeyCommandManager::~KeyCommandManager() = default;

KeyCommandManager& KeyCommandManager::Get()
{
    static KeyCommandManager sManager;
    return sManager;
}

void KeyCommandManager::Init()
{
    sRoutingOn = true;
}

bool KeyCommandManager::IsRoutingOn()
{
    return sRoutingOn;
}

void KeyCommandManager::AddKeyMapping(const std::int32_t& inCommandID, KeyboardCode inCode,
    ModifierFlags inModifiers, KeyboardEvent::Action inAction, const char* inContext, bool inRepeat)
{
    // Clearing the key first leaves the new mapping as its only one in this list; other contexts'
    // lists keep theirs. Being appended last, it also becomes the shortcut that GetShortcut
    // reports when the list is the global one.
    KeyCommandList& list = TargetList(inContext);
    list.RemoveSameKey(inCode, inModifiers, inAction, inRepeat);
    list.Append(inCommandID, inCode, inModifiers, inAction, inRepeat);
}

void KeyCommandManager::RemoveKeyMapping(const std::int32_t& inCommandID, KeyboardCode inCode,
    ModifierFlags inModifiers, KeyboardEvent::Action inAction, const char* inContext, bool inRepeat)
{
    // Looks the context up without creating it, so that removing from an unknown one adds no empty
    // list. A list emptied here stays in the table, and mLastContext may go on pointing to it.
    if (KeyCommandList* list = FindTargetList(inContext))
        list->RemoveFirstEqual(inCommandID, inCode, inModifiers, inAction, inRepeat);
}

void KeyCommandManager::AppendKeyMapping(const std::int32_t& inCommandID, KeyboardCode inCode,
    ModifierFlags inModifiers, KeyboardEvent::Action inAction, const char* inContext, bool inRepeat)
{
    // Unlike AddKeyMapping, this keeps earlier mappings of the same key. Routing goes on using the
    // first of them, while GetShortcut reports the last mapping of a command.
    TargetList(inContext).Append(inCommandID, inCode, inModifiers, inAction, inRepeat);
}

void KeyCommandManager::AppendReadMapping(std::int32_t inCommandID, KeyboardCode inCode,
    ModifierFlags inModifiers, const char* inContext, bool inRepeat)
{
    // Lookups do not find the mapping until LoadWith calls IndexAppended. Mappings read this way
    // are always for key-down.
    TargetList(inContext).AppendUnindexed(inCommandID, inCode, inModifiers, KeyboardEvent::kKeyDown, inRepeat);
}

bool KeyCommandManager::GetShortcut(std::int32_t inCommandID, KeyboardCode& outCode, ModifierFlags& outModifiers) const
{
    // Shortcuts come from the global list alone, so a command mapped only in a context has none
    // here. The outputs are left untouched on failure.
    const KeyCommand* last = mGlobal.FindLastFor(inCommandID);
    if (last == nullptr)
        return false;
    outCode = last->GetKeyboardCode();
    outModifiers = last->GetModifiers();
    return true;
}

bool KeyCommandManager::GetShortcutString(std::int32_t inCommandID, ryncore::UTF16String& outText) const
{
    const KeyCommand* last = mGlobal.FindLastFor(inCommandID);
    if (last == nullptr)
        return false;
    outText = last->GetAsString();
    return true;
}

void KeyCommandManager::GetShortcutList(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const
{
    // CollectFor appends, so earlier contents would otherwise remain. The collected pointers last
    // only as long as the mappings themselves.
    outList.clear();
    mGlobal.CollectFor(inCommandID, outList);
}

bool KeyCommandManager::RouteKeyEvent(const KeyboardEvent& inEvent)
{
    if (!sRoutingOn)
        return false;
    // Whichever key is released ends the hold; its code is not compared with the key that started
    // it.
    if (inEvent.GetAction() == KeyboardEvent::kKeyUp)
        return EndHoldOnKeyUp();
    if (inEvent.GetAction() != KeyboardEvent::kKeyDown)
        return false;

    // One key, with its hash, serves both lists. It includes the repeat flag, so a mapping made
    // without repeat does not answer auto-repeated presses.
    const KeyCommandList::MatchKey key = KeyCommandList::KeyOf(inEvent);
    const std::int32_t globalCommand = CommandFor(mGlobal, key);
    const bool autoRepeat = inEvent.IsRepeat();
    const CommandHandlerBase* handler = RoutingHandler();
    if (handler == nullptr)
        return false;
    // If the context maps the key to 12 and the global list maps it to 30, 12 is tried first.
    // Command 30 gets its turn only if the enablement chain returns false for 12; a disabled 12
    // still consumes the key.
    if (const KeyCommandList* contextList = ContextListOf(*handler))
    {
        const std::int32_t contextCommand = CommandFor(*contextList, key);
        if (contextCommand != 0 && TryKeyCommand(contextCommand, autoRepeat))
            return true;
    }
    return globalCommand != 0 && TryKeyCommand(globalCommand, autoRepeat);
}

void KeyCommandManager::RouteEndHoldCommand()
{
    // Makes a repeated call harmless: the end of a hold is announced once, and mHeldCommandID
    // means something only while the flag is set.
    if (!mHoldInProgress)
        return;
    CommandHandlerBase::CallEndHoldCommand(mHeldCommandID);
    mHoldInProgress = false;
    mHeldCommandID = 0;
}

ryncore::UTF16String KeyCommandManager::GetShortcutString(KeyboardCode inCode, ModifierFlags inModifiers)
{
    ryncore::UTF16String text;
    if (inModifiers.IsSet(modifiers::kCommand | modifiers::kControl))
        text += ryncore::config::LocalizeString("$$$/zyl/WinControlMod=Ctrl+");
    if (inModifiers.IsSet(modifiers::kShift))
        text += ryncore::config::LocalizeString("$$$/zyl/WinShiftMod=Shift+");
    if (inModifiers.IsSet(modifiers::kAlt))
        text += ryncore::config::LocalizeString("$$$/zyl/WinAltMod=Alt+");

    // Names take precedence over characters, so a key in the table is shown by name even if it is
    // printable. With Shift and Alt set and value 7, the result is the Shift prefix, the Alt
    // prefix and the F1 name, in that order.
    const KeyNameTable& names = KeyNames();
    const auto name = names.find(inCode.GetValue(true));
    if (name != names.end())
        return text + name->second;
    if (inCode.IsPrintable())
        return text + inCode.GetCharacter();
    // The modifier prefixes gathered so far are dropped, so a key that cannot be described gives
    // an empty text rather than a dangling prefix.
    return {};
}

void KeyCommandManager::SaveKeyMappingsToBuffer(ryncore::UTF8String& outBuffer) const
{
    WriteKeyMap(mGlobal, outBuffer);
}

void KeyCommandManager::SaveAllKeyMappingsToBuffer(ryncore::UTF8String& outBuffer) const
{
    // The global list goes first, under the empty name that also means global in IsGlobal. The
    // sections point to the live lists, which must not change until the map is written.
    std::vector<KeyMapSection> sections{{ryncore::UTF8String(), &mGlobal}};
    for (const auto& [context, list] : mContexts)
        sections.push_back({context, &list});
    WriteKeyMap(sections, outBuffer);
}

// The stream writes beside the file and renames over it when closed, so the old file is
// never deleted before the new one is complete.
void KeyCommandManager::SaveKeyMappings(const ryncore::filesupport::File& inFile) const
{
    // The whole map is built in memory before the stream is opened, so a failure while building it
    // does not touch the file.
    ryncore::UTF8String buffer;
    SaveKeyMappingsToBuffer(buffer);
    ryncore::filesupport::OPlatformByteStream stream(inFile);
    stream.WriteBlock(buffer.data(), buffer.size());
    stream.Close();
}

void KeyCommandManager::LoadKeyMappings(const ryncore::filesupport::File& inFile)
{
    const ryncore::UTF16String path = inFile.FullPath();
    // Capturing the path by reference works because LoadWith runs the callback before it returns.
    LoadWith([&path](ryncore::xml::XMLParser& ioParser) { ioParser.ParseFile(path); });
}

void KeyCommandManager::LoadKeyMappingsFromBuffer(const ryncore::UTF8String& inBuffer)
{
    // An empty buffer is a valid way to drop all mappings and never reaches the parser.
    if (inBuffer.empty())
    {
        ClearTables();
        return;
    }
    LoadWith([&inBuffer](ryncore::xml::XMLParser& ioParser) { ioParser.ParseBuffer(inBuffer); });
}

template <class Parse>
void KeyCommandManager::LoadWith(Parse inParse)
{
    // The old mappings go before parsing starts, so a failed load ends with empty tables, not with
    // the previous ones.
    ClearTables();
    try
    {
        // Declared before the parser that refers to it, so that it is destroyed after it.
        KeyMapParseHandler handler(*this);
        const std::unique_ptr<ryncore::xml::XMLParser> parser = ryncore::xml::GetParser(handler);
        inParse(*parser);
        // Indexing waits for the end of the parse, when the number of mappings in each list is
        // known and room can be made in one go.
        mGlobal.IndexAppended();
        for (auto& context : mContexts)
            context.second.IndexAppended();
    }
    catch (...)
    {
        // A document that fails half-way leaves none of its key commands behind.
        ClearTables();
        throw;
    }
}

void KeyCommandManager::ClearTables()
{
    // The remembered name and list point into mContexts, so they must be forgotten along with it;
    // otherwise the next key would compare against a destroyed name.
    mLastContext = LastContext();
    mGlobal.Clear();
    mContexts.clear();
}

KeyCommandList& KeyCommandManager::TargetList(const char* inContext)
{
    if (IsGlobal(inContext))
        return mGlobal;
    // Builds an empty list in place for a new context, as lists can be neither copied nor moved,
    // and returns the existing one otherwise. mLastContext is not reset here, so adding an entry
    // must leave the others where they are.
    return mContexts.try_emplace(inContext).first->second;
}

KeyCommandList* KeyCommandManager::FindTargetList(const char* inContext)
{
    if (IsGlobal(inContext))
        return &mGlobal;
    const auto found = mContexts.find(inContext);
    return found != mContexts.end() ? &found->second : nullptr;
}

const CommandHandlerBase* KeyCommandManager::RoutingHandler()
{
    // Null when there is neither a current nor a default handler; RouteKeyEvent then leaves the
    // key alone, even if a global mapping matched.
    const CommandHandlerBase* current = CommandHandlerBase::GetCurrentCommandHandler();
    return current != nullptr ? current : CommandHandlerBase::GetDefaultCommandHandler();
}

bool KeyCommandManager::EndHoldOnKeyUp()
{
    // Without a hold the key-up is reported as not handled, so the caller can pass it on.
    if (!mHoldInProgress)
        return false;
    RouteEndHoldCommand();
    return true;
}

// The context found last is remembered by its name in the table, so that the keys typed
// while one handler has the focus cost a comparison of names, not a search of the table.
// Handlers answer with their context afresh for every key: it may change at any time.
const KeyCommandList* KeyCommandManager::ContextListOf(const CommandHandlerBase& inHandler) const
{
    const ryncore::UTF8String& context = inHandler.GetCommandContext();
    if (context.empty())
        return nullptr;
    if (mLastContext.mName != nullptr && SameName(*mLastContext.mName, context))
        return mLastContext.mList;
    const auto found = mContexts.find(context);
    // A miss leaves the remembered context as it is, so returning to that context still avoids the
    // search.
    if (found == mContexts.end())
        return nullptr;
    // Points to the table's own copy of the name, not to the handler's string, which may change or
    // go away.
    mLastContext = LastContext{&found->first, &found->second};
    return &found->second;
}

bool KeyCommandManager::TryKeyCommand(std::int32_t inCommandID, bool inAutoRepeat)
{
    bool enabled = false;
    bool checked = false;
    ryncore::UTF16String text;
    // False means that the command was not taken, which lets RouteKeyEvent go on to the global
    // one. The checked state and the text are required by the call but not used here.
    if (!CommandHandlerBase::CallEnablementChain(inCommandID, enabled, checked, text))
        return false;
    // A disabled command consumes the key and leaves the hold as it was: it neither starts
    // a hold that no command began nor drops the end of one that is running.
    if (!enabled)
        return true;
    CommandHandlerBase::CallCommandChain(inCommandID);
    // Set only after the command has run. Suppose a key maps to 12 without repeat and to 13 with
    // repeat: the first press runs 12 and leaves no hold, the repeats run 13 and hold it, and the
    // key-up ends the hold of 13.
    mHoldInProgress = inAutoRepeat;
    if (inAutoRepeat)
        mHeldCommandID = inCommandID;
    return true;
}

} // namespace zyl::uisupport
