/*
 * Records the shadow of a non-empty rectangle as text and, if the surface keeps a picture, paints
 * it as two strips.
 */
#include "rynui/pictor/ListBoxShadow.h"

#include "PictureWriter.h"
#include "RecordingText.h"

#include "rynui/pictor/Pictor.h"

namespace rynui {

void DrawListBoxShadow(const ryncore::geom::FloatRect& inRect, pictor::Pictor& ioPictor)
{
    if (inRect.IsEmpty())
        return;
    ioPictor.Record("DrawListBoxShadow(" + pictor::detail::RectText(inRect) + ")");
    // A soft line inside the top and left edges.
    if (pictor::detail::PictureWriter* picture = pictor::detail::PictureOf(ioPictor))
    {
        const pictor::ColorRGBA shade(0.0f, 0.25f);
        picture->FillRect(ryncore::geom::FloatRect(inRect.x, inRect.y, inRect.width, 1.0f), shade);
        // Starts one lower so the corner is not shaded twice: a height of 20 leaves 19.
        picture->FillRect(ryncore::geom::FloatRect(inRect.x, inRect.y + 1.0f, 1.0f, inRect.height - 1.0f), shade);
    }
}

} // namespace rynui
