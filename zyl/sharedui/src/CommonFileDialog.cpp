/*
 * Runs a file dialog in which a folder tree, a file list and an editable name box feed one
 * another. Selecting a folder in the tree reaches ListenToMessage, which empties the list and
 * refills it through ShowFolderOf. Selecting rows reaches OnSelectionChanged, which records their
 * IDs and copies a name into the box; a committed edit of the box only marks the name as typed and
 * leaves the rows alone. Row IDs are indexes into mFiles, so rows and mFiles have to be emptied
 * and filled together.
 */
#include "zyl/sharedui/CommonFileDialog.h"

#include "zyl/selection/Manager.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"
#include "zyl/sharedui/UIShellTrackView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/utility/ResourceAccess.h"

#include "ryncore/utility/DynamicCastOrThrow.h"
#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/MessageFunctionAdapter.h"

namespace zyl::sharedui {

namespace {

using ryncore::utility::DynamicCastOrThrow;
using rynui::controls::UI_Popup;
using rynui::controls::UI_TextButton;

constexpr char kArchiveName[] = "CommonFile";
constexpr std::uint32_t kNameColumn = 0;
// The Size, Type and Date Modified columns, which show no text.
constexpr std::uint32_t kLastBlankColumn = 3;

// The tree that the layout puts in its "FolderTree" node: the first overlay of the track
// view that the scroll view shows. Anything else throws, as a wrong node does.
UIShellTrackView* FolderTreeIn(rynui::controls::UI_ScrollView& inScrollView)
{
    auto* view = DynamicCastOrThrow<trackview::RYNPlatformView>(inScrollView.GetContentView());
    const trackview::TrackView* track = view->GetTrackView();
    // Tested before front(), which is undefined on an empty container.
    if (track == nullptr || track->GetOverlays().empty())
        ryncore::utility::ThrowInvalidTypeConversion();
    return DynamicCastOrThrow<UIShellTrackView>(track->GetOverlays().front());
}

} // namespace

// The order of the steps matters. The list must have its controller and be initialised before the
// folder tree is set up, because selecting the initial folder can already fill the list. The
// initial file comes last: it needs mFolder and the rows that this selection produces, so without
// a folder shown it has no effect.
CommonFileDialog::CommonFileDialog(const rynui::pictor::SupplierInterface* inSupplier,
    const ryncore::UTF16String& inTitle, const ryncore::UTF16String& inOKText, const Dir* inInitialFolder,
    const File* inInitialFile, rynui::ui::UI_Node* inParent)
    : UI_ArchivedDialog(inSupplier, zyl::utility::GetResourceManager(), kArchiveName, inTitle, inParent, true, true,
          ryncore::geom::FloatPoint(0.0f, 0.0f))
{
    mOKButton = GetNodeForIDAs<UI_TextButton>("OKButton");
    mCancelButton = GetNodeForIDAs<UI_TextButton>("CancelButton");
    SetButtons(mOKButton.get(), mCancelButton.get());
    mOKButton->SetText(inOKText);

    mFilesList = GetNodeForIDAs<UIMultiTreeList>("FilesList");
    mFilesList->GetTreeControl()->SetController(this);
    mFilesList->GetTreeControl()->Init();

    SetUpFolderTree(inInitialFolder);
    SetUpFilenameCombo();
    if (inInitialFile != nullptr && inInitialFile->Exists())
        SelectInitialFile(*inInitialFile);
}

CommonFileDialog::~CommonFileDialog()
{
    // The list holds a plain pointer to this dialog as its controller; clearing it keeps the list
    // from calling into a destroyed dialog.
    if (mFilesList != nullptr)
        mFilesList->GetTreeControl()->SetController(nullptr);
}

CommonFileDialog::Dir CommonFileDialog::GetDirectory()
{
    // Gives the empty folder until a tree entry has been shown for the first time.
    return mFolder != nullptr ? *mFolder : Dir();
}

std::uint32_t CommonFileDialog::GetSelectedFileCount() const
{
    return static_cast<std::uint32_t>(mSelectedFiles.size());
}

// Turns a position in the selection into a row ID, and that into a file. For example, with rows 2
// and 5 selected in that order, index 1 yields mFiles[5] and index 2 returns false. On false,
// outFile is left as it was.
bool CommonFileDialog::GetSelectedFile(std::uint32_t inIndex, File& outFile) const
{
    if (inIndex >= mSelectedFiles.size())
        return false;
    const File* file = FileOfRow(mSelectedFiles[inIndex]);
    if (file == nullptr)
        return false;
    outFile = *file;
    return true;
}

bool CommonFileDialog::UserTypedFilename() const
{
    return mUserTypedFilename;
}

ryncore::UTF16String CommonFileDialog::GetFilename()
{
    return mFilenameCombo != nullptr ? mFilenameCombo->GetValueString() : ryncore::UTF16String();
}

void CommonFileDialog::GetCellTextForNode(UIMultiTreeListView* inView,
    const boost::intrusive_ptr<UIMultiTreeListNode>& inNode, std::uint32_t& inAttribute,
    ryncore::UTF16String& outText)
{
    // The early returns leave outText untouched rather than clearing it.
    if (inView != mFilesList->GetTreeControl() || mFolder == nullptr || inNode == nullptr)
        return;
    const File* file = FileOfRow(inNode->GetID());
    if (file == nullptr)
        return;
    // Column 0 gives the name, 1 to 3 give empty text, and 4 or above gives "Error!".
    if (inAttribute == kNameColumn)
        outText = file->GetName();
    else if (inAttribute <= kLastBlankColumn)
        outText.clear();
    else
        outText = u"Error!";
}

void CommonFileDialog::OnSelectionChanged(UIMultiTreeListView* inView, const selection::NodeList&)
{
    if (inView != mFilesList->GetTreeControl())
        return;
    // The latest action wins: picking rows cancels a typed name, and a later committed edit sets
    // the flag again.
    mUserTypedFilename = false;
    mSelectedFiles.clear();
    for (const UIMultiTreeListView::NodeP& row : inView->GetSelected())
    {
        mSelectedFiles.push_back(row->GetID());
        const File* file = FileOfRow(row->GetID());
        // The box holds one name, so with several rows selected the last one in the list's order
        // stays visible. The null test is needed because the folder tree is set up before the box
        // exists.
        if (file != nullptr && mFilenameCombo != nullptr)
            mFilenameCombo->SetValueString(file->GetName(), true);
    }
}

void CommonFileDialog::ListenToMessage(const selection::SelectionChangeMessage& inMessage)
{
    const selection::NodeList& affected = inMessage.GetAffectedNodes();
    // A change that names no entries only disables OK; the folder and the rows shown stay.
    if (affected.empty())
    {
        mOKButton->UI_SetDisabled(true);
        return;
    }
    // Rows go together with mFiles and the recorded IDs, since an old ID would otherwise point at
    // a file of the next folder.
    mFilesList->GetTreeControl()->RemoveItems();
    mFiles.clear();
    mSelectedFiles.clear();
    selection::Manager* manager = mFolderTree->GetSelectionManager();
    for (selection::Node* entry : affected)
    {
        // Moving the selection can report both the entry left and the entry entered; only the one
        // still selected is shown. The tree selects one entry at most, so the loop can stop there.
        if (manager->Selected(entry))
        {
            ShowFolderOf(entry);
            break;
        }
    }
    mOKButton->UI_SetDisabled(mFolder == nullptr);
}

void CommonFileDialog::FilenameChanged(rynui::controls::UI_ControlChangedMessage*) {}

void CommonFileDialog::FilenameEdited(rynui::controls::UI_InteractiveControlChangedMessage* inMessage)
{
    // Keystrokes and other intermediate changes are ignored; only a committed text counts as a
    // typed name.
    if (inMessage->GetChangeMessage() != rynui::controls::kTextChangeCommitted)
        return;
    const ryncore::UTF16String text = mFilenameCombo->GetValueString();
    mUserTypedFilename = true;
    // The box commits as it loses the focus too: an empty name would pile up empty items.
    if (text.empty())
        return;
    std::int32_t matched = 0;
    std::int32_t item = mFilenameCombo->FindStringCaseInsensitive(text, matched);
    // An item is reused only when the match covers its whole length. With "Report.txt" in the
    // box's list, "report.txt" matches 10 of 10 characters and selects that item, while "rep"
    // matches 3 of 10 and is added as a new one.
    if (item < 0 || static_cast<std::size_t>(matched) != mFilenameCombo->GetItemString(item).size())
    {
        mFilenameCombo->AddItem(text);
        // The new item is taken to be the last, hence count minus one.
        item = mFilenameCombo->GetItemCount() - 1;
    }
    mFilenameCombo->SetValue(item);
}

void CommonFileDialog::SetUpFolderTree(const Dir* inInitialFolder)
{
    mFolderTree = FolderTreeIn(*GetNodeForIDAs<rynui::controls::UI_ScrollView>("FolderTree"));
    // Listening starts before the initial folder is selected, so that this first selection fills
    // the file list too.
    if (selection::Manager* manager = mFolderTree->GetSelectionManager())
        manager->GetSelectionChangeNotifier().AddListener(this);
    if (inInitialFolder != nullptr)
        mFolderTree->ExpandAndSelectNode(*inInitialFolder);
}

void CommonFileDialog::SetUpFilenameCombo()
{
    mFilenameCombo = GetNodeForIDAs<UI_Popup>("FilenameCombo");
    mFilenameCombo->SetPopupType(rynui::controls::kPopupEditableCombo);
    mFilenameCombo->NotifyWhenChanged(rynui::ui::MakeMessageFunction(&CommonFileDialog::FilenameChanged, this));
    mFilenameCombo->NotifyWhenChangedInteractively(
        rynui::ui::MakeMessageFunction(&CommonFileDialog::FilenameEdited, this));
    mFilenameCombo->SetWantsKeyboardFocus(true);
}

// Only a file of the folder being listed: a namesake elsewhere is not the file asked for.
void CommonFileDialog::SelectInitialFile(const File& inFile)
{
    if (mFolder == nullptr || inFile.Parent() != *mFolder)
        return;
    UIMultiTreeListView* view = mFilesList->GetTreeControl();
    const ryncore::UTF16String name = inFile.GetName();
    for (const hierarchyview::HierarchyEntryPtr& child : view->GetRootEntry()->GetChildren())
    {
        ryncore::UTF16String text;
        child->GetCellText(kNameColumn, text);
        auto* row = dynamic_cast<UIMultiTreeListNode*>(child.get());
        // The comparison is exact, case included, unlike the lookup in the name box.
        if (row == nullptr || text != name)
            continue;
        // Messages stay on so that the selection is handled like a user's: OnSelectionChanged
        // records the row and puts its name in the box.
        view->GetSelectionManager()->Select({row->GetDataAsSelNode()}, selection::kDeselectOthers,
            selection::kDontSuppressMessages);
        view->SetFocusItem(row, false);
        return;
    }
}

void CommonFileDialog::ShowFolderOf(selection::Node* inEntry)
{
    const auto* shellEntry = dynamic_cast<const UIShellHierarchyEntryBase*>(inEntry);
    if (shellEntry == nullptr)
        return;
    // Set before the existence test, so mFolder follows the entry even when there is nothing to
    // list, as with My Computer, whose entry gives the empty folder.
    mFolder = std::make_unique<Dir>(shellEntry->GetDir());
    if (!mFolder->Exists())
        return;
    UIMultiTreeListView* view = mFilesList->GetTreeControl();
    UIMultiTreeListView::NodeList rows;
    for (auto file = mFolder->BeginFiles(false); file != mFolder->EndFiles(); ++file)
    {
        // The size is read before the file is appended, so the first row gets ID 0 and mFiles[0],
        // the second ID 1 and mFiles[1]. Swapping the two statements would shift every row to the
        // next file.
        rows.emplace_back(new UIMultiTreeListNode(view, static_cast<std::uint32_t>(mFiles.size()), false, nullptr));
        mFiles.push_back(*file);
    }
    view->InsertItems(rows);
}

// The pointer goes into mFiles and is valid only until that is next cleared or grown; callers use
// it at once or copy the file. An ID past the end gives null.
const CommonFileDialog::File* CommonFileDialog::FileOfRow(std::uint32_t inID) const
{
    return inID < mFiles.size() ? &mFiles[inID] : nullptr;
}

} // namespace zyl::sharedui
