#include "zyl/hierarchyview/BasicTreeControlBase.h"

#include "zyl/hierarchyview/BasicTreeRootNode.h"
#include "zyl/hierarchyview/BasicTreeRowGeoFactory.h"
#include "zyl/hierarchyview/BasicTreeSelJunction.h"
#include "zyl/selection/Manager.h"
#include "zyl/trackview/TrackView.h"

#include <algorithm>

namespace zyl::hierarchyview {

BasicTreeControlBase::BasicTreeControlBase(trackview::TrackView* inView, std::uint16_t inIndent,
    bool inSingleSelect, bool inAllowsDragOut)
    : TreeControlBase(inView, true, inIndent, inSingleSelect, inAllowsDragOut)
{
}

BasicTreeControlBase::~BasicTreeControlBase()
{
    mOwnSelectionManager.reset();
    mDefaultIcon.reset();
    mJunction.reset();
}

void BasicTreeControlBase::Init()
{
    BuildHierarchy();
    const bool ownInUse = mSelectionManager == nullptr || mSelectionManager == mOwnSelectionManager.get();
    // An own manager goes before the junction it was made on.
    if (ownInUse)
    {
        mSelectionManager = nullptr;
        mOwnSelectionManager.reset();
    }
    mJunction = std::make_unique<BasicTreeSelJunction>(GetRootEntry(), mDefaultSelectable);
    if (ownInUse)
    {
        mOwnSelectionManager = new selection::Manager(mJunction.get());
        mSelectionManager = mOwnSelectionManager.get();
    }
    ResizeHierarchy();
}

void BasicTreeControlBase::SetSelectionManager(selection::Manager* inManager)
{
    if (inManager != nullptr && inManager == mOwnSelectionManager.get())
        return;
    mSelectionManager = inManager;
    mOwnSelectionManager.reset();
}

void BasicTreeControlBase::SetDefaultIcon(const boost::intrusive_ptr<rynui::pictor::ImageInterface>& inIcon)
{
    mDefaultIcon = inIcon;
}

std::int32_t BasicTreeControlBase::NumSelectedEntries()
{
    if (mSelectionManager == nullptr)
        return 0;
    return static_cast<std::int32_t>(mSelectionManager->SelectedSelectables().size());
}

selection::Manager* BasicTreeControlBase::GetSelectionManager()
{
    return mSelectionManager;
}

void BasicTreeControlBase::DoBuildHierarchy()
{
    SetRootEntry(HierarchyEntryPtr(new BasicTreeRootNode()));
    if (mJunction != nullptr)
        mJunction->SetRootEntry(GetRootEntry());
}

std::unique_ptr<TreeRowGeometryFactory> BasicTreeControlBase::CreateRowGeometryFactory()
{
    return std::make_unique<BasicTreeRowGeoFactory>(this, GetTrackView(), true);
}

void BasicTreeControlBase::DoDeselectAll()
{
    if (mSelectionManager == nullptr)
        return;
    mSelectionManager->DeselectAll();
    InvalidateVisibleArea();
}

void BasicTreeControlBase::DoSelectEntry(HierarchyEntryBase* inEntry, bool inExtend)
{
    selection::Node* node = inEntry != nullptr ? inEntry->GetDataAsSelNode() : nullptr;
    if (mSelectionManager == nullptr || node == nullptr || !node->Selectable())
        return;
    selection::NodeList nodes;
    if (!inExtend)
        nodes = mSelectionManager->SelectedSelectables();
    SetFocusItem(inEntry, true);
    // Toggling the others and this one leaves this one the only selected node.
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end())
        nodes.erase(found);
    else
        nodes.push_back(node);
    if (!nodes.empty())
        mSelectionManager->ToggleSelectables(nodes, selection::kDontSuppressMessages);
    InvalidateVisibleArea();
}

void BasicTreeControlBase::DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries)
{
    if (mSelectionManager == nullptr)
        return;
    selection::NodeList nodes;
    for (HierarchyEntryBase* entry : ioEntries)
    {
        if (selection::Node* node = entry != nullptr ? entry->GetDataAsSelNode() : nullptr)
            nodes.push_back(node);
    }
    mSelectionManager->ToggleSelectables(nodes, selection::kDontSuppressMessages);
    InvalidateVisibleArea();
}

void BasicTreeControlBase::InvalidateVisibleArea() const
{
    if (GetTrackView() != nullptr)
        InvalidateDataRect(GetTrackView()->DataArea());
}

} // namespace zyl::hierarchyview
