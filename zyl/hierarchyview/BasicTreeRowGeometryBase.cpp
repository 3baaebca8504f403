/*
 * Lays out the parts of a tree row relative to its origin and draws the icon. The constructor
 * turns the icon and flat flags into horizontal offsets; the icon rectangle is built from them,
 * and the label rectangle is placed from the icon's right edge. The label's width is measured from
 * its text at each GetRowRect call.
 */
#include "zyl/hierarchyview/BasicTreeRowGeometryBase.h"

#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/hierarchyview/RowDrawing.h"

namespace zyl::hierarchyview {

using ryncore::geom::FloatRect;

namespace {

constexpr float kExpansionOffset = 2.0f;
constexpr float kExpansionSize = 14.0f;
constexpr float kIconSize = 16.0f;
constexpr float kLabelGap = 5.0f;

float IconXOffset(bool inHasIcon, bool inFlat)
{
    // With a twisty the icon starts at 14 + 2 + 1 = 17 and the label at 17 + 16 + 5 = 38.
    if (!inFlat)
        return kExpansionSize + kExpansionOffset + 1.0f;
    return inHasIcon ? 4.0f : 0.0f;
}

} // namespace

// mLabelOffset reads mIconXOffset, so the class must keep declaring mIconXOffset first.
BasicTreeRowGeometryBase::BasicTreeRowGeometryBase(const HierarchyEntryBase* inEntry,
    const ryncore::geom::FloatPoint& inOrigin, bool inHasIcon, bool inFlat, rynui::pictor::FontP inFont)
    : TreeRowGeometry(inEntry, inOrigin)
    , mHasIcon(inHasIcon)
    , mFlat(inFlat)
    , mFont(inFont)
    , mIconXOffset(IconXOffset(inHasIcon, inFlat))
    , mLabelOffset(mIconXOffset + kIconSize + 4.0f)
{
}

BasicTreeRowGeometryBase::~BasicTreeRowGeometryBase() = default;

FloatRect BasicTreeRowGeometryBase::GetNodeExpansionArea() const
{
    if (mFlat)
        return FloatRect();
    return FloatRect(mOrigin.x + kExpansionOffset, mOrigin.y + kExpansionOffset, kExpansionSize, kExpansionSize);
}

FloatRect BasicTreeRowGeometryBase::GetRowRect() const
{
    if (mEntry == nullptr)
        return FloatRect();
    // Without an icon the label still starts where the icon would end.
    FloatRect icon = GetIconRect();
    // GetIconRect is empty here and has lost the origin, so a zero-width rectangle at the icon's
    // position replaces it: with a twisty the label starts at 17 + 0 + 5 = 22.
    if (!mHasIcon)
        icon = FloatRect(mOrigin.x + mIconXOffset, mOrigin.y + mIconYOffset, 0.0f, 0.0f);
    const float width = rowdrawing::TextWidth(mFont, rowdrawing::CellText(mEntry, GetIDTypeForHighlightText()));
    return FloatRect(icon.x + icon.width + kLabelGap, icon.y, width, kIconSize);
}

FloatRect BasicTreeRowGeometryBase::GetIconRect() const
{
    if (!mHasIcon)
        return FloatRect();
    return FloatRect(mOrigin.x + mIconXOffset, mOrigin.y + mIconYOffset, kIconSize, kIconSize);
}

void BasicTreeRowGeometryBase::DrawIcon(rynui::pictor::Pictor& ioPictor) const
{
    if (!mHasIcon || mEntry == nullptr)
        return;
    const boost::intrusive_ptr<rynui::pictor::ImageInterface> image =
        const_cast<HierarchyEntryBase*>(mEntry)->GetNodeIcon();
    if (image != nullptr)
        rowdrawing::DrawImageCentered(ioPictor, GetIconRect(), *image);
}

std::uint32_t BasicTreeRowGeometryBase::GetIDTypeForHighlightText() const
{
    return 0;
}

} // namespace zyl::hierarchyview
