/*
 * Builds a row of children from left to right, where the view's own width is also the x of the
 * next child.
 */
#include "rynui/controls/UI_PlacardView.h"

namespace rynui::controls {

using ryncore::geom::FloatRect;

UI_PlacardView::UI_PlacardView(std::int32_t inOrientation, float inSpacing, const pictor::ColorRGBA& inBackground,
    float inHeight)
    : mOrientation(inOrientation), mSpacing(inSpacing), mBackground(inBackground)
{
    UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 0.0f, inHeight));
}

UI_PlacardView::~UI_PlacardView() = default;

void UI_PlacardView::AddChildToPlacard(const ui::UI_NodeP& inNode, float inWidth)
{
    FloatRect frame = UI_GetLocalRectF();
    ChildPushBack(inNode);
    inNode->UI_SetLocalRectF(FloatRect(frame.width, 0.0f, inWidth, frame.height));
    // Widths of 20 and 30 put children at 0 and 20 and leave the row 50 wide.
    frame.width += inWidth;
    UI_SetLocalRectF(frame);
}

} // namespace rynui::controls
