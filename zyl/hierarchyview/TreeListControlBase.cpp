/*
 * Keeps a tree's column list, sort state and column announcements in step. Public calls take a
 * column index and check it against the list first; a bad index changes nothing or yields a
 * neutral value. Inserting, removing or resizing a column updates the stored state, then
 * broadcasts, then lays the rows out again, while sorting goes through SortRows, which reads the
 * stored sort column and direction. Widths are stored without the first column's extra width,
 * which GetColumnWidth adds and SetColumnWidth takes off, so both must treat column 0 alike.
 */
#include "zyl/hierarchyview/TreeListControlBase.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/hierarchyview/TreeListGeometry.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include <algorithm>
#include <cmath>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

namespace {

// Room a cell needs beyond its text: one unit after the text, four before it in columns past
// the first, eight in all for the margins of the column.
constexpr float kTextSlack = 1.0f;
// Used for columns past the first; in column 0 the right edge of the row's icon takes its place.
constexpr float kCellLead = 4.0f;
constexpr float kColumnMargin = 8.0f;
// A text wider than its column is cut this much short of the column's edge.
constexpr float kTextCut = 5.0f;
// The highlight of a text reaches this far out on each side.
constexpr float kTextOutset = 2.0f;

} // namespace

TreeListControlBase::TreeListControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
    bool inSingleSelect, bool inAllowsDragOut)
    : TreeControlBase(inView, inHideRoot, inIndent, inSingleSelect, inAllowsDragOut),
      mColumnStateNoter(std::make_unique<ColumnStateBroadcaster>())
{
}

TreeListControlBase::~TreeListControlBase() = default;

void TreeListControlBase::InsertColumn(const std::uint32_t& inAttribute, float inWidth, float inMinWidth,
    const char16_t* inTitle, CompareFxnPtr inFunction)
{
    // A null title is stored as an empty one.
    const ryncore::UTF16String title = inTitle != nullptr ? ryncore::UTF16String(inTitle) : ryncore::UTF16String();
    mColumns.emplace_back(inAttribute, inWidth, inMinWidth, title, std::move(inFunction));
    // The new column is already the last in the list here, so the index sent is valid for
    // GetColumnWidth and the other queries.
    AnnounceColumnChange(ColumnStateChangeMessage::kColumnInserted, static_cast<std::uint16_t>(mColumns.size() - 1));
    LayOutColumnsAgain();
}

void TreeListControlBase::RemoveColumn(std::uint16_t inColumn)
{
    if (!NamesColumn(inColumn))
        return;
    // The removed sort column hands over to its left neighbour; any other keeps naming the
    // column the rows are sorted by.
    if (mSortColumn >= inColumn && mSortColumn > 0)
        --mSortColumn;
    // The sort index is adjusted before the erase and the broadcast, so a listener that asks for
    // it gets one that fits the shortened list. With sort column 2, removing column 0 or column 2
    // gives 1, and removing column 3 leaves 2.
    mColumns.erase(mColumns.begin() + inColumn);
    AnnounceColumnChange(ColumnStateChangeMessage::kColumnRemoved, inColumn);
    LayOutColumnsAgain();
}

std::uint16_t TreeListControlBase::GetNumberOfColumns() const
{
    return static_cast<std::uint16_t>(mColumns.size());
}

void TreeListControlBase::SetColumnWidth(std::uint16_t inColumn, float inWidth)
{
    if (!NamesColumn(inColumn))
        return;
    // The caller passes the width as displayed. With an extra width of 6, setting column 0 to 100
    // stores 94, and GetColumnWidth returns 100 again.
    mColumns[inColumn].SetColumnWidth(inColumn == 0 ? inWidth - mFirstColumnExtraWidth : inWidth);
    AnnounceColumnChange(ColumnStateChangeMessage::kColumnWidthChanged, inColumn);
    LayOutColumnsAgain();
}

float TreeListControlBase::GetColumnWidth(std::uint16_t inColumn) const
{
    if (!NamesColumn(inColumn))
        return 0.0f;
    const float width = mColumns[inColumn].GetColumnWidth();
    return inColumn == 0 ? width + mFirstColumnExtraWidth : width;
}

float TreeListControlBase::GetColumnStartLoc(std::uint16_t inColumn) const
{
    float start = 0.0f;
    if (!NamesColumn(inColumn))
        return start;
    // Adding up displayed widths counts the extra width of column 0 in the start of each later
    // column. Widths of 100 and 50 put column 2 at 150.
    for (std::uint16_t column = 0; column < inColumn; ++column)
        start += GetColumnWidth(column);
    return start;
}

float TreeListControlBase::GetMinColumnWidth(std::uint16_t inColumn) const
{
    return NamesColumn(inColumn) ? mColumns[inColumn].GetMinColumnWidth() : 0.0f;
}

void TreeListControlBase::SetSortColumn(std::uint16_t inColumn)
{
    if (!NamesColumn(inColumn))
        return;
    // Must be stored before SortRows, which takes the attribute from mSortColumn and not from an
    // argument.
    mSortColumn = inColumn;
    // The result is ignored: without a root entry nothing is sorted, yet the new sort column is
    // still announced.
    SortRows(ColumnCompareFxn(inColumn));
    InvalidateNodeCache();
    AnnounceColumnChange(ColumnStateChangeMessage::kSortChanged, inColumn);
    InvalidateAll();
}

