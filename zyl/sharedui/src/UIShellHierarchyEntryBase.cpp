/*
 * Holds what folder and file rows of the shell tree share: the links to the selection junction,
 * tree and track view, and the handling of children. Each entry adds itself to the junction when
 * constructed and removes itself when destroyed. The three links are borrowed pointers that may be
 * null, so they are tested before use.
 */
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/sharedui/UIShellFileNode.h"
#include "zyl/sharedui/UIShellSelectionJunction.h"
#include "zyl/sharedui/UIShellTrackView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::sharedui {

using hierarchyview::HierarchyEntryBase;

UIShellHierarchyEntryBase::UIShellHierarchyEntryBase(const hierarchyview::ENodeState& inState,
    HierarchyEntryBase* inParent, UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree,
    trackview::TrackView* inView)
    : DynamicHierarchyEntry(inState, inParent), mJunction(inJunction), mTree(inTree), mTrackView(inView)
{
    // The junction receives a pointer to an entry whose derived part is not built yet, so it may
    // store the pointer here but cannot count on derived overrides.
    if (mJunction != nullptr)
        mJunction->AddNode(this);
}

UIShellHierarchyEntryBase::UIShellHierarchyEntryBase(const hierarchyview::ENodeState& inState,
    HierarchyEntryBase* inParent, const hierarchyview::HierarchyEntryList& inChildren,
    UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView)
    : DynamicHierarchyEntry(inState, inParent, inChildren), mJunction(inJunction), mTree(inTree), mTrackView(inView)
{
    if (mJunction != nullptr)
        mJunction->AddNode(this);
}

UIShellHierarchyEntryBase::~UIShellHierarchyEntryBase()
{
    // Pairs with AddNode in the constructors, so the junction is not left with a pointer to a
    // destroyed entry. The junction must therefore outlive its entries.
    if (mJunction != nullptr)
        mJunction->RemoveNode(this);
}

bool UIShellHierarchyEntryBase::CanExpand() const
{
    return true;
}

bool UIShellHierarchyEntryBase::CanCollapse() const
{
    return true;
}

void UIShellHierarchyEntryBase::ClearChildList()
{
    if (mTree != nullptr)
    {
        HierarchyEntryBase* focus = mTree->GetFocusItem();
        // The walk starts at the focused item's parent, so focus on this entry itself is kept and
        // only focus below it is cleared. If a grandchild has the focus, the second step up
        // reaches this entry. This must happen before the children are removed, or the tree could
        // keep pointing at an entry that is gone.
        for (const HierarchyEntryBase* above = focus != nullptr ? focus->GetParent() : nullptr; above != nullptr;
             above = above->GetParent())
        {
            if (above == this)
            {
                mTree->SetFocusItem(nullptr, true);
                break;
            }
        }
    }
    RemoveAllChildren();
}

void UIShellHierarchyEntryBase::EntryStateChanged()
{
    // The layout is updated before the whole data area is invalidated, so the repaint uses the new
    // row positions.
    if (mTree != nullptr)
        mTree->ResizeHierarchy();
    if (mTrackView != nullptr)
        mTrackView->GetPlatformView().InvalidateDataRect(mTrackView->DataArea());
}

void UIShellHierarchyEntryBase::DropOldChildren()
{
    if (!GetChildren().empty())
        ClearChildList();
}

void UIShellHierarchyEntryBase::AddFiles(const ryncore::filesupport::Dir& inFolder, const UIShellTrackView& inTree)
{
    for (auto file = inFolder.BeginFiles(false); file != inFolder.EndFiles(); ++file)
    {
        // Files the tree declines get no node at all. The others are added without resorting, in
        // the order the folder lists them.
        if (inTree.CanDisplayFile(*file))
            AddChild(new UIShellFileNode(hierarchyview::kCollapsed, this, mJunction, mTree, mTrackView, *file), false);
    }
}

trackview::PlatformView* UIShellHierarchyEntryBase::GetPlatformView() const
{
    return mTrackView != nullptr ? &mTrackView->GetPlatformView() : nullptr;
}

} // namespace zyl::sharedui
