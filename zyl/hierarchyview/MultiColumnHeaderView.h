#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/trackview/Overlay.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class MultiColumnView;

// The strip of column titles above a multi-column list: an overlay in a track view of its
// own that draws the titles, separators and sort arrow, sorts on a click, sizes a column
// to its content on a double click at its edge, hides and shows columns from its context
// menu, and hands presses to the column header trackers, which move and resize columns.
// It sees the list only through MultiColumnView. The owner installs it in its track view,
// calls SetMultiColumnView and attaches it to the list's GetColumnStateChangedNoter; the
// header then keeps its data width equal to the columns' total width.
class ZYL_API MultiColumnHeaderView : public trackview::Overlay, public ColumnStateListener
{
public:
    // The columns the user may show and hide, in menu order: attribute id and title.
    using ColumnSet = std::vector<std::pair<std::uint32_t, ryncore::UTF16String>>;
    // Sizes of columns shown from the menu, by attribute id: (minimum width, width).
    using ColumnSizes = std::map<std::uint32_t, std::pair<float, float>>;

    // inView is the header's own track view, not owned. Only a sortable header sorts on
    // clicks and draws the sort arrow.
    MultiColumnHeaderView(trackview::TrackView* inView, bool inSortable);
    ~MultiColumnHeaderView() override;

    // The list, not owned; sets the header's data width from its columns. A header attached
    // to the list's column-state broadcaster forgets the list when the list goes.
    void SetMultiColumnView(MultiColumnView* inView);
    MultiColumnView* GetMultiColumnView() const { return mColumnView; }
    trackview::TrackView* GetTrackView() const { return mTrackView; }

    void SetColumnSet(const ColumnSet& inColumnSet);
    void SetDefaultNewColumnSizes(const ColumnSizes& inSizes);
    void SetDrawTopBorder(bool inDraw) { mDrawTopBorder = inDraw; }
    // Kept for the owner; the header measures its height from its platform view.
    void SetViewHeight(float inHeight) { mViewHeight = inHeight; }

    // The rounded rectangle drawn over a moving title and the marker of where it would
    // drop (data coordinates); all-zero rectangles hide them. Each repaints the header.
    void SetDragFeedbackRect(const ryncore::geom::FloatRect& inRect);
    void SetDragInsertionRect(const ryncore::geom::FloatRect& inRect);

    // The title area of a column; all zero for an index that names no column.
    ryncore::geom::FloatRect GetColumnHeaderRect(std::uint16_t inColumn) const;
    // The first column whose span holds inPoint.x, both edges included; 0 when none does.
    std::uint16_t GetColIdxForPoint(const ryncore::geom::FloatPoint& inPoint) const;
    // Whether inPoint is in a resize handle, the 7 units wide strip that ends at a
    // column's right edge, and that column.
    bool PointInResizeHandle(const ryncore::geom::FloatPoint& inPoint, std::uint16_t& outColumn) const;
    // Whether inRect overlaps a resize handle (the first from the left), or lies right of
    // the last column; gives that column and its drop marker, 3 units wide, ending at the
    // column's right edge.
    bool RectContainsResizeHandle(const ryncore::geom::FloatRect& inRect, std::uint16_t& outColumn,
        ryncore::geom::FloatRect& outMarker) const;

    // A click on a column's title: on the sort column it reverses the direction, on another
    // it sorts by that column. A header that is not sortable ignores it.
    virtual void HandleClickInColumn(std::uint16_t inColumn);
    // The columns' total width and the header's height.
    virtual ryncore::geom::FloatPoint DataViewSize() const;
    // The visible height of the header's platform view.
    virtual float GetViewHeight() const;
    // Does nothing; for derived headers.
    virtual void DataViewResized(const ryncore::geom::FloatPoint& inSize, bool inOption);

    // Overlay plumbing.
    void DoImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const override;
    bool DoDoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    bool DoContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode) override;
    std::unique_ptr<trackview::Tracker> DoAcquireTracker(const ryncore::geom::FloatPoint& inPoint, bool inHover,
        trackview::TrackerDragAndDropInterface* inDrag) override;
    void DoViewPortResized() override;
    // Follows the list's column changes.
    void ListenToMessage(const ColumnStateChangeMessage inMessage) override;

protected:
    void BroadcasterDestroyed(const ColumnStateBroadcaster* inBroadcaster) override;

    // Appends the four points of a closed triangle, 10 wide and 5 high, pointing up when
    // inAscending, near the right edge of the column; nothing for an index that names no
    // column.
    void CalcSortDirectionArrow(std::uint16_t inColumn, bool inAscending,
        std::vector<ryncore::geom::FloatPoint>& ioPoints) const;

private:
    float ColumnRight(std::uint16_t inColumn) const;
    void UpdateDataWidth();
    void InvalidateHeader();
    std::int32_t ShowContextMenu(const ryncore::geom::FloatPoint& inPoint, rynui::ui::UI_Node& inNode) const;
    void ToggleColumnFromSet(std::size_t inEntry);
    void DrawBackground(const ryncore::geom::FloatRect& inDataRect, float inHeight,
        rynui::pictor::Pictor& inPictor) const;
    void DrawColumns(float inHeight, rynui::pictor::Pictor& inPictor) const;
    void DrawDragFeedback(rynui::pictor::Pictor& inPictor) const;
    void DrawSortArrow(float inHeight, rynui::pictor::Pictor& inPictor) const;

    MultiColumnView* mColumnView = nullptr;
    // The list's broadcaster, by address only: its end tells that the list is gone.
    const ColumnStateBroadcaster* mColumnNoter = nullptr;
    float mViewHeight = 0.0f;
    bool mDrawTopBorder = true;
    bool mSortable;
    trackview::TrackView* mTrackView;
    ryncore::geom::FloatRect mDragFeedbackRect;
    ryncore::geom::FloatRect mDragInsertionRect;
    ColumnSet mColumnSet;
    ColumnSizes mDefaultSizes;
    float mDefaultMinWidth = 15.0f;
    float mDefaultWidth = 100.0f;
};

} // namespace zyl::hierarchyview
