#include "rynui/pictor/Pictor.h"

#include "RecordingText.h"

#include "ryncore/utility/UTFString.h"


namespace rynui::pictor {

namespace {

template <class Handle>
std::string Describe(const Handle& inHandle)
{
    return inHandle.Get() != nullptr ? inHandle.Get()->Describe() : "none";
}

using detail::Numbers;
using detail::RectText;

} // namespace

void Pictor::SaveState()
{
    Record("SaveState()");
}

void Pictor::RestoreState()
{
    Record("RestoreState()");
}

void Pictor::ClipRect(const ryncore::geom::FloatRect& inRect)
{
    Record("ClipRect(" + RectText(inRect) + ")");
}

// An empty handle draws nothing, as on a real surface.
void Pictor::FillPath(const PathP& inPath, const BrushP& inBrush)
{
    if (inPath.Get() == nullptr || inBrush.Get() == nullptr)
        return;
    Record("FillPath(" + Describe(inPath) + ", " + Describe(inBrush) + ")");
}

void Pictor::FillRect(const ryncore::geom::FloatRect& inRect, const BrushP& inBrush)
{
    if (inBrush.Get() == nullptr)
        return;
    Record("FillRect(" + RectText(inRect) + ", " + Describe(inBrush) + ")");
}

void Pictor::SetMode(std::int32_t inMode)
{
    Record("SetMode(" + std::to_string(inMode) + ")");
}

void Pictor::FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor)
{
    Record("FillRect(" + RectText(inRect) + ", " + detail::ColorText(inColor) + ")");
}

void Pictor::DrawImage(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity)
{
    Record("DrawImage(" + inImage.Describe() + ", " + Numbers({inTopLeft.x, inTopLeft.y}) + ", "
        + Numbers({inOpacity}) + ")");
}

void Pictor::DrawImage(const ImageInterface* inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity)
{
    if (inImage != nullptr)
        DrawImage(*inImage, inTopLeft, inOpacity);
}

void Pictor::DrawString(const ryncore::UTF16String& inText, const FontP& inFont, const BrushP& inBrush, float inX,
    float inBaselineY, std::int32_t inOption1, std::int32_t inOption2, float inWidth)
{
    static_cast<void>(inFont);
    Record("DrawString(\"" + ryncore::utility::UTF16to8(inText) + "\", " + Numbers({inX, inBaselineY})
        + ", " + std::to_string(inOption1) + ", " + std::to_string(inOption2) + ", " + Numbers({inWidth}) + ", "
        + Describe(inBrush) + ")");
}

void Pictor::StrokePath(const PathP& inPath, const PenP& inPen)
{
    if (inPath.Get() == nullptr || inPen.Get() == nullptr)
        return;
    Record("StrokePath(" + Describe(inPath) + ", " + Describe(inPen) + ")");
}

void Pictor::DrawText(const char16_t* inText, std::size_t inLength, const ryncore::geom::FloatPoint& inBaseline,
    const FontP& inFont, const BrushP& inBrush)
{
    const ryncore::UTF16String text = inText != nullptr ? ryncore::UTF16String(inText, inLength) : ryncore::UTF16String();
    Record("DrawText(\"" + ryncore::utility::UTF16to8(text) + "\", " + Numbers({inBaseline.x, inBaseline.y}) + ", "
        + Describe(inFont) + ", " + Describe(inBrush) + ")");
}

} // namespace rynui::pictor
