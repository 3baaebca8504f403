// Drawing of the column header, back to front: background, borders, then per column its
// separator and title, the drag feedback, and the sort arrow.

#include "zyl/hierarchyview/MultiColumnHeaderView.h"

#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/utility/ResourceAccess.h"

#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RoundedRectPath.h"
#include "rynui/pictor/ThemeDrawing.h"
#include "rynui/ui/Theme.h"
#include "rynui/ui/ThemeFonts.h"
#include "rynui/utility/PictorImageResourceCache.h"

#include <string>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using rynui::pictor::ColorRGBA;
using rynui::pictor::PathP;
using rynui::pictor::PenP;
using rynui::ui::GetColor;

namespace {

// Only the middle of the resource name: DrawSortArrow puts a prefix in front and, for one icon
// type, a suffix behind.
const std::string kSortArrowUp = "P_SortArrow_Up_N";
const std::string kSortArrowDown = "P_SortArrow_N";

constexpr float kTitleInset = 8.0f;
constexpr float kSortArrowRoom = 16.0f;
constexpr float kFeedbackRadius = 5.0f;
constexpr ColorRGBA kFeedbackFill(0.52f, 0.52f, 0.52f, 0.5f);
constexpr ColorRGBA kFeedbackOutline(0.84f, 0.84f, 0.84f, 0.5f);
constexpr float kFeedbackOutlineWidth = 3.0f;
constexpr ColorRGBA kInsertionFill(0.1f, 0.1f, 0.1f, 0.9f);

// The platform view hands its supplier out read-only, though making resources changes no
// state of it that the view relies on.
rynui::pictor::SupplierInterface* SupplierOf(const trackview::TrackView& inView)
{
    return const_cast<rynui::pictor::SupplierInterface*>(inView.GetPlatformView().GetDrawSupplier());
}

// Takes the rectangle by value, so the caller's stays unchanged.
FloatRect Inset(FloatRect inRect, float inBy)
{
    inRect.Inset(inBy);
    return inRect;
}

void StrokeLines(rynui::pictor::Pictor& inPictor, rynui::pictor::SupplierInterface& inSupplier,
    const std::vector<std::pair<FloatPoint, FloatPoint>>& inLines, const PenP& inPen)
{
    // The lines are gathered into one path and stroked in a single call, so they share one pen;
    // lines of another colour need a call of their own.
    PathP path(inSupplier);
    for (const auto& [from, to] : inLines)
        path.Get()->AddLine(from, to);
    inPictor.StrokePath(path, inPen);
}

} // namespace

void MultiColumnHeaderView::DoImageRect(const FloatRect& inDataRect, rynui::pictor::Pictor& inPictor) const
{
    // The drawing helpers use mColumnView and mTrackView without testing them, so this check has
    // to stay ahead of them.
    if (mColumnView == nullptr || mTrackView == nullptr || inDataRect.IsEmpty())
        return;
    // Helpers that give up early return only to this method, so RestoreState is still reached and
    // the saved state is matched.
    inPictor.SaveState();
    inPictor.SetMode(1);
    const float height = mTrackView->LocalArea().height;
    DrawBackground(inDataRect, height, inPictor);
    DrawColumns(height, inPictor);
    DrawDragFeedback(inPictor);
    DrawSortArrow(height, inPictor);
    inPictor.RestoreState();
}

void MultiColumnHeaderView::DrawBackground(const FloatRect& inDataRect, float inHeight,
    rynui::pictor::Pictor& inPictor) const
{
    rynui::DrawGradient(inPictor, Inset(inDataRect, 1.0f), GetColor(247), GetColor(248), 0.39f, 90);
    // Inset one unit further than the first gradient, so a thin rim shows the first one alone.
    rynui::DrawGradient(inPictor, Inset(inDataRect, 2.0f), GetColor(249), GetColor(250), 0.41f, 90);
    rynui::pictor::SupplierInterface* supplier = SupplierOf(*mTrackView);
    // Pens need a supplier. Without one the gradients above are still drawn, but the borders are
    // left out.
    if (supplier == nullptr)
        return;
    const PenP border(*supplier, GetColor(232), 1.0f);
    const float left = inDataRect.x;
    const float right = inDataRect.Right();
    // Despite its name the flag governs two lines, one at the top and one at inHeight. The line
    // along the bottom of inDataRect is drawn either way.
    if (mDrawTopBorder)
        StrokeLines(inPictor, *supplier,
            {{FloatPoint(left, 0.0f), FloatPoint(right, 0.0f)}, {FloatPoint(left, inHeight), FloatPoint(right, inHeight)}},
            border);
    StrokeLines(inPictor, *supplier, {{FloatPoint(left, inDataRect.Bottom()), FloatPoint(right, inDataRect.Bottom())}},
        border);
}

