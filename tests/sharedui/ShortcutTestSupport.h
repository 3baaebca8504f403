/*
 * Puts shortcut tests into a known state and turns results into plain strings that are easy to
 * compare. The fixture points the preferences at its own temporary folder, registers commands
 * under the names the key maps use, and handles set files directly, without the store under test.
 * Mappings loaded into KeyCommandManager come back as text through ShortcutsOf. Registry and
 * manager are reached through Get() and are not owned by the fixture, so a test should load the
 * mappings it relies on.
 */
#pragma once

// A preferences folder, registered commands and key helpers for the shortcut-set tests.

#include "ryncore/TempFolder.h"

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/testing/MessageboxTesting.h"
#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace shortcuttest {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using zyl::uisupport::KeyCommandManager;

// The modifiers are single bits and are combined with |, so Ctrl+Shift is 0x06.
constexpr unsigned char kShift = 0x02;
constexpr unsigned char kCtrl = 0x04;

// Ids for the tests alone. A key map refers to a command by the text registered with its id, so
// "copy" in the XML leads to kCopy.
enum Command : std::int32_t
{
    kCopy = 1,
    kPaste = 2,
    kZoomIn = 3,
    kUngrouped = 4,
    kNudge = 5,
    kLeadingStop = 6
};

// The extended flag is part of the code: the field tests set it for Left Arrow and Num Lock.
constexpr KeyboardCode Control(std::uint16_t inCode, bool inExtended = false)
{
    return KeyboardCode::CreateFromControlCode(inCode, inExtended);
}
constexpr KeyboardCode Char(char16_t inCharacter)
{
    return KeyboardCode::CreateFromKeyboardChar(inCharacter, false);
}

// Ctrl+C copies and Ctrl+V pastes; nudging holds Right Arrow.
inline const std::string kDefaultKeyMap =
    "<?xml version='1.0'?><keymap>"
    "<keycmd><cmd>copy</cmd><uchar>C</uchar><mod><cmdkey/></mod></keycmd>"
    "<keycmd><cmd>paste</cmd><uchar>V</uchar><mod><cmdkey/></mod></keycmd>"
    "<keycmd><cmd>nudge</cmd><key>43</key><hold/></keycmd>"
    "</keymap>";

// A set with one shortcut, Ctrl+K for copying.
inline const std::string kCopyOnKKeyMap =
    "<?xml version='1.0'?><keymap><keycmd><cmd>copy</cmd><uchar>K</uchar><mod><cmdkey/></mod></keycmd></keymap>";

// Fresh preferences in a temporary folder, and the commands registered.
class ShortcutSetFixture : public ::testing::Test
{
protected:
    ShortcutSetFixture()
    {
        // The folder member is built before this body runs, so its path is ready here. This must
        // happen before a test touches the store.
        ryncore::testsupport::SetEnvironment("ZYL_PREFS_DIR", mPrefs.Path().u8string());
        auto& registry = zyl::uisupport::CommandRegistry::Get();
        registry.RegisterCommand(kCopy, u"copy", u"Edit.Copy", u"Copies the selection", false);
        registry.RegisterCommand(kPaste, u"paste", u"Edit.Paste", u"", false);
        registry.RegisterCommand(kZoomIn, u"zoom", u"View.Zoom.In", u"Zooms in", true);
        // Has no dot in its name, while the last command below has nothing in front of its dot;
        // the others are all grouped as in Edit.Copy.
        registry.RegisterCommand(kUngrouped, u"plain", u"Plain", u"", false);
        registry.RegisterCommand(kNudge, u"nudge", u"Edit.Nudge", u"", true);
        registry.RegisterCommand(kLeadingStop, u"lead", u".Lead", u"", false);
    }

    // Only forms the path. The folder need not exist, which lets a test check who creates it.
    std::filesystem::path SetsFolder() const { return mPrefs.Path() / "Shortcuts"; }

    // Creates the folder if needed and applies no name rules, so tests can plant files that the
    // store should ignore.
    void WriteSet(const std::string& inFileName, const std::string& inKeyMap) const
    {
        std::filesystem::create_directories(SetsFolder());
        ryncore::testsupport::WriteAll(SetsFolder() / inFileName, inKeyMap);
    }
    std::string ReadSet(const std::string& inFileName) const
    {
        return ryncore::testsupport::ReadAll(SetsFolder() / inFileName);
    }
    bool HasSet(const std::string& inFileName) const { return std::filesystem::exists(SetsFolder() / inFileName); }

    ryncore::testsupport::TempFolder mPrefs;
};

// The command's global shortcuts as texts, in list order; hold ones marked "hold ".
inline std::vector<std::string> ShortcutsOf(std::int32_t inCommandID)
{
    // Holds plain pointers to the manager's commands. The texts are built before returning, so the
    // result stays usable when other mappings are loaded later.
    std::vector<const zyl::uisupport::KeyCommand*> bound;
    KeyCommandManager::Get().GetShortcutList(inCommandID, bound);
    std::vector<std::string> texts;
    for (const auto* command : bound)
        texts.push_back(std::string(command->GetIsRepeat() ? "hold " : "")
            + ryncore::utility::UTF16to8(command->GetAsString()));
    return texts;
}

// The texts of every message box shown so far.
inline std::vector<std::string> MessageTexts()
{
    std::vector<std::string> texts;
    for (const auto& request : rynui::testing::MessageboxRequests())
        texts.push_back(ryncore::utility::UTF16to8(request.text));
    return texts;
}

} // namespace shortcuttest
