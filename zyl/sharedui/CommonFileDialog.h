#pragma once

#include "zyl/Export.h"
#include "zyl/messaging/Listener.h"
#include "zyl/selection/SelectionChangeMessage.h"
#include "zyl/sharedui/UIMultiTreeListController.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/ui/UI_ArchivedDialog.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace rynui::controls {
class UI_InteractiveControlChangedMessage;
class UI_ControlChangedMessage;
class UI_Popup;
class UI_TextButton;
} // namespace rynui::controls
namespace rynui::pictor {
class SupplierInterface;
}

namespace zyl {
class UIMultiTreeList;
}

namespace zyl::sharedui {

class UIShellTrackView;

// The framework's own file-open dialog: a folder tree over the list of the chosen folder's
// files, and a box where a file name is chosen or typed. The host makes it, runs it modally
// (OK and Cancel end the run) and then reads the results, which stay readable until the
// dialog goes. The dialog opens no file: every name it hands back, typed ones above all,
// is the user's data.
class ZYL_API CommonFileDialog : public rynui::ui::UI_ArchivedDialog,
                                 public UIMultiTreeListController,
                                 public messaging::Listener<selection::SelectionChangeMessage const&>
{
public:
    using Dir = ryncore::filesupport::Dir;
    using File = ryncore::filesupport::File;

    // Builds the dialog from the framework's "CommonFile" layout, with inOKText on its OK
    // button. It opens the tree at inInitialFolder (null: none), listing its files, and
    // selects inInitialFile (null: none) when it is a file of that folder. A layout node
    // missing or of another class throws the invalid-type-conversion error.
    CommonFileDialog(const rynui::pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
        const ryncore::UTF16String& inOKText, const Dir* inInitialFolder, const File* inInitialFile,
        rynui::ui::UI_Node* inParent);
    // Stops the file list asking this dialog anything: the list may outlive it.
    ~CommonFileDialog() override;

    // The folder last chosen in the tree; the empty folder when none was, or when the chosen
    // entry shows no folder (My Computer).
    virtual Dir GetDirectory();
    // How many files are chosen in the list.
    virtual std::uint32_t GetSelectedFileCount() const;
    // The inIndex-th chosen file, in the list's order; false, leaving outFile as it is,
    // when inIndex is not below GetSelectedFileCount.
    virtual bool GetSelectedFile(std::uint32_t inIndex, File& outFile) const;
    // Whether the user committed a typed name since the choice in the list last changed.
    virtual bool UserTypedFilename() const;
    // The text of the file-name box, as the user left it.
    virtual ryncore::UTF16String GetFilename();

    // Plumbing: the file list's cells (column 0 the name, the next three empty, any other
    // "Error!") and its selection, and the folder tree's selection.
    void GetCellTextForNode(UIMultiTreeListView* inView, const boost::intrusive_ptr<UIMultiTreeListNode>& inNode,
        std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    void OnSelectionChanged(UIMultiTreeListView* inView, const selection::NodeList& inAffected) override;
    void ListenToMessage(const selection::SelectionChangeMessage& inMessage) override;

private:
    void FilenameChanged(rynui::controls::UI_ControlChangedMessage* inMessage);
    void FilenameEdited(rynui::controls::UI_InteractiveControlChangedMessage* inMessage);

    void SetUpFolderTree(const Dir* inInitialFolder);
    void SetUpFilenameCombo();
    void SelectInitialFile(const File& inFile);
    // Makes the folder that inEntry shows the current one and lists its files; an entry of
    // another kind changes nothing.
    void ShowFolderOf(selection::Node* inEntry);
    // The file of a row id; null for an id that names no listed file.
    const File* FileOfRow(std::uint32_t inID) const;

    boost::intrusive_ptr<rynui::controls::UI_TextButton> mOKButton;
    boost::intrusive_ptr<rynui::controls::UI_TextButton> mCancelButton;
    // The overlay inside the layout's "FolderTree" node, which the dialog keeps alive.
    UIShellTrackView* mFolderTree = nullptr;
    boost::intrusive_ptr<UIMultiTreeList> mFilesList;
    boost::intrusive_ptr<rynui::controls::UI_Popup> mFilenameCombo;
    std::unique_ptr<Dir> mFolder;
    std::vector<File> mFiles;
    std::vector<std::uint32_t> mSelectedFiles;
    bool mUserTypedFilename = false;
};

} // namespace zyl::sharedui
