#pragma once

#include "rynui/ui/UI_Node.h"
#include "rynui/pictor/ColorRGBA.h"

#include <cstddef>
#include <vector>

namespace rynui::ui {

// A node with an ordered list of children, which it keeps alive.
class RYNUI_API UI_Container : public UI_Node
{
public:
    ~UI_Container() override;

    // Appends a child; a child of another container is moved here.
    void ChildPushBack(const UI_NodeP& inChild);
    // Removes a child of this container; any other node is left alone.
    void ChildRemove(UI_Node* inChild);
    std::size_t ChildSize() const { return mChildren.size(); }
    // The child at inIndex; past the end the contract error.
    UI_NodeP ChildGet(std::size_t inIndex) const;

    UI_NodeP UI_FindNodeByID(const ryncore::UTF8String& inID) override;

protected:
    // Paints the node's area with inBackground and, when inDrawChildren, draws its shown
    // children in order. The headless library paints nowhere; the children still draw.
    void UI_DispatchDrawFromRoot(pictor::Pictor& inPictor, const pictor::ColorRGBA& inBackground,
        bool inDrawChildren);

private:
    std::vector<UI_NodeP> mChildren;
};

} // namespace rynui::ui
