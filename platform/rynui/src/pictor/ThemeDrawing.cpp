/*
 * Records themed gradients and shadowed text as calls and, where the surface keeps a picture, also
 * draws them into it. The call is recorded first and with the arguments as given, so shortening
 * and placing the text affect the picture alone.
 */
#include "rynui/pictor/ThemeDrawing.h"

#include "PictureWriter.h"
#include "RecordingText.h"

#include "rynui/pictor/Pictor.h"

#include <string>

namespace rynui {

using pictor::detail::ColorText;
using pictor::detail::Numbers;
using pictor::detail::RectText;

void DrawGradient(pictor::Pictor& inPictor, const ryncore::geom::FloatRect& inRect, const pictor::ColorRGBA& inFrom,
    const pictor::ColorRGBA& inTo, float inMidpoint, std::int32_t inAngle)
{
    // An empty rectangle leaves neither a recorded call nor a drawing.
    if (inRect.IsEmpty())
        return;
    inPictor.Record("DrawGradient(" + RectText(inRect) + ", " + ColorText(inFrom) + ", " + ColorText(inTo) + ", "
        + Numbers({inMidpoint}) + ", " + std::to_string(inAngle) + ")");
    if (pictor::detail::PictureWriter* picture = pictor::detail::PictureOf(inPictor))
        picture->Gradient(inRect, inFrom, inTo, inMidpoint, inAngle);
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
    pictor::detail::PictureWriter* picture = pictor::detail::PictureOf(inPictor);
    if (picture == nullptr)
        return;
    // Centred on the rectangle's middle by the recording fonts' ascent and descent.
    const float baseline = inRect.y + (inRect.height - inSize) / 2.0f + 0.8f * inSize;
    // Only truncation 2 shortens the text; with other values it may run past the rectangle.
    const ryncore::UTF16String text = inTruncation == 2 ? pictor::detail::FittedText(inText, inSize, inRect.width) : inText;
    const char* anchor = inAlignment == 1 ? "middle" : inAlignment == 2 ? "end" : "start";
    // The anchor and x have to change together: "middle" goes with the centre, "end" with the
    // right edge and "start" with the left.
    const float x = inAlignment == 1 ? inRect.x + inRect.width / 2.0f : inAlignment == 2 ? inRect.Right() : inRect.x;
    // The shadow is drawn first so that the text covers it. The offset moves it vertically only,
    // downwards when positive, and 0 leaves it out.
    if (inShadowOffset != 0.0f)
        picture->Text(text, x, baseline + inShadowOffset, font, inSize, inShadow, anchor);
    picture->Text(text, x, baseline, font, inSize, inColor, anchor);
}

} // namespace rynui
