#pragma once

#include "sharedui/SharedUITestSupport.h"

#include "../ryncore/TempFolder.h"

#include "zyl/selection/Manager.h"
#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/sharedui/UIShellDirNode.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"
#include "zyl/sharedui/UIShellTrackView.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/proplist/PropList.h"

#if !defined(_WIN32)
#include <shlobj.h>
#include <win32/Testing.h>
#endif

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shelltreetest {

using namespace shareduitest;
using ryncore::filesupport::Dir;
using ryncore::proplist::PropList;
using zyl::hierarchyview::HierarchyEntryBase;
using zyl::hierarchyview::HierarchyEntryPtr;
using zyl::hierarchyview::kCollapsed;
using zyl::hierarchyview::kExpanded;
using zyl::sharedui::UIShellHierarchyEntryBase;

inline std::string NameOf(HierarchyEntryBase* inEntry)
{
    ryncore::UTF16String text;
    inEntry->GetCellText(0, text);
    return ryncore::utility::UTF16to8(text);
}

// The entry and, for an expanded one, its children in order: "Desktop[Alpha[Inner], x.txt]".
inline std::string Shape(HierarchyEntryBase* inEntry)
{
    std::string shape = NameOf(inEntry);
    if (inEntry->GetNodeState() == kCollapsed || inEntry->GetChildren().empty())
        return shape;
    std::string children;
    for (const HierarchyEntryPtr& child : inEntry->GetChildren())
        children += (children.empty() ? "" : ", ") + Shape(child.get());
    return shape + "[" + children + "]";
}

// The child of that name; the test fails on a missing one.
inline UIShellHierarchyEntryBase* Child(HierarchyEntryBase* inParent, const std::string& inName)
{
    for (const HierarchyEntryPtr& child : inParent->GetChildren())
    {
        if (NameOf(child.get()) == inName)
            return dynamic_cast<UIShellHierarchyEntryBase*>(child.get());
    }
    ADD_FAILURE() << "no child " << inName << " in " << Shape(inParent);
    return nullptr;
}

// A folder standing in for the desktop at the root: as the desktop does, it builds at
// every opening and records nothing.
class RootFolderEntry : public zyl::sharedui::UIShellDirNode
{
public:
    using UIShellDirNode::UIShellDirNode;
    void SetNodeState(zyl::hierarchyview::ENodeState inState) override
    {
        UIShellHierarchyEntryBase::SetNodeState(inState);
    }
};

// A file-system tree on a view; with a root folder it starts there instead of at the
// desktop, which tests on every platform can control.
class TestShellTree : public zyl::sharedui::UIShellTrackView
{
public:
    TestShellTree(zyl::trackview::TrackView* inView, PropList* inSettings, Dir inRootFolder)
        : UIShellTrackView(inView, inSettings, true), mRootFolder(std::move(inRootFolder))
    {
    }

    using UIShellTrackView::ClearRootEntry;
    using UIShellTrackView::RevealIfNotVisible;

protected:
    void DoBuildHierarchy() override
    {
        if (mRootFolder.FullPath().empty())
            return UIShellTrackView::DoBuildHierarchy();
        DeselectAll();
        const HierarchyEntryPtr root(new RootFolderEntry(
            kCollapsed, nullptr, GetSelJunction(), this, GetTrackView(), mRootFolder));
        root->SetNodeState(kExpanded);
        SetRootEntry(root);
    }

private:
    Dir mRootFolder;
};

// Folders on disk for the trees:
//   Desktop/Alpha/Inner/deep.txt, Desktop/Alpha/{a.TXT, b.kmp, c.txt}, Desktop/notes.txt,
//   Documents/Letters, and three volume folders.
class ShellFolders
{
public:
    ShellFolders()
    {
        for (const char* folder : {"Desktop/Alpha/Inner", "Documents/Letters", "VolData/Stuff", "VolBlank", "VolGone"})
            std::filesystem::create_directories(mTemp.Path() / folder);
        for (const char* file : {"Desktop/Alpha/Inner/deep.txt", "Desktop/Alpha/a.TXT", "Desktop/Alpha/b.kmp",
                 "Desktop/Alpha/c.txt", "Desktop/notes.txt"})
            ryncore::testsupport::WriteAll(mTemp.Path() / file, "x");
    }

    // inPath with '/' between its parts, as the tree writes the full path.
    Dir Folder(const std::string& inPath) const { return Dir(Path(inPath)); }
    ryncore::UTF16String Path(const std::string& inPath) const { return ryncore::utility::UTF8to16(Path8(inPath)); }
    std::string Path8(const std::string& inPath) const
    {
        return (mTemp.Path() / inPath).make_preferred().u8string();
    }

#if !defined(_WIN32)
    // The stand-in shell answers with these folders and volumes.
    void UseAsShell() const
    {
        win32testing::SetSpecialFolder(CSIDL_DESKTOPDIRECTORY, Path("Desktop"));
        win32testing::SetSpecialFolder(CSIDL_PERSONAL, Path("Documents"));
        win32testing::SetVolumes({{Path("VolData"), u"Data"}, {Path("VolBlank"), u""}, {Path("VolGone"), std::nullopt}});
    }
#endif

    ryncore::testsupport::TempFolder mTemp;
};

// A tree on a view with a drawing surface, over the folders above, its settings kept here.
class ShellTreeFixture : public ::testing::Test
{
protected:
    // A new tree on the view (the old one removed first), built at once.
    TestShellTree& MakeTree(const Dir& inRootFolder, bool inWithSettings = true)
    {
        mPair = std::make_unique<SurfaceViewPair>();
        auto tree = std::make_unique<TestShellTree>(mPair->mTrack, inWithSettings ? &mSettings : nullptr, inRootFolder);
        mTree = mPair->Install(std::move(tree));
        mTree->BuildHierarchy();
        return *mTree;
    }
    // A tree rooted at the Desktop folder.
    TestShellTree& MakeFolderTree(bool inWithSettings = true) { return MakeTree(mFolders.Folder("Desktop"), inWithSettings); }

    HierarchyEntryBase* Root() const { return mTree->GetRootEntry(); }
    std::vector<UIShellHierarchyEntryBase*> Selected() const
    {
        std::vector<UIShellHierarchyEntryBase*> entries;
        for (zyl::selection::Node* node : mTree->GetSelectionManager()->SelectedSelectables())
            entries.push_back(dynamic_cast<UIShellHierarchyEntryBase*>(node));
        return entries;
    }

    ShellFolders mFolders;
    PropList mSettings;
    std::unique_ptr<SurfaceViewPair> mPair;
    TestShellTree* mTree = nullptr;
};

} // namespace shelltreetest