// Each separator is three lines, the middle one lighter, ending 1.5 left of the edge.
void MultiColumnHeaderView::DrawColumns(float inHeight, rynui::pictor::Pictor& inPictor) const
{
    rynui::pictor::SupplierInterface* supplier = SupplierOf(*mTrackView);
    const std::uint16_t count = mColumnView->GetNumberOfColumns();
    // The title's shadow falls on the opposite side when the icon type is not 0.
    const float shadowOffset = rynui::ui::GetIconType() != 0 ? -1.0f : 1.0f;
    float left = 0.0f;
    for (std::uint16_t column = 0; column < count; ++column)
    {
        const float width = mColumnView->GetColumnWidth(column);
        const float separator = left + width - 1.5f;
        // Only the separators depend on the supplier; the titles below are drawn without it.
        if (supplier != nullptr)
        {
            const float top = 6.0f;
            const float bottom = inHeight - 4.0f;
            StrokeLines(inPictor, *supplier,
                {{FloatPoint(separator, top), FloatPoint(separator, bottom)},
                    {FloatPoint(separator + 2.0f, top), FloatPoint(separator + 2.0f, bottom)}},
                PenP(*supplier, GetColor(252), 1.0f));
            StrokeLines(inPictor, *supplier, {{FloatPoint(separator + 1.0f, top), FloatPoint(separator + 1.0f, bottom)}},
                PenP(*supplier, GetColor(251), 1.0f));
        }
        FloatRect title(left + kTitleInset, 1.0f, width - 7.0f, inHeight - 1.0f);
        // The sort column's title gives up 16 units on the right to make room for the arrow: a
        // column 80 wide leaves 73 for the text, or 57 with the arrow.
        if (mSortable && column == mColumnView->GetSortColumn())
            title.width -= kSortArrowRoom;
        ryncore::UTF16String descriptor;
        mColumnView->GetColumnDescriptor(column, descriptor);
        rynui::DrawTextWithShadow(inPictor, rynui::ui::GetFontName(7), GetColor(253), GetColor(254), descriptor, title,
            9.0f, shadowOffset, 0, 2);
        // Adds up the same widths as ColumnRight does, so the titles drawn line up with the
        // rectangles used for hit testing and dragging.
        left += width;
    }
}

void MultiColumnHeaderView::DrawDragFeedback(rynui::pictor::Pictor& inPictor) const
{
    rynui::pictor::SupplierInterface* supplier = SupplierOf(*mTrackView);
    if (supplier != nullptr && !mDragFeedbackRect.IsEmpty())
    {
        // The conversion to local coordinates changes its argument, so it works on a copy; the
        // member stays in data coordinates for the next repaint.
        FloatRect local = mDragFeedbackRect;
        mTrackView->DataToLocal(local);
        const PathP path = rynui::GetRoundedRectPath(*supplier, local, kFeedbackRadius);
        inPictor.FillPath(path, rynui::pictor::BrushP(*supplier, kFeedbackFill));
        inPictor.StrokePath(path, PenP(*supplier, kFeedbackOutline, kFeedbackOutlineWidth));
    }
    // Stands outside the block above because FillRect takes a colour directly and needs no
    // supplier, so the marker can show even when the title's outline cannot.
    if (!mDragInsertionRect.IsEmpty())
        inPictor.FillRect(mDragInsertionRect, kInsertionFill);
}

// A missing image, or a sort column the list no longer has, draws no arrow.
void MultiColumnHeaderView::DrawSortArrow(float inHeight, rynui::pictor::Pictor& inPictor) const
{
    const std::uint16_t sortColumn = mColumnView->GetSortColumn();
    const rynui::utility::PictorImageResourceCache* cache = utility::GetPictorImageCache();
    if (!mSortable || sortColumn >= mColumnView->GetNumberOfColumns() || cache == nullptr)
        return;
    // An ascending sort gives "R4V_P_SortArrow_Up_N", and icon type 1 turns that into
    // "R4V_P_SortArrow_Up_N_D".
    std::string name = "R4V_" + (mColumnView->GetSortIsAscending() ? kSortArrowUp : kSortArrowDown);
    if (rynui::ui::GetIconType() == 1)
        name += "_D";
    // The smart pointer holds a reference to the image until the drawing below is done.
    const boost::intrusive_ptr<rynui::pictor::ImageInterface> image = cache->GetImage(utility::GetResourceManager(),
        mTrackView->GetPlatformView().GetDrawSupplier(), name, rynui::utility::kImageFilePNG);
    if (image == nullptr)
        return;
    const auto imageWidth = static_cast<float>(image->GetWidth());
    const auto imageHeight = static_cast<float>(image->GetHeight());
    const float right = GetColumnHeaderRect(sortColumn).Right();
    // Centres the image in the height less one unit: height 21 and an image 10 high give a top of
    // 5. An image too tall to fit starts at 0 and not at a negative position.
    const float top = inHeight - 1.0f > imageHeight ? (inHeight - 1.0f - imageHeight) / 2.0f : 0.0f;
    // Ends the image 2 units short of the column's right edge: a 12 wide image in a column from
    // 100 to 180 starts at 166, just past the shortened title, which ends at 165.
    inPictor.DrawImage(image.get(), FloatPoint(right - imageWidth - 2.0f, top), 1.0f);
}

} // namespace zyl::hierarchyview
