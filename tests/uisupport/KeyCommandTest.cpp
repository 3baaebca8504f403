/*
 * Checks KeyCommand by itself, without routing: SameAs must give the stated answer for every pair
 * of command and event in kKeyMatchCases, and the shortcut text must have its expected form.
 */
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "uisupport/KeyMatchCases.h"

#include <gtest/gtest.h>

namespace {

using namespace keytest;
using zyl::uisupport::KeyCommand;
using zyl::uisupport::KeyCommandManager;

class KeyCommandSameAs : public ::testing::TestWithParam<KeyMatchCase>
{
};

TEST_P(KeyCommandSameAs, FollowsModifiersKeyActionAndRepeat)
{
    const KeyMatchCase& match = GetParam();
    const KeyCommand command(7, match.command.code, match.command.modifiers, match.command.action, match.command.repeat);
    const KeyboardEvent event(match.event.action, match.event.code, match.event.modifiers, match.event.repeat);
    EXPECT_EQ(command.SameAs(event), match.same);
}

// The entry's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, KeyCommandSameAs, ::testing::ValuesIn(kKeyMatchCases),
    [](const ::testing::TestParamInfo<KeyMatchCase>& inInfo) { return std::string(inInfo.param.name); });

TEST(KeyCommand, ShowsTheShortcutTextOfItsKeyAndModifiers)
{
    // The hold flag leaves no trace in the text.
    const KeyCommand command(42, Control(38), kCtrl | kShift, KeyboardEvent::kKeyDown, true);
    EXPECT_EQ(command.GetAsString(), u"Ctrl+Shift+Page Up");
}

} // namespace
