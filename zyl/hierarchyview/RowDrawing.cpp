/*
 * Fetches cell text, measures it and places text and images inside a row, without keeping any
 * state between calls.
 */
#include "zyl/hierarchyview/RowDrawing.h"

#include "rynui/pictor/ImageInterface.h"
#include "rynui/pictor/Pictor.h"

namespace zyl::hierarchyview::rowdrawing {

ryncore::UTF16String CellText(const HierarchyEntryBase* inEntry, std::uint32_t inAttribute)
{
    // Stays empty for a null entry, so callers such as a sort predicate can compare the result
    // without a check.
    ryncore::UTF16String text;
    if (inEntry != nullptr)
        const_cast<HierarchyEntryBase*>(inEntry)->GetCellText(inAttribute, text);
    return text;
}

float TextWidth(const rynui::pictor::FontP& inFont, const ryncore::UTF16String& inText)
{
    if (inFont.Get() == nullptr)
        return 0.0f;
    return inFont.Get()->MeasureText(inText.data(), inText.size());
}

float CenteredBaseline(const rynui::pictor::FontP& inFont, const ryncore::geom::FloatRect& inRect)
{
    const float ascent = inFont.Get() != nullptr ? inFont.Get()->GetAscent() : 0.0f;
    const float descent = inFont.Get() != nullptr ? inFont.Get()->GetDescent() : 0.0f;
    // For a rectangle at y 100 and 19 high, ascent 9 and descent 3 give 100 + 9 + 3.5 = 112.5. An
    // empty font handle counts as 0 for both, which gives the middle, 109.5.
    return inRect.y + ascent + (inRect.height - (ascent + descent)) / 2.0f;
}

void DrawImageCentered(rynui::pictor::Pictor& ioPictor, const ryncore::geom::FloatRect& inRect,
    const rynui::pictor::ImageInterface& inImage)
{
    // An image larger than the rectangle overhangs it equally on both sides: 16 wide in a width of
    // 10 starts 3 to the left.
    const ryncore::geom::FloatPoint topLeft(
        inRect.x + inRect.width / 2.0f - static_cast<float>(inImage.GetWidth()) / 2.0f,
        inRect.y + inRect.height / 2.0f - static_cast<float>(inImage.GetHeight()) / 2.0f);
    ioPictor.DrawImage(inImage, topLeft, 1.0f);
}

} // namespace zyl::hierarchyview::rowdrawing
