/*
 * Builds a multi-column tree list from two scroll views, one for the rows and one for the column
 * headers above them. The header view works on the tree control, listens for its column changes
 * and follows the list's data position through a bound callback. UpdateSize splits the bounds
 * between the two and runs again whenever the size, the header height or the header's visibility
 * changes.
 */
#include "zyl/sharedui/UIMultiTreeList.h"

#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/sharedui/src/CompareCellTexts.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/utility/WideString.h"

#include "ryncore/debug/Contract.h"

#include <windows.h>

#include <boost/bind/bind.hpp>

#include <memory>

namespace zyl {

namespace {

constexpr const char* kSourcePath = "..\\..\\sharedui\\src\\UIMultiTreeList";

using ryncore::geom::FloatRect;

// A shown platform view owning a track view of fixed scale 1.
boost::intrusive_ptr<trackview::RYNPlatformView> MakePlatformView()
{
    const boost::intrusive_ptr<trackview::RYNPlatformView> view(new trackview::RYNPlatformView);
    std::unique_ptr<trackview::TrackView> track = std::make_unique<trackview::TrackView>(*view, false, 1.0f, 1.0f);
    view->SetTrackView(track);
    view->UI_Show(true);
    return view;
}

// InstallOverlay takes the pointer by reference, so the temporary that callers move in needs a
// name here.
void Install(trackview::TrackView& ioTrack, std::unique_ptr<trackview::Overlay> inOverlay)
{
    ioTrack.InstallOverlay(inOverlay, false);
}

} // namespace

// Gives a strict "less than" fit for sorting. "Apple" and "apple" compare as equal, so the result
// is false in both directions.
bool CompareCellTexts(std::uint32_t inAttribute, const hierarchyview::HierarchyEntryBase* inLHS,
    const hierarchyview::HierarchyEntryBase* inRHS)
{
    if (inLHS == nullptr)
        ryncore::debug::ContractFailure("inLHS", kSourcePath, 292);
    if (inRHS == nullptr)
        ryncore::debug::ContractFailure("inRHS", kSourcePath, 293);
    ryncore::UTF16String lhs;
    ryncore::UTF16String rhs;
    // Cell texts are asked of entries that their trees hold; asking changes nothing.
    const_cast<hierarchyview::HierarchyEntryBase*>(inLHS)->GetCellText(inAttribute, lhs);
    const_cast<hierarchyview::HierarchyEntryBase*>(inRHS)->GetCellText(inAttribute, rhs);
    // A length of -1 makes the call read up to the terminating null. On failure it returns 0,
    // which also counts as not less.
    const int order = CompareStringW(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH,
        utility::AsWide(lhs.c_str()), -1, utility::AsWide(rhs.c_str()), -1);
    return order == CSTR_LESS_THAN;
}

UIMultiTreeList::UIMultiTreeList(UIMultiTreeListController* inController, selection::Node* inDefaultSelectable,
    std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut)
{
    UI_SetNodeID("UIMultiTreeList");

    const boost::intrusive_ptr<trackview::RYNPlatformView> listView = MakePlatformView();
    trackview::TrackView& listTrack = *listView->GetTrackView();
    auto treeControl = std::make_unique<UIMultiTreeListView>(inController, &listTrack, true, inDefaultSelectable,
        inIndent, inSingleSelect, inAllowsDragOut, true, false);
    // The raw pointer must be taken before Install, since the move leaves treeControl empty. The
    // header below is wired to the control through it.
    mTreeControl = treeControl.get();
    mListScrollView = new trackview::PlatformScrollView(ryncore::utility::OptionFlags(0), listView);
    ChildPushBack(mListScrollView);
    mListScrollView->UI_Show(true);
    Install(listTrack, std::move(treeControl));

    const boost::intrusive_ptr<trackview::RYNPlatformView> headerView = MakePlatformView();
    // Keyboard focus belongs to the rows; UI_GainKeyboardFocusFromAdvance sends it to the list's
    // scroll view.
    headerView->SetWantsKeyboardFocus(false);
    mHeaderScrollView = new rynui::controls::UI_ManualScrollView(ryncore::utility::OptionFlags(0), headerView);
    ChildPushBack(mHeaderScrollView);
    mHeaderScrollView->UI_Show(true);
    trackview::TrackView& headerTrack = *headerView->GetTrackView();
    auto header = std::make_unique<hierarchyview::MultiColumnHeaderView>(&headerTrack, true);
    header->SetMultiColumnView(mTreeControl);
    mTreeControl->GetColumnStateChangedNoter()->AddListener(header.get());
    Install(headerTrack, std::move(header));

    trackview::PlatformView* headerPlatform = headerView.get();
    // The callback binds the header view as a raw pointer, which does not keep it alive. The
    // destructor therefore has to clear the function before it lets the header go.
    mHeaderFollower.reset(new boost::function<void(trackview::PlatformView*)>(boost::bind(
        &trackview::PlatformView::DependantDataPosChanged, headerPlatform, boost::placeholders::_1, true, false)));
    listView->NotifyWhenDataPosChanged(mHeaderFollower);
}

UIMultiTreeList::~UIMultiTreeList()
{
    // The order matters: first the callback loses its header pointer, then the header is released,
    // and last the list, whose tree control the header works on.
    mHeaderFollower->clear();
    mHeaderScrollView.reset();
    mListScrollView.reset();
}

boost::intrusive_ptr<rynui::controls::UI_ScrollView> UIMultiTreeList::GetListScrollView() const
{
    return mListScrollView;
}

// The height is kept even while the header is hidden, and takes effect on the rows once it is
// shown.
void UIMultiTreeList::SetHeaderHeight(float inHeight)
{
    mHeaderHeight = inHeight;
    UpdateSize(UI_GetLocalRectF(true));
}

void UIMultiTreeList::SetShowHeader(bool inShow)
{
    mShowHeader = inShow;
    mHeaderScrollView->UI_Show(inShow);
    UpdateSize(UI_GetLocalRectF(true));
}

void UIMultiTreeList::UI_GainKeyboardFocusFromAdvance()
{
    mListScrollView->UI_GainKeyboardFocus();
}

void UIMultiTreeList::UI_SizeChanged(const FloatRect& inBounds)
{
    UI_SubView::UI_SizeChanged(inBounds);
    // Laid out before the controller is told, so OnSizeChanged finds both views at their new
    // sizes. A list may have no controller.
    UpdateSize(inBounds);
    if (UIMultiTreeListController* controller = mTreeControl->GetController())
        controller->OnSizeChanged();
}

// The rows' top is the header height itself, not inBounds.y plus it: the library hands
// this node its bounds at (0, 0).
void UIMultiTreeList::UpdateSize(const FloatRect& inBounds)
{
    // With bounds of 300 by 200 at (0, 0) and a header height of 20, the header gets (0, 0, 300,
    // 20) and the rows (0, 20, 300, 180). With the header hidden, the rows get the full 200.
    const FloatRect headerRect(inBounds.x, inBounds.y, inBounds.width, mHeaderHeight);
    const float top = mShowHeader ? mHeaderHeight : 0.0f;
    const FloatRect listRect(inBounds.x, top, inBounds.width, inBounds.height - top);
    if (mHeaderScrollView != nullptr)
    {
        mHeaderScrollView->UI_SetLocalRectF(headerRect);
        mHeaderScrollView->Update();
    }
    if (mListScrollView != nullptr)
    {
        mListScrollView->UI_SetLocalRectF(listRect);
        mListScrollView->Update();
    }
}

} // namespace zyl