std::uint16_t TreeListControlBase::GetSortColumn() const
{
    return mSortColumn;
}

void TreeListControlBase::SortIsAscending(bool inAscending)
{
    mSortAscending = inAscending;
    // Unlike SetSortColumn, this announces only when SortRows had something to sort; the direction
    // is kept either way and applies to the next sort.
    if (SortRows(ColumnCompareFxn(mSortColumn)))
    {
        InvalidateNodeCache();
        AnnounceColumnChange(ColumnStateChangeMessage::kSortChanged, mSortColumn);
    }
    InvalidateAll();
}

bool TreeListControlBase::GetSortIsAscending() const
{
    return mSortAscending;
}

void TreeListControlBase::GetColumnDescriptor(std::uint16_t inColumn, ryncore::UTF16String& outDescriptor) const
{
    // For a bad index outDescriptor keeps what the caller put in it.
    if (NamesColumn(inColumn))
        mColumns[inColumn].GetColumnDescriptor(outDescriptor);
}

bool TreeListControlBase::HasColumnForAttr(const std::uint32_t& inAttribute, std::uint16_t& outColumn) const
{
    // If two columns share an attribute, the leftmost is found. outColumn is written only on
    // success.
    const auto found = std::find_if(mColumns.begin(), mColumns.end(),
        [&inAttribute](const HierarchyColumnInfo& inColumn) { return inColumn.GetAttributeID() == inAttribute; });
    if (found == mColumns.end())
        return false;
    outColumn = static_cast<std::uint16_t>(found - mColumns.begin());
    return true;
}

std::uint32_t TreeListControlBase::GetColumnAttr(std::uint16_t inColumn) const
{
    // The 0 for a bad index looks the same as a column whose attribute is 0, so callers that must
    // tell them apart check the index first.
    return NamesColumn(inColumn) ? mColumns[inColumn].GetAttributeID() : 0;
}

void TreeListControlBase::MoveColumn(std::uint16_t inFrom, std::uint16_t inTo)
{
    if (!NamesColumn(inFrom) || inTo > mColumns.size())
        return;
    // inTo counts positions before the column is taken out, so a move to the right lands one
    // lower. In A B C D, moving 0 to 3 gives B C A D with A at 2; moving 3 to 1 gives A D B C. An
    // inTo equal to the count moves the column to the end.
    const std::uint16_t landing = inTo <= inFrom ? inTo : static_cast<std::uint16_t>(inTo - 1);
    // Copied before the erase, which destroys the element in the list.
    const HierarchyColumnInfo moved = mColumns[inFrom];
    mColumns.erase(mColumns.begin() + inFrom);
    mColumns.insert(mColumns.begin() + landing, moved);
    // The rows stay sorted by the same column, so the sort column goes where it went.
    if (mSortColumn == inFrom)
        mSortColumn = landing;
    else if (inFrom < mSortColumn && mSortColumn <= landing)
        --mSortColumn;
    else if (landing <= mSortColumn && mSortColumn < inFrom)
        ++mSortColumn;
    AnnounceColumnChange(ColumnStateChangeMessage::kColumnMoved, inFrom);
}

bool TreeListControlBase::GetColumnHitByPoint(const FloatPoint& inPoint, std::uint16_t& outColumn) const
{
    float start = 0.0f;
    for (std::uint16_t column = 0; column < mColumns.size(); ++column)
    {
        const float end = start + GetColumnWidth(column);
        // Both edges count, and the search runs from the left, so a shared edge belongs to the
        // left column. With widths 100 and 50, x = 100 hits column 0, x = 150 hits column 1 and x
        // = 151 hits none. The y coordinate plays no part.
        if (start <= inPoint.x && inPoint.x <= end)
        {
            outColumn = column;
            return true;
        }
        start = end;
    }
    return false;
}

void TreeListControlBase::SizeColumnToMaxStringLength(std::uint16_t inColumn)
{
    if (!NamesColumn(inColumn))
        return;
    // For a column past the first, a widest text of 60 gives 60 + 1 + 4 from WidestVisibleCell and
    // 73 with the margin; a minimum of 80 would win over that.
    float width = std::max(WidestVisibleCell(inColumn) + kColumnMargin, GetMinColumnWidth(inColumn));
    if (inColumn == 0)
        width += mFirstColumnExtraWidth;
    // Rounds to the nearest whole unit, halves upwards: 72.5 becomes 73. The extra width was added
    // above because SetColumnWidth takes it off again for column 0.
    SetColumnWidth(inColumn, std::floor(width + 0.5f));
}

ColumnStateBroadcaster* TreeListControlBase::GetColumnStateChangedNoter() const
{
    return mColumnStateNoter.get();
}

FloatPoint TreeListControlBase::GetTopLeftOfDisplayedArea() const
{
    return GetTrackView() != nullptr ? GetTrackView()->GetPlatformView().DataPos() : FloatPoint();
}

