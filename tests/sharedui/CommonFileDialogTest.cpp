// The open-file dialog: its layout, the folder tree driving the file list, the list's
// choice and typed names feeding the results, and its life next to nodes that outlive it.

#include "sharedui/ShellTreeTestSupport.h"

#include "zyl/sharedui/CommonFileDialog.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/trackview/RYNPlatformView.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/controls/UI_ScrollView.h"
#include "rynui/testing/DialogTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shelltreetest;
using ryncore::filesupport::File;
using rynui::controls::UI_Popup;
using rynui::controls::UI_TextButton;
using zyl::UIMultiTreeList;
using zyl::UIMultiTreeListView;
using zyl::sharedui::CommonFileDialog;
using zyl::sharedui::UIShellTrackView;
namespace dialogtesting = rynui::testing;

using DialogP = boost::intrusive_ptr<CommonFileDialog>;

// Digs the tree out from the scroll view: its content is a platform view, that holds a track view,
// and the tree is the first overlay in there. The result is a plain pointer, good only while those
// views live.
UIShellTrackView* TreeOf(const CommonFileDialog& inDialog)
{
    auto* scroll = inDialog.GetNodeForIDAs<rynui::controls::UI_ScrollView>("FolderTree");
    auto* view = dynamic_cast<zyl::trackview::RYNPlatformView*>(scroll->GetContentView());
    return dynamic_cast<UIShellTrackView*>(view->GetTrackView()->GetOverlays().front());
}

UIMultiTreeListView* ListOf(const CommonFileDialog& inDialog)
{
    return inDialog.GetNodeForIDAs<UIMultiTreeList>("FilesList")->GetTreeControl();
}

// The list's rows, top to bottom.
std::vector<UIMultiTreeListView::NodeP> Rows(const CommonFileDialog& inDialog)
{
    // Holds owning pointers, so the rows stay alive for the caller even when the list is rebuilt.
    std::vector<UIMultiTreeListView::NodeP> rows;
    for (const HierarchyEntryPtr& child : ListOf(inDialog)->GetRootEntry()->GetChildren())
        rows.emplace_back(dynamic_cast<zyl::UIMultiTreeListNode*>(child.get()));
    return rows;
}

// The rows' names in the list's order, which is the order of the folder's listing.
std::vector<std::string> RowNames(const CommonFileDialog& inDialog)
{
    std::vector<std::string> names;
    for (const UIMultiTreeListView::NodeP& row : Rows(inDialog))
        names.push_back(NameOf(row.get()));
    return names;
}

// Works on a copy. Tests that compare a whole listing need it, because the order in which a folder
// lists its files isn't fixed.
std::vector<std::string> Sorted(std::vector<std::string> inNames)
{
    std::sort(inNames.begin(), inNames.end());
    return inNames;
}

// Returns a plain pointer that counts on the list to keep the row, since the owning copies end
// with this call. A missing name is recorded as a failure and gives null.
zyl::UIMultiTreeListNode* RowNamed(const CommonFileDialog& inDialog, const std::string& inName)
{
    for (const UIMultiTreeListView::NodeP& row : Rows(inDialog))
    {
        if (NameOf(row.get()) == inName)
            return row.get();
    }
    ADD_FAILURE() << "no row " << inName;
    return nullptr;
}

// Reads the indexes from 0 to the count and expects each of them to yield a file.
std::vector<std::string> ChosenNames(const CommonFileDialog& inDialog)
{
    std::vector<std::string> names;
    for (std::uint32_t index = 0; index < inDialog.GetSelectedFileCount(); ++index)
    {
        File file;
        EXPECT_TRUE(inDialog.GetSelectedFile(index, file));
        names.push_back(ryncore::utility::UTF16to8(file.GetName()));
    }
    return names;
}

bool OKDisabled(const CommonFileDialog& inDialog)
{
    return inDialog.GetNodeForIDAs<UI_TextButton>("OKButton")->UI_IsDisabled();
}

UI_Popup& Combo(const CommonFileDialog& inDialog, const char* inID = "FilenameCombo")
{
    return *inDialog.GetNodeForIDAs<UI_Popup>(inID);
}

// The shell's folders of ShellFolders: Desktop/Alpha holds a.TXT, b.kmp and c.txt and the
// folder Inner, which holds deep.txt. Off Windows the stand-in shell serves them, and the
// root volume opens the way down to any folder.
class CommonFileDialogTest : public ::testing::Test
{
protected:
    CommonFileDialogTest()
    {
#if !defined(_WIN32)
        mFolders.UseAsShell();
        win32testing::SetVolumes({{u"/", u"System"}});
#endif
    }
    // The runner is global to the dialog tests, so one left in place would drive the dialogs of
    // later tests.
    ~CommonFileDialogTest() override { dialogtesting::SetModalRunner({}); }

