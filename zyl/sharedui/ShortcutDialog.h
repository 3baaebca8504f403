#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/ShortcutEditor.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"

#include "rynui/ui/UI_ArchivedDialog.h"

#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace rynui::controls { class UI_Button; class UI_ControlChangedMessage; class UI_ControlView; class UI_Popup; }

namespace zyl { class UIMultiTreeList; }

namespace zyl::sharedui {

class ShortcutField;

// The ready-made editor of keyboard shortcuts: every registered command in groups, with
// its shortcuts and description; a key captured in the shortcut field can be assigned to
// the selected command, or one of its shortcuts removed; named shortcut sets can be chosen,
// saved under a new name and deleted. It edits the process-wide key-command table in
// place: OK writes the current set's file, Cancel restores the table as it was.
//
// The host constructs it with the current set's name (empty: the default set) and the
// default set's key map, runs it with RunModal and afterwards keeps
// GetCurrentShortcutSetName for the next start.
class ZYL_API ShortcutDialog : public rynui::ui::UI_ArchivedDialog,
                               public UIMultiTreeListController,
                               private ShortcutEditorListener
{
public:
    // Builds the dialog over the workspace's main window and loads the named set (a name
    // without a file: the default set inDefaultKeyMap, a UTF-8 key map) into the
    // key-command table. A malformed set or default key map throws as the key-command
    // manager does; a layout without one of the dialog's nodes throws the
    // invalid-type-conversion error. A dialog that cannot be built leaves the table as it
    // was. When the current set cannot be read, build it again with the empty name: it
    // opens on the default set, where the user chooses a set anew (the broken file stays
    // untouched, and choosing it again reports it).
    ShortcutDialog(const ryncore::UTF16String& inCurrentSetName, const ryncore::UTF8String& inDefaultKeyMap);
    ~ShortcutDialog() override;

    // Runs the dialog, then applies OK (writes the current set, unless it is the default
    // one) or Cancel (restores the table and the set name given at construction). A
    // failed write throws ryncore::Error.
    std::int32_t RunModal() override;
    // The current set; empty for the default set.
    ryncore::UTF16String GetCurrentShortcutSetName() const;

    // The command list's cell texts and selection.
    void GetCellTextForNode(UIMultiTreeListView* inView, const boost::intrusive_ptr<UIMultiTreeListNode>& inNode,
        std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    void OnSelectionChanged(UIMultiTreeListView* inView, const selection::NodeList& inAffected) override;

private:
    void ShortcutSetLoaded() override;
    void ShortcutsChanged() override;

    void BuildCommandTree();
    // Shows the editor's state in the popups, the field and the buttons' enabling.
    void ShowEditorState();
    void UpdateSetPopup();
    void UpdateShortcutPopup();
    void UpdateButtonStates();

    using Handler = void (ShortcutDialog::*)(rynui::controls::UI_ControlChangedMessage*);
    // Calls the handler on each change of the control, while the dialog lives.
    void Connect(rynui::controls::UI_ControlView& inControl, Handler inHandler);

    void SetPopupChanged(rynui::controls::UI_ControlChangedMessage* inMessage);
    void SaveAsClicked(rynui::controls::UI_ControlChangedMessage* inMessage);
    void DeleteClicked(rynui::controls::UI_ControlChangedMessage* inMessage);
    void RemoveClicked(rynui::controls::UI_ControlChangedMessage* inMessage);
    void AssignClicked(rynui::controls::UI_ControlChangedMessage* inMessage);
    void ShortcutFieldChanged(rynui::controls::UI_ControlChangedMessage* inMessage);
    void ShortcutPopupChanged(rynui::controls::UI_ControlChangedMessage* inMessage);

    boost::intrusive_ptr<UIMultiTreeListNode> mCurrentNode;
    boost::intrusive_ptr<rynui::controls::UI_Popup> mSetPopup;
    boost::intrusive_ptr<rynui::controls::UI_Button> mSaveAsButton;
    boost::intrusive_ptr<rynui::controls::UI_Button> mDeleteButton;
    boost::intrusive_ptr<ShortcutField> mShortcutField;
    boost::intrusive_ptr<rynui::controls::UI_Button> mAssignButton;
    boost::intrusive_ptr<rynui::controls::UI_Button> mRemoveButton;
    boost::intrusive_ptr<UIMultiTreeList> mTreeList;
    std::vector<ryncore::UTF16String> mGroupNames;
    boost::intrusive_ptr<rynui::controls::UI_Popup> mShortcutPopup;
    std::unique_ptr<ShortcutEditor> mEditor;
    // Where the controls' callbacks find the dialog; cleared when it goes, so that a
    // control that outlives it calls nothing.
    boost::shared_ptr<ShortcutDialog*> mLink;
};

} // namespace zyl::sharedui
