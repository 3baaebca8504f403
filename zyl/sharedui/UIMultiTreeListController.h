#pragma once

#include "zyl/Export.h"
#include "zyl/selection/Node.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/ImageInterface.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace rynui::ui {
class KeyboardEvent;
class UI_Node;
}

namespace zyl {

class UIMultiTreeListNode;
class UIMultiTreeListView;

// What a multi-column tree list asks its owner: each cell's text, each row's icon and
// selectability, and what happens on selection changes, clicks, keys, focus and resizing.
// The list never owns its controller; the owner keeps it alive longer than the list.
class ZYL_API UIMultiTreeListController
{
public:
    // The text of the node's cell in the column of inAttribute.
    virtual void GetCellTextForNode(UIMultiTreeListView* inView, const boost::intrusive_ptr<UIMultiTreeListNode>& inNode,
        std::uint32_t& inAttribute, ryncore::UTF16String& outText) = 0;
    // The node's icon; none by default, which shows the list's default icon.
    virtual boost::intrusive_ptr<rynui::pictor::ImageInterface> GetIconForNode(UIMultiTreeListView* inView,
        const boost::intrusive_ptr<UIMultiTreeListNode>& inNode) const;
    // Whether the user may select the node; true by default.
    virtual bool IsSelectable(UIMultiTreeListView* inView, const UIMultiTreeListNode* inNode) const;
    // The selection changed; inAffected holds the nodes whose state flipped.
    virtual void OnSelectionChanged(UIMultiTreeListView* inView, const selection::NodeList& inAffected);
    // The selection node that stands for the row; by default the row's own.
    virtual selection::Node* GetDataAsSelNode(UIMultiTreeListView* inView, UIMultiTreeListNode* inNode) const;
    // A double click at inPoint (data coordinates) on inNode, or off every row (null);
    // true when handled.
    virtual bool OnDoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint,
        UIMultiTreeListNode* inNode);
    // A context-menu click; true when handled.
    virtual bool OnContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode);
    // A key for the list; true when handled, which keeps the list's own navigation out.
    virtual bool OnKeyEvent(const rynui::ui::KeyboardEvent& inEvent);
    virtual void OnGainedKeyFocus();
    virtual void OnLostKeyFocus();
    // The list's node was resized and its parts laid out again.
    virtual void OnSizeChanged();

protected:
    UIMultiTreeListController() = default;
    UIMultiTreeListController(const UIMultiTreeListController&) = default;
    UIMultiTreeListController& operator=(const UIMultiTreeListController&) = default;
    // Not virtual: nobody deletes a controller through this class.
    ~UIMultiTreeListController();
};

} // namespace zyl