    DialogP Make(const Dir* inFolder, const File* inFile = nullptr)
    {
        return DialogP(new CommonFileDialog(nullptr, u"Open", u"Choose", inFolder, inFile, nullptr));
    }
    // An empty name means no initial file. The File is a local passed by address, so the dialog
    // can read it only while being built.
    DialogP MakeAtAlpha(const std::string& inFile = "")
    {
        const File file(mFolders.Folder("Desktop/Alpha"), ryncore::utility::UTF8to16(inFile));
        return Make(&mAlpha, inFile.empty() ? nullptr : &file);
    }

    // Must come before mAlpha, which is initialised from it.
    ShellFolders mFolders;
    Dir mAlpha = mFolders.Folder("Desktop/Alpha");
};

TEST_F(CommonFileDialogTest, TheLayoutHoldsAFoldersOnlyTreeAFileListAndBoxesThatFollowTheEdges)
{
    const DialogP dialog = Make(nullptr);
    EXPECT_EQ(dialog->GetTitle(), u"Open");
    EXPECT_EQ(dialog->UI_GetLocalRectF(), FloatRect(0.0f, 0.0f, 500.0f, 381.0f));
    EXPECT_EQ(dialog->GetNodeForIDAs<UI_TextButton>("OKButton")->GetText(), u"Choose");
    EXPECT_EQ(dialog->GetDefaultButton(), dialog->GetNodeForID("OKButton").get());
    EXPECT_EQ(dialog->GetCancelButton(), dialog->GetNodeForID("CancelButton").get());
    EXPECT_EQ(Combo(*dialog).GetPopupType(), rynui::controls::kPopupEditableCombo);
    EXPECT_TRUE(Combo(*dialog).UI_WantsKeyboardFocus());
    EXPECT_EQ(Combo(*dialog).GetItemCount(), 0);
    EXPECT_EQ(Combo(*dialog, "FileTypeCombo").GetItemCount(), 2);

    const UIShellTrackView* tree = TreeOf(*dialog);
    EXPECT_FALSE(tree->CanAddFilesAsLeafNodes());
    EXPECT_TRUE(tree->GetFileTypes().empty());
    const auto* list = dialog->GetNodeForIDAs<UIMultiTreeList>("FilesList");
    EXPECT_EQ(list->GetHeaderHeight(), 17.0f);
    // Sized by the number of columns, so an extra or a missing column fails the comparison as well
    // as a wrong title.
    std::vector<std::u16string> titles(list->GetTreeControl()->GetNumberOfColumns());
    for (std::uint16_t column = 0; column < titles.size(); ++column)
        list->GetTreeControl()->GetColumnDescriptor(column, titles[column]);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Name", u"Size", u"Type", u"Date Modified"}));

    // Grows the root from 500 by 381 to 600 by 431. Each full-width box then ends at 591, as 7 +
    // 584 and 99 + 492 do, and so does Cancel at 511 + 80, which leaves 9 to the right edge.
    dialog->GetRootNode()->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 600.0f, 431.0f));
    const std::vector<std::pair<const char*, FloatRect>> moved = {
        {"FolderTree", FloatRect(7.0f, 28.0f, 584.0f, 136.0f)},
        {"FilesList", FloatRect(7.0f, 176.0f, 584.0f, 158.0f)},
        {"FilenameCombo", FloatRect(99.0f, 346.0f, 492.0f, 19.0f)},
        {"FileTypeCombo", FloatRect(99.0f, 375.0f, 492.0f, 19.0f)},
        {"OKButton", FloatRect(419.0f, 404.0f, 80.0f, 19.0f)},
        {"CancelButton", FloatRect(511.0f, 404.0f, 80.0f, 19.0f)},
    };
    for (const auto& [id, frame] : moved)
        EXPECT_EQ(dialog->GetNodeForID(id)->UI_GetLocalRectF(), frame) << id;
}

