#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/PlatformView.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/UI_SubView.h"

#include "ryncore/geom/RectT.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace zyl::selection {
class Node;
}
namespace zyl::trackview {
class PlatformScrollView;
}

namespace zyl {

class UIMultiTreeListController;
class UIMultiTreeListView;

// A ready-made multi-column tree list as one node: a column header strip on top and the
// scrolling rows below it. The header follows the list's columns and its horizontal
// scrolling. The creator inserts the columns into GetTreeControl (), sets the controller
// and calls the tree control's Init before adding rows.
class ZYL_API UIMultiTreeList : public rynui::ui::UI_SubView
{
public:
    // The node id "UIMultiTreeList". The header is 20.0 high and shown; there are no columns
    // and no hierarchy yet. inController may be null.
    explicit UIMultiTreeList(UIMultiTreeListController* inController = nullptr,
        selection::Node* inDefaultSelectable = nullptr, std::uint16_t inIndent = 0, bool inSingleSelect = false,
        bool inAllowsDragOut = true);
    // Stops the header following the list first: the list's view may outlive this node.
    ~UIMultiTreeList() override;

    UIMultiTreeListView* GetTreeControl() const { return mTreeControl; }
    boost::intrusive_ptr<rynui::controls::UI_ScrollView> GetListScrollView() const;

    float GetHeaderHeight() const { return mHeaderHeight; }
    // Each setter lays the header and the rows out again.
    void SetHeaderHeight(float inHeight);
    bool GetShowHeader() const { return mShowHeader; }
    // A hidden header keeps its place; the rows then start at the top.
    void SetShowHeader(bool inShow);

    bool UI_WantsKeyboardFocus() const override { return true; }
    // The focus goes to the rows' scroll view.
    void UI_GainKeyboardFocusFromAdvance() override;
    // Lays out again, then tells the controller.
    void UI_SizeChanged(const ryncore::geom::FloatRect& inBounds) override;

private:
    // Lays the header and the rows out in inBounds: the header across the top, the rows
    // below it (from the top when the header is hidden).
    void UpdateSize(const ryncore::geom::FloatRect& inBounds);

    boost::intrusive_ptr<trackview::PlatformScrollView> mListScrollView;
    boost::intrusive_ptr<rynui::controls::UI_ManualScrollView> mHeaderScrollView;
    UIMultiTreeListView* mTreeControl = nullptr;
    float mHeaderHeight = 20.0f;
    bool mShowHeader = true;
    // The list view's data-position callback that moves the header; emptied on destruction.
    trackview::DataPosChangedCallback mHeaderFollower;
};

} // namespace zyl
