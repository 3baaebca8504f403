// Changes that free entries while the control, or a tracker of it, still points at them:
// whatever the host does next must not reach a freed entry.

#include "hierarchyview/TrackerTestSupport.h"

#include "rynui/ui/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace trackertest;

constexpr std::int16_t kDown = -40;

// A dynamic entry that makes its children "x" and "y" anew at every expansion, dropping
// those it had, and drops them as it collapses.
class RebuiltEntry : public DynamicHierarchyEntry, public zyl::selection::Node
{
public:
    RebuiltEntry(HierarchyEntryBase* inParent, int* ioDestroyed)
        : DynamicHierarchyEntry(kCollapsed, inParent), mDestroyed(ioDestroyed)
    {
    }

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override { outText = u"d"; }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }
    zyl::selection::Node* GetDataAsSelNode() const override { return const_cast<RebuiltEntry*>(this); }
    void BuildChildList() override
    {
        RemoveAllChildren();
        AddClickEntry(*this, "x", false, mDestroyed);
        AddClickEntry(*this, "y", false, mDestroyed);
    }
    void ClearChildList() override { RemoveAllChildren(); }

private:
    int* mDestroyed;
};

// The rows root, r1, d (a dynamic entry under r1), then r2 to r10; expanded, d's children
// x and y follow it.
class FreedEntriesTest : public TrackerFixture
{
protected:
    FreedEntriesTest()
    {
        mDynamic = new RebuiltEntry(Row(1), &mChildrenDestroyed);
        Row(1)->AddChild(HierarchyEntryPtr(mDynamic), false);
        mTree.BuildHierarchy();
    }

    HierarchyEntryBase* Child(int inIndex) const
    {
        return std::next(mDynamic->GetChildren().begin(), inIndex)->get();
    }
    bool KeyDown(std::int16_t inCode)
    {
        using rynui::ui::KeyboardEvent;
        return mTree.DoKeyEvent(KeyboardEvent(KeyboardEvent::kKeyDown, rynui::ui::KeyboardCode(), 0, false, inCode));
    }

    int mChildrenDestroyed = 0;
    RebuiltEntry* mDynamic;
};

TEST_F(FreedEntriesTest, ACollapseThatFreesPaintedRowsLeavesNoneOfThemInTheRowCache)
{
    struct Case
    {
        const char* name;
        bool resize;
        bool supplier;
    };
    struct Action
    {
        const char* name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"press", [this] { Click(Label(2)); }},
        {"partial repaint",
            [this] {
                rynui::pictor::Pictor pictor({}, &mSupplier);
                mTree.DoImageRect(FloatRect(0.0f, 60.0f, 400.0f, 40.0f), pictor);
            }},
        {"marquee", [this] { Drag(Beside(3), {OverIcon(2)}); }},
    };
    for (const Case& test : {Case{"without a resize", false, true}, Case{"without a draw supplier", true, false}})
    {
        for (const Action& action : actions)
        {
            SCOPED_TRACE(std::string(test.name) + ", then a " + action.name);
            mViews.mView.mHasSupplier = true;
            mTree.ExpandNode(mDynamic, true);
            // x and y are drawn, and cached, where r2 and r3 come once d collapses.
            Paint();
            mViews.mView.mHasSupplier = test.supplier;
            const int destroyed = mChildrenDestroyed;
            mTree.CollapseNode(mDynamic, test.resize);
            ASSERT_EQ(mChildrenDestroyed, destroyed + 2);

            action.run();
        }
    }
    // The last action, the marquee, caught r2 and r3 where x and y were drawn.
    EXPECT_EQ(Selected(), "r2 r3");
}

