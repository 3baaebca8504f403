/*
 * Checks a tab that lists a workspace's nodes in columns, below a header that follows the list
 * sideways. The tests make a workspace that draws to a recorder, build the tab on it and reach the
 * tab's inner views through their nesting. From there they compare the layout rectangles, the
 * painted titles and the rows. The list holds a snapshot: it starts empty, and a refresh, by the
 * button or by a direct call, reads the node tree again. The last test takes the texts of a single
 * node without any tab.
 */
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/sharedui/NodeSpyColList.h"
#include "zyl/sharedui/SpyNodeData.h"
#include "zyl/sharedui/ViewDebuggerTab.h"
#include "zyl/sharedui/ViewDebuggerTabCreator.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_PlacardView.h"
#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/testing/Testing.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::UTF16to8;
using rynui::ui::UI_NodeP;
using zyl::hierarchyview::HierarchyEntryBase;
using zyl::sharedui::NodeSpyColList;
using zyl::sharedui::SpyNodeData;
using zyl::sharedui::ViewDebuggerTab;
using zyl::sharedui::ViewDebuggerTabCreator;
using zyl::trackview::RYNPlatformView;

// A workspace that draws with a recording surface.
class DrawingWorkspace : public rynworkspace::workspace::Workspace
{
public:
    DrawingWorkspace() : Workspace(false) {}

    // Hands out the address of a member, so the pointer is good only while the workspace lives.
    // The tests hold the workspace in an intrusive pointer for that reason.
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &mSupplier; }

private:
    rynui::pictor::RecordingSupplier mSupplier;
};

// The pieces of a panel, found the way the panel lays them out.
struct PanelParts
{
    // Depends on the order of the tab's children: the list's scroll view is 0 and the header's is
    // 1. Each step uses the pointers found before it, so the scroll views come first, then their
    // content views, then the overlays inside. The pointers own nothing and hold only while the
    // tab keeps its views.
    explicit PanelParts(ViewDebuggerTab& inTab)
    {
        listScroll = dynamic_cast<zyl::trackview::PlatformScrollView*>(inTab.ChildGet(0).get());
        headerScroll = dynamic_cast<rynui::controls::UI_ManualScrollView*>(inTab.ChildGet(1).get());
        listView = dynamic_cast<RYNPlatformView*>(listScroll->GetContentView());
        headerView = dynamic_cast<RYNPlatformView*>(headerScroll->GetContentView());
        list = dynamic_cast<NodeSpyColList*>(listView->GetTrackView()->GetOverlays().at(0));
        header = dynamic_cast<zyl::hierarchyview::MultiColumnHeaderView*>(headerView->GetTrackView()->GetOverlays().at(0));
        auto* placard = dynamic_cast<rynui::controls::UI_PlacardView*>(listScroll->GetHorizInlineView());
        refresh = dynamic_cast<rynui::controls::UI_TextButton*>(placard->ChildGet(0).get());
    }

    zyl::trackview::PlatformScrollView* listScroll;
    rynui::controls::UI_ManualScrollView* headerScroll;
    RYNPlatformView* listView;
    RYNPlatformView* headerView;
    NodeSpyColList* list;
    zyl::hierarchyview::MultiColumnHeaderView* header;
    rynui::controls::UI_TextButton* refresh;
};

std::string Cell(HierarchyEntryBase* inRow, std::uint32_t inAttribute)
{
    ryncore::UTF16String text;
    inRow->GetCellText(inAttribute, text);
    return UTF16to8(text);
}

// Each row as "depth:class|id|visible", in the order of the deep walk.
std::vector<std::string> Rows(const NodeSpyColList& inList)
{
    std::vector<std::string> rows;
    const zyl::hierarchyview::HierarchyGeometry& geometry = *inList.GetGeometry();
    // The deep walk also visits the root entry, which stands for no node and is skipped. Depth
    // counts the parents between a row and that root, so a row directly below it has 0 and its
    // children have 1.
    for (auto row = geometry.beginDeep(); row != geometry.endDeep(); ++row)
    {
        if (*row == inList.GetRootEntry())
            continue;
        int depth = 0;
        for (const HierarchyEntryBase* entry = (*row)->GetParent(); entry != inList.GetRootEntry(); entry = entry->GetParent())
            ++depth;
        rows.push_back(std::to_string(depth) + ":" + Cell(*row, zyl::sharedui::kSpyClassNameAttribute) + "|"
            + Cell(*row, zyl::sharedui::kSpyNodeIdAttribute) + "|" + Cell(*row, zyl::sharedui::kSpyVisibleAttribute));
    }
    return rows;
}

UI_NodeP AddNode(rynui::ui::UI_Container& ioParent, UI_NodeP inNode, const std::string& inId)
{
    // The returned pointer keeps the node alive, so a test can still use it after taking it out of
    // its parent.
    inNode->UI_SetNodeID(inId);
    ioParent.ChildPushBack(inNode);
    return inNode;
}

