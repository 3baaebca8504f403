#include "zyl/hierarchyview/TreeControlBase.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/utility/ResourceAccess.h"

#include "rynui/pictor/ListBoxShadow.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RoundedRectPath.h"
#include "rynui/ui/Theme.h"
#include "rynui/utility/PictorImageResourceCache.h"

#include <algorithm>
#include <cstddef>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using rynui::pictor::BrushP;
using rynui::pictor::ColorRGBA;
using rynui::pictor::PathP;
using rynui::pictor::PenP;
using rynui::pictor::Pictor;
using rynui::pictor::SupplierInterface;

namespace {

// Theme colours.
constexpr std::int32_t kBackgroundColor = 233;
constexpr std::int32_t kSeparatorColor = 236;
constexpr std::int32_t kBorderColor = 232;
constexpr std::int32_t kInsertionMarkerColor = 237;
constexpr std::int32_t kDropTargetColor = 238;
constexpr std::int32_t kDropTargetOutlineColor = 239;

constexpr ColorRGBA kSeparatorOnBackground(1.0f, 1.0f, 1.0f, 1.0f);
constexpr ColorRGBA kFocusMarqueeColor(0.25f, 0.25f, 0.25f, 0.8f);
constexpr float kFocusMarqueeWidth = 2.0f;
constexpr ColorRGBA kMarqueeFill(0.52f, 0.52f, 0.52f, 0.5f);
constexpr ColorRGBA kMarqueeOutline(0.84f, 0.84f, 0.84f, 0.5f);
constexpr float kMarqueeOutlineWidth = 3.0f;
constexpr float kCornerRadius = 5.0f;
// Rows a paint walks past before it finds its first row by position, and the rows the
// cache holds before a paint starts it afresh.
constexpr float kMostRowsPassed = 64.0f;
constexpr std::size_t kMostCachedRows = 4096;
// The mode of every overlay drawing of the framework.
constexpr std::int32_t kDrawingMode = 1;

// Drop feedback marks one row or the whole view.
enum class EFeedbackForm
{
    kItem,
    kView
};

// An arrow head at the left edge and a bar across the view, just above inSpan (item form)
// or at its foot (view form).
void DrawInsertionMarker(Pictor& ioPictor, const FloatRect& inSpan, float inViewWidth, EFeedbackForm inForm)
{
    SupplierInterface* supplier = ioPictor.GetSupplier();
    if (supplier == nullptr)
        return;
    const float x = 0.0f;
    const float y = inForm == EFeedbackForm::kItem ? inSpan.y - 2.0f : inSpan.y + inSpan.height - 2.0f;
    const FloatPoint head[] = {
        FloatPoint(x, y - 4.0f), FloatPoint(x, y + 5.0f), FloatPoint(x + 4.0f, y + 2.0f), FloatPoint(x + 4.0f, y)};
    PathP marker(*supplier);
    marker.AddPolygon(head, std::size(head));
    marker.AddRect(FloatRect(x + 5.0f, y, inViewWidth, 2.0f));
    ioPictor.FillPath(marker, BrushP(*supplier, rynui::ui::GetColor(kInsertionMarkerColor)));
}

// A rounded rectangle across the view over inSpan's rows (item form, filled) or inset in
// the view (view form, a wide outline), with a thin outline on top.
void DrawDropTargetRect(Pictor& ioPictor, const FloatRect& inSpan, float inViewWidth, EFeedbackForm inForm)
{
    SupplierInterface* supplier = ioPictor.GetSupplier();
    const FloatRect target = inForm == EFeedbackForm::kItem
        ? FloatRect(4.0f, inSpan.y, inViewWidth - 8.0f, inSpan.height)
        : FloatRect(4.0f, inSpan.y + 4.0f, inViewWidth - 8.0f, inSpan.height - 8.0f);
    if (supplier == nullptr || target.IsEmpty())
        return;
    const PathP path = rynui::GetRoundedRectPath(*supplier, target, kCornerRadius);
    if (inForm == EFeedbackForm::kView)
        ioPictor.StrokePath(path, PenP(*supplier, rynui::ui::GetColor(kDropTargetColor), 10.0f));
    else
        ioPictor.FillPath(path, BrushP(*supplier, rynui::ui::GetColor(kDropTargetColor)));
    ioPictor.StrokePath(path, PenP(*supplier, rynui::ui::GetColor(kDropTargetOutlineColor), 3.0f));
}

PathP RectPath(SupplierInterface& inSupplier, const FloatRect& inRect)
{
    PathP path(inSupplier);
    path.AddRect(inRect);
    return path;
}

} // namespace

