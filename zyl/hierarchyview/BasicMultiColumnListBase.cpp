#include "zyl/hierarchyview/BasicMultiColumnListBase.h"

#include "zyl/hierarchyview/BasicMultColRootNode.h"
#include "zyl/hierarchyview/BasicMultiColListSelJunction.h"
#include "zyl/hierarchyview/BasicTreeListRowGeoFactory.h"

#include <algorithm>

namespace zyl::hierarchyview {

BasicMultiColumnListBase::BasicMultiColumnListBase(trackview::TrackView* inView, bool inHideRoot,
    selection::Node* inDefaultSelectable, std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut,
    bool inHasIcon, bool inFlatList)
    : TreeListControlBase(inView, inHideRoot, inIndent, inSingleSelect, inAllowsDragOut),
      mDefaultSelectable(inDefaultSelectable), mHasIcon(inHasIcon), mFlatList(inFlatList)
{
}

// The manager goes before the junction: as the active one it still announces its going.
BasicMultiColumnListBase::~BasicMultiColumnListBase()
{
    mDefaultIcon.reset();
    ReleaseSelection();
}

void BasicMultiColumnListBase::Init()
{
    BuildHierarchy();
    auto junction = std::make_unique<BasicMultiColListSelJunction>(GetRootEntry(), mDefaultSelectable);
    boost::intrusive_ptr<selection::Manager> manager(new selection::Manager(junction.get()));
    ReleaseSelection();
    mJunction = std::move(junction);
    mManager = std::move(manager);
    mManager->GetSelectionChangeNotifier().AddListener(this);
    ResizeHierarchy();
}

selection::Manager* BasicMultiColumnListBase::GetSelectionManager()
{
    return mManager.get();
}

selection::Manager* BasicMultiColumnListBase::GetSelectionManager() const
{
    return mManager.get();
}

void BasicMultiColumnListBase::SetDefaultSelectable(selection::Node* inNode)
{
    if (mJunction != nullptr)
        mJunction->SetDefaultNode(inNode);
}

std::int32_t BasicMultiColumnListBase::NumSelectedEntries()
{
    return mManager != nullptr ? static_cast<std::int32_t>(mManager->SelectedSelectables().size()) : 0;
}

void BasicMultiColumnListBase::ListenToMessage(const selection::SelectionChangeMessage&)
{
    InvalidateAll();
}

// A build outside Init must not leave the junction on the released root.
void BasicMultiColumnListBase::DoBuildHierarchy()
{
    SetRootEntry(HierarchyEntryPtr(new BasicMultColRootNode()));
    if (mJunction != nullptr)
        mJunction->SetRoot(GetRootEntry());
}

std::unique_ptr<TreeRowGeometryFactory> BasicMultiColumnListBase::CreateRowGeometryFactory()
{
    return std::make_unique<BasicTreeListRowGeoFactory>(this, GetTrackView(), mHasIcon, mFlatList);
}

void BasicMultiColumnListBase::DoDeselectAll()
{
    if (mManager == nullptr)
        return;
    mManager->DeselectAll();
    InvalidateAll();
}

void BasicMultiColumnListBase::DoSelectEntry(HierarchyEntryBase* inEntry, bool inExtend)
{
    selection::Node* node = inEntry != nullptr ? inEntry->GetDataAsSelNode() : nullptr;
    if (mManager == nullptr || node == nullptr || !node->Selectable())
        return;
    selection::NodeList selected = mManager->SelectedSelectables();
    // An extend never takes away the last selected entry.
    if (inExtend && inEntry->Selected(mManager.get()) && selected.size() == 1)
        return;
    if (inExtend)
        selected.clear();
    SetFocusItem(inEntry, true);
    const auto found = std::find(selected.begin(), selected.end(), node);
    // A plain click on a selected entry keeps the selection as it is.
    if (!inExtend && found != selected.end())
        return;
    if (found != selected.end())
        selected.erase(found);
    else
        selected.push_back(node);
    if (!selected.empty())
        mManager->ToggleSelectables(selected, selection::kDontSuppressMessages);
    InvalidateAll();
}

void BasicMultiColumnListBase::DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries)
{
    if (mManager == nullptr)
        return;
    selection::NodeList nodes;
    for (HierarchyEntryBase* entry : ioEntries)
    {
        if (selection::Node* node = entry != nullptr ? entry->GetDataAsSelNode() : nullptr)
            nodes.push_back(node);
    }
    mManager->ToggleSelectables(nodes, selection::kDontSuppressMessages);
    InvalidateAll();
}

void BasicMultiColumnListBase::ReleaseSelection()
{
    if (mManager != nullptr)
        mManager->GetSelectionChangeNotifier().RemoveListener(this);
    mManager.reset();
    mJunction.reset();
}

} // namespace zyl::hierarchyview
