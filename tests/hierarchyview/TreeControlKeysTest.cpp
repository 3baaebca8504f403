/*
 * Sends key-downs and typed characters to a tree control and checks type-ahead search, arrow
 * moves, Home and End, and expansion by key. TreeKeysFixture lays out six rows under a hidden
 * root; Press and Type wrap the input into events for DoKeyEvent, while Select prepares a
 * selection and a focus item. Results are read back as text from the selection, the focus item and
 * the view's log, which also holds the timer calls. Some tests attach a listener that rebuilds the
 * tree in the middle of a key's handling, so that rows are freed while the control is still at
 * work on them.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "rynui/ui/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace hierarchytest;
using rynui::ui::KeyboardEvent;
using trackviewtest::Log;

// Win32 virtual-key codes as key-downs carry them; extended keys negated.
constexpr std::int16_t kBackspace = 8;
// The navigation keys are extended keys and hence negative, unlike Backspace. A positive 46 would
// be another key-down as far as these tests are concerned.
constexpr std::int16_t kDelete = -46;
constexpr std::int16_t kLeft = -37;
constexpr std::int16_t kUp = -38;
constexpr std::int16_t kDown = -40;
constexpr std::int16_t kHome = -36;
constexpr std::int16_t kEnd = -35;

// A tree that counts its keyboard moves.
class KeysTree : public TestTree
{
public:
    using TestTree::TestTree;

    // Counts the notifications of the control itself, apart from the messages that the selection
    // manager sends to its listeners.
    void SelectionChanged() override { ++mSelectionChanges; }
    // With mCollapseDeselects the children hidden by a collapse leave the selection.
    void CollapseNode(HierarchyEntryBase* inEntry, bool inResize) override
    {
        // The base collapses first, and only then are the children that are still selected
        // gathered. The toggle comes last because its messages may run a listener that rebuilds
        // the tree: after it neither inEntry nor its children may be touched.
        TestTree::CollapseNode(inEntry, inResize);
        zyl::selection::NodeList hidden;
        for (const HierarchyEntryPtr& child : inEntry->GetChildren())
            if (mCollapseDeselects && child->Selected(mManager.get()))
                hidden.push_back(dynamic_cast<zyl::selection::Node*>(child.get()));
        // Without a selected child no message goes out, so a listener is not woken by a collapse
        // that hides nothing selected.
        if (!hidden.empty())
            mManager->ToggleSelectables(hidden, zyl::selection::kDontSuppressMessages);
    }

    int mSelectionChanges = 0;
    // Off by default, so that in the other tests a collapse leaves the selection as it is.
    bool mCollapseDeselects = false;
};

KeyboardEvent KeyDown(std::int16_t inCode)
{
    return KeyboardEvent(KeyboardEvent::kKeyDown, rynui::ui::KeyboardCode(), 0, false, inCode);
}

KeyboardEvent Characters(ryncore::UTF16String inText)
{
    return KeyboardEvent(KeyboardEvent::kCharacters, rynui::ui::KeyboardCode(), 0, false, 0, std::move(inText));
}

// A list under a hidden root: rows of 19 from y 0, labels 2 below their row's top, 16 high.
// The view shows 100 units, so "echo" and "zulu" start out of sight.
class TreeKeysFixture : public ::testing::Test
{
protected:
    // The members, mTree among them, are complete by the time the body runs, so the constructor
    // can build the first set of rows the same way a listener does later.
    TreeKeysFixture() { Rebuild(); }

    // The rows anew, under a new root; the old ones are freed.
    void Rebuild()
    {
        mRoot = new SelectableEntry("root", nullptr);
        mRows.clear();
        mTree.mNextRoot = mRoot;
        // "Bob" and "bottle" share their first two letters but not their case, which lets the
        // search tests tell an ignored case from a matched one and the first hit from a later one.
        for (const char* name : {"alpha", "Bob", "bottle", "delta", "echo", "zulu"})
            mRows.push_back(AddSelectable(*mRoot, name));
        mTree.BuildHierarchy();
    }

    bool Press(std::int16_t inCode) { return mTree.DoKeyEvent(KeyDown(inCode)); }
    bool Type(const ryncore::UTF16String& inText) { return mTree.DoKeyEvent(Characters(inText)); }

    // Selects only the named rows, the focus on the last one.
    void Select(std::initializer_list<const char*> inNames)
    {
        // Starts from an empty selection, since toggling a row that was already selected would
        // take it out. The focus is set for each name in turn and so ends on the last.
        mTree.DeselectAll();
        for (const char* name : inNames)
        {
            HierarchyEntryBase* entry = Row(name);
            HierarchyEntryVector one{entry};
            mTree.ToggleEntrySelectionState(one);
            mTree.SetFocusItem(entry, true);
        }
        // Drops the redraws caused by this preparation, so a test's expectations start with its
        // own key.
        ViewLog().clear();
    }

    HierarchyEntryBase* Row(const std::string& inName) const
    {
        for (SelectableEntry* row : mRows)
            if (row->Name() == inName)
                return row;
        // An unknown name gives the root rather than null, so callers can use the result without a
        // check.
        return mRoot;
    }

    // The selected entries in row order, root included.
    std::string Selected()
    {
        std::string names;
        const HierarchyGeometry& geometry = *mTree.GetGeometry();
        // Walks the laid-out rows, so a selected entry that a collapsed parent hides does not
        // appear in the text.
        for (auto row = geometry.begin(); row != geometry.end(); ++row)
            if ((*row)->Selected(mTree.GetSelectionManager()))
                names += (names.empty() ? "" : " ") + NameOf(*row);
        return names;
    }

    std::string Focus() const
    {
        return mTree.GetFocusItem() != nullptr ? NameOf(mTree.GetFocusItem()) : "none";
    }

    Log& ViewLog() { return mViews.mView.mLog; }
    // The prefix covers both StartTimer and StopTimer and keeps them in the order they were
    // logged.
    Log Timers() { return Calls(ViewLog(), "St"); }
    // The type-ahead timer's id, as its first start logged it.
    std::string TimerId()
    {
        // at(0) throws when no start has been logged, so a key must have been typed since the log
        // was last emptied.
        const std::string start = Calls(ViewLog(), "StartTimer ").at(0);
        // "StartTimer " is 11 characters long, and the id runs from there to the next space: in
        // "StartTimer 7 0.95" that space is at 12, so 12 - 11 = 1 character is taken.
        return start.substr(11, start.find(' ', 11) - 11);
    }

    TreeViewPair mViews;
    // The true hides the root; a tree made without it, as in UpReachesAShownRoot, shows it.
    KeysTree mTree{mViews.mTrack, true};
    SelectableEntry* mRoot;
    std::vector<SelectableEntry*> mRows;
};

TEST_F(TreeKeysFixture, TypingFindsTheFirstRowStartingWithTheTextIgnoringCase)
{
    // The text grows to "b", "bo" and "bot". The first two fit Bob, which comes before bottle; the
    // third rules Bob out.
    EXPECT_TRUE(Type(u"b"));
    EXPECT_EQ(Selected(), "Bob");
    EXPECT_TRUE(Type(u"O"));
    EXPECT_EQ(Selected(), "Bob");
    EXPECT_TRUE(Type(u"t"));
    EXPECT_EQ(Selected(), "bottle");
    EXPECT_EQ(Focus(), "bottle");

    // The timer's id is taken once and then restarted under it.
    const std::string start = "StartTimer " + TimerId() + " 0.95";
    const std::string stop = "StopTimer " + TimerId();
    EXPECT_EQ(Timers(), (Log{start, stop, start, stop, start}));
}

TEST_F(TreeKeysFixture, TheFoundRowIsScrolledIntoViewAcrossTheWholeWidth)
{
    // zulu is row 5, its top at 95 and its label at 97. The view scrolls just far enough to show
    // the label's end: 113 - 100 = 13.
    EXPECT_TRUE(Type(u"Z"));

    EXPECT_EQ(Selected(), "zulu");
    // zulu's label, 97 to 113, ends below the 100 units shown.
    EXPECT_EQ(Calls(ViewLog(), "DataPos"), (Log{"DataPos 0,13 1"}));
}

TEST_F(TreeKeysFixture, TheTimerForgetsTheTextAndOtherTimersDoNot)
{
    Type(u"bo");
    const std::uint32_t id = static_cast<std::uint32_t>(std::stoul(TimerId()));

    // A timer with another id leaves the text alone, so "bo" and "t" still make "bot". After the
    // control's own timer the text is empty; otherwise "a" would make "bota", which no row starts
    // with.
    mTree.DoTimerEvent(id + 1);
    EXPECT_TRUE(Type(u"t"));
    EXPECT_EQ(Selected(), "bottle");

    ViewLog().clear();
    mTree.DoTimerEvent(id);
    EXPECT_EQ(Timers(), (Log{"StopTimer " + std::to_string(id)}));
    EXPECT_TRUE(Type(u"a"));
    EXPECT_EQ(Selected(), "alpha");
}

TEST_F(TreeKeysFixture, ANoMatchKeepsTheSelectionButRedrawsItAndRestartsTheTimer)
{
    Select({"Bob"});

    // No row starts with "bx", so the key is reported as not handled. Bob's label is redrawn all
    // the same: three letters of 6.6 make 19.8, and row 1 puts it at 19 + 2 = 21.
    EXPECT_FALSE(Type(u"bx"));

    EXPECT_EQ(Selected(), "Bob");
    EXPECT_EQ(Focus(), "Bob");
    EXPECT_EQ(Calls(ViewLog(), "Invalidate"), (Log{"Invalidate 38,21,19.8,16"}));
    EXPECT_EQ(Calls(ViewLog(), "StartTimer").size(), 1u);
}

TEST_F(TreeKeysFixture, BackspaceAndDeleteStopTheTimerAndKeepTheRestOfTheText)
{
    // With no text typed there is nothing to shorten, and the timer is left alone.
    EXPECT_FALSE(Press(kBackspace));
    EXPECT_TRUE(Timers().empty());

    Type(u"bot");
    // Delete stops the timer but takes no letter away. Backspace then turns "bot" into "bo", and
    // the later "t" finds bottle again; had both keys removed a letter, "bt" would find nothing.
    EXPECT_FALSE(Press(kDelete));
    EXPECT_EQ(Selected(), "bottle");
    EXPECT_TRUE(Press(kBackspace));
    EXPECT_EQ(Selected(), "Bob");
    // Win32 sends Backspace as a character as well; it must not join the text.
    EXPECT_FALSE(Type(u"\b"));
    EXPECT_TRUE(Type(u"t"));
    EXPECT_EQ(Selected(), "bottle");

    // Once stopped, the timer is not stopped again.
    const std::string start = "StartTimer " + TimerId() + " 0.95";
    const std::string stop = "StopTimer " + TimerId();
    EXPECT_EQ(Timers(), (Log{start, stop, start, stop, start}));
}

TEST_F(TreeKeysFixture, AHiddenRootIsNeverFound)
{
    // "root" does start with "r", but a root that is not shown has no row to select.
    EXPECT_FALSE(Type(u"r"));
    EXPECT_EQ(Selected(), "");
}

TEST_F(TreeKeysFixture, DownMovesTheOnlySelectedEntryAndTheFocusUntilTheLastRow)
{
    Select({"alpha"});

    EXPECT_TRUE(Press(kDown));
    EXPECT_EQ(Selected(), "Bob");
    EXPECT_EQ(Focus(), "Bob");
    EXPECT_FALSE(Row("alpha")->HasMarquee());
    EXPECT_EQ(mTree.mSelectionChanges, 1);

    Select({"zulu"});
    // At the last row the key still counts as handled and still notifies, though selection and
    // focus stay on zulu.
    EXPECT_TRUE(Press(kDown));
    EXPECT_EQ(Selected(), "zulu");
    EXPECT_EQ(Focus(), "zulu");
    EXPECT_EQ(mTree.mSelectionChanges, 2);
}

TEST_F(TreeKeysFixture, ArrowsFromSeveralSelectedKeepOnlyTheRowBesideTheFocusItem)
{
    // The focus is on Bob, the last name, so Down goes to bottle. That row is selected already and
    // must stay so while the others drop out.
    Select({"alpha", "bottle", "Bob"});
    Press(kDown);
    EXPECT_EQ(Selected(), "bottle");
    EXPECT_EQ(Focus(), "bottle");

    Select({"alpha", "delta", "Bob", "zulu"});
    // Moves the focus off zulu into the middle of the selection, to show that the move starts from
    // the focus item and not from the last selected row.
    mTree.SetFocusItem(Row("delta"), true);
    Press(kUp);
    EXPECT_EQ(Selected(), "bottle");
    EXPECT_EQ(Focus(), "bottle");
}

TEST_F(TreeKeysFixture, WithoutAnAnchorDownDoesNothingAndUpSelectsTheLastRow)
{
    // With no focus item and no selection there is no row to start from. Down is still reported as
    // handled, but notifies nobody; Up falls back to the last row without giving it the focus.
    EXPECT_TRUE(Press(kDown));
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(mTree.mSelectionChanges, 0);

    EXPECT_TRUE(Press(kUp));
    EXPECT_EQ(Selected(), "zulu");
    EXPECT_EQ(Focus(), "none");
    EXPECT_EQ(mTree.mSelectionChanges, 1);
}

TEST_F(TreeKeysFixture, UpStopsAtTheFirstShownRow)
{
    Select({"Bob"});
    Press(kUp);
    EXPECT_EQ(Selected(), "alpha");

    Press(kUp);
    EXPECT_EQ(Selected(), "alpha");
    EXPECT_EQ(Focus(), "alpha");
}

TEST(TreeKeysTest, UpReachesAShownRoot)
{
    TreeViewPair views;
    KeysTree tree(views.mTrack);
    tree.mNextRoot = new SelectableEntry("root", nullptr);
    SelectableEntry* child = AddSelectable(*tree.mNextRoot, "child");
    tree.BuildHierarchy();
    tree.SelectEntry(child, false);

    // The first Up goes from child to the root, the second finds no row above and leaves the root
    // selected.
    tree.DoKeyEvent(KeyDown(kUp));
    tree.DoKeyEvent(KeyDown(kUp));

    EXPECT_EQ(tree.NumSelectedEntries(), 1);
    EXPECT_TRUE(tree.GetRootEntry()->Selected(tree.GetSelectionManager()));
}

TEST_F(TreeKeysFixture, UpRevealsTheTargetAlignedToTheLabelHeight)
{
    // Scrolled so that bottle's row, from 38 to 57, lies above the view and Up has to reveal it.
    mViews.mView.mPos = FloatPoint(0.0f, 60.0f);
    Select({"delta"});

    Press(kUp);

    // bottle's label at 40 becomes 32 (40 less 40 mod 16) before it is revealed.
    EXPECT_EQ(Calls(ViewLog(), "DataPos"), (Log{"DataPos 0,32 1"}));
    EXPECT_EQ(Calls(ViewLog(), "Invalidate").back(), "Invalidate 0,32,100,16");
}

// Rows whose label is flatter than one unit.
class FlatRowFactory : public TreeRowGeometryFactory
{
    class Row : public TreeRowGeometry
    {
    public:
        using TreeRowGeometry::TreeRowGeometry;
        void ImageNode(const HierarchyGeometry&, rynui::pictor::Pictor&, const FloatRect&, bool) override {}
        FloatRect GetNodeExpansionArea() const override { return {}; }
        // Truncated to an integer, this height is zero, so a label height like this offers no
        // whole step to align to.
        FloatRect GetRowRect() const override { return FloatRect(mOrigin.x, mOrigin.y + 7.0f, 30.0f, 0.5f); }
        FloatRect GetIconRect() const override { return {}; }
        FloatRect GetHighlightRect() const override { return GetRowRect(); }
        bool PointInSelectArea(const FloatPoint&) const override { return false; }
        bool RectOverlapsSelectArea(const FloatRect&) const override { return false; }
    };

public:
    std::unique_ptr<TreeRowGeometry> ServeRowGeometry(const HierarchyEntryBase* inEntry,
        const FloatPoint& inOrigin) override
    {
        return std::make_unique<Row>(inEntry, inOrigin);
    }
};

class FlatTree : public KeysTree
{
public:
    using KeysTree::KeysTree;

protected:
    // Takes effect only if the factory is asked for after construction, as a virtual call from a
    // base constructor would not reach this override.
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<FlatRowFactory>();
    }
};

TEST(TreeKeysTest, UpOverRowsFlatterThanOneUnitRevealsThemUnaligned)
{
    TreeViewPair views;
    FlatTree tree(views.mTrack, true);
    tree.mNextRoot = new SelectableEntry("root", nullptr);
    AddSelectable(*tree.mNextRoot, "a");
    SelectableEntry* b = AddSelectable(*tree.mNextRoot, "b");
    tree.BuildHierarchy();
    tree.SelectEntry(b, false);

    EXPECT_TRUE(tree.DoKeyEvent(KeyDown(kUp)));

    EXPECT_EQ(tree.mSelectionChanges, 1);
    // a's row starts at 0 and its flat label at 0 + 7, which is where the redraw begins, across
    // the full 100 units of the view.
    EXPECT_EQ(Calls(views.mView.mLog, "Invalidate").back(), "Invalidate 0,7,100,0.5");
}

TEST_F(TreeKeysFixture, HomeAndEndScrollWithoutChangingTheSelection)
{
    Select({"Bob"});

    // Six rows end at 6 * 19 = 114, so End scrolls to 114 - 100 = 14.
    EXPECT_TRUE(Press(kEnd));
    EXPECT_TRUE(Press(kHome));

    EXPECT_EQ(Calls(ViewLog(), "DataPos"), (Log{"DataPos 0,14 1", "DataPos 0,0 1"}));
    EXPECT_EQ(Selected(), "Bob");
    EXPECT_EQ(Focus(), "Bob");
}

TEST_F(TreeKeysFixture, RightAndPlusExpandSelectedEntriesLeftAndMinusCollapseThem)
{
    AddSelectable(*Row("Bob"), "inner");
    Select({"Bob"});
    const struct
    {
        std::int16_t code;
        ENodeState before;
        ENodeState after;
    } cases[] = {
        {-39, kCollapsed, kExpanded},
        {107, kCollapsed, kExpanded},
        {-39, kExpanded, kExpanded},
        {-37, kExpanded, kCollapsed},
        {109, kExpanded, kCollapsed},
        {-37, kCollapsed, kCollapsed},
    };
    for (const auto& test : cases)
    {
        // Setting the state directly does not go through a key, so the resize brings the layout in
        // line with it before the key is pressed. Cases that start in their final state show that
        // the key is handled even then.
        Row("Bob")->SetNodeState(test.before);
        mTree.ResizeHierarchy();

        EXPECT_TRUE(Press(test.code)) << test.code;

        EXPECT_EQ(Row("Bob")->GetNodeState(), test.after) << test.code;
        // Six or seven rows of 19, and the drop fudge.
        EXPECT_EQ(mViews.mTrack->DataSize().y, test.after == kExpanded ? 145.0f : 126.0f) << test.code;
    }
}

TEST_F(TreeKeysFixture, ArrowsStopWhenASelectionListenerRebuildsTheTree)
{
    for (const std::int16_t code : {kDown, kUp})
    {
        // Has to come before the listener is attached, or the selection changes made here would
        // already rebuild the tree. On the second pass it finds the rows of the last rebuild
        // through mRows.
        Select({"Bob"});
        const int changes = mTree.mSelectionChanges;
        OnSelectionChange host(*mTree.mManager, [this] { Rebuild(); });

        EXPECT_TRUE(Press(code)) << code;

        // The new rows are not selected, and the focus went with the old ones.
        EXPECT_EQ(mTree.GetRootEntry(), mRoot) << code;
        EXPECT_EQ(Selected(), "") << code;
        EXPECT_EQ(Focus(), "none") << code;
        EXPECT_EQ(mTree.mSelectionChanges, changes + 1) << code;
    }
}

TEST_F(TreeKeysFixture, ACollapseStopsWhenASelectionListenerRebuildsTheTree)
{
    mTree.mCollapseDeselects = true;
    // inner is not in mRows, so Select cannot name it; it is kept by pointer and toggled
    // separately.
    HierarchyEntryVector inner{AddSelectable(*Row("Bob"), "inner")};
    mTree.ResizeHierarchy();
    Select({"Bob", "delta"});
    mTree.ToggleEntrySelectionState(inner);
    OnSelectionChange host(*mTree.mManager, [this] { Rebuild(); });

    // Collapsing Bob deselects inner, whose message rebuilds the tree while delta is still waiting
    // to be collapsed. The control must stop there, as delta has been freed by then.
    EXPECT_TRUE(Press(kLeft));

    EXPECT_EQ(mTree.GetRootEntry(), mRoot);
    EXPECT_EQ(Selected(), "");
}

TEST_F(TreeKeysFixture, OtherKeysAndKeyUpsAreLeftToOthers)
{
    Select({"Bob"});
    const struct
    {
        KeyboardEvent event;
        const char* what;
    } cases[] = {
        {KeyDown(13), "Enter, with nothing to open"},
        {KeyDown(-13), "keypad Enter"},
        {KeyDown(65), "a key that types"},
        {KeyDown(-45), "Insert"},
        {KeyboardEvent(KeyboardEvent::kKeyUp, rynui::ui::KeyboardCode(), 0, false, kDown), "a key-up"},
        {Characters(u""), "no characters"},
        {Characters(u"\r\t\x1b\x7f"), "control characters"},
    };
    for (const auto& test : cases)
        EXPECT_FALSE(mTree.DoKeyEvent(test.event)) << test.what;
    EXPECT_EQ(Selected(), "Bob");
    // Control characters must not enter the type-ahead text, so they start no timer either.
    EXPECT_TRUE(Timers().empty());
}

} // namespace
