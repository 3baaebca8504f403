/*
 * Checks a folder tree control against folders on disk, first as a view of its own and then
 * through the adapter that makes it for a layout. The fixture tests build the tree from a small
 * Desktop folder and drive it through selection, double clicks, file types, painting and rebuilds,
 * then read the outcome from its entries, its row geometry or the recorded drawing calls. A
 * rebuild replaces the entries, so tests look them up again by name afterwards. The adapter tests
 * dig the tree out of the node made for it and check what its property section reads, writes and
 * falls back to.
 */
#include "sharedui/ShellTreeTestSupport.h"

#include "zyl/trackview/RYNPlatformView.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include "ryncore/proplist/PropListXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace shelltreetest;
using zyl::sharedui::UIShellTrackView;

// Adds two readings of the live tree to the shared fixture: where to click for an entry, and which
// files Alpha holds. Both look things up afresh at each call, so they stay right after the layout
// or the entries change.
class UIShellTrackViewTest : public ShellTreeFixture
{
protected:
    // The centre of the entry's icon, or of its twisty, on its row as laid out now.
    FloatPoint Centre(const HierarchyEntryBase* inEntry, bool inTwisty = false) const
    {
        // Walks the rows until one holds the entry, because the rectangles are reached through a
        // row and not through the entry itself. An entry without a row records a failure and
        // yields the point (0, 0), so the calling test runs on but is already marked as failed.
        const zyl::hierarchyview::HierarchyGeometry& geometry = *mTree->GetGeometry();
        for (auto row = geometry.begin(); row != geometry.end(); ++row)
        {
            if (*row != inEntry)
                continue;
            const FloatRect area = inTwisty ? mTree->GetEntryGeometry(row)->GetNodeExpansionArea()
                                            : mTree->GetEntryGeometry(row)->GetIconRect();
            return FloatPoint(area.x + area.width / 2.0f, area.y + area.height / 2.0f);
        }
        ADD_FAILURE() << "no row for " << NameOf(const_cast<HierarchyEntryBase*>(inEntry));
        return FloatPoint();
    }

