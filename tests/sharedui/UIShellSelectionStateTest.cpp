/*
 * Checks what the tree writes to the settings about open folders and the selection, and what a
 * later tree makes of it. Each folder has its path as a key with a flag for open or closed, the
 * computer has a key of its own, and LastSel holds the persistent id of the selected entry.
 * Building a second tree over the same settings plays the part of the next run, and whatever
 * cannot be restored ends at the root.
 */
#include "sharedui/ShellTreeTestSupport.h"

#include "ryncore/proplist/PropListXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shelltreetest;

class UIShellFolderSettings : public ShellTreeFixture
{
protected:
    // A missing key, or one that is not a flag, fails the test here, so a false result does mean
    // recorded as closed.
    bool Recorded(const std::string& inKey) const
    {
        bool open = false;
        EXPECT_TRUE(mSettings.GetValue(inKey, open)) << inKey;
        return open;
    }
    std::string LastSel() const
    {
        // Keeps a missing key apart from an empty id, which is what the root of the shell tree
        // saves.
        std::string id = "<none>";
        mSettings.GetValue("LastSel", id);
        return id;
    }
};

TEST_F(UIShellFolderSettings, AnOpenSubtreeComesBackWithItsTopmostFolder)
{
    MakeFolderTree();
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    alpha->SetNodeState(kExpanded);
    Child(alpha, "Inner")->SetNodeState(kExpanded);
    // Makes a new tree over the same settings. Entries are looked up afresh from here on, since
    // the earlier pointers belong to the old tree.
    MakeFolderTree();
    EXPECT_EQ(Shape(Child(Child(Root(), "Alpha"), "Inner")), "Inner[deep.txt]");

    // Closing the parent records it alone; the child opens again with it.
    Child(Root(), "Alpha")->SetNodeState(kCollapsed);
    EXPECT_FALSE(Recorded(mFolders.Path8("Desktop/Alpha")));
    EXPECT_TRUE(Recorded(mFolders.Path8("Desktop/Alpha/Inner")));
    MakeFolderTree();
    EXPECT_EQ(Child(Root(), "Alpha")->GetNodeState(), kCollapsed);
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    EXPECT_EQ(Child(Child(Root(), "Alpha"), "Inner")->GetNodeState(), kExpanded);
}

#if !defined(_WIN32)
// A folder name with a control character (Windows allows none) gives a path the settings
// file cannot carry: kept in the settings it would fail every save of them, so neither its
// open state nor its selection is recorded.
TEST_F(UIShellFolderSettings, AFolderPathTheSettingsCannotCarryIsNotRecorded)
{
    std::filesystem::create_directories(mFolders.mTemp.Path() / "Desktop" / "Bell\a");
    MakeFolderTree();
    UIShellHierarchyEntryBase* bell = Child(Root(), "Bell\a");
    bell->SetNodeState(kExpanded);
    mTree->SelectEntry(bell, false);
    // An older, valid selection is placed here first. The empty key list below thus shows that
    // saving removes it, and does not merely skip the new one.
    mSettings.SetValue("LastSel", mFolders.Path8("Desktop/Alpha"));
    mTree->SaveSelectionState();
    EXPECT_EQ(mSettings.Keys(), std::vector<std::string>{});
    std::string written;
    // Writing would throw if the path with the control character had found its way into the
    // settings.
    EXPECT_NO_THROW(ryncore::proplist::utils::WritePropListToBuffer(mSettings, written));
}
#endif

TEST_F(UIShellFolderSettings, WithoutSettingsNothingIsRecordedOrRestored)
{
    // The argument leaves the tree without settings, so opening, selecting and saving below have
    // nowhere to write.
    MakeFolderTree(false);
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    mTree->SelectEntry(Child(Root(), "Alpha"), false);
    mTree->SaveSelectionState();
    EXPECT_EQ(mSettings.Size(), 0u);
    mTree->RestoreSelectionState();
    // Alpha was selected before, so the root can only come from the restore.
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(Root())});
}

TEST_F(UIShellFolderSettings, TheSelectionIsSavedByPersistentIDAndRestored)
{
    MakeFolderTree();
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    // The path leads to the entry to select, the id is what gets saved, and the last list leads to
    // the entry expected back. An empty path stands for the root itself.
    const struct
    {
        std::vector<std::string> path;
        std::string id;
        std::vector<std::string> restored;
    } cases[] = {
        {{}, mFolders.Path8("Desktop"), {}},
        {{"Alpha"}, mFolders.Path8("Desktop/Alpha"), {"Alpha"}},
        {{"Alpha", "Inner"}, mFolders.Path8("Desktop/Alpha/Inner"), {"Alpha", "Inner"}},
        // A file names its folder, whose entry comes before the folder's files.
        {{"Alpha", "c.txt"}, mFolders.Path8("Desktop/Alpha"), {"Alpha"}},
        {{"notes.txt"}, mFolders.Path8("Desktop"), {}},
    };
    for (const auto& test : cases)
    {
        HierarchyEntryBase* entry = Root();
        for (const std::string& name : test.path)
            entry = Child(entry, name);
        mTree->SelectEntry(entry, false);
        mTree->SaveSelectionState();
        EXPECT_EQ(LastSel(), test.id);
        // Moves the focus to the root and then clears the selection, so that neither is left over
        // from the entry just saved.
        mTree->SelectRoot();
        mTree->DeselectAll();
        mTree->RestoreSelectionState();
        HierarchyEntryBase* restored = Root();
        for (const std::string& name : test.restored)
            restored = Child(restored, name);
        EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(restored)})
            << test.id;
        EXPECT_EQ(mTree->GetFocusItem(), restored);
    }
}

