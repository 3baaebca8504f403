#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/BasicMultiColumnList.h"
#include "zyl/sharedui/SpyNodeData.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace rynui::controls {
class UI_ControlChangedMessage;
}
namespace rynui::ui {
class UI_Container;
}

namespace zyl::sharedui {

// The node inspector's list: one row per UI node below a root container, depth first, each
// node's children beneath it, with its class, local rectangle, visibility and id. It lists
// nothing until Refresh, and each Refresh replaces the snapshot. Rows are SpyNodeData,
// which the list keeps alive.
class ZYL_API NodeSpyColList : public hierarchyview::BasicMultiColumnList<SpyNodeData*>
{
public:
    // inRoot (not owned, may be null) is the container whose descendants are listed.
    NodeSpyColList(trackview::TrackView* inView, rynui::ui::UI_Container* inRoot);
    ~NodeSpyColList() override;

    // Drops the rows, then lists the node tree as it is now.
    void Refresh();
    // Refresh, as the callback of a control's change message.
    void RefreshOnChange(rynui::controls::UI_ControlChangedMessage* inMessage);

private:
    // Adds a row for each child of inContainer under inParent's row, then the child's own
    // children below it.
    void Fill(const rynui::ui::UI_Container& inContainer, SpyNodeData* inParent);

    rynui::ui::UI_Container* mRootContainer;
    std::vector<boost::intrusive_ptr<SpyNodeData>> mSpyData;
};

} // namespace zyl::sharedui
