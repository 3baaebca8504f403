/*
 * Checks how commands are arranged and worded for a list of shortcuts. A command's display name
 * supplies both its group and its label, so the split is tested first, on plain strings and
 * without the fixture. The later tests look commands up by ID and check the grouping and the text
 * of each cell.
 */
#include "ShortcutTestSupport.h"

#include "zyl/sharedui/ShortcutCommandGroups.h"

namespace {

using namespace shortcuttest;
using zyl::sharedui::ShortcutCommandGroups;

// Only the first full stop splits, so View.Zoom.In keeps Zoom.In as its label. A name without one
// gives an empty label as well as an empty group, not the whole name as label.
TEST(ShortcutCommandGroupsSplit, SplitsADisplayNameAtItsFirstFullStop)
{
    struct Case
    {
        const char16_t* displayName;
        const char16_t* group;
        const char16_t* label;
    };
    for (const Case& c : {Case{u"Edit.Copy", u"Edit", u"Copy"}, Case{u"View.Zoom.In", u"View", u"Zoom.In"},
             Case{u"Plain", u"", u""}, Case{u".Lead", u"", u"Lead"}, Case{u"Trail.", u"Trail", u""}})
    {
        EXPECT_EQ(ShortcutCommandGroups::GetGroupName(c.displayName), c.group);
        EXPECT_EQ(ShortcutCommandGroups::GetCommandLabel(c.displayName), c.label);
    }
}

using ShortcutCommandGroupsTest = ShortcutSetFixture;

TEST_F(ShortcutCommandGroupsTest, GroupsInTheOrderOfTheirFirstCommandAndLeavesOutUngroupedOnes)
{
    const std::vector<ShortcutCommandGroups::Group> groups = ShortcutCommandGroups::Build();
    // Ends the test on a wrong count, since the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, u"Edit");
    EXPECT_EQ(groups[0].commandIDs, (std::vector<std::int32_t>{kCopy, kPaste, kNudge}));
    EXPECT_EQ(groups[1].name, u"View");
    EXPECT_EQ(groups[1].commandIDs, (std::vector<std::int32_t>{kZoomIn}));
}

TEST_F(ShortcutCommandGroupsTest, CellTextsShowLabelShortcutsWithoutHoldsAndDescription)
{
    KeyCommandManager& manager = KeyCommandManager::Get();
    manager.LoadKeyMappingsFromBuffer(kDefaultKeyMap);
    // Added before Ctrl+C, yet the cell is expected to list it second.
    manager.AddKeyMapping(kCopy, Control(35), kShift, KeyboardEvent::kKeyDown,
        nullptr, false);
    manager.AddKeyMapping(kCopy, Char(u'C'), kCtrl, KeyboardEvent::kKeyDown, nullptr, true);
    // This mapping has a context, and the expected cell text leaves it out.
    manager.AddKeyMapping(kCopy, Char(u'Q'), 0, KeyboardEvent::kKeyDown, "context", false);

    // Column 0 holds the label, column 1 the shortcuts joined by a comma and a space, and column 2
    // the description.
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kCopy, 0), u"Copy");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kCopy, 1), u"Ctrl+C, Shift+Del");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kCopy, 2), u"Copies the selection");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kZoomIn, 0), u"Zoom.In");
    // Empty texts are one space: no description, only a hold shortcut, an unknown command.
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kPaste, 2), u" ");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(kNudge, 1), u" ");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(99, 0), u" ");
    EXPECT_EQ(ShortcutCommandGroups::GetCommandCellText(99, 2), u" ");
    EXPECT_EQ(ShortcutCommandGroups::GetGroupCellText(u"Edit", 0), u"Edit");
    // A group row shows its name in column 0; its shortcut column gets the same single space as an
    // empty command cell.
    EXPECT_EQ(ShortcutCommandGroups::GetGroupCellText(u"Edit", 1), u" ");
}

} // namespace