// The members are built in the order they are declared: the tab needs the workspace, and the parts
// need a finished tab. The rectangle is set last, in the constructor's body, when the parts are
// already known, so tests see how the existing views are laid out again.
class ViewDebuggerTabFixture : public ::testing::Test
{
protected:
    ViewDebuggerTabFixture()
    {
        mTab->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 500.0f, 300.0f));
    }

    boost::intrusive_ptr<DrawingWorkspace> mWorkspace{new DrawingWorkspace};
    boost::intrusive_ptr<ViewDebuggerTab> mTab{new ViewDebuggerTab(mWorkspace.get(), nullptr, u"Spy")};
    PanelParts mParts{*mTab};
};

TEST(ViewDebuggerTabCreatorTest, MakesSpyTabsOfItsType)
{
    ViewDebuggerTabCreator creator;
    boost::intrusive_ptr<DrawingWorkspace> workspace(new DrawingWorkspace);
    // The type is asked for both on the class and on an object, as it can be had without a creator
    // at hand. It is a fixed key, unlike the title shown to the user.
    EXPECT_EQ("ZYL_UINodeSpy", ViewDebuggerTabCreator::GetTabType());
    EXPECT_EQ("ZYL_UINodeSpy", creator.GetTabType());

    boost::intrusive_ptr<rynworkspace::workspace::TabPanel> panel(creator.CreateTabPanel(workspace.get(), nullptr));

    ASSERT_NE(nullptr, dynamic_cast<ViewDebuggerTab*>(panel.get()));
    EXPECT_EQ(u"UI_Node Spy", panel->GetTitle());
    EXPECT_EQ("ZYL_UINodeSpy", panel->GetTabType());
    EXPECT_EQ(workspace.get(), panel->GetWorkspace());
    EXPECT_TRUE(panel->IsClosable() && panel->HasFlyoutMenu());
    EXPECT_EQ(nullptr, panel->GetEventCallback());
    EXPECT_TRUE(panel->UI_SupportsPictor());
}

TEST_F(ViewDebuggerTabFixture, AFreshPanelShowsTheFourTitlesOverAnEmptyList)
{
    mTab->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 1000.0f, 300.0f));
    const std::vector<std::string> calls = rynui::testing::Paint(*mParts.headerView, ryncore::geom::IntRect(0, 0, 1000, 20));
    std::vector<std::string> titles;
    for (const std::string& call : calls)
    {
        // The searched start, up to and including the opening quote, is 20 characters long, so the
        // title begins at index 20. For Node the closing quote is at 24, and 24 - 20 gives its
        // length of 4.
        if (call.rfind("DrawTextWithShadow(\"", 0) == 0)
            titles.push_back(call.substr(20, call.find('"', 20) - 20));
    }

    EXPECT_EQ((std::vector<std::string>{"Node", "LocalRectF", "Visible", "Node D"}), titles);
    // Columns count from 0, so index 3 below is the fourth and last one.
    EXPECT_EQ(4, mParts.list->GetNumberOfColumns());
    EXPECT_EQ(130.0f, mParts.list->GetColumnWidth(3));
    EXPECT_EQ(20.0f, mParts.list->GetMinColumnWidth(3));
    ryncore::UTF16String last;
    mParts.list->GetColumnDescriptor(3, last);
    EXPECT_EQ(u"Node D", last);
    EXPECT_EQ(mParts.list, mParts.header->GetMultiColumnView());
    EXPECT_TRUE(mParts.list->GetRootEntry()->GetChildren().empty());
    EXPECT_EQ(u"Refresh", mParts.refresh->GetText());
    // Beside the horizontal scroll bar, at the foot of the list's scroll view.
    EXPECT_EQ(FloatRect(0.0f, 263.0f, 72.0f, 17.0f), mParts.refresh->UI_GetParentNode()->UI_GetLocalRectF());
}

TEST_F(ViewDebuggerTabFixture, TheHeaderTakesTheTopAndTheListTheRest)
{
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 500.0f, 20.0f), mParts.headerScroll->UI_GetLocalRectF());
    // The header takes 20 of the 300, which leaves 280 for the list.
    EXPECT_EQ(FloatRect(0.0f, 20.0f, 500.0f, 280.0f), mParts.listScroll->UI_GetLocalRectF());

    // The children lie in the tab's own coordinates, wherever the tab stands.
    mTab->UI_SetLocalRectF(FloatRect(10.0f, 30.0f, 200.0f, 10.0f));
    // The tab is only 10 high, yet the header keeps its full 20. The list would get 10 - 20 = -10
    // and is held at 0, so its height does not turn negative.
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 200.0f, 20.0f), mParts.headerScroll->UI_GetLocalRectF());
    EXPECT_EQ(FloatRect(0.0f, 20.0f, 200.0f, 0.0f), mParts.listScroll->UI_GetLocalRectF());

    // Only the position changes here, and the children must not move with it.
    mTab->UI_SetLocalRectF(FloatRect(40.0f, 5.0f, 200.0f, 10.0f));
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 200.0f, 20.0f), mParts.headerScroll->UI_GetLocalRectF());
}

