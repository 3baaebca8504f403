#pragma once

#include "rynui/Export.h"
#include "rynui/ui/UI_SubView.h"

namespace rynui::controls {

// A scroll view: its content view, in content coordinates, shows through its frame less the
// scroll bars that the content's size calls for.
class RYNUI_API UI_ScrollView : public ui::UI_SubView
{
public:
    // How thick a shown scroll bar is.
    static constexpr float kScrollBarThickness = 16.0f;

    UI_ScrollView();
    // inContent becomes the only child, at the frame's origin.
    explicit UI_ScrollView(const ui::UI_NodeP& inContent);
    ~UI_ScrollView() override;

    // The part of the content shown: the scroll position and the size inside the bars.
    ryncore::geom::FloatRect GetViewedContentRect() const;
    ryncore::geom::FloatRect GetContentRect() const { return mContent; }
    // The content's extent; takes effect with Update.
    void SetContentRect(const ryncore::geom::FloatRect& inRect) { mContent = inRect; }
    // Shows the bars the content needs and keeps the scroll position inside the content.
    void Update();
    // Scrolls so that the viewed rectangle starts at inRect's origin, within the content.
    // inOption is the library's and changes nothing here.
    void ScrollIntoView(const ryncore::geom::FloatRect& inRect, bool inOption);

    // The horizontal and vertical bars, shown or hidden by Update.
    ui::UI_SubView* GetScrollBarX() const { return mBarX.get(); }
    ui::UI_SubView* GetScrollBarY() const { return mBarY.get(); }

    void UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect) override;

private:
    void PlaceBars();
    ryncore::geom::FloatPoint MaxOrigin() const;

    ryncore::geom::FloatRect mContent;
    ryncore::geom::FloatPoint mOrigin;
    boost::intrusive_ptr<ui::UI_SubView> mBarX;
    boost::intrusive_ptr<ui::UI_SubView> mBarY;
};

// A scroll view whose host places the content itself: the framework does not pull its
// position back to 0 when the content fits.
class RYNUI_API UI_ManualScrollView : public UI_ScrollView
{
public:
    using UI_ScrollView::UI_ScrollView;
};

} // namespace rynui::controls
