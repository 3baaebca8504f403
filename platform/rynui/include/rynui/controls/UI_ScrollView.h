#pragma once

#include "rynui/Export.h"
#include "rynui/controls/UI_ControlView.h"
#include "rynui/ui/UI_SubView.h"

#include "ryncore/utility/Flags.h"

namespace rynui::controls {

// A scroll view: its content view, in content coordinates, shows through its frame less the
// scroll bars that the content's size calls for. The content view's frame is that viewed
// part, at (0, 0); the scroll view keeps it so.
class RYNUI_API UI_ScrollView : public ui::UI_SubView
{
public:
    // How thick a shown scroll bar is.
    static constexpr float kScrollBarThickness = 16.0f;

    UI_ScrollView();
    // inContent becomes the only child, at the frame's origin.
    explicit UI_ScrollView(const ui::UI_NodeP& inContent);
    // The same with the scroll view's options, which the headless library only keeps.
    UI_ScrollView(ryncore::utility::OptionFlags inOptions, const ui::UI_NodeP& inContent);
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

    ryncore::utility::OptionFlags GetOptions() const { return mOptions; }
    // The view shown through the frame (the first child), or null.
    ui::UI_SubView* GetContentView() const;

    // The horizontal and vertical bars, shown or hidden by Update. A bar the user moves
    // scrolls the content and then sends its interactive change messages.
    UI_InteractiveControlView* GetScrollBarX() const { return mBarX.get(); }
    UI_InteractiveControlView* GetScrollBarY() const { return mBarY.get(); }
    // Places inView (a placard, say) in the horizontal bar's row, at its left end with its
    // own size, bottom-aligned; the bar takes the rest of the row, which stays reserved from
    // now on.
    // The view is added as a child after the content; a previous inline view is removed.
    void SetHorizInlineView(const ui::UI_NodeP& inView);
    ui::UI_Node* GetHorizInlineView() const { return mHorizInlineView.get(); }

    void UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect) override;

protected:
    // A host that places the content itself gets no scroll bars and any scroll position.
    virtual bool IsPlacedByHost() const { return false; }

private:
    void PlaceBars();
    void FitContentView();
    ryncore::geom::FloatPoint MaxOrigin() const;
    bool ReservesBarRowX() const;

    ryncore::geom::FloatRect mContent;
    ryncore::geom::FloatPoint mOrigin;
    ryncore::utility::OptionFlags mOptions;
    boost::intrusive_ptr<UI_InteractiveControlView> mBarX;
    boost::intrusive_ptr<UI_InteractiveControlView> mBarY;
    ui::UI_NodeP mHorizInlineView;
};

// A scroll view whose host places the content itself, as a strip that follows another
// view: it shows no scroll bars and keeps any position it is given, and the framework does
// not pull its position back to 0 when the content fits.
class RYNUI_API UI_ManualScrollView : public UI_ScrollView
{
public:
    using UI_ScrollView::UI_ScrollView;

protected:
    bool IsPlacedByHost() const override { return true; }
};

} // namespace rynui::controls
