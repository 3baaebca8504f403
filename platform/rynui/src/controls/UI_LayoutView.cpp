/*
 * Keeps a layout view's children attached to their bound edges when the view is resized. The
 * growth of each axis is worked out once and applied to each child by its edge binding.
 */
#include "rynui/controls/UI_LayoutView.h"
#include "rynui/controls/UI_StaticText.h"

#include <algorithm>

namespace rynui::controls {

namespace {

// One axis of a bound child: stretched between both edges, moved with the far one, or
// left where it is.
void Follow(bool inNear, bool inFar, float inGrowth, float& ioOrigin, float& ioLength)
{
    // With origin 10, length 50 and growth 20, both edges give length 70, and the far edge alone
    // gives origin 30. Growth of -80 would make the length -30, so it stops at 0.
    if (inNear && inFar)
        ioLength = std::max(ioLength + inGrowth, 0.0f);
    else if (inFar)
        ioOrigin += inGrowth;
}

} // namespace

UI_StaticText::~UI_StaticText() = default;
UI_LayoutView::~UI_LayoutView() = default;
UI_Divider::~UI_Divider() = default;

void UI_LayoutView::UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect)
{
    // Copied before the base call, which replaces the rectangle the growth is measured against.
    const ryncore::geom::FloatRect old = UI_GetLocalRectF();
    UI_SubView::UI_SetLocalRectF(inRect);
    const float growX = inRect.width - old.width;
    const float growY = inRect.height - old.height;
    if (growX == 0.0f && growY == 0.0f)
        return;
    for (std::size_t index = 0; index < ChildSize(); ++index)
    {
        auto* child = dynamic_cast<ui::UI_SubView*>(ChildGet(index).get());
        if (child == nullptr)
            continue;
        const std::uint32_t edges = child->UI_GetEdgeBinding();
        ryncore::geom::FloatRect frame = child->UI_GetLocalRectF();
        Follow((edges & kBindLeft) != 0, (edges & kBindRight) != 0, growX, frame.x, frame.width);
        Follow((edges & kBindTop) != 0, (edges & kBindBottom) != 0, growY, frame.y, frame.height);
        child->UI_SetLocalRectF(frame);
    }
}

} // namespace rynui::controls
