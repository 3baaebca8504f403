#include "zyl/sharedui/NodeSpyColList.h"

#include "zyl/trackview/TrackView.h"

#include "rynui/ui/UI_Container.h"

#include <boost/bind/bind.hpp>

namespace zyl::sharedui {

NodeSpyColList::NodeSpyColList(trackview::TrackView* inView, rynui::ui::UI_Container* inRoot)
    : BasicMultiColumnList<SpyNodeData*>(inView, true, nullptr, 0, false, true, true, false), mRootContainer(inRoot)
{
    using namespace boost::placeholders;
    SetDefaultCellTextFxn(boost::bind(&SpyNodeData::GetCellText, _1, _2, _3));
}

NodeSpyColList::~NodeSpyColList() = default;

void NodeSpyColList::Refresh()
{
    ClearRootEntry();
    ResizeHierarchy();
    InvalidateAll();
    mSpyData.clear();
    if (mRootContainer != nullptr)
        AddItemsAtOnce([this] { Fill(*mRootContainer, nullptr); });
}

void NodeSpyColList::RefreshOnChange(rynui::controls::UI_ControlChangedMessage*)
{
    Refresh();
}

// The child count is asked again each turn: listing may not change it, but a node may.
void NodeSpyColList::Fill(const rynui::ui::UI_Container& inContainer, SpyNodeData* inParent)
{
    for (std::size_t index = 0; index < inContainer.ChildSize(); ++index)
    {
        const rynui::ui::UI_NodeP child = inContainer.ChildGet(index);
        const boost::intrusive_ptr<SpyNodeData> data(new SpyNodeData(*child));
        mSpyData.push_back(data);
        AddItem(data.get(), inParent, nullptr, nullptr);
        // A plain node has no children to list.
        if (const auto* container = dynamic_cast<const rynui::ui::UI_Container*>(child.get()))
            Fill(*container, data.get());
    }
}

} // namespace zyl::sharedui
