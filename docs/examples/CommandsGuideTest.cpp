// The guide's commands, command registry, key map and menu examples, run as a test.

#include "GuideHost.h"

// [commands-includes]
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/ui/KeyboardEvent.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
// [commands-includes end]

#include <gtest/gtest.h>

#include <vector>

namespace {

// [command-ids]
// Command ids are the host's own; the registry gives each a name and a display name.
constexpr std::int32_t kCmdPlay = 1001;
constexpr std::int32_t kCmdStop = 1002;
constexpr std::int32_t kCmdRefresh = 1003;
// [command-ids end]

// [command-registry]
// The command registry: each command's name (what key maps name it by), its display name
// and description (localisation keys: "$$$/key=default text"; a display name of the
// form "Group.Label" files the command under a group in the shortcut dialog), its id and
// whether it repeats while its key is held.
const char* const kCommandRegistry = R"(<?xml version='1.0'?>
<cmdreg>
  <cmd>
    <name>Play</name>
    <displayname>($$$/guide/cmd/Play=Transport.Play)</displayname>
    <id>1001</id>
    <description>$$$/guide/cmd/PlayHelp=Plays from the cursor</description>
    <repeatable>false</repeatable>
  </cmd>
  <cmd>
    <name>Stop</name>
    <displayname>($$$/guide/cmd/Stop=Transport.Stop)</displayname>
    <id>1002</id>
    <description>$$$/guide/cmd/StopHelp=Stops playing</description>
    <repeatable>false</repeatable>
  </cmd>
  <cmd>
    <name>Refresh</name>
    <displayname>($$$/guide/cmd/Refresh=View.Refresh)</displayname>
    <id>1003</id>
    <description>$$$/guide/cmd/RefreshHelp=Draws the views again</description>
    <repeatable>false</repeatable>
  </cmd>
</cmdreg>
)";
// [command-registry end]

// [key-map]
// A key map names commands by their registry names. A printable key is its character
// (<uchar>), any other key its control code (<key>; F5 is 11); <mod> holds <shift/>,
// <cmdkey/> (Control) and <alt/>.
const char* const kKeyMap = R"(<?xml version='1.0'?>
<keymap>
<keycmd>
<cmd>Play</cmd>
<uchar> </uchar>
</keycmd>
<keycmd>
<cmd>Stop</cmd>
<uchar>S</uchar>
<mod>
<shift/>
<cmdkey/>
</mod>
</keycmd>
<keycmd>
<cmd>Refresh</cmd>
<key>11</key>
</keycmd>
</keymap>
)";
// [key-map end]

// [transport-attachment]
// Commands live in attachments as much as in handlers: this one plugs into the application
// object and answers for the transport.
class TransportAttachment : public zyl::uisupport::CommandAttachment
{
public:
    bool playing = false;

private:
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdPlay && inCommand != kCmdStop)
            return false; // not ours: the chain goes on
        playing = inCommand == kCmdPlay;
        return true;
    }

    // Asked each time a menu opens and before a shortcut runs its command: answering true
    // says this link decides; then the three out-values count.
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool& outChecked,
        ryncore::UTF16String&) override
    {
        if (inCommand != kCmdPlay && inCommand != kCmdStop)
            return false;
        outEnabled = inCommand == kCmdPlay ? !playing : playing;
        outChecked = false;
        return true;
    }
};
// [transport-attachment end]

// [commands-host]
class CommandsHost : public guide::HostApp<>
{
public:
    CommandsHost() { AddAttachment(&transport); }
    ~CommandsHost() override { RemoveAttachment(&transport); }

    TransportAttachment transport;
    int refreshes = 0;

private:
    // Start-up asks for the commands before key routing is switched on.
    void RegisterApplicationCommands() override
    {
        zyl::uisupport::CommandRegistry::Get().LoadFromBuffer(kCommandRegistry);
    }

    // Key maps name commands by name, so they are read once the registry is filled.
    bool InitApplication(const zyl::app::AppInitArgs& inArgs) override
    {
        zyl::uisupport::KeyCommandManager::Get().LoadKeyMappingsFromBuffer(kKeyMap);
        return HostApp::InitApplication(inArgs);
    }

    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdRefresh)
            return false;
        ++refreshes;
        return true;
    }
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool&, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdRefresh)
            return false;
        outEnabled = true;
        return true;
    }
};
// [commands-host end]

// [deliver-key]
// What the UI library does with a key that no node wanted: the main top-level window offers
// it to the key commands. The code is the key's character, or the control code of its
// Win32 virtual-key code; 0x02 is Shift, 0x04 Control, 0x10 Alt.
bool PressKey(CommandsHost& ioHost, rynui::ui::KeyboardCode inCode, unsigned char inModifiers,
    std::int16_t inVirtualKey = 0)
{
    auto* window = ioHost.GetWorkspace()->GetMainTopLevelWindow();
    const rynui::ui::KeyboardEvent event(rynui::ui::KeyboardEvent::kKeyDown, inCode, inModifiers, false, inVirtualKey);
    return window->UI_DoKeyboardEvent(window, event);
}
// [deliver-key end]

TEST(CommandsGuide, CommandsRunThroughTheChainsFromMenusAndKeys)
{
    guide::UseScratchPreferences();
    CommandsHost host;
    ASSERT_TRUE(guide::Start(host));

    // [run-command]
    // A menu choice arrives as WM_COMMAND; code can run a command the same way.
    zyl::uisupport::CommandHandlerBase::CallCommandChain(kCmdPlay);
    // [run-command end]
    EXPECT_TRUE(host.transport.playing);

    using rynui::ui::KeyboardCode;
    using rynui::ui::KeyboardEvent;
    // [key-examples]
    // Ctrl+Shift+S: a printable key, by its character.
    PressKey(host, KeyboardCode::CreateFromKeyboardChar(u'S', false), 0x02 | 0x04);
    // F5: a key without a character, by the control code of its virtual-key code.
    PressKey(host, KeyboardCode::CreateFromControlCode(KeyboardEvent::GetControlCode(VK_F5), false), 0, VK_F5);
    // [key-examples end]
    EXPECT_FALSE(host.transport.playing);
    EXPECT_EQ(host.refreshes, 1);

    // [shortcut-text]
    // The text menus show after an item's title, and the shortcut dialog lists.
    ryncore::UTF16String text;
    zyl::uisupport::KeyCommandManager::Get().GetShortcutString(kCmdStop, text); // "Ctrl+Shift+S"
    // [shortcut-text end]
    EXPECT_EQ(text, u"Ctrl+Shift+S");

    // [add-binding]
    // Bindings can be made in code too: Ctrl+R plays, in the global list (no context).
    zyl::uisupport::KeyCommandManager::Get().AddKeyMapping(kCmdPlay,
        rynui::ui::KeyboardCode::CreateFromKeyboardChar(u'R', false), 0x04,
        rynui::ui::KeyboardEvent::kKeyDown, nullptr, false);
    // [add-binding end]
    EXPECT_TRUE(PressKey(host, KeyboardCode::CreateFromKeyboardChar(u'R', false), 0x04));
    EXPECT_TRUE(host.transport.playing);

    host.Terminate();
}

} // namespace