TEST_F(UIShellFolderSettings, AFolderUnderAClosedParentOutOfReachSelectsTheRoot)
{
    MakeFolderTree();
    mSettings.SetValue("LastSel", mFolders.Path8("Desktop/Alpha/Inner"));
    // The search sees only entries that exist. Alpha is closed, so there is no entry for Inner
    // although the folder is on disk.
    EXPECT_EQ(mTree->FindEntryByPersistentID(Root(), mFolders.Path8("Desktop/Alpha/Inner")), nullptr);
    // The way down starts at a top-level folder, which this tree does not hold.
    mTree->RestoreSelectionState();
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(Root())});
}

TEST_F(UIShellFolderSettings, AnythingElseUnderLastSelSelectsTheRoot)
{
    MakeFolderTree();
    // An unknown word, the id of the computer, which this tree lacks, and a path that is not
    // absolute.
    const char* ids[] = {"nowhere", "MyCompID", "relative/path"};
    for (const char* id : ids)
    {
        mSettings.SetValue("LastSel", id);
        mTree->RestoreSelectionState();
        EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(Root())})
            << id;
    }
    // A value of the wrong type counts as no saved selection. Alpha is selected first so that the
    // change to the root is visible.
    mSettings.SetValue("LastSel", true);
    mTree->SelectEntry(Child(Root(), "Alpha"), false);
    mTree->RestoreSelectionState();
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(Root())});

    // Nothing selected: the key goes, and the next restore selects the root.
    mTree->DeselectAll();
    mTree->SaveSelectionState();
    EXPECT_FALSE(mSettings.HasKey("LastSel"));
}

#if !defined(_WIN32)

// Keeps the helpers for reading the settings and swaps in the simulated shell before each test
// builds its tree.
class UIShellStandInFolderSettings : public UIShellFolderSettings
{
protected:
    void SetUp() override { mFolders.UseAsShell(); }
};

TEST_F(UIShellStandInFolderSettings, MyComputerOpensUnlessTheSettingsSayOtherwise)
{
    MakeTree(Dir());
    // With no settings at all the computer starts open, and this first opening is already recorded
    // under its own key.
    EXPECT_EQ(Child(Root(), "My Computer")->GetNodeState(), kExpanded);
    EXPECT_TRUE(Recorded("MyComputerRoot"));
    EXPECT_EQ(mSettings.Keys(), std::vector<std::string>{"MyComputerRoot"});
    mSettings.SetValue("MyComputerRoot", false);
    MakeTree(Dir());
    EXPECT_EQ(Child(Root(), "My Computer")->GetNodeState(), kCollapsed);
    EXPECT_FALSE(Recorded("MyComputerRoot"));
    // Every change records, the same state included.
    mSettings.RemoveValue("MyComputerRoot");
    Child(Root(), "My Computer")->SetNodeState(kCollapsed);
    EXPECT_FALSE(Recorded("MyComputerRoot"));
}

TEST_F(UIShellStandInFolderSettings, VolumesAndDocumentsReopenAndTheComputerIsRestoredByItsID)
{
    MakeTree(Dir());
    Child(Root(), "My Documents")->SetNodeState(kExpanded);
    // The first volume under the computer; its opening is recorded by path like that of any
    // folder.
    Child(Root(), "My Computer")->GetChildren().front()->SetNodeState(kExpanded);
    mTree->SelectRoot();
    mTree->SaveSelectionState();
    // The root of this tree has an empty id, and it is saved as such and not left out.
    EXPECT_EQ(LastSel(), "");
    mTree->SelectEntry(Child(Root(), "My Computer"), false);
    mTree->SaveSelectionState();
    EXPECT_EQ(LastSel(), "MyCompID");

    MakeTree(Dir());
    EXPECT_EQ(Shape(Child(Root(), "My Documents")), "My Documents[Letters]");
    EXPECT_EQ(Child(Root(), "My Computer")->GetChildren().front()->GetNodeState(), kExpanded);
    // LastSel still holds the computer's id from the first tree, and this tree does have such an
    // entry.
    mTree->RestoreSelectionState();
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{Child(Root(), "My Computer")});
}

TEST_F(UIShellStandInFolderSettings, ASelectionUnderAClosedFolderIsReachedThroughTheVolumes)
{
    // A single volume at the top of the file system, so every absolute path has a top-level folder
    // to start down from.
    win32testing::SetVolumes({{u"/", u"System"}});
    mSettings.SetValue("LastSel", mFolders.Path8("Documents/Letters"));
    MakeTree(Dir());
    // Restoring opens each folder on the way down from the volume; leaving out files keeps those
    // levels to folders.
    mTree->SetAddFilesAsLeafNodes(false);
    mTree->RestoreSelectionState();
    const std::vector<UIShellHierarchyEntryBase*> selected = Selected();
    // Stops the test here if nothing was selected, since front() below needs an element.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->GetDir(), mFolders.Folder("Documents/Letters"));
    // Reached under the volume, not under My Documents, which stays closed.
    EXPECT_EQ(Child(Root(), "My Documents")->GetNodeState(), kCollapsed);
}

#endif

} // namespace
