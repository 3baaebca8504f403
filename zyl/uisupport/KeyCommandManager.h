#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandList.h"

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ryncore::filesupport {
class File;
}

namespace zyl::uisupport {

class CommandHandlerBase;

// The process-wide keeper of key commands and the router of keys that nothing else
// wanted. It keeps one list per command context and one global list, and owns every key
// command in them. Only global key commands have shortcut texts in menus; those filed
// under a context serve routing alone. Routing is off until Init. User-interface thread
// only.
class ZYL_API KeyCommandManager
{
public:
    // The manager, made on first use and kept until the process ends.
    static KeyCommandManager& Get();
    // Switches key routing on; start-up calls it once the commands are registered.
    static void Init();
    static bool IsRoutingOn();

    // Binds the key to the command in the context's list (null or empty: the global list),
    // in place of every binding there that the same key events would match (the rule of
    // KeyCommand::SameAs), whatever its command. A list binds a key combination to one
    // command, the latest.
    void AddKeyMapping(const std::int32_t& inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction,
        const char* inContext, bool inRepeat);
    // Removes the first key command of the context's list (null or empty: the global list)
    // that equals all five values; without one nothing changes.
    void RemoveKeyMapping(const std::int32_t& inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction,
        const char* inContext, bool inRepeat);
    // Appends a key command as a key map read from a file does: an earlier binding of the
    // same key stays, and routing keeps finding that one first.
    void AppendKeyMapping(const std::int32_t& inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, rynui::ui::KeyboardEvent::Action inAction,
        const char* inContext, bool inRepeat);

    // The code and modifiers of the last global key command bound to the command; false,
    // and the out-values untouched, when none is.
    bool GetShortcut(std::int32_t inCommandID, rynui::ui::KeyboardCode& outCode,
        ryncore::utility::ModifierFlags& outModifiers) const;
    // The shortcut text of the last global key command bound to the command; false, and
    // the text untouched, when none is. Menus show it after the item's text.
    bool GetShortcutString(std::int32_t inCommandID, ryncore::UTF16String& outText) const;
    // Replaces outList by the global key commands bound to the command, in list order. The
    // manager keeps them; they live until the tables change.
    void GetShortcutList(std::int32_t inCommandID, std::vector<const KeyCommand*>& outList) const;

    // Offers a key that nothing else wanted to the key commands; true when it was consumed.
    // A key-down runs the first match of the command context of the current handler (or
    // of the default one), else the first global match, through the command chains, when
    // the enablement chain says it is enabled; a disabled match still consumes the key.
    // A hold command handled on an auto-repeat starts a hold that the next key-up ends.
    // Exceptions from the chains pass through.
    bool RouteKeyEvent(const rynui::ui::KeyboardEvent& inEvent);
    // Ends the hold in progress through the chains (CallEndHoldCommand); without one it
    // does nothing.
    void RouteEndHoldCommand();
    bool IsHandlingHoldCommand() const { return mHoldInProgress; }

    // Replaces the buffer's content by the key map of the global key commands whose
    // commands the registry knows, in list order: the XML that LoadKeyMappings reads, with
    // CR LF line ends. Key commands filed under a context are not written, nor those whose
    // command name or character XML cannot carry (a control character, a lone surrogate).
    void SaveKeyMappingsToBuffer(ryncore::UTF8String& outBuffer) const;
    // The same for the whole table: the global key commands, then those of each context,
    // each marked with its context, so that LoadKeyMappingsFromBuffer restores every list.
    // For snapshots in memory; shortcut-set files hold the global key commands only.
    void SaveAllKeyMappingsToBuffer(ryncore::UTF8String& outBuffer) const;
    // Writes that key map to the file. The file is replaced only by the complete new one:
    // when the write fails, ryncore::Error names the file and the reason, and an old file
    // stays as it was.
    void SaveKeyMappings(const ryncore::filesupport::File& inFile) const;
    // Replaces every table (the contexts' too) by the key commands of a key-map file; the
    // command registry must be filled first. A file that is missing, cannot be read or is
    // not well-formed XML throws the XML parser's ryncore::Error and leaves the tables
    // empty. Entries naming no registered command, or no key, are left out silently.
    void LoadKeyMappings(const ryncore::filesupport::File& inFile);
    // The same for a key map in memory; an empty buffer leaves the tables empty.
    void LoadKeyMappingsFromBuffer(const ryncore::UTF8String& inBuffer);

    // The text a user sees for a shortcut: the localised prefixes for control, shift and
    // alt, in that order, then the key's localised name or its character; empty for a key
    // with neither.
    static ryncore::UTF16String GetShortcutString(
        rynui::ui::KeyboardCode inCode, ryncore::utility::ModifierFlags inModifiers);

    KeyCommandManager(const KeyCommandManager&) = delete;
    KeyCommandManager& operator=(const KeyCommandManager&) = delete;

private:
    friend class KeyMapParseHandler;

    KeyCommandManager();
    ~KeyCommandManager();

    // AppendKeyMapping for the loaders: the lists are indexed once the parse is done.
    void AppendReadMapping(std::int32_t inCommandID, rynui::ui::KeyboardCode inCode,
        ryncore::utility::ModifierFlags inModifiers, const char* inContext, bool inRepeat);

    // Destroys every key command of every list and forgets the contexts.
    void ClearTables();
    // Runs one parse into the emptied tables; on any failure empties them again and
    // passes the failure on.
    template <class Parse>
    void LoadWith(Parse inParse);
    // The list of a context (made when new), or the global list for null or empty.
    KeyCommandList& TargetList(const char* inContext);
    // The same, without making a list; null for a context the table does not hold.
    KeyCommandList* FindTargetList(const char* inContext);
    // The handler whose context routing uses: the current one, else the default one.
    static const CommandHandlerBase* RoutingHandler();
    // A key-up ends the hold in progress; true when there was one.
    bool EndHoldOnKeyUp();
    // The context list of the handler that routing asks, or null.
    const KeyCommandList* ContextListOf(const CommandHandlerBase& inHandler) const;
    // Asks the enablement chain and runs an enabled command; true when the chain answered.
    bool TryKeyCommand(std::int32_t inCommandID, bool inAutoRepeat);

    // The context that routing found last, held by the table's own name and list (contexts
    // leave the table only all at once, which forgets it).
    struct LastContext
    {
        const ryncore::UTF8String* mName = nullptr;
        const KeyCommandList* mList = nullptr;
    };

    std::map<ryncore::UTF8String, KeyCommandList> mContexts;
    KeyCommandList mGlobal;
    mutable LastContext mLastContext;
    bool mHoldInProgress = false;
    std::int32_t mHeldCommandID = 0;
};

} // namespace zyl::uisupport
