#include "zyl/sharedui/UIShellTrackViewBase.h"

#include "zyl/hierarchyview/BasicTreeRowGeoFactory.h"
#include "zyl/hierarchyview/TreeGeometry.h"
#include "zyl/selection/Manager.h"
#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"
#include "zyl/sharedui/UIShellSelectionJunction.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include <algorithm>

namespace zyl::sharedui {

using hierarchyview::HierarchyEntryBase;

namespace {

constexpr std::uint16_t kIndent = 10;
constexpr float kRowHeight = 18.0f;
constexpr float kSelectionGrey = 107.0f / 255.0f;

} // namespace

UIShellTrackViewBase::UIShellTrackViewBase(trackview::TrackView* inView, bool inHideRoot, bool inPlainColours)
    : TreeControlBase(inView, inHideRoot, kIndent, true, false)
    , mJunction(std::make_unique<UIShellSelectionJunction>())
    , mManager(new selection::Manager(mJunction.get()))
{
    if (!inPlainColours)
        return;
    SetBackgroundColor(rynui::pictor::ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f));
    SetCustomTextColor(rynui::pictor::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    SetCustomSelectionColor(rynui::pictor::ColorRGBA(kSelectionGrey, kSelectionGrey, kSelectionGrey, 1.0f));
    SetWantsLine(false);
}

UIShellTrackViewBase::~UIShellTrackViewBase()
{
    ResetGeometry();
    mJunction.reset();
    mManager.reset();
}

void UIShellTrackViewBase::SelectRoot()
{
    SelectEntry(GetRootEntry(), false);
}

std::int32_t UIShellTrackViewBase::NumSelectedEntries()
{
    return static_cast<std::int32_t>(mManager->SelectedSelectables().size());
}

selection::Manager* UIShellTrackViewBase::GetSelectionManager()
{
    return mManager.get();
}

bool UIShellTrackViewBase::DoDoubleClick(ryncore::utility::ModifierFlags, const ryncore::geom::FloatPoint& inPoint)
{
    if (GetGeometry() == nullptr)
        return false;
    const hierarchyview::HierarchyGeometry::iterator row = GetGeometry()->FindEntry(inPoint);
    HierarchyEntryBase* entry = *row;
    const std::unique_ptr<hierarchyview::TreeRowGeometry> geometry = entry != nullptr ? GetEntryGeometry(row) : nullptr;
    if (geometry == nullptr || entry->GetNodeState() != hierarchyview::kCollapsed)
        return false;
    if (!geometry->GetIconRect().Contains(inPoint) && !geometry->GetRowRect().Contains(inPoint))
        return false;
    if (entry->CanExpand())
        ExpandNode(entry, true);
    else if (entry->CanCollapse())
        CollapseNode(entry, true);
    else
        return false;
    return true;
}

void UIShellTrackViewBase::ResizeHierarchy()
{
    DirtyNodeCache();
    TreeControlBase::ResizeHierarchy();
}

std::unique_ptr<hierarchyview::HierarchyGeometry> UIShellTrackViewBase::CreateGeometry()
{
    return std::make_unique<hierarchyview::TreeGeometry>(this, kIndent, HidesRoot(), kRowHeight);
}

std::unique_ptr<hierarchyview::TreeRowGeometryFactory> UIShellTrackViewBase::CreateRowGeometryFactory()
{
    return std::make_unique<hierarchyview::BasicTreeRowGeoFactory>(this, GetTrackView(), true);
}

void UIShellTrackViewBase::DoDeselectAll()
{
    mManager->ToggleSelectables(mManager->SelectedSelectables(), selection::kDontSuppressMessages);
    InvalidateAll();
}

void UIShellTrackViewBase::DoSelectEntry(HierarchyEntryBase* inEntry, bool inKeepOthers)
{
    auto* entry = dynamic_cast<UIShellHierarchyEntryBase*>(inEntry);
    if (entry == nullptr || !entry->Selectable())
        return;
    selection::NodeList toggled;
    if (!inKeepOthers)
        toggled = mManager->SelectedSelectables();
    SetFocusItem(entry, true);
    selection::Node* node = entry;
    if (std::find(toggled.begin(), toggled.end(), node) != toggled.end())
        return;
    toggled.push_back(node);
    mManager->ToggleSelectables(toggled, selection::kDontSuppressMessages);
    InvalidateAll();
}

void UIShellTrackViewBase::DoToggleEntrySelectionState(hierarchyview::HierarchyEntryVector& ioEntries)
{
    selection::NodeList nodes;
    for (HierarchyEntryBase* entry : ioEntries)
    {
        if (auto* shellEntry = dynamic_cast<UIShellHierarchyEntryBase*>(entry))
            nodes.push_back(shellEntry);
    }
    mManager->ToggleSelectables(nodes, selection::kDontSuppressMessages);
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellTrackViewBase::GetExpandedTwisty() const
{
    return Twisty(kShellExpandTwisty);
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellTrackViewBase::GetUnExpandedTwisty() const
{
    return Twisty(kShellCollapseTwisty);
}

void UIShellTrackViewBase::InvalidateAll() const
{
    if (GetTrackView() != nullptr)
        InvalidateDataRect(GetTrackView()->DataArea());
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> UIShellTrackViewBase::Twisty(const char* inName) const
{
    if (GetTrackView() == nullptr)
        return nullptr;
    return ImageShellImage(GetTrackView()->GetPlatformView(), inName);
}

} // namespace zyl::sharedui
