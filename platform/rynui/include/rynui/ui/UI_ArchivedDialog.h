#pragma once

#include "rynui/ui/UI_Container.h"
#include "ryncore/utility/DynamicCastOrThrow.h"

namespace rynui::ui {

// A dialog whose nodes were built from a UI-node layout; the dialog's node tree keeps
// every node alive as long as the dialog lives.
class RYNUI_API UI_ArchivedDialog
{
public:
    // The dialog over an already built node tree.
    explicit UI_ArchivedDialog(const UI_NodeP& inRoot);
    virtual ~UI_ArchivedDialog();

    UI_ArchivedDialog(const UI_ArchivedDialog&) = delete;
    UI_ArchivedDialog& operator=(const UI_ArchivedDialog&) = delete;

    const UI_NodeP& GetRootNode() const { return mRoot; }

    // The node with this id, or null.
    UI_NodeP GetNodeForID(const ryncore::UTF8String& inID) const;

    // The node with this id as a To; a missing node or one of another class throws the
    // invalid-type-conversion error.
    template <class To>
    To* GetNodeForIDAs(const ryncore::UTF8String& inID) const
    {
        const UI_NodeP node = GetNodeForID(inID);
        return ryncore::utility::DynamicCastOrThrow<To>(node.get());
    }

private:
    UI_NodeP mRoot;
};

} // namespace rynui::ui
