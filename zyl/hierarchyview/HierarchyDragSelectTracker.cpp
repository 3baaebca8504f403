/*
 * Turns each mouse move into a whole new selection list rather than a change to the last one.
 * ContinueTracking asks CurrentGeometry whether the remembered entries still stand, lets
 * CollectEntries walk the rows into a sorted list, and hands that to Apply, which touches the
 * control only when the list differs. The listed entries and the remembered row are used only
 * after CurrentGeometry, since a rebuild may have freed them.
 */
#include "zyl/hierarchyview/HierarchyDragSelectTracker.h"

#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/geom/RectT.h"

#include <algorithm>
#include <functional>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

HierarchyDragSelectTracker::HierarchyDragSelectTracker(
    trackview::TrackView* inView, TreeControlBase* inControl, HierarchyGeometry* inGeometry)
    : Tracker(inView, true, true)
    , mGeometry(inGeometry)
    , mControl(inControl)
    , mEntriesGeneration(inControl->GetEntriesGeneration())
{
}

HierarchyDragSelectTracker::~HierarchyDragSelectTracker() = default;

void HierarchyDragSelectTracker::BeginTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool inHover)
{
    // A hover start leaves mStarted false, so EndTracking will not move the focus.
    if (inHover)
        return;
    mStartPoint = inPoint;
    mCurrentPoint = inPoint;
    if (inModifiers.IsSet(ryncore::utility::modifiers::kShift) || inModifiers.IsSet(ryncore::utility::modifiers::kCommand))
    {
        if (const HierarchyGeometry* geometry = CurrentGeometry())
        {
            selection::Manager* manager = mControl->GetSelectionManager();
            for (HierarchyGeometry::iterator row = geometry->begin(); row != geometry->end(); ++row)
            {
                if ((*row)->Selected(manager))
                    mInitialEntries.push_back(*row);
            }
        }
    }
    else
    {
        mControl->DeselectAll();
        mControl->SetFocusItem(nullptr, true);
    }
    mStarted = true;
}

void HierarchyDragSelectTracker::ContinueTracking(ModifierFlags inModifiers, const FloatPoint& inPoint)
{
    if (inPoint == mCurrentPoint)
        return;
    Tracker::ContinueTracking(inModifiers, inPoint);
    const FloatRect marquee = ryncore::geom::MakeRectFromPoints(mStartPoint, inPoint);
    if (const HierarchyGeometry* geometry = CurrentGeometry())
    {
        // Spans the last rectangle and the new one: with a start at y 10, the last point at 100
        // and the new one at 60, rows from 10 to 100 are walked, but only those touching 10 to 60
        // are caught.
        const FloatRect searchArea = ryncore::geom::MakeRectFromPoints(mStartPoint, mCurrentPoint).GetUnion(marquee);
        HierarchyGeometry::iterator lastHit = geometry->end();
        HierarchyEntryVector entries =
            CollectEntries(*geometry, inModifiers, searchArea, marquee, inPoint, lastHit);
        Apply(entries, lastHit);
    }
    mControl->SetMarqueeRect(marquee);
    // Stored last, because the search area above needs the previous point.
    mCurrentPoint = inPoint;
}

void HierarchyDragSelectTracker::EndTracking(ModifierFlags inModifiers, const FloatPoint& inPoint, bool)
{
    ContinueTracking(inModifiers, inPoint);
    // CurrentGeometry must come before the row is read, as it resets a row lost in a rebuild.
    if (mStarted && CurrentGeometry() != nullptr && *mRememberedRow != nullptr)
    {
        // Asked before the focus moves: a listener of the change may replace the rows.
        const std::unique_ptr<TreeRowGeometry> row = mControl->GetEntryGeometry(mRememberedRow);
        const FloatRect label = row != nullptr ? row->GetRowRect() : FloatRect();
        mControl->SetFocusItem(*mRememberedRow, true);
        if (mControl->GetTrackView() != nullptr)
            mControl->GetTrackView()->GetPlatformView().InvalidateDataRect(label);
    }
    mControl->SetMarqueeRect(FloatRect());
}

HierarchyGeometry* HierarchyDragSelectTracker::CurrentGeometry()
{
    HierarchyGeometry* geometry = mControl->GetGeometry();
    // The pointer alone is not enough: entries can be freed while the geometry stays the same
    // object, which the generation shows.
    if (geometry == mGeometry && mControl->GetEntriesGeneration() == mEntriesGeneration)
        return geometry;
    mGeometry = geometry;
    mEntriesGeneration = mControl->GetEntriesGeneration();
    mInitialEntries.clear();
    mAppliedEntries.clear();
    mRememberedRow = HierarchyGeometry::iterator();
    return geometry;
}

HierarchyEntryVector HierarchyDragSelectTracker::CollectEntries(const HierarchyGeometry& inGeometry,
    ModifierFlags inModifiers, const FloatRect& inSearchArea, const FloatRect& inMarquee, const FloatPoint& inPoint,
    HierarchyGeometry::iterator& outLastHit) const
{
    HierarchyEntryVector entries = mInitialEntries;
    const bool flip = inModifiers.IsSet(ryncore::utility::modifiers::kShift);
    const bool downwards = inPoint.y > mStartPoint.y;
    bool firstHitPending = true;
    HierarchyGeometry::iterator row = mControl->FindEntryInCache(inSearchArea.TopLeft());
    // The root's row is never caught.
    if (row == inGeometry.begin())
        ++row;
    for (; row != inGeometry.end(); ++row)
    {
        HierarchyEntryBase* entry = *row;
        if (entry->GetDataAsSelNode() == nullptr)
            continue;
        const std::unique_ptr<TreeRowGeometry> geometry = mControl->GetEntryGeometry(row);
        if (geometry == nullptr)
            continue;
        if (geometry->RectOverlapsSelectArea(inMarquee))
        {
            // With A and B selected at the press and B and C under the rectangle, shift leaves A
            // and C.
            const auto listed = std::find(entries.begin(), entries.end(), entry);
            if (flip && listed != entries.end())
                entries.erase(listed);
            else
                entries.push_back(entry);
            // For hits on rows 3, 4 and 5, dragging down ends with 5; dragging up or level keeps
            // 3.
            if (downwards || firstHitPending)
                outLastHit = row;
            firstHitPending = false;
        }
        // Stops at the first row ending below the search area. With its bottom at 60, a row ending
        // at exactly 60 does not stop the walk.
        if (inSearchArea.Bottom() < geometry->GetRowRect().Bottom())
            break;
    }
    // Ordered by address, so that Apply can compare two lists whatever order their entries were
    // caught in.
    std::sort(entries.begin(), entries.end(), std::less<HierarchyEntryBase*>());
    return entries;
}

void HierarchyDragSelectTracker::Apply(HierarchyEntryVector& ioEntries, const HierarchyGeometry::iterator& inLastHit)
{
    if (ioEntries == mAppliedEntries)
        return;
    // Recorded before the deselection, so that if a listener rebuilds the rows, CurrentGeometry
    // clears these and nothing stale is written back.
    mAppliedEntries = ioEntries;
    mRememberedRow = inLastHit;
    const std::uint32_t generation = mEntriesGeneration;
    mControl->DeselectAll();
    // A listener that rebuilt or emptied the control on the deselection took the listed
    // entries with it.
    if (CurrentGeometry() == nullptr || mEntriesGeneration != generation || ioEntries.empty())
        return;
    // Toggling selects here, because everything was deselected just before.
    mControl->ToggleEntrySelectionState(ioEntries);
}

} // namespace zyl::hierarchyview
