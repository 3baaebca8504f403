#pragma once

#include "rynui/ui/UI_Dialog.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/utility/DynamicCastOrThrow.h"

namespace rynui::utility { class ResourceManager; }

namespace rynui::ui {

// A dialog whose nodes were built from a UI-node layout; the built tree is the dialog's
// only child, so the dialog keeps every node alive as long as it lives.
class RYNUI_API UI_ArchivedDialog : public UI_Dialog
{
public:
    // Builds the layout resource inArchiveName (type "xml", found without regard to case)
    // of inResources, with inSupplier for its views and inFactory for classes no adapter
    // knows. The dialog sits at inOrigin with the size of the layout's root. inModal and
    // inCenterOverParent are the dialog's options, which the headless library only keeps.
    // A missing resource, a layout that cannot be built or one without nodes throws
    // ryncore::Error (the numbers of UI_NodeBuilder.h).
    UI_ArchivedDialog(const pictor::SupplierInterface* inSupplier, const utility::ResourceManager* inResources,
        const ryncore::UTF8String& inArchiveName, const ryncore::UTF16String& inTitle, UI_Node* inParent,
        bool inModal, bool inCenterOverParent, const ryncore::geom::FloatPoint& inOrigin,
        const CustomNodeFactory& inFactory = CustomNodeFactory());
    // The dialog over an already built node tree.
    explicit UI_ArchivedDialog(const UI_NodeP& inRoot);
    ~UI_ArchivedDialog() override;

    const UI_NodeP& GetRootNode() const { return mRoot; }
    bool IsModal() const { return mModal; }
    bool IsCenteredOverParent() const { return mCenterOverParent; }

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
    void Adopt(const UI_NodeP& inRoot);

    UI_NodeP mRoot;
    bool mModal = true;
    bool mCenterOverParent = true;
};

} // namespace rynui::ui