float TreeListControlBase::GetTotalColumnWidth() const
{
    // Starts from the extra width because the loop adds stored widths, not those from
    // GetColumnWidth.
    float total = mFirstColumnExtraWidth;
    for (const HierarchyColumnInfo& column : mColumns)
        total += column.GetColumnWidth();
    return total;
}

FloatRect TreeListControlBase::GetTextBoundingRect(
    const TreeRowGeometry& inRow, const HierarchyEntryBase* inEntry, std::uint16_t inColumn) const
{
    const FloatRect row = inRow.GetRowRect();
    if (!NamesColumn(inColumn))
        return row;
    const float text = rowdrawing::TextWidth(GetFont(), rowdrawing::CellText(inEntry, GetColumnAttr(inColumn)));
    const float stored = mColumns[inColumn].GetColumnWidth();
    // In a column that starts at 100 and is 50 wide, a text of 30 gives a rectangle from 98 with
    // width 34; a text of 80 is cut to 45 and gives width 49.
    const float used = text <= stored ? text : stored - kTextCut;
    return FloatRect(GetColumnStartLoc(inColumn) - kTextOutset, row.y, used + 2.0f * kTextOutset, row.height);
}

FloatRect TreeListControlBase::GetTextBoundingRect(
    const HierarchyGeometry::iterator& inIterator, std::uint16_t inColumn) const
{
    // A row the factory serves no geometry for is empty.
    const std::unique_ptr<TreeRowGeometry> row = GetEntryGeometry(inIterator);
    return row != nullptr ? GetTextBoundingRect(*row, *inIterator, inColumn) : FloatRect();
}

std::unique_ptr<HierarchyGeometry> TreeListControlBase::CreateGeometry()
{
    // The geometry ignores its indent argument; it gets the visible width, kept in range
    // so that the conversion is defined.
    const float width = GetTrackView() != nullptr ? GetTrackView()->GetPlatformView().DataSize().x : 0.0f;
    // A width of 800.7 becomes 800. Negative widths, 65536 and above, and NaN, which fails both
    // comparisons, become 0.
    const unsigned short indent = width >= 0.0f && width < 65536.0f ? static_cast<unsigned short>(width) : 0;
    return std::make_unique<TreeListGeometry>(this, indent, HidesRoot());
}

std::uint32_t TreeListControlBase::GetTypeAheadID() const
{
    return GetColumnAttr(0);
}

CompareFxnPtr TreeListControlBase::ColumnCompareFxn(std::uint16_t inColumn) const
{
    CompareFxnPtr function = NamesColumn(inColumn) ? mColumns[inColumn].GetCompareFxn() : CompareFxnPtr();
    // Covers a column stored without a function as well as an index that names no column.
    return function ? function : GetDefaultCompareFxn();
}

bool TreeListControlBase::SortRows(CompareFxnPtr inFunction)
{
    if (GetRootEntry() == nullptr || !NamesColumn(mSortColumn))
        return false;
    // Called on the root, so the root keeps its place and the sort starts with its children.
    GetRootEntry()->SortChildren(GetColumnAttr(mSortColumn), mSortAscending, std::move(inFunction));
    return true;
}

void TreeListControlBase::AnnounceColumnChange(ColumnStateChangeMessage::eChangeType inType, std::uint16_t inColumn)
{
    mColumnStateNoter->Broadcast(ColumnStateChangeMessage(inType, inColumn));
}

// Every row's cells move with the columns, and a new data size alone repaints nothing.
void TreeListControlBase::LayOutColumnsAgain()
{
    // Resizing comes first, so the redraw is requested for the data area that follows from the new
    // widths.
    ResizeHierarchy();
    InvalidateAll();
}

void TreeListControlBase::InvalidateAll() const
{
    if (GetTrackView() != nullptr)
        InvalidateDataRect(GetTrackView()->DataArea());
}

float TreeListControlBase::WidestVisibleCell(std::uint16_t inColumn) const
{
    const HierarchyGeometry* geometry = GetGeometry();
    if (geometry == nullptr)
        return 0.0f;
    const rynui::pictor::FontP font = GetFont();
    const std::uint32_t attribute = GetColumnAttr(inColumn);
    float widest = 0.0f;
    auto row = geometry->begin();
    // A hidden root has a row of no size, which holds no text.
    if (HidesRoot() && row != geometry->end() && (*row)->GetParent() == nullptr)
        ++row;
    for (; row != geometry->end(); ++row)
    {
        float lead = kCellLead;
        if (inColumn == 0)
        {
            // A row the factory serves no geometry for is empty, and holds no text either.
            const std::unique_ptr<TreeRowGeometry> rowGeometry = GetEntryGeometry(row);
            if (rowGeometry == nullptr)
                continue;
            // The icon's right edge already includes what lies to its left in the row, so deeper
            // rows can need a wider column 0 even with shorter text.
            lead = rowGeometry->GetIconRect().Right();
        }
        widest = std::max(widest, rowdrawing::TextWidth(font, rowdrawing::CellText(*row, attribute)) + kTextSlack + lead);
    }
    return widest;
}

} // namespace zyl::hierarchyview
