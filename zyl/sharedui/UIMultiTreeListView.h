#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/BasicMultiColumnListBase.h"
#include "zyl/hierarchyview/TreeRowGeometryFactory.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {

class UIMultiTreeListController;

// The rows of a multi-column tree list: a multi-column list whose rows are
// UIMultiTreeListNodes and whose events go first to the controller. Rows come and go
// through the four row operations, which keep the scroll position; between
// SuspendLayout (true) and SuspendLayout (false) they are laid out once, at the end.
class ZYL_API UIMultiTreeListView : public hierarchyview::BasicMultiColumnListBase
{
public:
    using NodeP = boost::intrusive_ptr<UIMultiTreeListNode>;
    using NodeList = std::vector<NodeP>;

    // inController may be null; the other arguments go to BasicMultiColumnListBase
    // (inHasRowIcon and inFlatList are its row-icon and flat-list flags).
    UIMultiTreeListView(UIMultiTreeListController* inController, trackview::TrackView* inView, bool inHideRoot,
        selection::Node* inDefaultSelectable, std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut,
        bool inHasRowIcon, bool inFlatList);
    ~UIMultiTreeListView() override;

    // Builds a fresh, empty hierarchy, selection junction and manager, and sorts columns
    // without a compare function of their own by their cell texts, A to Z, ignoring case,
    // kana type and character width.
    void Init() override;

    // Not owned; may be null. Nothing else changes.
    void SetController(UIMultiTreeListController* inController) { mController = inController; }
    UIMultiTreeListController* GetController() const { return mController; }
    // Whether rows leave room for an icon; read at each layout.
    void SetHasIcons(bool inHasIcons);
    bool GetHasIcons() const { return mHasIcons; }
    // Kept for layouts; nothing draws or hit-tests by it.
    void SetFullRowSelect(bool inFullRowSelect) { mFullRowSelect = inFullRowSelect; }
    bool GetFullRowSelect() const { return mFullRowSelect; }
    // While suspended, row changes are not laid out; ending the suspension lays out once.
    void SuspendLayout(bool inSuspend);
    bool IsLayoutSuspended() const { return mLayoutSuspended; }

    // Adds the row under its recorded parent, or under the root when it has none; a parent
    // with a sort axis re-sorts its children. Needs Init first.
    void InsertItem(const NodeP& inItem);
    // Adds the rows in order without sorting, then re-sorts from the root once.
    void InsertItems(const NodeList& inItems);
    // Takes the row, and its children, out of the list. A row that is not in a list is left
    // alone.
    void RemoveItem(const NodeP& inItem);
    // Takes every row out.
    void RemoveItems();
    // The selected rows, expanded or not, in tree order.
    NodeList GetSelected() const;
    // Scrolls the row into view; true when that took scrolling. False for a row that is not
    // shown (not in the list, or under a collapsed parent).
    bool RevealItemIfNotInView(const NodeP& inItem);

    // Overlay: each asks the controller first; a true answer ends the handling.
    //
    // The controller gets the row under the point when the point lies in the row's twisty
    // or select area, else null.
    bool DoDoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    bool DoContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode) override;
    bool DoKeyEvent(const rynui::ui::KeyboardEvent& inEvent) override;
    void DoGainedKeyFocus() override;
    void DoLostKeyFocus() override;

    // Redraws, then tells the controller which rows flipped.
    void ListenToMessage(const selection::SelectionChangeMessage& inMessage) override;

protected:
    // A UIMultiTreeListRowGeoFactory on this view.
    std::unique_ptr<hierarchyview::TreeRowGeometryFactory> CreateRowGeometryFactory() override;

private:
    // Runs a row change, then lays out and restores the scroll position unless suspended.
    template <class Change>
    void ChangeRows(Change inChange);
    void AddRow(const NodeP& inItem, bool inResort);
    UIMultiTreeListNode* NodeAt(const ryncore::geom::FloatPoint& inPoint) const;

    UIMultiTreeListController* mController;
    bool mHasIcons = true;
    bool mFullRowSelect = true;
    bool mLayoutSuspended = false;
};

// Serves the rows of a UIMultiTreeListView as tree-list rows, with the view's current
// has-icons and flat-list flags.
class ZYL_API UIMultiTreeListRowGeoFactory : public hierarchyview::TreeRowGeometryFactory
{
public:
    UIMultiTreeListRowGeoFactory(UIMultiTreeListView* inView, trackview::TrackView* inTrackView);
    ~UIMultiTreeListRowGeoFactory() override;

    std::unique_ptr<hierarchyview::TreeRowGeometry> ServeRowGeometry(
        const hierarchyview::HierarchyEntryBase* inEntry, const ryncore::geom::FloatPoint& inOrigin) override;

private:
    UIMultiTreeListView* mView;
    trackview::TrackView* mTrackView;
};

} // namespace zyl
