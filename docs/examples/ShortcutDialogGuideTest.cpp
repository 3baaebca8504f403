// The guide's shortcut-dialog example: opening the editor over the host's commands and
// keeping the chosen set, with a test's modal runner standing in for the user.

#include "GuideHost.h"

// [shortcut-includes]
#include "zyl/sharedui/ShortcutDialog.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"
// [shortcut-includes end]

#include "rynui/controls/UI_ControlView.h"
#include "rynui/testing/DialogTesting.h"

#include <gtest/gtest.h>

namespace {

// [shortcut-dialog]
// The shortcut set the user chose last time (empty: the host's default key map), kept in
// the preferences by the host.
ryncore::UTF16String gCurrentSet;

void EditShortcuts(const ryncore::UTF8String& inDefaultKeyMap)
{
    boost::intrusive_ptr<zyl::sharedui::ShortcutDialog> dialog(
        new zyl::sharedui::ShortcutDialog(gCurrentSet, inDefaultKeyMap));
    dialog->RunModal(); // OK writes the set's file; Cancel restores the shortcuts
    gCurrentSet = dialog->GetCurrentShortcutSetName();
}
// [shortcut-dialog end]

TEST(ShortcutDialogGuide, TheEditorOpensOverTheRegisteredCommands)
{
    guide::UseScratchPreferences();
    guide::HostApp<> host;
    ASSERT_TRUE(guide::Start(host));
    // [shortcut-commands]
    // A command appears in the dialog under the group its display name gives:
    // "Transport.Play" is listed as "Play" in the group "Transport".
    zyl::uisupport::CommandRegistry::Get().RegisterCommand(
        1001, u"Play", u"Transport.Play", u"Plays from the cursor", false);
    // [shortcut-commands end]
    const char* const defaultKeyMap = "<?xml version='1.0'?>\n<keymap>\n</keymap>\n";

    // The user presses OK at once.
    int runs = 0;
    rynui::testing::SetModalRunner([&](rynui::ui::OS_Dialog& ioDialog) {
        ++runs;
        auto* ok = dynamic_cast<zyl::sharedui::ShortcutDialog&>(ioDialog)
                       .GetNodeForIDAs<rynui::controls::UI_ControlView>("OkButton");
        ASSERT_NE(ok, nullptr);
        rynui::testing::ClickControl(*ok);
    });
    EditShortcuts(defaultKeyMap);
    rynui::testing::SetModalRunner({});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(gCurrentSet.empty());

    host.Terminate();
}

} // namespace
