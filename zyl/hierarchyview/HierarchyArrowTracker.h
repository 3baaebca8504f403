#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

#include <memory>

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeControlBase;

// The mouse interaction of every tree control: made by TreeControlBase::DoAcquireTracker
// for each press and hover test, driven and deleted by the platform view. A press on a
// twisty expands or collapses; on an entry it selects (plain, command-toggle or shift-range);
// off every entry it clears the selection or starts a marquee (HierarchyDragSelectTracker,
// run as this tracker's sub-tracker); a drag from an entry starts a drag out of the control.
class ZYL_API HierarchyArrowTracker : public trackview::Tracker
{
public:
    // Scrolls with the mouse and reveals; inSingleSelect and inAllowsDragOut are the
    // control's flags.
    HierarchyArrowTracker(trackview::TrackView* inView, TreeControlBase& inControl, bool inSingleSelect,
        bool inAllowsDragOut);
    // Deletes a marquee still running.
    ~HierarchyArrowTracker() override;

    // A hover shows the standard cursor and does nothing else. A press is taken as a click
    // on an entry or, failing that, off every entry; a marquee it starts begins at once.
    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    // Starts a drag out once the mouse moved more than 4 units from a press on an entry (when
    // the control allows it and no marquee runs); otherwise moves the marquee, if any.
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint) override;
    // Ends and deletes the marquee, if any; a release never changes the selection itself.
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

protected:
    // Whether the press is a click on an entry: on its twisty (TrackClickOnColExpPart) or in
    // its select area (SelectHierarchyItem). A point exactly on a row's top counts as the row
    // above.
    virtual bool TrackClickOnItem(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint, bool inHover);
    // A press off every entry: a single-select tree clears its selection, any other starts a
    // marquee. True when a marquee exists afterwards.
    virtual bool TrackClickOffItem(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint, bool inHover);
    // A press on the row's twisty: expands or collapses an entry that can expand, leaving the
    // selection; on a leaf, starts a marquee in a multi-select tree.
    virtual void TrackClickOnColExpPart(const HierarchyGeometry::iterator& inRow,
        ryncore::utility::ModifierFlags inModifiers, bool inHover);
    // A press in the row's select area: shift selects the range from the focus item, command
    // toggles the entry, otherwise the entry becomes the only selected one. A single-select
    // tree ignores both keys.
    virtual void SelectHierarchyItem(const HierarchyGeometry::iterator& inRow,
        ryncore::utility::ModifierFlags inModifiers, bool inHover);
    // Starts the drag out; by default the control's StartDragOut with the press point.
    virtual void StartDragEvent(const ryncore::geom::FloatPoint& inStart, const ryncore::geom::FloatPoint& inCurrent);

    // The control's rows are read from it at each use (never kept): a rebuild of the
    // control during the press replaces them.
    std::unique_ptr<trackview::Tracker> mSubTracker;
    ryncore::utility::ModifierFlags mModifiers;
    ryncore::geom::FloatPoint mLastPoint;
    ryncore::geom::FloatPoint mStartPoint;
    TreeControlBase* mControl;
    bool mDragPossible = false;
    bool mSingleSelect;
    bool mAllowsDragOut;

private:
    // The row under inPoint (end () when none): the cached row before it, or a search from
    // the first row.
    HierarchyGeometry::iterator FindRow(const ryncore::geom::FloatPoint& inPoint);
    // Replaces the selection by the rows from the focus item to inRow, and moves the focus
    // there; nothing without a selection or a visible focus item.
    void SelectHierarchyRange(const HierarchyGeometry::iterator& inRow);
    // A new marquee becomes the sub-tracker, replacing any other.
    void StartMarquee();
};

} // namespace zyl::hierarchyview
