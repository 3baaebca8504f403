/*
 * Answers layout, hit-test and menu questions for the column titles, working from the list's
 * current column widths on each call and caching no positions. User actions are passed to the list
 * through mColumnView, and ListenToMessage takes the list's change messages back in to refresh the
 * data width and repaint. The list is not owned and may go first: BroadcasterDestroyed then clears
 * mColumnView, which is why the entry points test it for null. ColumnRight, ShowContextMenu and
 * ToggleColumnFromSet do not test it and rely on their callers having done so.
 */
#include "zyl/hierarchyview/MultiColumnHeaderView.h"

#include "zyl/hierarchyview/ColumnHeaderArrowTracker.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/uisupport/PlatformMenu.h"

#include "ryncore/config/Localizer.h"
#include "rynui/ui/ContextMenu.h"

#include <memory>
#include <type_traits>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::utility::ModifierFlags;

namespace {

constexpr float kResizeHandleWidth = 7.0f;
constexpr float kDropMarkerWidth = 3.0f;

constexpr const char* kHideKey = "$$$/zyl/hierview/MultiColumnHeaderView/Hide=Hide This";
constexpr const char* kColumnsKey = "$$$/zyl/hierview/MultiColumnHeaderView/Columns=Columns";

// The context menu's command ids; the column-set entries follow from kFirstColumnCommand.
constexpr std::int32_t kHideCommand = 1;
// Ids start at 1 because DoContextMenu reads 0 as nothing chosen. This one labels the submenu
// itself and has no action attached.
constexpr std::int32_t kColumnsCommand = 2;
// Entry i of the column set gets id 3 + i, and DoContextMenu subtracts the 3 again: id 5 stands
// for entry 2. New fixed commands need ids below this one.
constexpr std::int32_t kFirstColumnCommand = 3;

// Destroys a menu however the showing of it ends.
struct MenuDestroyer
{
    void operator()(HMENU inMenu) const { uisupport::DestroyPlatformMenu(inMenu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

} // namespace

MultiColumnHeaderView::MultiColumnHeaderView(trackview::TrackView* inView, bool inSortable)
    : Overlay(LayerType(1), kShownEnabled), mSortable(inSortable), mTrackView(inView)
{
}

MultiColumnHeaderView::~MultiColumnHeaderView() = default;

void MultiColumnHeaderView::SetMultiColumnView(MultiColumnView* inView)
{
    mColumnView = inView;
    // Stored together with the list so that both name the same one; BroadcasterDestroyed
    // recognises the list by this address. Nothing is subscribed here.
    mColumnNoter = inView != nullptr ? inView->GetColumnStateChangedNoter() : nullptr;
    UpdateDataWidth();
}

// The list's broadcaster goes with the list.
void MultiColumnHeaderView::BroadcasterDestroyed(const ColumnStateBroadcaster* inBroadcaster)
{
    // After a switch to another list, the end of an earlier list's broadcaster must not clear the
    // present one.
    if (inBroadcaster != mColumnNoter)
        return;
    mColumnView = nullptr;
    mColumnNoter = nullptr;
}

void MultiColumnHeaderView::SetColumnSet(const ColumnSet& inColumnSet)
{
    mColumnSet = inColumnSet;
}

void MultiColumnHeaderView::SetDefaultNewColumnSizes(const ColumnSizes& inSizes)
{
    mDefaultSizes = inSizes;
}

void MultiColumnHeaderView::SetDragFeedbackRect(const FloatRect& inRect)
{
    mDragFeedbackRect = inRect;
    InvalidateHeader();
}

void MultiColumnHeaderView::SetDragInsertionRect(const FloatRect& inRect)
{
    mDragInsertionRect = inRect;
    InvalidateHeader();
}

float MultiColumnHeaderView::GetViewHeight() const
{
    return mTrackView != nullptr ? mTrackView->GetPlatformView().DataSize().y : 0.0f;
}

FloatPoint MultiColumnHeaderView::DataViewSize() const
{
    float width = 0.0f;
    const std::uint16_t count = mColumnView != nullptr ? mColumnView->GetNumberOfColumns() : 0;
    for (std::uint16_t column = 0; column < count; ++column)
        width += mColumnView->GetColumnWidth(column);
    return FloatPoint(width, GetViewHeight());
}

void MultiColumnHeaderView::DataViewResized(const FloatPoint&, bool) {}

// The sum of the widths up to and including inColumn.
float MultiColumnHeaderView::ColumnRight(std::uint16_t inColumn) const
{
    // Needs a list and a valid index, both checked by GetColumnHeaderRect. With widths 100, 80 and
    // 60, column 1 gives 180.
    float right = 0.0f;
    for (std::uint16_t column = 0; column <= inColumn; ++column)
        right += mColumnView->GetColumnWidth(column);
    return right;
}

FloatRect MultiColumnHeaderView::GetColumnHeaderRect(std::uint16_t inColumn) const
{
    if (mColumnView == nullptr || inColumn >= mColumnView->GetNumberOfColumns())
        return FloatRect();
    const float width = mColumnView->GetColumnWidth(inColumn);
    // The left edge is the right edge less the column's own width: for widths 100 and 80, column 1
    // starts at 180 - 80 = 100.
    return FloatRect(ColumnRight(inColumn) - width, 0.0f, width, GetViewHeight());
}

std::uint16_t MultiColumnHeaderView::GetColIdxForPoint(const FloatPoint& inPoint) const
{
    const std::uint16_t count = mColumnView != nullptr ? mColumnView->GetNumberOfColumns() : 0;
    float left = 0.0f;
    for (std::uint16_t column = 0; column < count; ++column)
    {
        const float right = left + mColumnView->GetColumnWidth(column);
        // On a shared edge the left column wins: with widths 100 and 80, x = 100 gives column 0.
        if (left <= inPoint.x && inPoint.x <= right)
            return column;
        left = right;
    }
    // The result cannot be told from a real hit on column 0. For the context menu this does no
    // harm, as column 0 cannot be hidden anyway.
    return 0;
}

bool MultiColumnHeaderView::PointInResizeHandle(const FloatPoint& inPoint, std::uint16_t& outColumn) const
{
    const std::uint16_t count = mColumnView != nullptr ? mColumnView->GetNumberOfColumns() : 0;
    float right = 0.0f;
    for (std::uint16_t column = 0; column < count; ++column)
    {
        right += mColumnView->GetColumnWidth(column);
        // Handles are visited from left to right, so a point short of this one and past the
        // earlier ones lies in none. With widths 100 and 80, x = 95 hits column 0, while x = 120
        // passes its edge and stops here at column 1, whose handle starts at 173.
        if (inPoint.x < right - kResizeHandleWidth)
            return false;
        if (inPoint.x <= right)
        {
            outColumn = column;
            return true;
        }
    }
    return false;
}

bool MultiColumnHeaderView::RectContainsResizeHandle(const FloatRect& inRect, std::uint16_t& outColumn,
    FloatRect& outMarker) const
{
    const std::uint16_t count = mColumnView != nullptr ? mColumnView->GetNumberOfColumns() : 0;
    if (count == 0)
        return false;
    const float height = GetViewHeight();
    float right = 0.0f;
    for (std::uint16_t column = 0; column < count; ++column)
    {
        right += mColumnView->GetColumnWidth(column);
        FloatRect overlap(right - kResizeHandleWidth, 0.0f, kResizeHandleWidth, height);
        overlap.Intersect(inRect);
        // A rectangle that only touches the handle's edge has an overlap of width 0 and does not
        // count.
        if (overlap.width > 0.0f && overlap.height > 0.0f)
        {
            outColumn = column;
            outMarker = FloatRect(right - kDropMarkerWidth, 0.0f, kDropMarkerWidth, height);
            return true;
        }
    }
    // By now right is the total width of the columns. The comparison is strict: with a total of
    // 180, a rectangle starting at 180 finds nothing, one starting at 181 gets the last column.
    if (!(inRect.x > right))
        return false;
    // The early return for an empty list keeps count - 1 from wrapping round to 65535.
    outColumn = static_cast<std::uint16_t>(count - 1);
    outMarker = FloatRect(right - kDropMarkerWidth, 0.0f, kDropMarkerWidth, height);
    return true;
}

// A list without columns has no sort column to click on.
void MultiColumnHeaderView::HandleClickInColumn(std::uint16_t inColumn)
{
    if (!mSortable || mColumnView == nullptr || inColumn >= mColumnView->GetNumberOfColumns())
        return;
    // A second click on the sort column only flips the direction. For another column only
    // SetSortColumn is called, so the direction is left to the list.
    if (inColumn == mColumnView->GetSortColumn())
        mColumnView->SortIsAscending(!mColumnView->GetSortIsAscending());
    else
        mColumnView->SetSortColumn(inColumn);
    InvalidateHeader();
}

bool MultiColumnHeaderView::DoDoubleClick(ModifierFlags, const FloatPoint& inPoint)
{
    std::uint16_t column = 0;
    if (mColumnView == nullptr || !PointInResizeHandle(inPoint, column))
        return false;
    mColumnView->SizeColumnToMaxStringLength(column);
    InvalidateHeader();
    return true;
}

bool MultiColumnHeaderView::DoContextMenu(const FloatPoint& inPoint, rynui::ui::UI_Node& inNode)
{
    // Without a column set there is no menu at all, not even "Hide This". The null test also
    // covers ShowContextMenu and ToggleColumnFromSet.
    if (mColumnSet.empty() || mColumnView == nullptr)
        return false;
    // Returns just the command id; the menu itself is destroyed before the command is carried out.
    const std::int32_t chosen = ShowContextMenu(inPoint, inNode);
    if (chosen == 0)
        return false;
    if (chosen == kHideCommand)
    {
        // The command id does not say which column was meant, so it is looked up again from the
        // same point. The test for 1 or more repeats the rule that greys out the menu item and
        // keeps column 0 in place.
        const std::uint16_t column = GetColIdxForPoint(inPoint);
        if (column >= 1)
        {
            mColumnView->RemoveColumn(column);
            InvalidateHeader();
        }
    }
    else if (chosen >= kFirstColumnCommand)
    {
        ToggleColumnFromSet(static_cast<std::size_t>(chosen - kFirstColumnCommand));
    }
    return true;
}

// "Hide This" for the column under the point (never column 0), then the column set as a
// submenu, each entry checked while the list shows it; the first entry stays fixed.
std::int32_t MultiColumnHeaderView::ShowContextMenu(const FloatPoint& inPoint, rynui::ui::UI_Node& inNode) const
{
    const OwnedMenu menu(rynui::ui::CreateOSMenu());
    uisupport::AppendItem(menu.get(), ryncore::config::LocalizeString(kHideKey), kHideCommand);
    // Items are enabled and checked by their position in the menu, not by command id; "Hide This"
    // is at position 0 because it is appended first.
    uisupport::EnableItem(menu.get(), 0, GetColIdxForPoint(inPoint) >= 1);
    const HMENU columns =
        uisupport::AppendSubMenu(menu.get(), ryncore::config::LocalizeString(kColumnsKey), kColumnsCommand);
    for (std::size_t entry = 0; entry < mColumnSet.size(); ++entry)
    {
        const auto position = static_cast<std::uint32_t>(entry);
        // Needed only as an output argument: the check mark depends on whether the column exists,
        // not on where it is.
        std::uint16_t shown = 0;
        uisupport::AppendItem(columns, mColumnSet[entry].second, kFirstColumnCommand + position);
        uisupport::EnableItem(columns, position, entry != 0);
        uisupport::CheckItem(columns, position, mColumnView->HasColumnForAttr(mColumnSet[entry].first, shown));
    }
    return rynui::ui::UI_DoContextMenu(menu.get(), inNode, inPoint);
}

// Column 0 stays, as "Hide This" keeps it, even when the set lists its attribute.
void MultiColumnHeaderView::ToggleColumnFromSet(std::size_t inEntry)
{
    if (inEntry >= mColumnSet.size())
        return;
    // The attribute id, not the menu position, links a set entry to a column, since the list may
    // show its columns in another order.
    const std::uint32_t attribute = mColumnSet[inEntry].first;
    std::uint16_t column = 0;
    if (mColumnView->HasColumnForAttr(attribute, column))
    {
        if (column != 0)
            mColumnView->RemoveColumn(column);
    }
    else
    {
        // The stored pair is (minimum width, width), while InsertColumn takes the width first;
        // swapping them would mix up the two sizes. An attribute without an entry gets 100 wide
        // with a minimum of 15.
        const auto sizes = mDefaultSizes.find(attribute);
        const float minWidth = sizes != mDefaultSizes.end() ? sizes->second.first : mDefaultMinWidth;
        const float width = sizes != mDefaultSizes.end() ? sizes->second.second : mDefaultWidth;
        mColumnView->InsertColumn(attribute, width, minWidth, mColumnSet[inEntry].second.c_str(), CompareFxnPtr());
    }
    InvalidateHeader();
}

std::unique_ptr<trackview::Tracker> MultiColumnHeaderView::DoAcquireTracker(const FloatPoint&, bool,
    trackview::TrackerDragAndDropInterface*)
{
    if (mColumnView == nullptr)
        return nullptr;
    // The point is not examined here: any press gets the same kind of tracker, provided there is a
    // list.
    return std::make_unique<ColumnHeaderArrowTracker>(mTrackView, this, mColumnView);
}

// The header scrolls with the list: it takes over the list's horizontal position.
void MultiColumnHeaderView::DoViewPortResized()
{
    if (mColumnView == nullptr || mTrackView == nullptr)
        return;
    FloatPoint position = mColumnView->GetTopLeftOfDisplayedArea();
    position.y = 0.0f;
    trackview::PlatformView& view = mTrackView->GetPlatformView();
    const FloatPoint current = view.DataPos();
    // Setting the position only when it differs avoids needless scrolling once header and list
    // agree, for instance after MoveColumnHeaderTracker has moved the list to the header's
    // position.
    if (position.x != current.x || current.y != 0.0f)
        view.DataPos(position, true);
}

// A sort or a move changes what the header shows, though not its width.
void MultiColumnHeaderView::ListenToMessage(const ColumnStateChangeMessage inMessage)
{
    switch (inMessage.GetChangeType())
    {
    case ColumnStateChangeMessage::kColumnInserted:
    case ColumnStateChangeMessage::kColumnWidthChanged:
    case ColumnStateChangeMessage::kColumnRemoved:
        UpdateDataWidth();
        break;
    case ColumnStateChangeMessage::kColumnMoved:
    case ColumnStateChangeMessage::kSortChanged:
        break;
    }
    InvalidateHeader();
}

void MultiColumnHeaderView::CalcSortDirectionArrow(std::uint16_t inColumn, bool inAscending,
    std::vector<FloatPoint>& ioPoints) const
{
    if (mColumnView == nullptr || inColumn >= mColumnView->GetNumberOfColumns())
        return;
    const float right = mColumnView->GetColumnStartLoc(inColumn) + mColumnView->GetColumnWidth(inColumn);
    const float half = GetViewHeight() / 2.0f;
    // With a height of 20 the ascending arrow has its base at 12.5 and its tip at 7.5; descending
    // swaps the two. For a right edge of 100 the base runs from x = 80 to 90 and the tip is at 85.
    // The first point is repeated to close the outline, and the points are added after whatever
    // ioPoints already holds.
    const float base = inAscending ? half + 2.5f : half - 2.5f;
    const float tip = inAscending ? base - 5.0f : base + 5.0f;
    ioPoints.emplace_back(right - 20.0f, base);
    ioPoints.emplace_back(right - 10.0f, base);
    ioPoints.emplace_back(right - 15.0f, tip);
    ioPoints.emplace_back(right - 20.0f, base);
}

void MultiColumnHeaderView::UpdateDataWidth()
{
    if (mTrackView == nullptr)
        return;
    // Starting from the present size leaves the height alone; only x is replaced.
    FloatPoint size = mTrackView->DataSize();
    const std::uint16_t count = mColumnView != nullptr ? mColumnView->GetNumberOfColumns() : 0;
    // The last column's right edge is the total width. An empty list is handled apart, as count -
    // 1 would wrap round to 65535.
    size.x = count != 0 ? GetColumnHeaderRect(static_cast<std::uint16_t>(count - 1)).Right() : 0.0f;
    mTrackView->ResizeDataSize(size, false);
}

void MultiColumnHeaderView::InvalidateHeader()
{
    // Repaints the whole data area, since a change to one column can shift the titles after it.
    if (mTrackView != nullptr)
        mTrackView->GetPlatformView().InvalidateDataRect(mTrackView->DataArea());
}

} // namespace zyl::hierarchyview
