#include "zyl/sharedui/ViewDebuggerTab.h"

#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/sharedui/NodeSpyColList.h"
#include "zyl/sharedui/ViewDebuggerTabCreator.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_PlacardView.h"
#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/MessageFunctionAdapter.h"
#include "rynui/ui/Theme.h"
#include "rynworkspace/workspace/Workspace.h"

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>

namespace zyl::sharedui {

using ryncore::geom::FloatRect;
using trackview::PlatformView;
using trackview::RYNPlatformView;
using trackview::TrackView;

namespace {

constexpr std::int32_t kBackgroundColor = 277;
constexpr float kHeaderHeight = 20.0f;
constexpr float kPlacardHeight = 17.0f;
constexpr float kRefreshButtonWidth = 72.0f;

struct ColumnSpec
{
    std::uint32_t attribute;
    float width;
    float minWidth;
    const char16_t* title;
};

constexpr ColumnSpec kColumns[] = {
    {kSpyClassNameAttribute, 400.0f, 15.0f, u"Node"},
    {kSpyLocalRectAttribute, 300.0f, 15.0f, u"LocalRectF"},
    {kSpyVisibleAttribute, 60.0f, 15.0f, u"Visible"},
    {kSpyNodeIdAttribute, 130.0f, 20.0f, u"Node D"},
};

// A shown platform view with a track view of its own, fixed at scale 1 and not centred.
boost::intrusive_ptr<RYNPlatformView> MakePlatformView(TrackView*& outTrackView)
{
    boost::intrusive_ptr<RYNPlatformView> view(new RYNPlatformView);
    auto track = std::make_unique<TrackView>(*view, false, 1.0f, 1.0f);
    outTrackView = track.get();
    view->SetTrackView(track);
    view->UI_Show(true);
    return view;
}

void Install(TrackView& ioTrackView, std::unique_ptr<trackview::Overlay> inOverlay)
{
    ioTrackView.InstallOverlay(inOverlay, true);
}

// The "Refresh" button, on a placard for a scroll bar's row. The button goes with the
// list's scroll view, as does the list itself.
boost::intrusive_ptr<rynui::controls::UI_PlacardView> MakeRefreshPlacard(NodeSpyColList& ioList)
{
    boost::intrusive_ptr<rynui::controls::UI_PlacardView> placard(new rynui::controls::UI_PlacardView(
        0, 5.0f, rynui::ui::GetColor(kBackgroundColor), kPlacardHeight));
    placard->UI_Show(true);
    boost::intrusive_ptr<rynui::controls::UI_TextButton> button(new rynui::controls::UI_TextButton);
    button->SetText(u"Refresh");
    button->NotifyWhenChanged(rynui::ui::MakeMessageFunction(&NodeSpyColList::RefreshOnChange, &ioList));
    placard->AddChildToPlacard(button, kRefreshButtonWidth);
    return placard;
}

} // namespace

ViewDebuggerTab::ViewDebuggerTab(rynworkspace::workspace::Workspace* inWorkspace,
    rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle)
    : TabPanel(inWorkspace, inFrame, true, ViewDebuggerTabCreator::GetTabType(), inTitle, nullptr, true)
{
    const rynui::pictor::SupplierInterface* supplier = inWorkspace != nullptr ? inWorkspace->GetDrawSupplier() : nullptr;

    TrackView* listTrack = nullptr;
    const boost::intrusive_ptr<RYNPlatformView> listView = MakePlatformView(listTrack);
    boost::intrusive_ptr<trackview::PlatformScrollView> listScroll(
        new trackview::PlatformScrollView(ryncore::utility::OptionFlags(), listView));
    listScroll->UI_SetDrawSupplier(supplier);
    ChildPushBack(listScroll);
    listScroll->UI_Show(true);
    auto ownedList = std::make_unique<NodeSpyColList>(listTrack, inWorkspace);
    NodeSpyColList* list = ownedList.get();
    Install(*listTrack, std::move(ownedList));
    listScroll->SetHorizInlineView(MakeRefreshPlacard(*list));

    TrackView* headerTrack = nullptr;
    const boost::intrusive_ptr<RYNPlatformView> headerView = MakePlatformView(headerTrack);
    boost::intrusive_ptr<rynui::controls::UI_ManualScrollView> headerScroll(
        new rynui::controls::UI_ManualScrollView(headerView));
    headerScroll->UI_SetDrawSupplier(supplier);
    ChildPushBack(headerScroll);
    headerScroll->UI_Show(true);
    auto header = std::make_unique<hierarchyview::MultiColumnHeaderView>(headerTrack, true);
    header->SetMultiColumnView(list);
    list->GetColumnStateChangedNoter()->AddListener(header.get());
    Install(*headerTrack, std::move(header));

    for (const ColumnSpec& column : kColumns)
        list->InsertColumn(column.attribute, column.width, column.minWidth, column.title, hierarchyview::CompareFxnPtr());
    list->Init();

    // The callback holds the header's view, so that the header never outlives it in a
    // dangling way and goes before the list does.
    listView->NotifyWhenDataPosChanged(boost::make_shared<boost::function<void(PlatformView*)>>(
        [headerView](PlatformView* inListView) { headerView->DependantDataPosChanged(inListView, true, false); }));

    LayOutChildren();
}

ViewDebuggerTab::~ViewDebuggerTab()
{
    while (ChildSize() > 0)
        ChildRemove(ChildGet(ChildSize() - 1).get());
}

bool ViewDebuggerTab::UI_SupportsPictor() const
{
    return true;
}

void ViewDebuggerTab::UI_Draw(rynui::pictor::Pictor& ioPictor)
{
    UI_DispatchDrawFromRoot(ioPictor, rynui::ui::GetColor(kBackgroundColor), true);
}

void ViewDebuggerTab::UI_SizeChanged(const FloatRect& inBounds)
{
    TabPanel::UI_SizeChanged(inBounds);
    LayOutChildren();
}

void ViewDebuggerTab::LayOutChildren()
{
    if (ChildSize() < 2)
        return;
    // The children stand in the tab's own coordinates, so a move of the tab leaves them be.
    const FloatRect bounds = UI_GetLocalRectF();
    ChildGet(1)->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, bounds.width, kHeaderHeight));
    ChildGet(0)->UI_SetLocalRectF(
        FloatRect(0.0f, kHeaderHeight, bounds.width, std::max(bounds.height - kHeaderHeight, 0.0f)));
}

} // namespace zyl::sharedui
