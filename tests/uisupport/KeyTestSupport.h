/*
 * Supplies short ways to build key events, to bind shortcuts and to route events, and a handler
 * that records what it is asked. Bind and Route both go through KeyCommandManager::Get(), so a
 * test binds first and then routes. KeyHandler answers from a map of commands and writes to a log
 * owned by the test, which can then compare the questions and their order.
 */
#pragma once

// Keys, events and a command handler for the key-routing tests.

#include "zyl/uisupport/CommandHandler.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace keytest {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using Log = std::vector<std::string>;

// The masks are separate bits and combine with |, so kCtrl | kShift is 0x06.
constexpr unsigned char kShift = 0x02;
constexpr unsigned char kCtrl = 0x04;
constexpr unsigned char kAlt = 0x10;
constexpr unsigned char kIgnored = 0x08;

constexpr KeyboardCode Control(std::uint16_t inCode, bool inExtended = false)
{
    return KeyboardCode::CreateFromControlCode(inCode, inExtended);
}
constexpr KeyboardCode Char(char16_t inCharacter, bool inExtended = false)
{
    return KeyboardCode::CreateFromKeyboardChar(inCharacter, inExtended);
}

constexpr KeyboardCode kHome = Control(36);
constexpr KeyboardCode kF5 = Control(11);
constexpr KeyboardCode kLetterA = Char(u'A');

inline KeyboardEvent KeyDown(KeyboardCode inCode, unsigned char inModifiers = 0, bool inRepeat = false)
{
    return KeyboardEvent(KeyboardEvent::kKeyDown, inCode, inModifiers, inRepeat);
}
inline KeyboardEvent AutoRepeat(KeyboardCode inCode, unsigned char inModifiers = 0)
{
    return KeyDown(inCode, inModifiers, true);
}
inline KeyboardEvent KeyUp(KeyboardCode inCode)
{
    return KeyboardEvent(KeyboardEvent::kKeyUp, inCode, 0, false);
}

// Binds a key-down shortcut in the global list (or the context's).
inline void Bind(std::int32_t inCommand, KeyboardCode inCode, unsigned char inModifiers = 0,
    const char* inContext = nullptr, bool inHold = false)
{
    // The mapping is for key-down, so a KeyUp event of the same key does not match it. With inHold
    // set it matches events from AutoRepeat and not the first KeyDown.
    zyl::uisupport::KeyCommandManager::Get().AddKeyMapping(
        inCommand, inCode, inModifiers, KeyboardEvent::kKeyDown, inContext, inHold);
}

inline bool Route(const KeyboardEvent& inEvent)
{
    return zyl::uisupport::KeyCommandManager::Get().RouteKeyEvent(inEvent);
}

// Answers for the commands it is given, enabled or disabled, in a command context of its
// own, and logs each question as "<name> <question> <id>".
class KeyHandler : public zyl::uisupport::CommandHandler
{
public:
    // The log is kept by pointer and must outlive the handler. Handlers can share one log, where
    // their names tell the entries apart.
    KeyHandler(std::string inName, Log& ioLog, ryncore::UTF8String inContext = {})
        : CommandHandler(nullptr), mName(std::move(inName)), mContext(std::move(inContext)), mLog(&ioLog)
    {
    }

    // A second call for the same command replaces the first. With false the handler still answers,
    // saying disabled; only Forget makes it stop answering.
    void Answer(std::int32_t inCommand, bool inEnabled) { mAnswers[inCommand] = inEnabled; }
    // A reference to the member that DoGetCommandContext returns, so a test can change the context
    // after construction.
    ryncore::UTF8String& Context() { return mContext; }
    void Forget(std::int32_t inCommand) { mAnswers.erase(inCommand); }

    // Runs when one of its commands is executed.
    std::function<void(std::int32_t)> mOnRun;

private:
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool&, ryncore::UTF16String&) override
    {
        // Logged before the lookup, so that questions the handler does not answer show up too.
        Note("enabled?", inCommand);
        const auto answer = mAnswers.find(inCommand);
        if (answer == mAnswers.end())
            return false;
        ioEnabled = answer->second;
        return true;
    }
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        // Only the presence of the command counts here, not its enabled flag. A command that is
        // not in the map is refused without a log entry.
        if (mAnswers.count(inCommand) == 0)
            return false;
        Note("run", inCommand);
        if (mOnRun)
            mOnRun(inCommand);
        return true;
    }
    bool DoEndHoldCommand(std::int32_t inCommand) override
    {
        // Unlike "run", this is logged even when the command is not in the map.
        Note("end", inCommand);
        return mAnswers.count(inCommand) != 0;
    }
    const ryncore::UTF8String& DoGetCommandContext() const override { return mContext; }

    void Note(const char* inQuestion, std::int32_t inCommand)
    {
        mLog->push_back(mName + " " + inQuestion + " " + std::to_string(inCommand));
    }

    std::string mName;
    ryncore::UTF8String mContext;
    std::map<std::int32_t, bool> mAnswers;
    Log* mLog;
};

} // namespace keytest