void TreeControlBase::DoImageRect(const FloatRect& inDataRect, Pictor& ioPictor) const
{
    if (inDataRect.IsEmpty())
        return;
    // A control built before its view could draw sizes itself on its first paint.
    if (!mSizedOnce)
        const_cast<TreeControlBase*>(this)->ResizeHierarchy();
    SupplierInterface* supplier = ioPictor.GetSupplier();
    if (supplier == nullptr)
        return;
    const FloatRect visible = mTrackView != nullptr ? mTrackView->LocalArea() : FloatRect();

    ioPictor.SaveState();
    ioPictor.SetMode(kDrawingMode);
    const ColorRGBA background = mHasBackgroundColor ? mBackgroundColor : rynui::ui::GetColor(kBackgroundColor);
    ioPictor.FillRect(inDataRect, background);
    if (DrawRows(inDataRect, visible, ioPictor))
        DrawViewMarks(visible, ioPictor);
    ioPictor.RestoreState();
}

bool TreeControlBase::DrawRows(const FloatRect& inDataRect, const FloatRect& inVisible, Pictor& ioPictor) const
{
    if (mGeometry == nullptr)
        return true;
    // Scrolling through a long list would otherwise cache every row it ever drew.
    if (!mRowCacheValid || mRowCache.size() > kMostCachedRows)
    {
        mRowCache.clear();
        mRowCacheValid = true;
    }
    HierarchyGeometry::iterator row = FindEntryInCache(inDataRect.TopLeft());
    if (mHideRoot && row != mGeometry->end() && (*row)->GetParent() == nullptr)
        ++row;
    if (mFactory == nullptr)
        return false;
    // A start far above the repaint would pass, and cache, every row between: the rows are
    // found by position instead. The start stays cached, so that searches from the cache
    // for points above the drawn rows still start above them.
    if (row != mGeometry->end() && mGeometry->LocatesRowsDirectly()
        && inDataRect.y - mGeometry->GetTraverseCookie(row).y > kMostRowsPassed * mGeometry->UniformRowHeight())
    {
        mRowCache.insert_or_assign(mGeometry->GetTraverseCookie(row).y, row);
        row = mGeometry->FindEntry(inDataRect.TopLeft());
    }

    const ColorRGBA separatorColor =
        mHasBackgroundColor ? kSeparatorOnBackground : rynui::ui::GetColor(kSeparatorColor);
    const PenP separator(*ioPictor.GetSupplier(), separatorColor, 1.0f);
    for (; row != mGeometry->end(); ++row)
    {
        FloatRect area = mGeometry->EntryArea(row);
        // Rows span the whole view, however short their content.
        area.width = std::max({area.width, inDataRect.width, inVisible.width});
        mRowCache.insert_or_assign(area.y, row);
        // A row that a cached start leaves above the repaint is only passed.
        if (area.Bottom() > inDataRect.y)
            DrawRow(row, area, inDataRect, separator, ioPictor);
        if (inDataRect.Bottom() < area.Bottom())
            break;
    }
    return true;
}

void TreeControlBase::DrawRow(const HierarchyGeometry::iterator& inRow, const FloatRect& inRowArea,
    const FloatRect& inDataRect, const PenP& inSeparator, Pictor& ioPictor) const
{
    const std::unique_ptr<TreeRowGeometry> geometry = mFactory->ServeRowGeometry(*inRow, inRowArea.TopLeft());
    if (geometry == nullptr)
        return;
    FloatRect clip = inRowArea;
    clip.x = std::min(clip.x, inDataRect.x);
    ioPictor.SaveState();
    ioPictor.ClipRect(clip);
    geometry->ImageNode(*mGeometry, ioPictor, inRowArea, mWantsLine);
    if (mWantsLine)
    {
        PathP line(*ioPictor.GetSupplier());
        line.AddLine(FloatPoint(inRowArea.x, inRowArea.Bottom()), FloatPoint(inRowArea.Right(), inRowArea.Bottom()));
        ioPictor.StrokePath(line, inSeparator);
    }
    DrawRowMarks(*geometry, ioPictor);
    ioPictor.RestoreState();
}