TEST_F(CommonFileDialogTest, TheInitialFolderIsListedAndTheInitialFileChosen)
{
    // The file is chosen as if picked in the list: it is selected, has the focus and fills the
    // name box, yet doesn't count as typed.
    const DialogP dialog = MakeAtAlpha("b.kmp");
    EXPECT_EQ(dialog->GetDirectory(), mAlpha);
    // Files only, of every type.
    EXPECT_EQ(Sorted(RowNames(*dialog)), (std::vector<std::string>{"a.TXT", "b.kmp", "c.txt"}));
    EXPECT_EQ(ChosenNames(*dialog), std::vector<std::string>{"b.kmp"});
    EXPECT_EQ(ListOf(*dialog)->GetFocusItem(), RowNamed(*dialog, "b.kmp"));
    EXPECT_EQ(dialog->GetFilename(), u"b.kmp");
    EXPECT_FALSE(dialog->UserTypedFilename());
    EXPECT_FALSE(OKDisabled(*dialog));
}

TEST_F(CommonFileDialogTest, AnInitialFileElsewhereMissingOrNamedInAnotherCaseChoosesNothing)
{
    // Written before any dialog exists. It shares its name with a file in Alpha, so a match by
    // name alone would wrongly choose that one.
    ryncore::testsupport::WriteAll(mFolders.mTemp.Path() / "Desktop/Alpha/Inner/a.TXT", "x");
    const File namesake(mFolders.Folder("Desktop/Alpha/Inner"), u"a.TXT");
    const File missing(mAlpha, u"gone.txt");
    const File otherCase(mAlpha, u"A.txt");
    // A file must match in folder and in exact name. The third differs from "a.TXT" only in case
    // and still isn't chosen.
    for (const File* file : {&namesake, &missing, &otherCase})
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(file->FullPath()));
        const DialogP dialog = Make(&mAlpha, file);
        EXPECT_EQ(RowNames(*dialog).size(), 3u);
        EXPECT_EQ(dialog->GetSelectedFileCount(), 0u);
        EXPECT_EQ(dialog->GetFilename(), u"");
    }
}

TEST_F(CommonFileDialogTest, WithoutAnInitialFolderNothingIsListedAndOKStaysAsTheLayoutHasIt)
{
    const DialogP dialog = Make(nullptr);
    EXPECT_TRUE(Rows(*dialog).empty());
    EXPECT_EQ(dialog->GetDirectory(), Dir());
    EXPECT_EQ(dialog->GetSelectedFileCount(), 0u);
    // Nothing has been selected yet, so no notice has reached the dialog to change the button.
    EXPECT_FALSE(OKDisabled(*dialog));

    // A notice without entries only disables OK, until an entry is chosen.
    const zyl::selection::NodeList none;
    // Handed to the dialog directly, as if the tree had announced a change without nodes.
    dialog->ListenToMessage(zyl::selection::SelectionChangeMessage(none));
    EXPECT_TRUE(OKDisabled(*dialog));
    // Choosing a folder in the tree sends the dialog a real notice, which enables OK again and
    // fills the list.
    ASSERT_TRUE(TreeOf(*dialog)->ExpandAndSelectNode(mAlpha));
    EXPECT_FALSE(OKDisabled(*dialog));
    EXPECT_EQ(RowNames(*dialog).size(), 3u);
}

TEST_F(CommonFileDialogTest, ChoosingAnotherFolderRebuildsTheListAndForgetsTheChosenFiles)
{
    const DialogP dialog = MakeAtAlpha("a.TXT");
    // Leads from Alpha, where a.TXT was chosen, into Inner. The chosen file goes with the old
    // list, so the count falls to 0.
    ASSERT_TRUE(TreeOf(*dialog)->ExpandAndSelectNode(mFolders.Folder("Desktop/Alpha/Inner")));
    EXPECT_EQ(dialog->GetDirectory(), mFolders.Folder("Desktop/Alpha/Inner"));
    EXPECT_EQ(RowNames(*dialog), std::vector<std::string>{"deep.txt"});
    EXPECT_EQ(dialog->GetSelectedFileCount(), 0u);
    // Starts with a path of its own to show that a failed request leaves the caller's file alone.
    File untouched(u"/kept");
    EXPECT_FALSE(dialog->GetSelectedFile(0, untouched));
    EXPECT_EQ(untouched.FullPath(), u"/kept");
}

