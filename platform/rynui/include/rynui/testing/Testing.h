#pragma once

// Inspecting the UI library stand-in from tests and sample programs.

#include "rynui/Export.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/KeyframeThemeEditor.h"
#include "rynui/ui/UI_Node.h"

#include <windows.h>
#if defined(_WIN32)
#include <ole2.h>
#endif

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class MouseEvent; class OS_ReceiveData; class UI_SubView; }
namespace rynui::controls { class UI_ScrollView; }
namespace rynui::utility { class ResourceManager; }

namespace rynui::testing {

// The instance the last OS_Window::UI_Initialize was given (null before any), and how
// many times it ran.
RYNUI_API HINSTANCE InitializedInstance();
RYNUI_API int UIInitializeCount();

// The editor the theme holds (its two settings), or null when none is installed.
RYNUI_API const ui::KeyframeThemeEditor* InstalledThemeEditor();
RYNUI_API bool IsThemeInstalled();
RYNUI_API int ThemeInitializeCount();
RYNUI_API int ThemeTerminateCount();

// The dialogs shown and kept alive by the library, in the order they were shown.
RYNUI_API std::vector<ui::UI_NodeP> ShownDialogs();

// Delivers a key event as the library does: to the target's window (the target itself when
// it is a window, else its nearest window ancestor), through that window's
// UI_DoKeyboardEvent with the target. Both are kept alive while the event runs. The
// window's answer; false when the target is in no window.
RYNUI_API bool DeliverKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent);

// What FileUtils::DoSimpleFileDialog was asked: the filter, open rather than save, and the
// owner node (null for none).
struct FileDialogRequest
{
    ryncore::UTF8String filter;
    bool forOpening = false;
    ui::UI_Node* parent = nullptr;
};

// The next simple file dialog answers inPath as the user's choice; an empty path is a
// cancel. Answers are given in the order queued; with none left, the dialog is cancelled.
RYNUI_API void QueueFileDialogAnswer(const ryncore::UTF16String& inPath);
// Every simple file dialog shown so far, oldest first.
RYNUI_API std::vector<FileDialogRequest> FileDialogRequests();

// What dialogs::SimpleInputBox was asked, as it was called (value: the proposed text).
struct InputBoxRequest
{
    const pictor::SupplierInterface* supplier = nullptr;
    ryncore::UTF16String title;
    ryncore::UTF16String label;
    ryncore::UTF16String value;
    bool selectAll = false;
    ui::UI_Node* parent = nullptr;
    bool allowEmpty = false;
    float width = 0.0f;
    float height = 0.0f;
};

// The next simple input box confirms inText as the user's answer (an empty text is a
// cancel unless the box allows one), or is cancelled. Answers are given in the order
// queued; with none left, the box is cancelled.
RYNUI_API void QueueInputBoxAnswer(const ryncore::UTF16String& inText);
RYNUI_API void QueueInputBoxCancel();
// Every simple input box shown so far, oldest first.
RYNUI_API std::vector<InputBoxRequest> InputBoxRequests();

// What dialogs::SimpleConfirmationBox was asked (empty labels: the box's own).
struct ConfirmationBoxRequest
{
    const pictor::SupplierInterface* supplier = nullptr;
    ryncore::UTF16String title;
    ryncore::UTF16String text;
    ui::UI_Node* parent = nullptr;
    ryncore::UTF16String confirmLabel;
    ryncore::UTF16String cancelLabel;
};

// The next confirmation box answers yes (true) or no. Answers are given in the order
// queued; with none left, the box answers no.
RYNUI_API void QueueConfirmationAnswer(bool inYes);
// Every confirmation box shown so far, oldest first.
RYNUI_API std::vector<ConfirmationBoxRequest> ConfirmationBoxRequests();

