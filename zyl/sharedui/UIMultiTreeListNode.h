#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntry.h"
#include "zyl/selection/Node.h"

#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/ImageInterface.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace zyl {

class UIMultiTreeListController;
class UIMultiTreeListView;

// A row of a multi-column tree list. Its texts, icon and selectability come from the view's
// controller; its own data is an id the owner chooses and whether it may expand. A row is
// its own selection node unless the controller names another. Rows start expanded.
class ZYL_API UIMultiTreeListNode : public hierarchyview::HierarchyEntry, public selection::Node
{
public:
    // inParent is only recorded: the owner adds the row with InsertItem (or AddChild).
    // inView may be null; such a row answers the defaults.
    UIMultiTreeListNode(UIMultiTreeListView* inView, std::uint32_t inID, bool inCanExpand,
        hierarchyview::HierarchyEntryBase* inParent);
    UIMultiTreeListNode(UIMultiTreeListView* inView, std::uint32_t inID, bool inCanExpand,
        hierarchyview::HierarchyEntryBase* inParent, const hierarchyview::HierarchyEntryList& inChildren);
    ~UIMultiTreeListNode() override;

    UIMultiTreeListView* GetView() const { return mView; }
    std::uint32_t GetID() const { return mID; }

    // The controller's icon, else the view's default icon; none without a view.
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // The controller's text; without a view or controller outText is left as it is.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    bool CanExpand() const override { return mCanExpand; }
    bool CanCollapse() const override { return mCanExpand; }
    // The controller's node, else this row's own.
    selection::Node* GetDataAsSelNode() const override;
    // The controller's answer; true without a view or controller.
    virtual bool IsSelectable() const;

private:
    bool DoSelectable() const override;
    UIMultiTreeListController* Controller() const;

    UIMultiTreeListView* mView;
    std::uint32_t mID;
    bool mCanExpand;
};

} // namespace zyl
