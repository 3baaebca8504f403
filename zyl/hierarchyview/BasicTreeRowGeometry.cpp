#include "zyl/hierarchyview/BasicTreeRowGeometry.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/Theme.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

BasicTreeRowGeometry::BasicTreeRowGeometry(TreeControlBase* inControl, trackview::TrackView* inView,
    const HierarchyEntryBase* inEntry, const FloatPoint& inOrigin, bool inHasIcon)
    : BasicTreeRowGeometryBase(inEntry, inOrigin, inHasIcon, false, inControl->GetFont())
    , mControl(inControl)
    , mView(inView)
{
}

void BasicTreeRowGeometry::ImageNode(const HierarchyGeometry&, rynui::pictor::Pictor& ioPictor, const FloatRect&, bool)
{
    DrawIcon(ioPictor);
    rynui::pictor::SupplierInterface* supplier = ioPictor.GetSupplier();
    if (mEntry == nullptr || supplier == nullptr)
        return;
    const FloatRect label = GetRowRect();
    rynui::pictor::ColorRGBA textColor = rynui::ui::GetColor(rowdrawing::kRowTextColor);
    if (mControl->HasCustomTextColor())
        mControl->GetCustomTextColor(textColor);
    rynui::pictor::ColorRGBA selectionColor = rynui::ui::GetColor(rowdrawing::kSelectedRowColor);
    if (mControl->HasCustomSelectionColor())
        mControl->GetCustomSelectionColor(selectionColor);

    if (mEntry->Selected(mControl->GetSelectionManager()))
        ioPictor.FillRect(label, rynui::pictor::BrushP(*supplier, selectionColor));
    const rynui::pictor::FontP font = mControl->GetFont();
    ioPictor.DrawString(rowdrawing::CellText(mEntry, 0), font, rynui::pictor::BrushP(*supplier, textColor), label.x,
        rowdrawing::CenteredBaseline(font, label), 0, 2, label.width);
}

FloatRect BasicTreeRowGeometry::GetHighlightRect() const
{
    const FloatRect label = GetRowRect();
    return FloatRect(label.x - 1.0f, label.y - 1.0f, label.width + 2.0f, label.height + 2.0f);
}

bool BasicTreeRowGeometry::PointInSelectArea(const FloatPoint& inPoint) const
{
    return SelectArea().Contains(inPoint);
}

bool BasicTreeRowGeometry::RectOverlapsSelectArea(const FloatRect& inRect) const
{
    return !SelectArea().GetIntersection(inRect).IsEmpty();
}

FloatRect BasicTreeRowGeometry::SelectArea() const
{
    return GetHighlightRect().GetUnion(GetIconRect());
}

} // namespace zyl::hierarchyview