// Subviews: mouse, clock, invalidation, painting and focus.
//
// Delivers a mouse event at a window position as the library does: to the active input
// capture when there is one (in its node's local coordinates; the capture is kept alive for
// the call), else to the deepest shown subview under the point, starting at inRoot, whose
// UI_DoMouseEvent and then its ancestors' are asked in turn until one uses it. The answer
// of the one that used it; false when none did.
RYNUI_API bool DeliverMouseEvent(ui::UI_SubView* inRoot, const ui::MouseEvent& inEvent);
// Moves the manual clock on by inSeconds, firing every timer that falls due on the way,
// in time order, as often as it falls due.
RYNUI_API void AdvanceClock(double inSeconds);
RYNUI_API double ClockNow();
// The rectangles a subview invalidated since the last paint or clear, oldest first.
RYNUI_API std::vector<ryncore::geom::IntRect> InvalidatedRects(const ui::UI_SubView& inView);
RYNUI_API void ClearInvalidatedRects(ui::UI_SubView& inView);
// The flags of every UI_UpdateNow call of a subview, oldest first.
RYNUI_API std::vector<std::uint32_t> UpdateNowCalls(const ui::UI_SubView& inView);
// Paints a subview onto a fresh recording surface repainting inArea (local coordinates);
// clears its invalidated rectangles and returns the recorded drawing calls.
RYNUI_API std::vector<std::string> Paint(ui::UI_SubView& inView, const ryncore::geom::IntRect& inArea);
// The node with the keyboard focus, or null.
RYNUI_API ui::UI_Node* KeyboardFocusNode();
// The user drags a bar of inScrollView (the vertical one when inVertical) to inPosition, in
// content coordinates: the content scrolls there on that axis, as far as it can, and then
// the bar sends its interactive change messages with inChangeMessage.
RYNUI_API void MoveScrollBar(controls::UI_ScrollView& inScrollView, bool inVertical, float inPosition,
    std::int32_t inChangeMessage = 1);

// Operating-system drag and drop onto windows.
//
// Whether a drop target (datatransfer::OS_DropTarget) is registered for the window.
RYNUI_API bool HasDropTarget(const ui::UI_Node* inWindow);
// One step of an operating-system drag over a window at a window point, as the system
// would deliver it to the window's drop target; the drop effect answered, 0 when nothing
// takes the drag or the window has no drop target. inData must stay valid until the drag
// leaves or drops.
RYNUI_API std::int32_t DeliverDragEnter(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    ui::OS_ReceiveData* inData);
RYNUI_API std::int32_t DeliverDragOver(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint);
RYNUI_API void DeliverDragLeave(ui::UI_Node* inWindow);
RYNUI_API std::int32_t DeliverDragDrop(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    ui::OS_ReceiveData* inData);
// A whole drag that enters the window at inPoint and is dropped there: the drop's effect.
RYNUI_API std::int32_t DeliverDrop(ui::UI_Node* inWindow, const ryncore::geom::FloatPoint& inPoint,
    const ui::OS_ReceiveData& inData);
#if defined(_WIN32)
// The OLE drop target the system holds for the window, or null when OLE refused it (or
// the window has no drop target); not counted for the caller.
RYNUI_API IDropTarget* OleDropTarget(const ui::UI_Node* inWindow);
#endif

// Theme, cursors and context menus.
//
// What ui::GetIconType answers from now on.
RYNUI_API void SetIconType(std::int32_t inIconType);
// One ResourceManager::SetCursor call.
struct CursorCall
{
    const utility::ResourceManager* manager = nullptr;
    std::int32_t id = 0;
};
// Every cursor set so far, oldest first.
RYNUI_API std::vector<CursorCall> CursorCalls();
RYNUI_API void ClearCursorCalls();
// The next context menu answers inCommandID as the user's choice (0: dismissed). Answers
// are given in the order queued; with none left, the menu is dismissed.
RYNUI_API void QueueContextMenuAnswer(std::int32_t inCommandID);
// Called with each context menu as it is shown, and the point it is shown at; an empty
// function stops the calls.
RYNUI_API void SetContextMenuInspector(std::function<void(HMENU, const ryncore::geom::FloatPoint&)> inInspector);
// How many context menus were shown.
RYNUI_API int ContextMenuCount();

} // namespace rynui::testing
