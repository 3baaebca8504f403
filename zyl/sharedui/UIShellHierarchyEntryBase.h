#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/DynamicHierarchyEntry.h"
#include "zyl/selection/Node.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/utility/UTFString.h"

namespace zyl::hierarchyview {
class TreeControlBase;
}
namespace zyl::trackview {
class PlatformView;
class TrackView;
} // namespace zyl::trackview

namespace zyl::sharedui {

class UIShellSelectionJunction;
class UIShellTrackView;

// An entry of the file-system tree: a row that is its own selection node, shows a folder
// (or none), names itself across runs by a persistent id, and makes its children when it
// opens and drops them when it closes. Only the tree and its entries make them. The
// junction, tree and track view are the tree's, which outlives its entries.
class ZYL_API UIShellHierarchyEntryBase : public hierarchyview::DynamicHierarchyEntry, public selection::Node
{
public:
    // Joins the junction's list of the tree's entries.
    UIShellHierarchyEntryBase(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView);
    UIShellHierarchyEntryBase(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        const hierarchyview::HierarchyEntryList& inChildren, UIShellSelectionJunction* inJunction,
        hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView);
    // Leaves the junction's list.
    ~UIShellHierarchyEntryBase() override;

    bool CanExpand() const override;
    bool CanCollapse() const override;
    // Forgets the tree's focus item when it lies below this entry, then drops every child.
    void ClearChildList() override;

    // The folder the entry shows; the empty folder when it shows none.
    virtual ryncore::filesupport::Dir GetDir() const = 0;
    // The entry's name across runs (the folder settings' "LastSel").
    virtual ryncore::UTF8String GetPersistentID() const = 0;

    hierarchyview::TreeControlBase* GetTreeCtrl() const { return mTree; }

protected:
    // Lays the tree out again and redraws it.
    void EntryStateChanged() override;

    UIShellSelectionJunction* GetJunction() const { return mJunction; }
    trackview::TrackView* GetTrackView() const { return mTrackView; }
    // Clears the children built before, so that a second build does not add them twice.
    void DropOldChildren();
    // Adds a collapsed entry for each file of inFolder that inTree shows, in listing order.
    void AddFiles(const ryncore::filesupport::Dir& inFolder, const UIShellTrackView& inTree);
    // The view the icons are drawn on; null without a track view.
    trackview::PlatformView* GetPlatformView() const;

private:
    UIShellSelectionJunction* mJunction;
    hierarchyview::TreeControlBase* mTree;
    trackview::TrackView* mTrackView;
};

} // namespace zyl::sharedui
