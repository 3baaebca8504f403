#include "rynui/pictor/ListBoxShadow.h"

#include "RecordingText.h"

#include "rynui/pictor/Pictor.h"

namespace rynui {

void DrawListBoxShadow(const ryncore::geom::FloatRect& inRect, pictor::Pictor& ioPictor)
{
    if (inRect.IsEmpty())
        return;
    ioPictor.Record("DrawListBoxShadow(" + pictor::detail::RectText(inRect) + ")");
}

} // namespace rynui
