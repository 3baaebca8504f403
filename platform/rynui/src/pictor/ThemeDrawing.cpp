#include "rynui/pictor/ThemeDrawing.h"

#include "RecordingText.h"

#include <string>

namespace rynui {

using pictor::detail::ColorText;
using pictor::detail::Numbers;
using pictor::detail::RectText;

void DrawGradient(pictor::Pictor& inPictor, const ryncore::geom::FloatRect& inRect, const pictor::ColorRGBA& inFrom,
    const pictor::ColorRGBA& inTo, float inMidpoint, std::int32_t inAngle)
{
    if (inRect.IsEmpty())
        return;
    inPictor.Record("DrawGradient(" + RectText(inRect) + ", " + ColorText(inFrom) + ", " + ColorText(inTo) + ", "
        + Numbers({inMidpoint}) + ", " + std::to_string(inAngle) + ")");
}

void DrawTextWithShadow(pictor::Pictor& inPictor, const char16_t* inFontName, const pictor::ColorRGBA& inColor,
    const pictor::ColorRGBA& inShadow, const ryncore::UTF16String& inText, const ryncore::geom::FloatRect& inRect,
    float inSize, float inShadowOffset, std::int32_t inAlignment, std::int32_t inTruncation)
{
    const ryncore::UTF16String font = inFontName != nullptr ? ryncore::UTF16String(inFontName) : ryncore::UTF16String();
    inPictor.Record("DrawTextWithShadow(\"" + ryncore::utility::UTF16to8(inText) + "\", "
        + ryncore::utility::UTF16to8(font) + ", " + ColorText(inColor) + ", " + ColorText(inShadow) + ", "
        + RectText(inRect) + ", " + Numbers({inSize}) + ", " + Numbers({inShadowOffset}) + ", "
        + std::to_string(inAlignment) + ", " + std::to_string(inTruncation) + ")");
}

} // namespace rynui
