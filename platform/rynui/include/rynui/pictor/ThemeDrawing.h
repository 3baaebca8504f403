#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/ColorRGBA.h"
#include "rynui/pictor/Pictor.h"

#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynui {

// Fills inRect (local coordinates) with a gradient from inFrom to inTo; inMidpoint (0 to 1)
// places the middle colour, inAngle (degrees) the direction, 90 running top to bottom.
RYNUI_API void DrawGradient(pictor::Pictor& inPictor, const ryncore::geom::FloatRect& inRect,
    const pictor::ColorRGBA& inFrom, const pictor::ColorRGBA& inTo, float inMidpoint, std::int32_t inAngle);

// Draws inText in inRect (local coordinates) in the font inFontName of size inSize, over
// a copy in inShadow moved down by inShadowOffset. inAlignment 0 is left aligned;
// inTruncation 2 shortens a text that does not fit at its end.
RYNUI_API void DrawTextWithShadow(pictor::Pictor& inPictor, const char16_t* inFontName,
    const pictor::ColorRGBA& inColor, const pictor::ColorRGBA& inShadow, const ryncore::UTF16String& inText,
    const ryncore::geom::FloatRect& inRect, float inSize, float inShadowOffset, std::int32_t inAlignment,
    std::int32_t inTruncation);

} // namespace rynui
