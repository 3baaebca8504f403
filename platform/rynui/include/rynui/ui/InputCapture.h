#pragma once

#include "rynui/Export.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/UI_Node.h"

#include "ryncore/utility/RefCountedObject.h"

#include <boost/intrusive_ptr.hpp>

namespace rynui::utility {
class ResourceManager;
}

namespace rynui::ui {

// A capture of the mouse started by a node on a press: while it is active every mouse event
// goes to it rather than to the nodes under the mouse. Counted; the node manager holds it.
class RYNUI_API InputCapture : public ryncore::utility::RefCountedObject
{
public:
    // inNode is the node that started the capture, kept alive as long as the capture;
    // inEvent the press.
    InputCapture(const UI_NodeP& inNode, const MouseEvent& inEvent);
    ~InputCapture() override;

    // The capture has ended (UI_NodeManager::EndInputCapture); called once.
    virtual void End();
    // A mouse event during the capture, in the node's local coordinates; true when used.
    // The default uses none.
    virtual bool DoMouseEvent(const MouseEvent& inEvent);
    // Whether the capture takes the mouse at inPoint with these modifiers; the default
    // answers true.
    virtual bool CapturesPoint(const ryncore::geom::FloatPoint& inPoint,
        ryncore::utility::ModifierFlags inModifiers);

    UI_Node* GetNode() const { return mNode.get(); }
    const MouseEvent& GetPressEvent() const { return mPress; }

private:
    UI_NodeP mNode;
    MouseEvent mPress;
};

using InputCaptureP = boost::intrusive_ptr<InputCapture>;

// The process-wide keeper of the input capture.
class RYNUI_API UI_NodeManager
{
public:
    static UI_NodeManager* Get();

    // Makes inCapture the active capture; one already active is ended first.
    void BeginInputCapture(const InputCaptureP& inCapture);
    // Ends the active capture: it stops receiving events, then its End runs, at once and
    // once. inCancelled tells whether the interaction was abandoned. Nothing without one.
    void EndInputCapture(bool inCancelled);
    // The active capture, or null.
    InputCapture* GetInputCapture() const { return mCapture.get(); }
    // The library's own resources: its standard cursors among them.
    const utility::ResourceManager* GetResourceManager() const;

private:
    UI_NodeManager() = default;
    InputCaptureP mCapture;
};

} // namespace rynui::ui
