// The guide's tree-list example: a multi-column tree list with its header, in a window.

#include "GuideHost.h"

// [tree-includes]
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/selection/Manager.h"

#include "rynui/ui/KeyboardEvent.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
// [tree-includes end]

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/testing/Testing.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// [tree-controller]
// The list asks its controller for every cell's text, by the row's id and the column's
// attribute number, and tells it of selection changes, clicks and keys.
class TracksController : public zyl::UIMultiTreeListController
{
public:
    std::map<std::uint32_t, ryncore::UTF16String> names;

    void GetCellTextForNode(zyl::UIMultiTreeListView*, const boost::intrusive_ptr<zyl::UIMultiTreeListNode>& inNode,
        std::uint32_t& inAttribute, ryncore::UTF16String& outText) override
    {
        outText = inAttribute == kNameColumn ? names[inNode->GetID()] : u"Audio";
    }

    static constexpr std::uint32_t kNameColumn = 1;
    static constexpr std::uint32_t kKindColumn = 2;
};
// [tree-controller end]

TEST(TreeListGuide, AListWithColumnsRowsAndKeys)
{
    guide::UseScratchPreferences();
    guide::HostApp<> host;
    ASSERT_TRUE(guide::Start(host));
    TracksController controller;

    // [tree-build]
    // One node: the header strip on top, the rows below, each in a scroll view.
    boost::intrusive_ptr<zyl::UIMultiTreeList> list(new zyl::UIMultiTreeList(&controller));
    zyl::UIMultiTreeListView* tracks = list->GetTreeControl();
    // Columns: attribute number, width, minimum width, title, compare (none: by text).
    tracks->InsertColumn(TracksController::kNameColumn, 160.0f, 40.0f, u"Name", zyl::hierarchyview::CompareFxnPtr());
    tracks->InsertColumn(TracksController::kKindColumn, 80.0f, 40.0f, u"Kind", zyl::hierarchyview::CompareFxnPtr());
    tracks->Init(); // an empty hierarchy and selection, before any row
    tracks->SetSortColumn(0);

    // Rows are counted entries with an id of the host's choosing.
    zyl::UIMultiTreeListView::NodeList rows;
    for (std::uint32_t id = 1; id <= 3; ++id)
    {
        controller.names[id] = u"Track " + ryncore::utility::UTF8to16(std::to_string(id));
        rows.push_back(new zyl::UIMultiTreeListNode(tracks, id, false, nullptr));
    }
    tracks->InsertItems(rows); // then sorted once

    // Placed in a window like any node; it lays out its header and rows to its size.
    list->UI_SetLocalRectF(ryncore::geom::FloatRect(0, 0, 240, 160));
    host.GetWorkspace()->GetMainTopLevelWindow()->ChildPushBack(list);
    // [tree-build end]

    // [tree-key]
    // Keys reach the rows' view; the list's navigation reads the Windows virtual-key code
    // (the event's OS code), negated for an extended key such as the arrow keys.
    const std::int16_t osCode = -VK_DOWN;
    const rynui::ui::KeyboardEvent down(rynui::ui::KeyboardEvent::kKeyDown,
        rynui::ui::KeyboardCode::CreateFromControlCode(rynui::ui::KeyboardEvent::GetControlCode(osCode), true), 0,
        false, osCode);
    // [tree-key end]
    // [tree-select]
    // The rows' selection is a selection manager's, shared with the rest of the host.
    tracks->GetSelectionManager()->Select(
        {rows[0].get()}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    // [tree-select end]
    auto* rowsView = list->GetListScrollView()->GetContentView();
    rynui::testing::DeliverKeyboardEvent(rowsView, down);
    const auto selected = tracks->GetSelected();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->GetID(), 2u);

    host.GetWorkspace()->GetMainTopLevelWindow()->ChildRemove(list.get());
    host.Terminate();
}

} // namespace
