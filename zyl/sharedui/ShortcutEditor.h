#pragma once

#include "zyl/Export.h"

#include "rynui/ui/KeyboardCode.h"

#include "ryncore/utility/Flags.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class UI_Node; }

namespace zyl::sharedui {

// Who a message box of the editor is shown over: a drawing supplier and a parent node,
// either may be null. Neither is owned.
struct ShortcutMessageOwner
{
    const rynui::pictor::SupplierInterface* supplier = nullptr;
    rynui::ui::UI_Node* parent = nullptr;
};

// What the command list showing an editor's table hears from it.
class ZYL_API ShortcutEditorListener
{
public:
    virtual ~ShortcutEditorListener();
    // A set replaced the whole table: the list rebuilds its command tree.
    virtual void ShortcutSetLoaded() = 0;
    // Assign or Remove changed a command's shortcuts: the list redraws them.
    virtual void ShortcutsChanged() = 0;
};

// The keyboard-shortcut dialog's behaviour, apart from its controls: the shortcut sets and
// the current one, the selected command, the shortcut being captured, and what Assign,
// Remove, Save As, Delete, OK and Cancel do to the process-wide key-command table and the
// set files. The dialog feeds it the user's actions (one call per control change) and
// shows its state: the set popup (GetSetNames, GetSetIndex), the shortcut popup
// (GetShownShortcuts, GetShortcutIndex), the shortcut field (GetFieldKey) and the buttons'
// enabling (the Is...Enabled questions). The table is edited in place; Finish applies
// OK or Cancel. The default set (index 0, empty name) is never changed: the first edit
// while it is current copies it into a new set "Custom" ("Custom 1", ...) and edits that.
class ZYL_API ShortcutEditor
{
public:
    using Shortcut = std::pair<rynui::ui::KeyboardCode, ryncore::utility::ModifierFlags>;

    // What is selected in the command list.
    struct Node
    {
        bool isGroup = false;
        std::int32_t id = 0; // a group's index in ShortcutCommandGroups::Build, or a command id
    };

    // Keeps the whole table for Cancel and loads the set named inCurrentSetName (empty, or
    // a name without a file: the default set inDefaultKeyMap, a UTF-8 key map). Questions
    // about the shortcut being assigned go over inDialog; the set messages over
    // inWorkspace. A malformed set or default key map throws, as the key-command manager
    // does, and leaves the table as it was.
    ShortcutEditor(const ryncore::UTF16String& inCurrentSetName, const ryncore::UTF8String& inDefaultKeyMap,
        const ShortcutMessageOwner& inDialog, const ShortcutMessageOwner& inWorkspace);

    // The list to tell of changes to the table (null: none); not owned, and it must stay
    // until it is replaced or the editor is destroyed.
    void SetListener(ShortcutEditorListener* inListener) { mListener = inListener; }

    // The current set; empty for the default set.
    ryncore::UTF16String GetCurrentShortcutSetName() const { return mCurrentSetName; }

    // The set popup: the localised default-set text, then the sets' names; the current one.
    const std::vector<ryncore::UTF16String>& GetSetNames() const { return mSetNames; }
    int GetSetIndex() const { return mSetIndex; }
    // Makes the chosen set current and loads it in place of the whole table (edits not yet
    // saved are dropped). Rereads the folder.
    void SetChosen(int inIndex);

    // The selection changed (no node: nothing selected). Refills the shortcut popup.
    void SelectionChanged(const Node* inNode);
    // The shortcut popup: the current command's shortcuts without its hold ones, as they
    // were when it was filled; the chosen one, -1 when the popup is empty.
    const std::vector<Shortcut>& GetShownShortcuts() const { return mShownShortcuts; }
    int GetShortcutIndex() const { return mShortcutIndex; }
    // Shows the chosen shortcut in the field.
    void ShortcutChosen(int inIndex);
    // The user captured a key in the shortcut field.
    void ShortcutCaptured(const rynui::ui::KeyboardCode& inCode, const ryncore::utility::ModifierFlags& inModifiers);
    // What the shortcut field shows; the code made from 0 when it is empty.
    Shortcut GetFieldKey() const { return mFieldKey; }

    bool IsFieldEnabled() const;
    bool IsAssignEnabled() const;
    bool IsRemoveEnabled() const;
    bool IsDeleteEnabled() const;
    bool IsShortcutPopupEnabled() const;

    // Binds the captured key to the selected command (and its hold mapping, for a
    // repeatable command), after asking once about each other command that holds it; the
    // last answer decides, and a confirmed overwrite takes the key from all of them.
    void AssignClicked();
    // Removes the chosen shortcut of the selected command.
    void RemoveClicked();
    // Asks for a name and saves the table as a new set under it (SaveShortcutSetAs).
    void SaveAsClicked();
    // Saves the table as a new set and makes it current; true on success. A name whose
    // file exists, or that cannot name a file, and a failed write are reported to the user,
    // with the reason the file layer gives, and change nothing.
    bool SaveShortcutSetAs(const ryncore::UTF16String& inName);
    // After the user confirms, deletes the current set's file and falls back to the
    // default set.
    void DeleteClicked();

    // Applies the end of the dialog: Cancel (inOK false) restores the table and the set
    // name as they were at construction (set files made or deleted stay so); OK writes the
    // current set's file, unless the default set is current. A failed write, or a set name
    // that cannot name a file (given at construction), throws ryncore::Error.
    void Finish(bool inOK);
    // Puts back the table kept at construction, for a caller that is failing: an error in
    // doing so is swallowed, so that the caller's own error is the one reported.
    void RestoreTable() const;

private:
    // Lists the sets, loads the current one and finds its index.
    void LoadShortcutSets();
    void LoadCurrentSet();
    void AnnounceSetLoaded();
    void UpdateShortcutPopup();
    void ShowSelectedShortcut();
    // After Assign or Remove: the next Assign waits for a new capture.
    void ShortcutsEdited();
    // Copies the default set into a new custom set before its first edit. When the copy
    // cannot be saved the default set stays current and the edits hold for the session
    // only.
    void LeaveDefaultSet();
    ryncore::UTF16String NewCustomSetName() const;
    // Whether the user wants inShortcut taken from the other commands that hold it; those
    // commands are added to ioHolders.
    bool ConfirmOverwrite(std::int32_t inCommandID, const Shortcut& inShortcut, std::vector<std::int32_t>& ioHolders) const;
    void ShowSetMessage(const char* inKey) const;
    void ShowSetText(const ryncore::UTF16String& inText) const;
    bool IsCommandSelected() const;

    bool mHasNode = false;
    // The default set's copy could not be saved: edits hold for this session only.
    bool mSessionOnly = false;
    Node mCurrentNode;
    bool mShortcutTyped = false;
    std::vector<ryncore::UTF16String> mSetNames;
    std::vector<ryncore::UTF16String> mSetFileNames;
    int mSetIndex = 0;
    std::vector<Shortcut> mShownShortcuts;
    int mShortcutIndex = -1;
    Shortcut mFieldKey;
    ryncore::UTF8String mSavedKeyMap;
    ryncore::UTF8String mDefaultKeyMap;
    ryncore::UTF16String mInitialSetName;
    ryncore::UTF16String mCurrentSetName;
    ShortcutMessageOwner mDialog;
    ShortcutMessageOwner mWorkspace;
    ShortcutEditorListener* mListener = nullptr;
};

} // namespace zyl::sharedui
