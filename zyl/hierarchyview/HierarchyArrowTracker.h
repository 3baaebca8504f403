#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/Tracker.h"

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class TreeControlBase;

// The mouse interaction of every tree control: made by TreeControlBase::DoAcquireTracker
// for each press and hover test, driven and deleted by the platform view.
class ZYL_API HierarchyArrowTracker : public trackview::Tracker
{
public:
    // Scrolls with the mouse and reveals; inSingleSelect and inAllowsDragOut are the
    // control's flags.
    HierarchyArrowTracker(trackview::TrackView* inView, TreeControlBase& inControl, bool inSingleSelect,
        bool inAllowsDragOut);
    ~HierarchyArrowTracker() override;

protected:
    TreeControlBase* mControl;
    bool mSingleSelect;
    bool mAllowsDragOut;
};

} // namespace zyl::hierarchyview
