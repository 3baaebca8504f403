/*
 * Checks which children each kind of shell tree entry lists, how it names itself and which icon it
 * shows, first on a plain folder tree and then, off Windows, on a simulated shell with special
 * folders and volumes. The shared fixture creates the folders, the settings and the tree. Shape()
 * prints a subtree as a name followed by its children in brackets, so one string shows content,
 * order and open state together.
 */
#include "sharedui/ShellTreeTestSupport.h"

#include "zyl/selection/Junction.h"
#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellFileNode.h"
#include "zyl/sharedui/UIShellMyComputerNode.h"
#include "zyl/sharedui/UIShellRootNode.h"

#include "ryncore/config/Localizer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace shelltreetest;

class UIShellEntries : public ShellTreeFixture
{
};

TEST_F(UIShellEntries, AFolderListsItsSubFoldersThenItsFilesAndRecordsItsOpening)
{
    MakeFolderTree();
    // Alpha has no brackets because it is still closed and has no children yet.
    EXPECT_EQ(Shape(Root()), "Desktop[Alpha, notes.txt]");
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    alpha->SetNodeState(kExpanded);
    // The folder Inner and three files, with the folder first.
    ASSERT_EQ(alpha->GetChildren().size(), 4u);
    EXPECT_EQ(NameOf(alpha->GetChildren().front().get()), "Inner");
    // Only Alpha was opened by hand, and only its path is recorded; the root leaves no key.
    EXPECT_EQ(mSettings.Keys(), std::vector<std::string>{mFolders.Path8("Desktop/Alpha")});

    mTree->SetAddFilesAsLeafNodes(false);
    // The reset builds the tree anew from the settings, so Alpha comes back open, now with its
    // sub-folder alone.
    mTree->Reset();
    EXPECT_EQ(Shape(Root()), "Desktop[Alpha[Inner]]");
}

TEST_F(UIShellEntries, FilesAreLeavesNamedAfterTheirFolder)
{
    MakeFolderTree();
    auto* file = dynamic_cast<zyl::sharedui::UIShellFileNode*>(Child(Root(), "notes.txt"));
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->CanExpand());
    EXPECT_FALSE(file->CanCollapse());
    EXPECT_EQ(file->GetDir(), mFolders.Folder("Desktop"));
    // A file shares the id of its folder, so looking up a saved id leads to the folder and not to
    // the file.
    EXPECT_EQ(file->GetPersistentID(), mFolders.Path8("Desktop"));
    EXPECT_EQ(file->GetFile().FullPath(), mFolders.Path("Desktop/notes.txt"));
    // Opening a leaf is allowed but must not give it children.
    file->SetNodeState(kExpanded);
    EXPECT_TRUE(file->GetChildren().empty());
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    EXPECT_EQ(alpha->GetDir(), mFolders.Folder("Desktop/Alpha"));
    EXPECT_EQ(alpha->GetPersistentID(), mFolders.Path8("Desktop/Alpha"));
}

TEST_F(UIShellEntries, ClosingAFolderDropsTheFocusOnlyWhenItLayBelow)
{
    MakeFolderTree();
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    alpha->SetNodeState(kExpanded);
    UIShellHierarchyEntryBase* inner = Child(alpha, "Inner");
    mTree->SelectEntry(inner, false);
    ASSERT_EQ(mTree->GetFocusItem(), inner);
    // The entry goes with its parent's children: neither the focus nor the selection may
    // keep it.
    alpha->SetNodeState(kCollapsed);
    EXPECT_EQ(mTree->GetFocusItem(), nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(mTree->NumSelectedEntries(), 0);

    // Now the focus is on the closing folder itself, which stays in the tree, so the focus and the
    // selection have to stay too.
    mTree->SelectEntry(alpha, false);
    alpha->SetNodeState(kExpanded);
    alpha->SetNodeState(kCollapsed);
    EXPECT_EQ(mTree->GetFocusItem(), alpha);
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{alpha});
}

