#include "rynui/pictor/ThemeDrawing.h"

#include "RecordingForms.h"

#include <cstdio>
#include <string>

namespace rynui {

namespace {

std::string Number(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
    return text;
}

std::string RectForm(const ryncore::geom::FloatRect& inRect)
{
    return "Rect(" + Number(inRect.x) + "," + Number(inRect.y) + "," + Number(inRect.width) + ","
        + Number(inRect.height) + ")";
}

} // namespace

void DrawGradient(pictor::Pictor& inPictor, const ryncore::geom::FloatRect& inRect, const pictor::ColorRGBA& inFrom,
    const pictor::ColorRGBA& inTo, float inMidpoint, std::int32_t inAngle)
{
    if (inRect.IsEmpty())
        return;
    inPictor.Record("DrawGradient " + RectForm(inRect) + " " + pictor::detail::RecordedForm(inFrom) + " "
        + pictor::detail::RecordedForm(inTo) + " " + Number(inMidpoint) + " " + std::to_string(inAngle));
}

void DrawTextWithShadow(pictor::Pictor& inPictor, const char16_t* inFontName, const pictor::ColorRGBA& inColor,
    const pictor::ColorRGBA& inShadow, const ryncore::UTF16String& inText, const ryncore::geom::FloatRect& inRect,
    float inSize, float inShadowOffset, std::int32_t inAlignment, std::int32_t inTruncation)
{
    const ryncore::UTF16String font = inFontName != nullptr ? ryncore::UTF16String(inFontName) : ryncore::UTF16String();
    inPictor.Record("DrawTextWithShadow \"" + ryncore::utility::UTF16to8(inText) + "\" "
        + ryncore::utility::UTF16to8(font) + " " + pictor::detail::RecordedForm(inColor) + " "
        + pictor::detail::RecordedForm(inShadow) + " " + RectForm(inRect) + " " + Number(inSize) + " "
        + Number(inShadowOffset) + " " + std::to_string(inAlignment) + " " + std::to_string(inTruncation));
}

} // namespace rynui
