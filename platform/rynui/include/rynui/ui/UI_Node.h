#pragma once

#include "rynui/Export.h"
#include "ryncore/utility/DynamicCastOrThrow.h"
#include "ryncore/utility/RefCountedObject.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/geom/RectT.h"

#include <boost/intrusive_ptr.hpp>

namespace rynui::pictor { class Pictor; }

namespace rynui::ui {

class KeyboardEvent;
class UI_Node;
using UI_NodeP = boost::intrusive_ptr<UI_Node>;

// The nearest ancestor of inStart (inStart itself is never considered) that is a To.
// Without one: null when inAllowNull, else the invalid-type-conversion error.
template <class To>
To* FindAncestorOfType(bool inAllowNull, const UI_Node* inStart);

// A node of the UI library's tree: an id and a parent. The parent owns its children
// through counted pointers; a node's parent pointer never owns.
class RYNUI_API UI_Node : public ryncore::utility::RefCountedObject
{
public:
    UI_Node();
    ~UI_Node() override;

    const ryncore::UTF8String& UI_GetNodeID() const { return mNodeID; }
    void UI_SetNodeID(const ryncore::UTF8String& inID) { mNodeID = inID; }

    // The node this one is a child of, or null.
    UI_Node* UI_GetParentNode() const { return mParent; }

    // The first node with this id in this node's subtree (this node included), or null.
    virtual UI_NodeP UI_FindNodeByID(const ryncore::UTF8String& inID);

    // Shows or hides the node; a new node is shown. A call that changes nothing does
    // nothing.
    void UI_Show(bool inShow);
    bool UI_IsShown() const { return mShown; }

    // Disables or enables the node; a new node is enabled. A change is announced to
    // UI_DisabledStateChanged; a call that changes nothing does nothing.
    void UI_SetDisabled(bool inDisabled);
    bool UI_IsDisabled() const { return mDisabled; }
    // Told after the node was disabled or enabled; the default does nothing.
    virtual void UI_DisabledStateChanged();

    // The node's rectangle in its parent's coordinates; a new node has an empty one.
    const ryncore::geom::FloatRect& UI_GetLocalRectF() const { return mLocalRect; }
    // Moves or resizes the node; a change of size is announced to UI_SizeChanged.
    virtual void UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect);

    // Told after the node's size changed, with its new bounds in its own coordinates
    // (origin 0, 0). The default does nothing.
    virtual void UI_SizeChanged(const ryncore::geom::FloatRect& inBounds);

    // Whether the node draws through a Pictor; the default does not.
    virtual bool UI_SupportsPictor() const { return false; }
    // Draws the node; the default draws nothing.
    virtual void UI_Draw(pictor::Pictor& inPictor);

    // A key event aimed at inTarget (this node or one below it); true when this node used
    // it. The default uses none.
    virtual bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent);

    template <class To>
    To* FindAncestorOfType(bool inAllowNull) const
    {
        return ui::FindAncestorOfType<To>(inAllowNull, this);
    }

protected:
    // Kept by the container that adopts or releases this node.
    void UI_SetParentNode(UI_Node* inParent) { mParent = inParent; }
    friend class UI_Container;

private:
    // Called after UI_Show changed the node's state; the default does nothing.
    virtual void UI_DoShowChanged() {}

    ryncore::UTF8String mNodeID;
    UI_Node* mParent = nullptr;
    ryncore::geom::FloatRect mLocalRect;
    bool mShown = true;
    bool mDisabled = false;
};

template <class To>
To* FindAncestorOfType(bool inAllowNull, const UI_Node* inStart)
{
    for (UI_Node* node = inStart != nullptr ? inStart->UI_GetParentNode() : nullptr;
         node != nullptr; node = node->UI_GetParentNode())
    {
        if (To* found = dynamic_cast<To*>(node))
            return found;
    }
    if (!inAllowNull)
        ryncore::utility::ThrowInvalidTypeConversion();
    return nullptr;
}

} // namespace rynui::ui