TEST_F(CommonFileDialogTest, MyComputerAndAFolderGoneFromDiskListNothingAndLeaveOKEnabled)
{
    const DialogP dialog = MakeAtAlpha();
    UIShellTrackView* tree = TreeOf(*dialog);
    const Dir inner = mFolders.Folder("Desktop/Alpha/Inner");
    // Inner is opened while it still exists, so that the tree has an entry for it. Going back to
    // Alpha makes the later selection of Inner a real change.
    ASSERT_TRUE(tree->ExpandAndSelectNode(inner));
    HierarchyEntryBase* innerEntry = tree->GetFocusItem();
    ASSERT_TRUE(tree->ExpandAndSelectNode(mAlpha));
    std::filesystem::remove_all(mFolders.mTemp.Path() / "Desktop/Alpha/Inner");

    // The entry outlives its folder on disk. The dialog still reports that directory, and the list
    // is simply empty.
    tree->SelectEntry(innerEntry, false);
    EXPECT_EQ(dialog->GetDirectory(), inner);
    EXPECT_TRUE(Rows(*dialog).empty());
    EXPECT_FALSE(OKDisabled(*dialog));

    // This entry stands for no directory, so the dialog answers with an empty one instead of
    // keeping Inner.
    tree->SelectEntry(Child(tree->GetRootEntry(), "My Computer"), false);
    EXPECT_EQ(dialog->GetDirectory(), Dir());
    EXPECT_TRUE(Rows(*dialog).empty());
    EXPECT_FALSE(OKDisabled(*dialog));
}