TEST_F(UIShellEntries, EveryEntryOfTheTreeIsOfferedForSelectionUntilItGoes)
{
    MakeFolderTree();
    zyl::selection::Junction* junction = mTree->GetSelectionManager()->GetJunction();
    // Desktop, Alpha and notes.txt. Opening Alpha adds its four children, which makes 7, and
    // closing it takes them away again.
    EXPECT_EQ(junction->AllSelectables().size(), 3u);
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    EXPECT_EQ(junction->AllSelectables().size(), 7u);
    Child(Root(), "Alpha")->SetNodeState(kCollapsed);
    EXPECT_EQ(junction->AllSelectables().size(), 3u);
}

#if !defined(_WIN32)

class UIShellStandInEntries : public ShellTreeFixture
{
protected:
    // The special folders and volumes have to be in place before a test builds its tree, since the
    // tree reads them while it is built.
    void SetUp() override { mFolders.UseAsShell(); }

    // Volume labels show the path with a trailing backslash, which the plain folder path lacks.
    std::string Root8(const std::string& inVolume) const { return mFolders.Path8(inVolume) + "\\"; }
};

TEST_F(UIShellStandInEntries, AFreshTreeShowsDocumentsTheComputerAndTheDesktop)
{
    MakeTree(Dir(), false);
    // The three volumes show three forms of label: its own name with the path, Local Disk for a
    // blank name, and the bare path. Documents and the computer come ahead of what the desktop
    // folder holds.
    EXPECT_EQ(Shape(Root()), "Desktop[My Documents, My Computer[Data (" + Root8("VolData") + "), Local Disk ("
            + Root8("VolBlank") + "), " + Root8("VolGone") + "], Alpha, notes.txt]");
    EXPECT_EQ(Root()->GetNodeIcon(), zyl::sharedui::ImageUIRootIcon(mPair->mView));
}

TEST_F(UIShellStandInEntries, EachKindNamesItsFolderAndItselfAcrossRuns)
{
    MakeTree(Dir());
    auto* root = dynamic_cast<UIShellHierarchyEntryBase*>(Root());
    UIShellHierarchyEntryBase* documents = Child(root, "My Documents");
    UIShellHierarchyEntryBase* computer = Child(root, "My Computer");
    UIShellHierarchyEntryBase* volume = Child(computer, "Data (" + Root8("VolData") + ")");
    // The computer has no folder behind it, so it has an empty path and a fixed id. The root's id
    // is empty here, while a tree rooted at a given folder uses that folder's path.
    const struct
    {
        UIShellHierarchyEntryBase* entry;
        Dir folder;
        std::string id;
        zyl::sharedui::ShellImageP icon;
    } cases[] = {
        {root, mFolders.Folder("Desktop"), "", zyl::sharedui::ImageUIRootIcon(mPair->mView)},
        {documents, mFolders.Folder("Documents"), mFolders.Path8("Documents"),
            zyl::sharedui::ImageMyDocumentsIcon(mPair->mView)},
        {computer, Dir(), "MyCompID", zyl::sharedui::ImageComputerIcon(mPair->mView)},
        {volume, mFolders.Folder("VolData"), mFolders.Path8("VolData"), zyl::sharedui::ImageVolumeIcon(mPair->mView)},
        {Child(root, "Alpha"), mFolders.Folder("Desktop/Alpha"), mFolders.Path8("Desktop/Alpha"),
            zyl::sharedui::ImageFolderIcon(mPair->mView, Dir())},
    };
    for (const auto& test : cases)
    {
        ASSERT_NE(test.entry, nullptr) << test.id;
        EXPECT_EQ(test.entry->GetDir().FullPath(), test.folder.FullPath()) << test.id;
        EXPECT_EQ(test.entry->GetPersistentID(), test.id);
        // Checked on its own, because two missing icons would also compare equal in the next line.
        EXPECT_NE(test.entry->GetNodeIcon(), nullptr) << test.id;
        EXPECT_EQ(test.entry->GetNodeIcon(), test.icon) << test.id;
    }
}