void TreeControlBase::DrawRowMarks(const TreeRowGeometry& inRow, Pictor& ioPictor) const
{
    const HierarchyEntryBase* entry = inRow.GetEntry();
    SupplierInterface* supplier = ioPictor.GetSupplier();
    // A row without a twisty area (a flat list) would get its twisty at the data origin.
    const FloatRect expansion = inRow.GetNodeExpansionArea();
    if ((entry->CanExpand() || entry->CanCollapse()) && !expansion.IsEmpty())
    {
        const boost::intrusive_ptr<rynui::pictor::ImageInterface> twisty =
            entry->GetNodeState() == kExpanded ? GetExpandedTwisty() : GetUnExpandedTwisty();
        if (twisty != nullptr)
            rowdrawing::DrawImageCentered(ioPictor, expansion, *twisty);
    }
    if (entry->HasMarquee() && inRow.DrawFocusMarquee())
    {
        ioPictor.StrokePath(RectPath(*supplier, inRow.GetHighlightRect()),
            PenP(*supplier, kFocusMarqueeColor, kFocusMarqueeWidth));
    }
    if (entry == mDragFeedbackItem)
        DoDrawItemDropFeedback(ioPictor, inRow);
}

void TreeControlBase::DrawViewMarks(const FloatRect& inVisible, Pictor& ioPictor) const
{
    SupplierInterface& supplier = *ioPictor.GetSupplier();
    if (mDrawShadowBox)
        rynui::DrawListBoxShadow(inVisible, ioPictor);
    if (mDrawBorder)
    {
        // The clip keeps the inner half of the line.
        ioPictor.ClipRect(inVisible);
        ioPictor.StrokePath(RectPath(supplier, inVisible), PenP(supplier, rynui::ui::GetColor(kBorderColor), 1.0f));
    }
    if (!mMarqueeRect.IsEmpty())
    {
        const PathP marquee = rynui::GetRoundedRectPath(supplier, mMarqueeRect, kCornerRadius);
        ioPictor.FillPath(marquee, BrushP(supplier, kMarqueeFill));
        ioPictor.StrokePath(marquee, PenP(supplier, kMarqueeOutline, kMarqueeOutlineWidth));
    }
    if (mDragFeedbackOnView)
        DoDrawViewDropFeedback(ioPictor);
}

void TreeControlBase::DoDrawItemDropFeedback(Pictor& ioPictor, const TreeRowGeometry& inRow) const
{
    const float viewWidth = mTrackView != nullptr ? mTrackView->LocalArea().width : 0.0f;
    if (mDragFeedbackType == kDropOnTarget)
        DrawDropTargetRect(ioPictor, inRow.GetRowRect(), viewWidth, EFeedbackForm::kItem);
    else if (mDragFeedbackType == kDropInsertBefore)
        DrawInsertionMarker(ioPictor, inRow.GetRowRect(), viewWidth, EFeedbackForm::kItem);
}

void TreeControlBase::DoDrawViewDropFeedback(Pictor& ioPictor) const
{
    const FloatRect visible = mTrackView != nullptr ? mTrackView->LocalArea() : FloatRect();
    if (mDragFeedbackType == kDropOnTarget)
        DrawDropTargetRect(ioPictor, visible, visible.width, EFeedbackForm::kView);
    else if (mDragFeedbackType == kDropInsertBefore && mGeometry != nullptr)
        DrawInsertionMarker(ioPictor, mGeometry->Area(), visible.width, EFeedbackForm::kView);
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> TreeControlBase::GetExpandedTwisty() const
{
    return GetTwisty("P_DisclosureTriangle_Sm_S");
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> TreeControlBase::GetUnExpandedTwisty() const
{
    return GetTwisty("P_DisclosureTriangle_Sm_N");
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> TreeControlBase::GetTwisty(const char* inName) const
{
    const rynui::utility::PictorImageResourceCache* cache = utility::GetPictorImageCache();
    if (cache == nullptr || mTrackView == nullptr)
        return nullptr;
    return cache->GetImage(utility::GetResourceManager(), mTrackView->GetPlatformView().GetDrawSupplier(), inName,
        rynui::utility::kImageFilePNG);
}

} // namespace zyl::hierarchyview