TEST_F(CommonFileDialogTest, ChoosingSeveralFilesShowsTheLastNameAndCountsThemAll)
{
    const DialogP dialog = MakeAtAlpha();
    // Chooses c.txt ahead of a.TXT on purpose, so that the order of choosing can differ from the
    // list's.
    ListOf(*dialog)->GetSelectionManager()->Select({RowNamed(*dialog, "c.txt"), RowNamed(*dialog, "a.TXT")},
        zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    // In the list's order, whatever the order of choosing.
    std::vector<std::string> expected = RowNames(*dialog);
    // What remains is the list's order without b.kmp. If the list runs a.TXT, b.kmp, c.txt, that
    // leaves a.TXT and c.txt, and the name box shows c.txt.
    expected.erase(std::remove(expected.begin(), expected.end(), "b.kmp"), expected.end());
    EXPECT_EQ(ChosenNames(*dialog), expected);
    EXPECT_EQ(dialog->GetFilename(), ryncore::utility::UTF8to16(expected.back()));
    EXPECT_FALSE(dialog->UserTypedFilename());
}

TEST_F(CommonFileDialogTest, ACommittedNameIsTypedAndAddedUnlessAnItemMatchesItWhole)
{
    const DialogP dialog = MakeAtAlpha();
    UI_Popup& combo = Combo(*dialog);
    // Typing alone doesn't count; the flag turns on only when the text is committed. This first
    // commit also creates item 0, "Report.txt", which the cases below build on.
    ASSERT_TRUE(dialogtesting::TypeText(combo, u"Report.txt"));
    EXPECT_FALSE(dialog->UserTypedFilename());
    ASSERT_TRUE(dialogtesting::CommitText(combo));
    EXPECT_TRUE(dialog->UserTypedFilename());

    // The item count, the index of the chosen item and the name shown, all after the commit.
    struct Case
    {
        std::u16string typed;
        std::int32_t items;
        std::int32_t value;
        std::u16string shown;
    };
    // The cases share one box and depend on their order. "Rep" becomes item 1 because it matches
    // item 0 only in part, and "report.txt.bak" becomes item 2. The final "rep" then finds item 1
    // whole and takes its spelling, so the count stays at 3.
    const std::vector<Case> cases = {
        {u"REPORT.TXT", 1, 0, u"Report.txt"},    // the item whatever the case
        {u"Rep", 2, 1, u"Rep"},                  // matched in part only
        {u"report.txt.bak", 3, 2, u"report.txt.bak"},
        {u"rep", 3, 1, u"Rep"},    // a whole match, though an earlier item begins with it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ryncore::utility::UTF16to8(c.typed));
        dialogtesting::TypeText(combo, c.typed);
        dialogtesting::CommitText(combo);
        EXPECT_EQ(combo.GetItemCount(), c.items);
        EXPECT_EQ(combo.GetValue(), c.value);
        EXPECT_EQ(dialog->GetFilename(), c.shown);
    }
    // An empty name is typed but never becomes an item, however often it is committed.
    for (int i = 0; i < 2; ++i)
    {
        dialogtesting::TypeText(combo, u"");
        dialogtesting::CommitText(combo);
    }
    EXPECT_EQ(combo.GetItemCount(), 3);
    EXPECT_EQ(dialog->GetFilename(), u"");
    EXPECT_TRUE(dialog->UserTypedFilename());

    // Choosing in the list again takes the flag back.
    ListOf(*dialog)->GetSelectionManager()->Select({RowNamed(*dialog, "b.kmp")}, zyl::selection::kDeselectOthers,
        zyl::selection::kDontSuppressMessages);
    EXPECT_FALSE(dialog->UserTypedFilename());
    EXPECT_EQ(dialog->GetFilename(), u"b.kmp");
}

TEST_F(CommonFileDialogTest, TheCellsShowTheNameThenNothingAndErrorPastTheColumns)
{
    const DialogP dialog = MakeAtAlpha();
    UIMultiTreeListView* view = ListOf(*dialog);
    const UIMultiTreeListView::NodeP first = RowNamed(*dialog, "a.TXT");
    // Carries the id 99, while the folder has only three files to look up.
    const UIMultiTreeListView::NodeP stranger(new zyl::UIMultiTreeListNode(view, 99, false, nullptr));
    struct Case
    {
        UIMultiTreeListView* view;
        UIMultiTreeListView::NodeP row;
        std::uint32_t column;
        std::u16string expected;
    };
    // Column 0 holds the name, 1 to 3 are blank, and 4 is the first past the four columns. In the
    // last two cases the dialog leaves the text as it was, which is why it starts as "before".
    const std::vector<Case> cases = {
        {view, first, 0, u"a.TXT"},
        {view, first, 1, u""},
        {view, first, 3, u""},
        {view, first, 4, u"Error!"},
        {view, stranger, 0, u"before"},    // an id that names no listed file
        {nullptr, first, 0, u"before"},    // another view
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.column);
        std::u16string text = u"before";
        std::uint32_t column = c.column;
        dialog->GetCellTextForNode(c.view, c.row, column, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(CommonFileDialogTest, AModalRunEndsWithOKAndTheResultsStayReadable)
{
    const DialogP dialog = MakeAtAlpha("c.txt");
    // Plays the user while RunModal is running: it types a name, commits it and clicks OK, and the
    // click is what ends the run.
    dialogtesting::SetModalRunner([](rynui::ui::OS_Dialog& inDialog) {
        auto& fileDialog = dynamic_cast<CommonFileDialog&>(inDialog);
        UI_Popup& combo = Combo(fileDialog);
        dialogtesting::TypeText(combo, u"new name.txt");
        dialogtesting::CommitText(combo);
        dialogtesting::ClickControl(*fileDialog.GetNodeForIDAs<UI_TextButton>("OKButton"));
    });
    EXPECT_EQ(dialog->RunModal(), rynui::ui::kDialogOK);
    EXPECT_EQ(dialog->GetFilename(), u"new name.txt");
    EXPECT_TRUE(dialog->UserTypedFilename());
    // The typed name doesn't replace the choice in the list. After the run both can be read, and
    // UserTypedFilename tells which one came last.
    EXPECT_EQ(ChosenNames(*dialog), std::vector<std::string>{"c.txt"});
    EXPECT_EQ(dialog->GetDirectory(), mAlpha);
}

TEST_F(CommonFileDialogTest, NodesThatOutliveTheDialogNoLongerReachIt)
{
    DialogP dialog = MakeAtAlpha();
    // These pointers keep the list, the tree's scroll view and one row alive past the dialog. The
    // plain tree pointer relies on the scroll view being held.
    const boost::intrusive_ptr<UIMultiTreeList> list = dialog->GetNodeForIDAs<UIMultiTreeList>("FilesList");
    const rynui::ui::UI_NodeP treeNode = dialog->GetNodeForID("FolderTree");
    UIShellTrackView* tree = TreeOf(*dialog);
    const UIMultiTreeListView::NodeP row = Rows(*dialog)[0];
    dialog.reset();

    std::u16string text = u"kept";
    // While the dialog lives, it supplies the text of a cell. With it gone the row finds no one to
    // ask and leaves the text unchanged.
    row->GetCellText(0, text);
    EXPECT_EQ(text, u"kept");
    // Selecting in the tree and then in the list would each notify the dialog. Nothing is compared
    // afterwards: the check is that both calls complete without reaching the destroyed dialog.
    ASSERT_TRUE(tree->ExpandAndSelectNode(mFolders.Folder("Desktop/Alpha/Inner")));
    list->GetTreeControl()->GetSelectionManager()->Select({row.get()}, zyl::selection::kDeselectOthers,
        zyl::selection::kDontSuppressMessages);
}

} // namespace