TEST_F(FreedEntriesTest, ReExpandingAnOpenDynamicEntryForgetsTheFocusOnItsOldChildren)
{
    mTree.ExpandNode(mDynamic, true);
    Click(Label(Child(0)));
    ASSERT_EQ(Focus(), "x");
    mViews.mView.mHasSupplier = false;
    Paint();

    // The children are made anew: the focused x is freed.
    mTree.ExpandAll();
    EXPECT_EQ(mChildrenDestroyed, 2);
    EXPECT_EQ(Focus(), "null");

    // The next focus moves, by key and by press, find no freed entry behind them.
    mViews.mView.mHasSupplier = true;
    Click(Label(Child(1)));
    EXPECT_TRUE(KeyDown(kDown));
    EXPECT_EQ(Selected(), "r2");
    EXPECT_EQ(Focus(), "r2");
}

TEST_F(FreedEntriesTest, AFocusThatSurvivesTheExpansionStays)
{
    // r1's re-expansion keeps its child d, and d's own re-expansion frees only what lies
    // below it.
    Click(Label(mDynamic));
    mTree.ExpandAll();
    EXPECT_EQ(Focus(), "d");
    EXPECT_EQ(mChildrenDestroyed, 0);
}

// A selection listener that empties the tree frees the rows a click, a key move or a
// marquee is still working on.
TEST_F(FreedEntriesTest, ASelectionListenerThatEmptiesTheTreeStopsTheActionThatTriggeredIt)
{
    const std::function<void()> actions[] = {
        [this] { Click(Label(5), kShift); },
        [this] { KeyDown(kDown); },
        [this] { Drag(Beside(4), {OverIcon(4), OverIcon(5)}, kShift); },
    };
    for (std::size_t index = 0; index < std::size(actions); ++index)
    {
        SCOPED_TRACE("action " + std::to_string(index));
        // The rows anew under the same root, so that the geometry stays the same.
        mTree.ClearRootEntry();
        mRows.clear();
        for (int row = 1; row <= 10; ++row)
            mRows.push_back(AddClickEntry(*mRoot, "r" + std::to_string(row), true, &mDestroyed));
        mTree.ResizeHierarchy();
        Paint();
        Preselect({2}, 2);
        const OnSelectionChange empty(*mTree.mManager, [this] { mTree.ClearRootEntry(); });
        mTree.mOnDeselect = [this] { mTree.ClearRootEntry(); };

        actions[index]();

        EXPECT_TRUE(mRoot->GetChildren().empty());
        EXPECT_EQ(Focus(), "null");
        mTree.mOnDeselect = nullptr;
    }
}

TEST_F(FreedEntriesTest, ASelectionListenerThatOnlyExpandsLetsTheKeyMoveFinish)
{
    Preselect({2}, 2);
    // A host that opens each entry as it is selected: nothing is freed.
    const OnSelectionChange open(*mTree.mManager, [this] { mTree.ExpandNode(Row(3), true); });

    EXPECT_TRUE(KeyDown(kDown));
    EXPECT_EQ(Selected(), "r3");
    EXPECT_EQ(Focus(), "r3");
}

// A control that puts a new root in place of the old one outside a build.
class RootSwapTree : public ClickTree
{
public:
    using ClickTree::ClickTree;
    using TreeControlBase::SetRootEntry;
};

TEST(FreedRootTest, ANewRootForgetsTheFocusInTheOldTree)
{
    TreeViewPair views;
    RootSwapTree tree(views.mTrack, false);
    HierarchyEntryPtr oldRoot(new ClickEntry("old", nullptr, true, nullptr));
    HierarchyEntryBase* focus = AddClickEntry(*oldRoot, "a");
    tree.mNextRoot = oldRoot;
    tree.BuildHierarchy();
    tree.SetFocusItem(focus, true);
    tree.mNextRoot = nullptr;
    oldRoot = nullptr;

    HierarchyEntryPtr newRoot(new ClickEntry("new", nullptr, true, nullptr));
    HierarchyEntryBase* fresh = AddClickEntry(*newRoot, "b");
    tree.SetRootEntry(newRoot);

    EXPECT_EQ(tree.GetFocusItem(), nullptr);
    tree.SetFocusItem(fresh, true);
    EXPECT_EQ(tree.GetFocusItem(), fresh);
}

} // namespace
