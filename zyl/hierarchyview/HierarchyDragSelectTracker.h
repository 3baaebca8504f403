#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/trackview/Tracker.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

// The marquee of a multi-select tree control: selects the entries whose rows a dragged
// rectangle touches, live. Each move recomputes the selection from the one at the press and
// the rows under the rectangle, and applies it only when it changed, so shrinking the
// rectangle gives rows back. Made and driven by HierarchyArrowTracker as its sub-tracker;
// the control shows the rectangle (SetMarqueeRect) while it runs.
class ZYL_API HierarchyDragSelectTracker : public trackview::Tracker
{
public:
    // Scrolls with the mouse and reveals. inGeometry: the control's rows at the press. The
    // control is not owned and outlives the tracker; when it replaces its rows during the
    // drag, the tracker follows the new ones and forgets the entries it had listed.
    HierarchyDragSelectTracker(trackview::TrackView* inView, TreeControlBase* inControl, HierarchyGeometry* inGeometry);
    ~HierarchyDragSelectTracker() override;

    // A press: with shift or command held the selected visible entries are kept as the
    // starting selection; otherwise the selection and the focus item are cleared.
    void BeginTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inHover) override;
    // Scrolls, stretches the rectangle to inPoint and selects the starting selection combined
    // with the rows it touches: added without modifiers or with command, flipped with shift.
    // Nothing happens when inPoint is the last point handled.
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inPoint) override;
    // A last move to inPoint; the last row caught (the lowest dragging down, else the
    // highest) becomes the focus item, and the rectangle disappears.
    void EndTracking(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        bool inCompleted) override;

private:
    // The control's rows now: after a rebuild, or any change that freed entries, the listed
    // entries and the remembered row may be gone, so they are forgotten. Null while the
    // control has no rows.
    HierarchyGeometry* CurrentGeometry();
    // The entries of the rows that inMarquee touches, combined with the starting selection,
    // sorted; outLastHit becomes the row to focus at the end.
    HierarchyEntryVector CollectEntries(const HierarchyGeometry& inGeometry, ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatRect& inSearchArea, const ryncore::geom::FloatRect& inMarquee,
        const ryncore::geom::FloatPoint& inPoint, HierarchyGeometry::iterator& outLastHit) const;
    // Makes inEntries the selection when they differ from the last applied.
    void Apply(HierarchyEntryVector& ioEntries, const HierarchyGeometry::iterator& inLastHit);

    HierarchyGeometry* mGeometry;
    bool mStarted = false;
    HierarchyGeometry::iterator mRememberedRow;
    ryncore::geom::FloatPoint mCurrentPoint;
    ryncore::geom::FloatPoint mStartPoint;
    TreeControlBase* mControl;
    HierarchyEntryVector mInitialEntries;
    HierarchyEntryVector mAppliedEntries;
    // The control's entries generation when the lists and the remembered row were made.
    std::uint32_t mEntriesGeneration;
};

} // namespace zyl::hierarchyview
