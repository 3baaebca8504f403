/*
 * Shows a content view through a frame, with a scroll position, two bars and an optional inline
 * view in the bottom row. Update shows or hides the bars by the content size, places them, limits
 * the position and then fits the content view; a new frame or inline view only places and fits.
 * With placement by the host, both bars stay hidden and the position is taken as given.
 */
#include "rynui/controls/UI_ScrollView.h"

#include <algorithm>

namespace rynui::controls {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

UI_ScrollView::UI_ScrollView() : mBarX(new UI_InteractiveControlView), mBarY(new UI_InteractiveControlView)
{
    mBarX->UI_Show(false);
    mBarY->UI_Show(false);
}

UI_ScrollView::UI_ScrollView(const ui::UI_NodeP& inContent) : UI_ScrollView()
{
    if (inContent != nullptr)
        ChildPushBack(inContent);
    FitContentView();
}

UI_ScrollView::UI_ScrollView(ryncore::utility::OptionFlags inOptions, const ui::UI_NodeP& inContent)
    : UI_ScrollView(inContent)
{
    mOptions = inOptions;
}

UI_ScrollView::~UI_ScrollView() = default;

FloatRect UI_ScrollView::GetViewedContentRect() const
{
    // The bottom row is also given up for an inline view, even while the bar beside it is hidden.
    // A frame thinner than a bar yields zero, not a negative size.
    const FloatRect frame = UI_GetLocalRectF(true);
    const float width = frame.width - (mBarY->UI_IsShown() ? kScrollBarThickness : 0.0f);
    const float height = frame.height - (ReservesBarRowX() ? kScrollBarThickness : 0.0f);
    return FloatRect(mOrigin.x, mOrigin.y, std::max(width, 0.0f), std::max(height, 0.0f));
}

void UI_ScrollView::Update()
{
    const FloatRect frame = UI_GetLocalRectF(true);
    // Both tests use the whole frame: content 95 wide and 200 high in a 100 by 100 frame shows
    // only the vertical bar. Visibility has to be settled before MaxOrigin, which subtracts the
    // shown bars.
    mBarX->UI_Show(!IsPlacedByHost() && mContent.width > frame.width);
    mBarY->UI_Show(!IsPlacedByHost() && mContent.height > frame.height);
    PlaceBars();
    if (!IsPlacedByHost())
    {
        const FloatPoint limit = MaxOrigin();
        // If content shrinks from 300 to 150 in a viewed width of 100, an x of 200 comes back to
        // 50.
        mOrigin = FloatPoint(std::min(mOrigin.x, limit.x), std::min(mOrigin.y, limit.y));
    }
    FitContentView();
}

ui::UI_SubView* UI_ScrollView::GetContentView() const
{
    // Child 0 counts as the content, so it has to be added ahead of an inline view.
    return ChildSize() > 0 ? dynamic_cast<ui::UI_SubView*>(ChildGet(0).get()) : nullptr;
}

void UI_ScrollView::ScrollIntoView(const FloatRect& inRect, bool)
{
    if (IsPlacedByHost())
    {
        mOrigin = inRect.TopLeft();
        return;
    }
    const FloatPoint limit = MaxOrigin();
    // The rectangle's top left corner moves to the view's corner as far as the limits allow, even
    // if it was already in view.
    mOrigin = FloatPoint(std::clamp(inRect.x, 0.0f, limit.x), std::clamp(inRect.y, 0.0f, limit.y));
}

void UI_ScrollView::UI_SetLocalRectF(const FloatRect& inRect)
{
    UI_SubView::UI_SetLocalRectF(inRect);
    PlaceBars();
    FitContentView();
}

// Only a change is passed on, so that a content view that answers a new frame by updating
// this scroll view comes to rest.
void UI_ScrollView::FitContentView()
{
    ui::UI_SubView* content = GetContentView();
    if (content == nullptr)
        return;
    const FloatRect viewed = GetViewedContentRect();
    // The scroll position is left out of the frame; it is given by the x and y of
    // GetViewedContentRect.
    const FloatRect frame(0.0f, 0.0f, viewed.width, viewed.height);
    if (content->UI_GetLocalRectF() != frame)
        content->UI_SetLocalRectF(frame);
}

void UI_ScrollView::SetHorizInlineView(const ui::UI_NodeP& inView)
{
    if (mHorizInlineView != nullptr)
        ChildRemove(mHorizInlineView.get());
    mHorizInlineView = inView;
    if (mHorizInlineView != nullptr)
        ChildPushBack(mHorizInlineView);
    PlaceBars();
    FitContentView();
}

bool UI_ScrollView::ReservesBarRowX() const
{
    return mBarX->UI_IsShown() || mHorizInlineView != nullptr;
}

void UI_ScrollView::PlaceBars()
{
    const FloatRect frame = UI_GetLocalRectF(true);
    const float rowY = frame.height - kScrollBarThickness;
    float inlineWidth = 0.0f;
    if (mHorizInlineView != nullptr)
    {
        const FloatRect own = mHorizInlineView->UI_GetLocalRectF();
        inlineWidth = own.width;
        mHorizInlineView->UI_SetLocalRectF(FloatRect(0.0f, frame.height - own.height, own.width, own.height));
    }
    // The horizontal bar takes what the inline view leaves: 60 of a 200 wide frame puts it at 60,
    // 140 wide.
    mBarX->UI_SetLocalRectF(FloatRect(inlineWidth, rowY, std::max(frame.width - inlineWidth, 0.0f),
        kScrollBarThickness));
    mBarY->UI_SetLocalRectF(FloatRect(frame.width - kScrollBarThickness, 0.0f, kScrollBarThickness,
        frame.height));
}

FloatPoint UI_ScrollView::MaxOrigin() const
{
    const FloatRect viewed = GetViewedContentRect();
    return FloatPoint(std::max(mContent.width - viewed.width, 0.0f),
        std::max(mContent.height - viewed.height, 0.0f));
}

} // namespace rynui::controls
