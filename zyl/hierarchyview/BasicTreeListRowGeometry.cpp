#include "zyl/hierarchyview/BasicTreeListRowGeometry.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/hierarchyview/TreeListControlBase.h"
#include "zyl/selection/ActiveManager.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/Theme.h"
#include "rynui/ui/ThemeFonts.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

namespace {

constexpr float kInactiveAlpha = 0.45f;
constexpr float kCellGap = 6.0f;
constexpr float kCellTextInset = 3.0f;

bool Overlaps(const FloatRect& inA, const FloatRect& inB)
{
    return !inA.GetIntersection(inB).IsEmpty();
}

} // namespace

BasicTreeListRowGeometry::BasicTreeListRowGeometry(TreeListControlBase* inControl, trackview::TrackView* inView,
    const HierarchyEntryBase* inEntry, const FloatPoint& inOrigin, bool inHasIcon, bool inFlat)
    : BasicTreeRowGeometryBase(inEntry, inOrigin, inHasIcon, inFlat, inControl->GetFont())
    , mControl(inControl)
    , mView(inView)
{
}

void BasicTreeListRowGeometry::ImageNode(
    const HierarchyGeometry&, rynui::pictor::Pictor& ioPictor, const FloatRect& inRowArea, bool)
{
    if (mEntry == nullptr)
        return;
    DrawSelection(ioPictor, inRowArea);
    DrawIcon(ioPictor);
    FloatRect cell = GetRowRect();
    cell.width = 0.0f;
    const std::uint16_t columns = mControl->GetNumberOfColumns();
    for (std::uint16_t column = 0; column < columns; ++column)
    {
        const float columnWidth = mControl->GetColumnWidth(column);
        cell.x += cell.width;
        if (column == 0)
        {
            cell.width = columnWidth - cell.x;
        }
        else
        {
            cell.x += kCellGap;
            cell.width = columnWidth - kCellGap;
        }
        DrawCell(ioPictor, cell, mControl->GetColumnAttr(column));
    }
}

FloatRect BasicTreeListRowGeometry::GetHighlightRect() const
{
    const FloatRect label = GetRowRect();
    const float textWidth = rowdrawing::TextWidth(GetFont(), rowdrawing::CellText(mEntry, mControl->GetColumnAttr(0)));
    const float limit = mControl->GetColumnWidth(0) - 5.0f;
    const float width = label.x + textWidth <= limit ? textWidth : limit - label.x;
    return FloatRect(label.x - 2.0f, label.y - 2.0f, width + 4.0f, label.height);
}

bool BasicTreeListRowGeometry::PointInSelectArea(const FloatPoint& inPoint) const
{
    const FloatRect highlight = ControlHighlight();
    const FloatRect near(highlight.x - 5.0f, highlight.y - 3.0f, highlight.width + 10.0f, highlight.height + 6.0f);
    if (near.Contains(inPoint) || GetIconRect().Contains(inPoint))
        return true;
    std::uint16_t column = 0;
    if (!mControl->GetColumnHitByPoint(inPoint, column))
        return false;
    const FloatRect text = column == 0 ? GetRowRect() : mControl->GetTextBoundingRect(*this, mEntry, column);
    return text.Contains(inPoint);
}

bool BasicTreeListRowGeometry::RectOverlapsSelectArea(const FloatRect& inRect) const
{
    if (Overlaps(ControlHighlight().GetUnion(GetIconRect()), inRect) || Overlaps(GetRowRect(), inRect))
        return true;
    const std::uint16_t columns = mControl->GetNumberOfColumns();
    for (std::uint16_t column = 1; column < columns; ++column)
    {
        if (Overlaps(mControl->GetTextBoundingRect(*this, mEntry, column), inRect))
            return true;
    }
    return false;
}

bool BasicTreeListRowGeometry::DrawFocusMarquee() const
{
    return false;
}

std::uint32_t BasicTreeListRowGeometry::GetIDTypeForHighlightText() const
{
    return mControl->GetColumnAttr(0);
}

void BasicTreeListRowGeometry::DrawSelection(rynui::pictor::Pictor& ioPictor, const FloatRect& inRowArea) const
{
    rynui::pictor::SupplierInterface* supplier = ioPictor.GetSupplier();
    if (supplier == nullptr || !mEntry->Selected(mControl->GetSelectionManager()))
        return;
    FloatRect fill = inRowArea;
    fill.x = 0.0f;
    const rynui::pictor::ColorRGBA color = rynui::ui::GetColor(rowdrawing::kSelectedRowColor);
    const bool inactive =
        mControl->GetShowIfInactiveSelMgr() && mControl->GetSelectionManager() != selection::GetActiveManager();
    if (!inactive)
    {
        ioPictor.FillRect(fill, rynui::pictor::BrushP(*supplier, color));
        return;
    }
    rynui::pictor::PathP path(*supplier);
    path.AddRect(fill);
    const rynui::pictor::ColorRGBA dimmed(color.GetRed(), color.GetGreen(), color.GetBlue(), kInactiveAlpha);
    ioPictor.FillPath(path, rynui::pictor::BrushP(*supplier, dimmed));
}

void BasicTreeListRowGeometry::DrawCell(
    rynui::pictor::Pictor& ioPictor, const FloatRect& inCell, std::uint32_t inAttribute) const
{
    rynui::pictor::SupplierInterface* supplier = ioPictor.GetSupplier();
    if (supplier == nullptr)
        return;
    FloatRect text = inCell;
    text.width -= kCellTextInset;
    rynui::pictor::FontP font = const_cast<HierarchyEntryBase*>(mEntry)->GetNodeFont(&ioPictor);
    if (font.Get() == nullptr)
        font = rynui::pictor::FontP(*supplier, rynui::ui::GetFontName(0), 0, rowdrawing::kFontSize);
    ioPictor.DrawString(rowdrawing::CellText(mEntry, inAttribute), font,
        rynui::pictor::BrushP(*supplier, rynui::ui::GetColor(rowdrawing::kRowTextColor)), text.x,
        rowdrawing::CenteredBaseline(font, text), 0, 3, text.width);
}

FloatRect BasicTreeListRowGeometry::ControlHighlight() const
{
    return mControl->GetHighlightRect(mEntry, mOrigin.y);
}

} // namespace zyl::hierarchyview