TEST(ViewDebuggerTabTest, ATabPlacedAwayFromItsParentsOriginLaysOutInsideItself)
{
    boost::intrusive_ptr<DrawingWorkspace> workspace(new DrawingWorkspace);
    boost::intrusive_ptr<ViewDebuggerTab> tab(new ViewDebuggerTab(workspace.get(), nullptr, u"Spy"));
    // The very first rectangle is already away from the origin. A layout that mixed in the
    // parent's coordinates would put the header at (10, 5) instead of (0, 0).
    tab->UI_SetLocalRectF(FloatRect(10.0f, 5.0f, 500.0f, 300.0f));
    const PanelParts parts(*tab);

    EXPECT_EQ(FloatRect(0.0f, 0.0f, 500.0f, 20.0f), parts.headerScroll->UI_GetLocalRectF());
    EXPECT_EQ(FloatRect(0.0f, 20.0f, 500.0f, 280.0f), parts.listScroll->UI_GetLocalRectF());
}

TEST_F(ViewDebuggerTabFixture, RefreshListsTheNodeTreeDepthFirstAndReplacesTheLastSnapshot)
{
    const UI_NodeP frame = AddNode(*mWorkspace, new rynui::ui::UI_SubView, "Frame");
    // AddNode returns the general node type, so the sub view is cast back to a container before it
    // can take children.
    auto& frameContainer = static_cast<rynui::ui::UI_Container&>(*frame);
    const UI_NodeP hidden = AddNode(frameContainer, new rynui::ui::UI_Node, "");
    hidden->UI_Show(false);
    AddNode(frameContainer, new rynui::controls::UI_TextButton, "Go");
    AddNode(*mWorkspace, new rynui::ui::UI_Node, "Last");

    // Does what a press of the button does, which shows that the button is wired to the list.
    mParts.refresh->SendControlMessages();

    // A hidden node is listed too, with false in its last column, and a missing id gives an empty
    // text. Children follow their parent directly, so Last comes after both nodes inside Frame.
    // The workspace itself gets no row.
    EXPECT_EQ((std::vector<std::string>{"0:class rynui::ui::UI_SubView|Frame|true", "1:class rynui::ui::UI_Node||false",
                  "1:class rynui::controls::UI_TextButton|Go|true", "0:class rynui::ui::UI_Node|Last|true"}),
        Rows(*mParts.list));

    mWorkspace->ChildRemove(frame.get());
    mParts.list->Refresh();
    // Removing Frame takes its two children off the list as well. Rows from the first snapshot
    // must not remain beside the new one.
    EXPECT_EQ((std::vector<std::string>{"0:class rynui::ui::UI_Node|Last|true"}), Rows(*mParts.list));
}

TEST_F(ViewDebuggerTabFixture, HorizontalScrollingOfTheListMovesTheHeaderAndVerticalScrollingDoesNot)
{
    // Gives the list enough rows to be scrolled down.
    for (int index = 0; index < 30; ++index)
        AddNode(*mWorkspace, new rynui::ui::UI_Node, "n" + std::to_string(index));
    mParts.list->Refresh();

    mParts.listView->DataPos(FloatPoint(50.0f, 0.0f), true);
    mParts.listView->DataPos(FloatPoint(50.0f, 40.0f), true);

    EXPECT_EQ(FloatPoint(50.0f, 40.0f), mParts.listView->DataPos());
    // The second move changes only the height, and the header keeps 50 across and 0 down. Copying
    // the whole position would have pushed the titles 40 up and out of their strip.
    EXPECT_EQ(FloatPoint(50.0f, 0.0f), mParts.headerView->DataPos());
}

TEST(SpyNodeDataTest, TakesTheNodesClassIdVisibilityAndRectangleAsTexts)
{
    boost::intrusive_ptr<rynui::ui::UI_Node> node(new rynui::controls::UI_TextButton);
    // The two bytes after Ok are the UTF-8 form of one character, U+00E9, so the id has to be
    // converted and not copied byte by byte.
    node->UI_SetNodeID("Ok\xC3\xA9");
    node->UI_SetLocalRectF(FloatRect(-1.5f, 2.25f, 120.0f, 20.0f));
    node->UI_Show(false);
    const boost::intrusive_ptr<SpyNodeData> data(new SpyNodeData(*node));

    struct Case
    {
        std::uint32_t attribute;
        std::u16string text;
    };
    // The rectangle is written with six decimals, so -1.5 becomes -1.500000. Attribute 5 is one
    // the data does not answer, and it has to leave the caller's text as it was.
    for (const Case& c : {Case{0x6E616D65, u"class rynui::controls::UI_TextButton"},
             Case{0x6C726374, u"(-1.500000, 2.250000, 120.000000, 20.000000)"}, Case{0x76697369, u"false"},
             Case{0x6E646964, u"Ok\u00E9"}, Case{5, u"kept"}})
    {
        // Set anew for each case, so that a text from the case before cannot pass for an answer.
        ryncore::UTF16String text = u"kept";
        data->GetCellText(c.attribute, text);
        EXPECT_EQ(c.text, text) << c.attribute;
    }
}

} // namespace