    std::vector<std::string> AlphaFiles()
    {
        // A child that cannot expand counts as a file, which leaves out the folder Inner. Sorting
        // keeps the expected lists independent of the order in which the children were read.
        std::vector<std::string> names;
        for (const HierarchyEntryPtr& child : Child(Root(), "Alpha")->GetChildren())
        {
            if (!child->CanExpand())
                names.push_back(NameOf(child.get()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(UIShellTrackViewTest, PlainColoursAndRowsOf18ShowTheRootAndIndentBy10)
{
    MakeFolderTree();
    // Starts as a value that neither expected colour equals, so a getter that left its argument
    // alone would fail.
    rynui::pictor::ColorRGBA color(0.5f, 0.5f);
    mTree->GetCustomTextColor(color);
    EXPECT_TRUE(mTree->HasCustomTextColor());
    EXPECT_EQ(color, rynui::pictor::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    mTree->GetCustomSelectionColor(color);
    EXPECT_EQ(color, rynui::pictor::ColorRGBA(107.0f / 255.0f, 107.0f / 255.0f, 107.0f / 255.0f, 1.0f));
    EXPECT_TRUE(mTree->GetIsSingleSelect());
    EXPECT_FALSE(mTree->AllowsDragOut());
    const zyl::hierarchyview::HierarchyGeometry& geometry = *mTree->GetGeometry();
    auto row = geometry.begin();
    EXPECT_EQ(*row, Root());
    // The first four characters hold the left and top; the width and height are left open.
    EXPECT_EQ(Text(geometry.GetRowRect(row)).substr(0, 4), "0,0,");
    ++row;
    // The cookie gives the left and top of the row: one level deeper is 10 to the right, one row
    // further is 18 down.
    EXPECT_EQ(Text(geometry.GetTraverseCookie(row)), "10,18");
    EXPECT_EQ(mTree->GetRootEntry()->GetNodeIcon(), zyl::sharedui::ImageFolderIcon(mPair->mView, Dir()));

    // The last constructor argument picks the colouring: with false the tree reports no colours of
    // its own. The pair is replaced here, so the rest of the test uses the new tree and leaves
    // mTree alone.
    mPair = std::make_unique<SurfaceViewPair>();
    UIShellTrackView* colourful = mPair->Install(std::make_unique<UIShellTrackView>(mPair->mTrack, nullptr, false));
    EXPECT_FALSE(colourful->HasCustomTextColor());
    EXPECT_FALSE(colourful->HasCustomSelectionColor());
}

TEST_F(UIShellTrackViewTest, PaintsWhiteWithBlackLabelsAGreySelectionAndItsOwnTwistiesWithoutLines)
{
    MakeFolderTree();
    mTree->SelectEntry(Child(Root(), "Alpha"), false);
    rynui::pictor::RecordingSupplier supplier;
    rynui::pictor::Pictor pictor({}, &supplier);
    mPair->mTrack->ImageRect(FloatRect(0.0f, 0.0f, 100.0f, 100.0f), pictor);
    const std::vector<std::string> calls = pictor.GetRecordedCalls();
    // Matches the start of a call only, so an expectation may stop early: the generic file image,
    // for one, is accepted at any position.
    const auto has = [&calls](const std::string& inStart) {
        return std::any_of(calls.begin(), calls.end(),
            [&inStart](const std::string& inCall) { return inCall.compare(0, inStart.size(), inStart) == 0; });
    };
    EXPECT_TRUE(has("FillRect(0,0,100,100, color(1,1,1,1))"));
    // The open root has its twisty 1 in from the corner of its row. Alpha, closed and one level
    // down, has the other image at 10 + 1 across and 18 + 1 down.
    EXPECT_TRUE(has("DrawImage(image(UIShell_Expand,16x16), 1,1, 1)"));
    EXPECT_TRUE(has("DrawImage(image(UIShell_Collapse,16x16), 11,19, 1)"));
    EXPECT_TRUE(has("DrawImage(image(UIShell_GenericFile,16x16)"));
    // 107 / 255 prints as 0.419608, the selection grey. The bar begins at 48, where the label
    // begins, and runs from 20 to 36, which is 2 below the top of Alpha's row down to its bottom
    // edge.
    EXPECT_TRUE(has("FillRect(48,20,33,16, brush(0.419608,0.419608,0.419608,1))"));
    EXPECT_TRUE(has("DrawString(\"Alpha\", 48,31.3, 0, 2, 33, brush(0,0,0,1))"));
    EXPECT_FALSE(has("StrokePath(path(line"));
}

TEST_F(UIShellTrackViewTest, RowsRememberedFromAPaintAreForgottenWhenAFolderCloses)
{
    MakeFolderTree();
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    // A view without a surface of its own yet lays nothing out, but can be painted.
    mPair->mView.mHasSurface = false;
    rynui::pictor::RecordingSupplier supplier;
    rynui::pictor::Pictor pictor({}, &supplier);
    mPair->mTrack->ImageRect(FloatRect(0.0f, 0.0f, 100.0f, 100.0f), pictor);
    Child(Root(), "Alpha")->SetNodeState(kCollapsed);
    // With Alpha open, y = 60 falls in the fourth row, 54 to 72, which belongs to a child of
    // Alpha. Once it is closed, the three rows left end at 54, so a remembered row would lead to
    // an entry that is no longer shown. The lookup has to give the root instead.
    EXPECT_EQ(*mTree->FindEntryInCache(FloatPoint(20.0f, 60.0f)), Root());
}

TEST_F(UIShellTrackViewTest, FileTypesPickTheFilesShownByTheirExtensionInAnyCase)
{
    MakeFolderTree();
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    EXPECT_EQ(AlphaFiles(), (std::vector<std::string>{"a.TXT", "b.kmp", "c.txt"}));
    // Types are kept in small letters; extensions compare as Windows file names do.
    mTree->AddFileType(u".TXT", false);
    // With false the type is stored but nothing is rebuilt: b.kmp is still listed although only
    // .txt has been added.
    EXPECT_EQ(AlphaFiles().size(), 3u);
    // Settings would make a rebuild reopen Alpha, whose open state they recorded. Without them
    // Alpha comes back closed, which shows that the next call did rebuild the tree.
    mTree->SetFolderSettings(nullptr);
    mTree->AddFileType(u".Kmp", true);
    EXPECT_EQ(mTree->GetFileTypes(), (std::vector<ryncore::UTF16String>{u".txt", u".kmp"}));
    EXPECT_EQ(Shape(Root()), "Desktop[Alpha, notes.txt]");
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    // a.TXT gets in through .txt and b.kmp through .Kmp, so neither the case given for the type
    // nor that of the file name matters.
    EXPECT_EQ(AlphaFiles(), (std::vector<std::string>{"a.TXT", "b.kmp", "c.txt"}));
    // Types a layout stored keep their case and still match any.
    mTree->SetFileTypes({u".TXT"});
    EXPECT_TRUE(mTree->CanDisplayFile(ryncore::filesupport::File(u"c.txt")));
    EXPECT_TRUE(mTree->CanDisplayFile(ryncore::filesupport::File(u"IMG.Txt")));
    EXPECT_FALSE(mTree->CanDisplayFile(ryncore::filesupport::File(u"b.kmp")));
    mTree->SetFileTypes({u".txt", u".kmp"});
    // An empty list of types means no filter, not no files. Alpha was opened above and is closed
    // again afterwards, because the entries were made anew.
    mTree->ClearFileTypes();
    EXPECT_EQ(Shape(Root()), "Desktop[Alpha, notes.txt]");
    EXPECT_TRUE(mTree->CanDisplayFile(ryncore::filesupport::File(u"anything")));
}

TEST_F(UIShellTrackViewTest, ADoubleClickOpensOnlyACollapsedFolderOnItsIconOrLabel)
{
    MakeFolderTree();
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    UIShellHierarchyEntryBase* notes = Child(Root(), "notes.txt");
    const ryncore::utility::ModifierFlags none;
    // The result tells whether the click opened something. The twisty is refused even though it
    // belongs to a closed folder, and a file has nothing to open.
    EXPECT_FALSE(mTree->DoDoubleClick(none, Centre(alpha, true)));
    EXPECT_FALSE(mTree->DoDoubleClick(none, Centre(notes)));
    // Three rows of 18 end at 54, so this point lies below them all.
    EXPECT_FALSE(mTree->DoDoubleClick(none, FloatPoint(20.0f, 500.0f)));
    EXPECT_EQ(Shape(Root()), "Desktop[Alpha, notes.txt]");
    EXPECT_TRUE(mTree->DoDoubleClick(none, Centre(alpha)));
    EXPECT_EQ(alpha->GetNodeState(), kExpanded);
    // The folder Inner and the three files make 4.
    EXPECT_EQ(alpha->GetChildren().size(), 4u);
    // The same spot on an open folder does nothing: a double click opens but does not close.
    EXPECT_FALSE(mTree->DoDoubleClick(none, Centre(alpha)));
    EXPECT_EQ(alpha->GetNodeState(), kExpanded);
}

TEST_F(UIShellTrackViewTest, OneEntryIsSelectedAtATime)
{
    MakeFolderTree();
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    mTree->SelectEntry(alpha, false);
    mTree->SelectRoot();
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{dynamic_cast<UIShellHierarchyEntryBase*>(Root())});
    EXPECT_EQ(mTree->GetFocusItem(), Root());
    // SelectRoot replaces the selection instead of flipping it, so a second call still leaves one
    // entry.
    mTree->SelectRoot();
    EXPECT_EQ(mTree->NumSelectedEntries(), 1);
    // Keeping the others flips the entry alone.
    mTree->SelectEntry(alpha, true);
    // SelectEntry does not enforce the single selection when told to keep the others: the root and
    // Alpha make 2, and the next such call takes Alpha out again.
    EXPECT_EQ(mTree->NumSelectedEntries(), 2);
    mTree->SelectEntry(alpha, true);
    EXPECT_EQ(mTree->NumSelectedEntries(), 1);
    mTree->DeselectAll();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(mTree->GetFocusItem(), nullptr);
}

TEST_F(UIShellTrackViewTest, ResetRebuildsFromDiskKeepingTheScrollAndReopeningWhatTheSettingsRecord)
{
    // Makes the tree tall enough to scroll: the root, Alpha, notes.txt and 12 folders are 15 rows
    // of 18, or 270, before Alpha's own children are counted.
    for (int folder = 0; folder < 12; ++folder)
        std::filesystem::create_directories(mFolders.mTemp.Path() / "Desktop" / ("F" + std::to_string(folder)));
    MakeFolderTree();
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    Child(Root(), "F3")->SetNodeState(kExpanded);
    mTree->SelectEntry(Child(Root(), "F3"), false);
    // Contradicts the screen, where F3 is open. Reset has to follow the settings, so F3 comes back
    // closed while Alpha, recorded when it was expanded, opens again.
    mSettings.SetValue(mFolders.Path8("Desktop/F3"), false);
    // Three rows down. Reset discards the rows, so it has to carry this position across the
    // rebuild or the view would jump.
    mPair->mView.DataPos(FloatPoint(0.0f, 54.0f), false);
    // Written after the tree was built, so only reading the folder anew can bring it in.
    ryncore::testsupport::WriteAll(mFolders.mTemp.Path() / "Desktop/new.txt", "x");

    mTree->Reset();
    EXPECT_EQ(Root()->GetNodeState(), kExpanded);
    EXPECT_EQ(Child(Root(), "Alpha")->GetNodeState(), kExpanded);
    EXPECT_EQ(Child(Root(), "F3")->GetNodeState(), kCollapsed);
    Child(Root(), "new.txt");
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(mTree->GetFocusItem(), nullptr);
    EXPECT_EQ(mPair->mView.DataPos(), FloatPoint(0.0f, 54.0f));
}

TEST_F(UIShellTrackViewTest, NothingIsRebuiltBeforeTheFirstBuild)
{
    SurfaceViewPair pair;
    UIShellTrackView* tree = pair.Install(std::make_unique<UIShellTrackView>(pair.mTrack, nullptr, true));
    // There is no root entry until the hierarchy is first built. Adding a type with a rebuild
    // asked for, clearing the types and resetting must not build it early, and a search for a
    // folder then answers false.
    tree->AddFileType(u".txt", true);
    tree->ClearFileTypes();
    tree->Reset();
    EXPECT_EQ(tree->GetRootEntry(), nullptr);
    EXPECT_FALSE(tree->ExpandAndSelectNode(mFolders.Folder("Desktop")));
}

TEST_F(UIShellTrackViewTest, ARebuildLeavesNoFocusOrSelectionOnTheOldEntries)
{
    MakeFolderTree();
    Child(Root(), "Alpha")->SetNodeState(kExpanded);
    // Puts the focus and the selection on an entry two levels down, which the rebuild replaces
    // along with its parents. Either one left behind would refer to an entry outside the new tree.
    mTree->SelectEntry(Child(Child(Root(), "Alpha"), "Inner"), false);
    mTree->BuildHierarchy();
    EXPECT_EQ(mTree->GetFocusItem(), nullptr);
    EXPECT_TRUE(Selected().empty());
    mTree->SelectRoot();
    // An old entry still counted as selected would make this 2.
    EXPECT_EQ(mTree->NumSelectedEntries(), 1);
}

TEST_F(UIShellTrackViewTest, ExpandAndSelectNodeSelectsAnOpenFolderAloneAndRefusesAMissingOne)
{
    MakeFolderTree();
    UIShellHierarchyEntryBase* alpha = Child(Root(), "Alpha");
    EXPECT_FALSE(mTree->ExpandAndSelectNode(mFolders.Folder("Desktop/Nowhere")));
    EXPECT_TRUE(Selected().empty());
    mTree->SelectRoot();
    // The root selected just before is dropped, because the call selects its folder alone.
    EXPECT_TRUE(mTree->ExpandAndSelectNode(mFolders.Folder("Desktop/Alpha")));
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{alpha});
    // Asking again keeps it selected.
    EXPECT_TRUE(mTree->ExpandAndSelectNode(mFolders.Folder("Desktop/Alpha")));
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{alpha});
    // Unlike SelectEntry told to keep the others, a repeated call does not flip the entry off.
    EXPECT_EQ(mTree->GetFocusItem(), alpha);
}

#if !defined(_WIN32)

// Its SetUp replaces the inherited one without calling it: the folders are made to serve as the
// shell's, and the test makes the tree itself once the volumes are set.
class UIShellStandInTrackView : public UIShellTrackViewTest
{
protected:
    void SetUp() override { mFolders.UseAsShell(); }
};

TEST_F(UIShellStandInTrackView, ExpandAndSelectNodeOpensTheWayThroughTheComputersVolumes)
{
    // The way down starts at a top-level folder, which must be a volume.
    win32testing::SetVolumes({{u"/", u"System"}});
    MakeTree(Dir());
    mTree->SetAddFilesAsLeafNodes(false);
    ASSERT_TRUE(mTree->ExpandAndSelectNode(mFolders.Folder("VolData/Stuff")));
    // The way runs from the root through My Computer and its one volume to VolData and then Stuff.
    // The folders passed are opened, while the target is selected but stays closed.
    HierarchyEntryBase* volume = Child(Root(), "My Computer")->GetChildren().front().get();
    EXPECT_EQ(volume->GetNodeState(), kExpanded);
    UIShellHierarchyEntryBase* stuff = mTree->FindEntryByDir(Root(), mFolders.Folder("VolData/Stuff"));
    ASSERT_NE(stuff, nullptr);
    EXPECT_EQ(Selected(), std::vector<UIShellHierarchyEntryBase*>{stuff});
    EXPECT_EQ(stuff->GetNodeState(), kCollapsed);
    bool open = false;
    // GetValue fills open, so it has to run first; && keeps that order and also fails when nothing
    // was recorded.
    EXPECT_TRUE(mSettings.GetValue(mFolders.Path8("VolData"), open) && open);

    Child(Root(), "My Computer")->SetNodeState(kCollapsed);
    // The search does not open My Computer by itself. Once that is closed, the volumes below it
    // are out of reach and the call fails, with no selection left over.
    EXPECT_FALSE(mTree->ExpandAndSelectNode(mFolders.Folder("VolData/Stuff")));
    EXPECT_TRUE(Selected().empty());
}

#endif

// The tree inside a node that the adapter made, or null.
UIShellTrackView* TreeIn(const rynui::ui::UI_NodeP& inNode)
{
    // Follows the nesting the adapter builds: a scroll view, a platform view as its content, that
    // view's track view, and the tree as first overlay. A failed cast gives null and is tested
    // before the next step, so a null node or another kind of content ends in null. The check for
    // no overlays has to come before front().
    auto* scroll = dynamic_cast<rynui::controls::UI_ScrollView*>(inNode.get());
    auto* view = scroll != nullptr ? dynamic_cast<zyl::trackview::RYNPlatformView*>(scroll->GetContentView()) : nullptr;
    if (view == nullptr || view->GetTrackView()->GetOverlays().empty())
        return nullptr;
    return dynamic_cast<UIShellTrackView*>(view->GetTrackView()->GetOverlays().front());
}

const rynui::ui::UI_NodeAdapterBase& Adapter()
{
    const rynui::ui::UI_NodeAdapterBase* adapter = rynui::ui::UI_NodeAdapterBase::Find("zyl::UIShellTrackView");
    EXPECT_NE(adapter, nullptr);
    return *adapter;
}

TEST(UIShellTrackViewAdapter, MakesAShownScrollViewWithABuiltTreeInPlainColours)
{
    const rynui::ui::UI_NodeAdapterBase& adapter = Adapter();
    EXPECT_EQ(adapter.GetBaseAdapter(), rynui::ui::GetUI_ScrollViewAdapter());
    EXPECT_TRUE(adapter.IsPublic());
    EXPECT_FALSE(adapter.IsAbstract());
    EXPECT_FALSE(adapter.LaysOutChildren());
    EXPECT_EQ(adapter.ListSectionKeys(), (std::vector<std::string>{"filetypes", "filesAtLeafNodes"}));
    const rynui::ui::UI_NodeP node = adapter.CreateNode();
    auto* scroll = dynamic_cast<rynui::controls::UI_ScrollView*>(node.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->UI_IsShown());
    EXPECT_EQ(Text(scroll->UI_GetLocalRectF()), "0,0,100,100");
    EXPECT_TRUE(scroll->GetContentView()->UI_IsShown());
    UIShellTrackView* tree = TreeIn(node);
    ASSERT_NE(tree, nullptr);
    // The adapter has already built the hierarchy; a tree made directly has no root at this stage.
    ASSERT_NE(tree->GetRootEntry(), nullptr);
    EXPECT_EQ(NameOf(tree->GetRootEntry()), "Desktop");
    EXPECT_EQ(tree->GetFolderSettings(), nullptr);
    EXPECT_TRUE(tree->HasCustomTextColor());
}

TEST(UIShellTrackViewAdapter, TheSectionKeepsTheTypesAsStoredAndWhetherFilesShow)
{
    const rynui::ui::UI_NodeP node = Adapter().CreateNode();
    UIShellTrackView* tree = TreeIn(node);
    PropList section;
    Adapter().WriteSection(node, section);
    // Starts with an entry so that an empty list read from the section can be told from an
    // argument left untouched.
    std::vector<ryncore::UTF16String> types{u"unset"};
    ASSERT_TRUE(section.GetValue("filetypes", types));
    EXPECT_TRUE(types.empty());
    bool files = false;
    EXPECT_TRUE(section.GetValue("filesAtLeafNodes", files) && files);

    section.SetValue("filetypes", std::vector<ryncore::UTF16String>{u".TXT", u".kmp"});
    section.SetValue("filesAtLeafNodes", false);
    HierarchyEntryBase* oldRoot = tree->GetRootEntry();
    Adapter().ReadSection(node, section);
    // Reading a section rebuilds the tree, since other types change which entries exist. The old
    // pointer is only compared and not followed, as its entry may be gone.
    EXPECT_NE(tree->GetRootEntry(), oldRoot);
    EXPECT_EQ(tree->GetFileTypes(), (std::vector<ryncore::UTF16String>{u".TXT", u".kmp"}));
    EXPECT_FALSE(tree->CanAddFilesAsLeafNodes());
    PropList written;
    Adapter().WriteSection(node, written);
    // What was read is written back unchanged, so .TXT keeps its capitals here, where AddFileType
    // would have stored .txt.
    EXPECT_EQ(written, section);

    // Missing keys bring back the defaults instead of leaving the present values: the two types
    // and the hidden files set above are both undone.
    Adapter().ReadSection(node, PropList());
    EXPECT_TRUE(tree->GetFileTypes().empty());
    EXPECT_TRUE(tree->CanAddFilesAsLeafNodes());
}

TEST(UIShellTrackViewAdapter, OtherNodesAreLeftAlone)
{
    const rynui::ui::UI_NodeP other = rynui::ui::GetUI_ScrollViewAdapter()->CreateNode();
    PropList section;
    section.SetValue("filesAtLeafNodes", false);
    Adapter().ReadSection(other, section);
    Adapter().WriteSection(other, section);
    Adapter().WriteSection(nullptr, section);
    // Neither the plain scroll view nor the null node holds a tree, so nothing is written. A write
    // that went ahead would have added filetypes to the keys.
    EXPECT_EQ(section.Keys(), std::vector<std::string>{"filesAtLeafNodes"});
}

TEST(UIShellTrackViewAdapter, ALayoutBuildsTheTreeFromItsSection)
{
    // A node's archive keeps one section per adapter level. The tree's own comes first here, and
    // the base one carries the id under which the builder files the node.
    PropList own;
    own.SetValue("sectionName", "zyl::UIShellTrackView");
    own.SetValue("filetypes", std::vector<ryncore::UTF16String>{});
    own.SetValue("filesAtLeafNodes", false);
    PropList base;
    base.SetValue("sectionName", "UI_Node");
    base.SetValue("id", "FolderTree");
    PropList node;
    node.SetValue("adapter", "zyl::UIShellTrackView");
    PropList& sections = node.NewSubList("sections");
    sections.SetValue("count", 2);
    sections.SetValue("section-0", own);
    sections.SetValue("section-1", base);
    PropList archive;
    archive.SetValue("UINodeArchive", 1);
    archive.SetValue("root", node);
    std::string xml;
    ryncore::proplist::utils::WritePropListToBuffer(archive, xml);

    rynui::pictor::RecordingSupplier supplier;
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> ids;
    const rynui::ui::UI_NodeP root = rynui::ui::UI_NodeBuilder(xml).Build(&supplier, ids);
    UIShellTrackView* tree = TreeIn(root);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(ids["FolderTree"], root.get());
    EXPECT_FALSE(tree->CanAddFilesAsLeafNodes());
    ASSERT_NE(tree->GetRootEntry(), nullptr);
    // With files turned off, what the root lists must be folders, and those can expand. This shows
    // that the section was applied to the entries and not just stored.
    for (const HierarchyEntryPtr& child : tree->GetRootEntry()->GetChildren())
        EXPECT_TRUE(child->CanExpand()) << NameOf(child.get());
}

} // namespace