TEST_F(UIShellStandInEntries, WithoutSpecialFoldersTheRootHoldsOnlyTheComputer)
{
    // An empty path means that the folder does not exist. With no volumes either, the computer
    // stays without children and so without brackets.
    win32testing::SetSpecialFolder(CSIDL_DESKTOPDIRECTORY, u"");
    win32testing::SetSpecialFolder(CSIDL_PERSONAL, u"");
    win32testing::SetVolumes({});
    MakeTree(Dir());
    EXPECT_EQ(Shape(Root()), "Desktop[My Computer]");
    EXPECT_EQ(dynamic_cast<UIShellHierarchyEntryBase*>(Root())->GetDir().FullPath(), u"");
}

// Answers its own texts for the keys it knows, the defaults for the rest.
class TableLocalizer : public ryncore::config::Localizer
{
public:
    // Keyed by the whole key, including the default text after the equals sign.
    std::map<std::string, ryncore::UTF16String> mTexts;

private:
    ryncore::UTF16String DoLocalize(const char* inKey) const override
    {
        const auto found = mTexts.find(inKey);
        return found != mTexts.end() ? found->second : DefaultText(inKey);
    }
};

TEST_F(UIShellStandInEntries, NamesAndLabelsComeFromTheLocaliserAndNoMarkInANameIsFilled)
{
    TableLocalizer localizer;
    // The format puts the two marks in reverse order, so they have to be filled by number and not
    // by position.
    localizer.mTexts = {
        {"$$$/zyl/sharedui/UIShellView/RootNode=Desktop", u"Bureau"},
        {"$$$/zyl/sharedui/UIShellView/MyComputer=My Computer", u"Poste"},
        {"$$$/zyl/sharedui/UIShellView/MyDocuments=My Documents", u"Documents"},
        {"$$$/zyl/sharedui/UIShellView/LocalDisk=Local Disk", u"Disque"},
        {"$$$/zyl/sharedui/UIShellView/LocalDriveFmt=^1 (^2)", u"^2 = ^1"},
    };
    // Set before the tree is built, as the entries take their names then.
    ryncore::config::Localizer::Set(&localizer);
    // The first volume's name contains a mark itself. Filling ^1 and then searching the result for
    // ^2 would put the path into the name as well; the expected text keeps ^2 there as it is.
    win32testing::SetVolumes({{mFolders.Path("VolData"), u"Cut ^2 here"}, {mFolders.Path("VolBlank"), u""}});
    MakeTree(Dir());
    // The localiser is a local object, so it must not stay registered beyond this test. The shape
    // below still shows its texts, because the names were fetched earlier.
    ryncore::config::Localizer::Set(nullptr);
    EXPECT_EQ(Shape(Root()), "Bureau[Documents, Poste[" + Root8("VolData") + " = Cut ^2 here, " + Root8("VolBlank")
            + " = Disque], Alpha, notes.txt]");
}

TEST_F(UIShellStandInEntries, OpeningTheRootOrTheComputerAgainBuildsItsChildrenOnce)
{
    MakeTree(Dir());
    HierarchyEntryBase* computer = Child(Root(), "My Computer");
    // Puts the focus on a volume, one of the children that are about to be replaced.
    mTree->SelectEntry(computer->GetChildren().front().get(), false);
    // The computer is open already. Opening it again replaces its three volumes rather than adding
    // three more, and the focus and selection go with the old ones.
    computer->SetNodeState(kExpanded);
    EXPECT_EQ(computer->GetChildren().size(), 3u);
    EXPECT_EQ(mTree->GetFocusItem(), nullptr);
    EXPECT_TRUE(Selected().empty());
    const std::string shape = Shape(Root());
    mTree->ExpandNode(Root(), true);
    EXPECT_EQ(Shape(Root()), shape);
}

#endif

} // namespace
