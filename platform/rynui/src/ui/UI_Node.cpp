#include "rynui/ui/UI_Container.h"

#include "rynui/pictor/Pictor.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>

namespace rynui::ui {

UI_Node::UI_Node() = default;

UI_Node::~UI_Node() = default;

UI_NodeP UI_Node::UI_FindNodeByID(const ryncore::UTF8String& inID)
{
    return mNodeID == inID ? UI_NodeP(this) : UI_NodeP();
}

bool UI_Node::UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent&)
{
    return false;
}

void UI_Node::UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect)
{
    const bool resized = inRect.width != mLocalRect.width || inRect.height != mLocalRect.height;
    mLocalRect = inRect;
    if (resized)
        UI_SizeChanged(ryncore::geom::FloatRect(0.0f, 0.0f, inRect.width, inRect.height));
}

void UI_Node::UI_SizeChanged(const ryncore::geom::FloatRect&) {}

void UI_Node::UI_Draw(pictor::Pictor&) {}

void UI_Node::UI_Show(bool inShow)
{
    if (inShow == mShown)
        return;
    mShown = inShow;
    UI_DoShowChanged();
}

void UI_Node::UI_SetDisabled(bool inDisabled)
{
    if (inDisabled == mDisabled)
        return;
    mDisabled = inDisabled;
    UI_DisabledStateChanged();
}

void UI_Node::UI_DisabledStateChanged() {}

UI_Container::~UI_Container()
{
    for (const UI_NodeP& child : mChildren)
        child->UI_SetParentNode(nullptr);
}

void UI_Container::ChildPushBack(const UI_NodeP& inChild)
{
    RYN_REQUIRE(inChild != nullptr && inChild.get() != this);
    const UI_NodeP keep = inChild;
    if (auto* oldParent = dynamic_cast<UI_Container*>(inChild->UI_GetParentNode()))
        oldParent->ChildRemove(inChild.get());
    mChildren.push_back(keep);
    keep->UI_SetParentNode(this);
}

void UI_Container::ChildRemove(UI_Node* inChild)
{
    const auto at = std::find_if(mChildren.begin(), mChildren.end(),
        [inChild](const UI_NodeP& child) { return child.get() == inChild; });
    if (at == mChildren.end())
        return;
    const UI_NodeP keep = *at;
    mChildren.erase(at);
    keep->UI_SetParentNode(nullptr);
}

void UI_Container::UI_DispatchDrawFromRoot(pictor::Pictor& inPictor, const pictor::ColorRGBA&,
    bool inDrawChildren)
{
    if (!inDrawChildren)
        return;
    const std::vector<UI_NodeP> children = mChildren;
    for (const UI_NodeP& child : children)
    {
        if (child->UI_IsShown())
            inPictor.DrawChild(*child);
    }
}

UI_NodeP UI_Container::ChildGet(std::size_t inIndex) const
{
    RYN_REQUIRE(inIndex < mChildren.size());
    return mChildren[inIndex];
}

UI_NodeP UI_Container::UI_FindNodeByID(const ryncore::UTF8String& inID)
{
    if (UI_NodeP self = UI_Node::UI_FindNodeByID(inID))
        return self;
    for (const UI_NodeP& child : mChildren)
    {
        if (UI_NodeP found = child->UI_FindNodeByID(inID))
            return found;
    }
    return {};
}

} // namespace rynui::ui
