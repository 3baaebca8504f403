#include "zyl/hierarchyview/HierarchyArrowTracker.h"

namespace zyl::hierarchyview {

HierarchyArrowTracker::HierarchyArrowTracker(trackview::TrackView* inView, TreeControlBase& inControl,
    bool inSingleSelect, bool inAllowsDragOut)
    : Tracker(inView, true, true), mControl(&inControl), mSingleSelect(inSingleSelect), mAllowsDragOut(inAllowsDragOut)
{
}

HierarchyArrowTracker::~HierarchyArrowTracker() = default;

} // namespace zyl::hierarchyview
