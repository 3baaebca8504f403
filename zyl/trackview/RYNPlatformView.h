#pragma once

#include "zyl/Export.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/Tracker.h"

#include "rynui/ui/UI_SubView.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/Flags.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rynui::controls {
class UI_InteractiveControlChangedMessage;
class UI_ScrollView;
}
namespace rynui::ui {
class MouseEvent;
class OS_Event;
}

namespace zyl::trackview {

class PlatformScrollView;
class RYNTrackerCapture;
class RYNTrackerDragAndDropInterface;

// The framework's platform view: a node of the UI library that turns the mouse, keys,
// timers, focus, frame changes, drawing and drags it receives into calls of its track view.
// It is placed as the content of a scroll view, which it measures and scrolls.
class ZYL_API RYNPlatformView : public rynui::ui::UI_SubView, public PlatformView
{
public:
    RYNPlatformView();
    // Deletes the drag tracker, the drag interface and the tracker, then the track view.
    ~RYNPlatformView() override;

    using PlatformView::DataPos;

    // A press acquires a tracker from the overlays, begins it and starts the capture that
    // carries it to the release; a move without one replays hover tracking.
    bool UI_DoMouseEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::MouseEvent& inEvent) override;
    // True: the cursor is left to the trackers begun in hover mode.
    bool UI_DoCursor(rynui::ui::UI_Node* inTarget, const ryncore::geom::FloatPoint& inPoint,
        ryncore::utility::ModifierFlags inModifiers) override;
    // Offers the key to the overlays, except system keys (alt combinations).
    bool UI_DoKeyboardEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::KeyboardEvent& inEvent) override;
    bool UI_WantsKeyboardFocus() const override;
    void SetWantsKeyboardFocus(bool inWants);
    void UI_GainKeyboardFocusFromAdvance() override;
    // Gaining the focus activates the overlays.
    void UI_FocusChanged() override;
    void UI_DoTimerNotify(std::int32_t inId) override;
    // A frame change tells the overlays the view port moved.
    void UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect) override;
    // Draws the overlays over the painted part of the visible area, then the children.
    void UI_Draw(rynui::pictor::Pictor& ioPictor) override;
    bool UI_WantsDragDropEvents() const override;
    // A drag over the view is carried by a tracker the overlays hand out for it.
    bool UI_HandleDragEnter(const ryncore::geom::FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
        std::int32_t& outEffect) override;
    bool UI_HandleDragOver(const ryncore::geom::FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
        std::int32_t& outEffect) override;
    void UI_HandleDragLeave() override;
    bool UI_HandleDrop(const ryncore::geom::FloatPoint& inPoint, rynui::ui::OS_ReceiveData* inData,
        std::int32_t& outEffect) override;

    // Repaints the invalidated area now.
    void UpdateNow();
    // The visible area in local coordinates.
    ryncore::geom::FloatRect LocalArea() const;
    // Replays hover tracking at the last mouse point, for a view that changed under a resting
    // mouse; not while tracking, nor (inOnlyInside) when that point is out of view.
    void DoNonMouseTrack(bool inOnlyInside);
    // The mouse event being dispatched, or null outside a dispatch.
    const rynui::ui::MouseEvent* GetCurrentMouseEvent() const { return mCurrentMouseEvent; }

    // PlatformView.
    void GlobalToLocal(ryncore::geom::FloatPoint& ioPoint) const override;
    void LocalToGlobal(ryncore::geom::FloatPoint& ioPoint) const override;
    void InvalidateDataRect(const ryncore::geom::FloatRect& inDataRect) override;
    void ValidateDataRect(const ryncore::geom::FloatRect& inDataRect) override;
    ryncore::geom::FloatPoint DataSize() const override;
    ryncore::geom::FloatPoint DataPos() const override;
    unsigned char GetClickCount() override;
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override;
    void DisplayResized(bool inOption) override;
    void StartTimer(std::uint32_t inId, float inInterval) override;
    void StopTimer(std::uint32_t inId) override;
    // A drag out of the view with the event being dispatched; null outside a dispatch.
    std::unique_ptr<rynui::ui::OS_SendDataBase> GetSendData() override;
    bool IsTracking() const override;

protected:
    // The width of inLength units of inText in that font (null: the theme's) and size (-1:
    // the theme's); 0 while the view has no drawing supplier.
    float MeasureStringWidth(const char16_t* inText, std::size_t inLength, const char16_t* inFontName,
        float inFontSize) const;

private:
    friend class PlatformScrollView;
    friend class RYNTrackerCapture;

    // A scroll bar of the enclosing scroll view moved: the data position changed.
    void ScrollBarChanged(rynui::controls::UI_InteractiveControlChangedMessage* inMessage);

    void DoDataPos(const ryncore::geom::FloatPoint& inPos, bool inOption) override;
    void ButtonDownHelper(ryncore::utility::ModifierFlags inModifiers,
        const ryncore::geom::FloatPoint& inDataPoint, const rynui::ui::MouseEvent& inEvent);
    void MoveHelper(const ryncore::geom::FloatPoint& inLocal, ryncore::utility::ModifierFlags inModifiers);
    void Hover(const ryncore::geom::FloatPoint& inDataPoint, ryncore::utility::ModifierFlags inModifiers);
    void EndTracker(const ryncore::geom::FloatPoint& inLocal, ryncore::utility::ModifierFlags inModifiers);
    void Broadcast(std::int32_t inState);
    rynui::controls::UI_ScrollView* ScrollView() const;
    ryncore::geom::FloatPoint ToData(const ryncore::geom::FloatPoint& inLocal) const;
    void EndDrag();

    std::uint8_t mClickCount = 1;
    bool mWantsKeyboardFocus = true;
    const rynui::ui::MouseEvent* mCurrentMouseEvent = nullptr;
    std::unique_ptr<Tracker> mTracker;
    const rynui::ui::OS_Event* mCurrentOSEvent = nullptr;
    ryncore::geom::FloatPoint mLastMousePoint;
    ryncore::utility::ModifierFlags mLastModifiers;
    std::unique_ptr<RYNTrackerDragAndDropInterface> mDragInterface;
    std::unique_ptr<Tracker> mDragTracker;
};

} // namespace zyl::trackview
