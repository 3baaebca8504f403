#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/TreeListGeometry.h"

#include "rynui/pictor/Pictor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace hierarchytest;
using Calls = std::vector<std::string>;

// The rows of the shallow walk worked out from the tree alone: the root, then depth first
// the children of every expanded entry.
void CollectRows(const HierarchyEntryBase& inEntry, std::vector<const HierarchyEntryBase*>& ioRows)
{
    ioRows.push_back(&inEntry);
    if (inEntry.GetNodeState() == kCollapsed)
        return;
    for (const HierarchyEntryPtr& child : inEntry.GetChildren())
        CollectRows(*child, ioRows);
}

// Every entry's kept count against one counted afresh; the first mismatch, or "".
std::string CountMismatch(const HierarchyEntryBase& inEntry)
{
    std::vector<const HierarchyEntryBase*> rows;
    CollectRows(inEntry, rows);
    if (inEntry.GetShownRowCount() != rows.size())
        return NameOf(&inEntry) + " keeps " + std::to_string(inEntry.GetShownRowCount()) + ", has "
            + std::to_string(rows.size());
    for (const HierarchyEntryPtr& child : inEntry.GetChildren())
    {
        const std::string mismatch = CountMismatch(*child);
        if (!mismatch.empty())
            return mismatch;
    }
    return "";
}

// A dynamic folder that makes three leaves each time it opens and drops them as it closes.
class DynamicFolder : public DynamicHierarchyEntry
{
public:
    DynamicFolder(std::string inName, HierarchyEntryBase* inParent)
        : DynamicHierarchyEntry(kCollapsed, inParent), mName(std::move(inName))
    {
    }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override
    {
        outText.assign(mName.begin(), mName.end());
    }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }
    void BuildChildList() override
    {
        for (int i = 0; i < 3; ++i)
            AddNamed(*this, mName + "." + std::to_string(GetChildren().size()));
    }
    void ClearChildList() override { RemoveAllChildren(); }

private:
    std::string mName;
};

// Changes a tree at random, in every way that moves rows, always naming entries that are
// in it; a fixed seed makes every run the same.
class TreeShaker
{
public:
    explicit TreeShaker(HierarchyEntryBase& ioRoot, unsigned inSeed) : mRoot(ioRoot), mSeed(inSeed) {}

    void Step()
    {
        std::vector<HierarchyEntryBase*> entries;
        Collect(mRoot, entries);
        HierarchyEntryBase* entry = entries[Next(entries.size())];
        switch (Next(7))
        {
        case 0:
        case 1:
            AddNamed(*entry, "n" + std::to_string(++mMade))->SetNodeState(Next(2) == 0 ? kCollapsed : kExpanded);
            break;
        case 2:
            entry->SetNodeState(entry->GetNodeState() == kCollapsed ? kExpanded : kCollapsed);
            break;
        case 3:
            if (auto* named = dynamic_cast<NamedEntry*>(entry->GetParent()))
                named->RemoveChild(entry);
            else if (auto* folder = dynamic_cast<DynamicFolder*>(entry))
                folder->SetNodeState(folder->GetNodeState() == kCollapsed ? kExpanded : kCollapsed);
            break;
        case 4:
            entry->SortChildren(kNameAttribute, Next(2) == 0, ByInitial());
            break;
        case 5:
            if (auto* named = dynamic_cast<NamedEntry*>(entry); named != nullptr && Next(4) == 0)
                named->RemoveAllChildren();
            else
                entry->AddChild(HierarchyEntryPtr(new DynamicFolder("d" + std::to_string(++mMade), entry)), false);
            break;
        default:
            // Re-expanding a dynamic folder builds its children again beside the old ones.
            if (auto* folder = dynamic_cast<DynamicFolder*>(entry))
                folder->SetNodeState(kExpanded);
            break;
        }
    }

private:
    static void Collect(HierarchyEntryBase& inEntry, std::vector<HierarchyEntryBase*>& ioEntries)
    {
        ioEntries.push_back(&inEntry);
        for (const HierarchyEntryPtr& child : inEntry.GetChildren())
            Collect(*child, ioEntries);
    }
    std::size_t Next(std::size_t inBound)
    {
        mSeed = mSeed * 1103515245u + 12345u;
        return (mSeed >> 16) % inBound;
    }

    HierarchyEntryBase& mRoot;
    unsigned mSeed;
    int mMade = 0;
};

TEST(ShownRowCountTest, CountsFollowEveryChangeThatMovesRows)
{
    const HierarchyEntryPtr root(new NamedEntry("root", nullptr));
    TreeShaker shaker(*root, 7);
    for (int step = 0; step < 400; ++step)
    {
        shaker.Step();
        ASSERT_EQ(CountMismatch(*root), "") << "after step " << step;
    }
}

TEST(ShownRowCountTest, AChildListGivenAtConstructionIsCounted)
{
    const HierarchyEntryPtr a(new NamedEntry("a", nullptr));
    AddNamed(*a, "a1");
    const HierarchyEntryPtr b(new NamedEntry("b", nullptr));
    b->SetNodeState(kCollapsed);
    AddNamed(*b, "b1");
    const HierarchyEntryPtr root(new NamedEntry("root", kCollapsed, nullptr, {a, b}));
    EXPECT_EQ(root->GetShownRowCount(), 1u);
    root->SetNodeState(kExpanded);
    EXPECT_EQ(root->GetShownRowCount(), 4u);
    EXPECT_EQ(CountMismatch(*root), "");
}

// Two tree lists over one tree: one finds rows by position, the other (rows that may
// differ in height) walks, as every list did before. Rows are 19 high.
class WalkingGeometry : public TreeListGeometry
{
public:
    using TreeListGeometry::TreeListGeometry;
    float UniformRowHeight() const override { return 0.0f; }
};

class WalkingTreeList : public TestTreeList
{
public:
    using TestTreeList::TestTreeList;

protected:
    std::unique_ptr<HierarchyGeometry> CreateGeometry() override
    {
        return std::make_unique<WalkingGeometry>(this, 0, HidesRoot());
    }
};

class RowsByPositionFixture : public ::testing::TestWithParam<bool>
{
protected:
    RowsByPositionFixture() : mRoot(new SelectableEntry("root", nullptr))
    {
        for (TestTreeList* list : {&mList, static_cast<TestTreeList*>(&mWalking)})
        {
            list->SetColumns({{kNameAttribute, 80.0f}});
            list->mNextRoot = mRoot;
            list->SetDrawShadowBox(false);
        }
    }

    void Build()
    {
        mList.BuildHierarchy();
        mWalking.BuildHierarchy();
    }
    const HierarchyGeometry& Fast() const { return *mList.GetGeometry(); }
    const HierarchyGeometry& Walk() const { return *mWalking.GetGeometry(); }

    static std::string Row(const HierarchyGeometry& inGeometry, const HierarchyGeometry::iterator& inRow)
    {
        if (*inRow == nullptr)
            return "end";
        return NameOf(*inRow) + "@" + Text(inGeometry.GetTraverseCookie(inRow));
    }

    // FindEntry at every row's edges and middle, above the first and below the last, and
    // LastRow, by position and by walk; the first difference, or "".
    std::string Difference() const
    {
        std::vector<float> ys{-5.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()};
        const float bottom = Walk().Area().Bottom();
        for (float y = 0.0f; y <= bottom + 19.0f; y += 9.5f)
        {
            ys.push_back(y);
            ys.push_back(std::nextafter(y, 1e9f));
        }
        for (float y : ys)
        {
            const std::string fast = Row(Fast(), Fast().FindEntry(FloatPoint(3.0f, y)));
            const std::string walked = Row(Walk(), Walk().FindEntry(FloatPoint(3.0f, y)));
            if (fast != walked)
                return "y " + Text(y) + ": " + fast + " instead of " + walked;
        }
        // Every entry's own row, shown or not, and one of another tree.
        std::vector<const HierarchyEntryBase*> entries{mStranger.get()};
        CollectEntries(*mRoot, entries);
        for (const HierarchyEntryBase* entry : entries)
        {
            const std::string fast = Row(Fast(), Fast().FindRowOf(entry));
            const std::string walked = Row(Walk(), Walk().FindRowOf(entry));
            if (fast != walked)
                return "row of " + NameOf(entry) + ": " + fast + " instead of " + walked;
        }
        const std::string fastLast = Row(Fast(), Fast().LastRow());
        const std::string walkedLast = Row(Walk(), Walk().LastRow());
        if (fastLast != walkedLast)
            return "last: " + fastLast + " instead of " + walkedLast;
        return "";
    }

    static void CollectEntries(const HierarchyEntryBase& inEntry, std::vector<const HierarchyEntryBase*>& ioEntries)
    {
        ioEntries.push_back(&inEntry);
        for (const HierarchyEntryPtr& child : inEntry.GetChildren())
            CollectEntries(*child, ioEntries);
    }

    // The walk's rows against the rows worked out from the tree.
    std::string WalkMismatch() const
    {
        std::vector<const HierarchyEntryBase*> rows;
        CollectRows(*mRoot, rows);
        std::size_t index = 0;
        for (auto row = Fast().begin(); row != Fast().end(); ++row, ++index)
        {
            if (index >= rows.size() || *row != rows[index])
                return "row " + std::to_string(index) + " is " + NameOf(*row);
        }
        return index == rows.size() ? "" : "the walk ends at row " + std::to_string(index);
    }

    Calls Paint(TestTreeList& ioList, const FloatRect& inRect)
    {
        rynui::pictor::Pictor pictor({}, &mSupplier);
        ioList.DoImageRect(inRect, pictor);
        return pictor.GetRecordedCalls();
    }

    HierarchyEntryPtr mRoot;
    const HierarchyEntryPtr mStranger{new NamedEntry("stranger", nullptr)};
    TreeViewPair mViews;
    TreeViewPair mWalkingViews;
    TestTreeList mList{mViews.mTrack, GetParam()};
    WalkingTreeList mWalking{mWalkingViews.mTrack, GetParam()};
    rynui::pictor::RecordingSupplier mSupplier;
};

TEST_P(RowsByPositionFixture, RowsFoundByPositionAreTheRowsAWalkFinds)
{
    // A long flat run (searched through samples), folders nested three deep, and a
    // collapsed folder.
    for (int i = 0; i < 70; ++i)
        AddSelectable(*mRoot, "f" + std::to_string(i));
    HierarchyEntryBase* nest = mRoot.get();
    for (int depth = 0; depth < 3; ++depth)
        nest = AddSelectable(*nest, "n" + std::to_string(depth));
    AddSelectable(*AddSelectable(*mRoot, "shut", kCollapsed), "hidden");
    Build();
    EXPECT_EQ(Difference(), "");
    EXPECT_EQ(WalkMismatch(), "");

    TreeShaker shaker(*mRoot, 11);
    for (int step = 0; step < 80; ++step)
    {
        shaker.Step();
        ASSERT_EQ(Difference(), "") << "after step " << step;
        ASSERT_EQ(WalkMismatch(), "") << "after step " << step;
    }
}

TEST_P(RowsByPositionFixture, NestedFoldersWalkAndFindAsTheTreeSays)
{
    // Folders that each hold one open folder: every climb passes two levels.
    for (int i = 0; i < 80; ++i)
        AddSelectable(*AddSelectable(*mRoot, "f" + std::to_string(i)), "g" + std::to_string(i));
    Build();
    EXPECT_EQ(WalkMismatch(), "");
    EXPECT_EQ(Difference(), "");
    // A walk remembered where it passed each folder; the lists change under it.
    mRoot->SortChildren(kNameAttribute, false, ByInitial());
    static_cast<SelectableEntry*>(mRoot->GetChildren().front().get())->SetNodeState(kCollapsed);
    mList.RemoveEntry(mRoot->GetChildren().back().get());
    EXPECT_EQ(WalkMismatch(), "");
    EXPECT_EQ(Difference(), "");
}

TEST_P(RowsByPositionFixture, APaintFarDownDrawsWhatAWalkDrawsAndCachesOnlyThat)
{
    for (int i = 0; i < 400; ++i)
        AddSelectable(*mRoot, "r" + std::to_string(i));
    Build();
    const FloatRect far(0.0f, 19.0f * 300.0f + 7.0f, 100.0f, 60.0f);
    const Calls drawn = Paint(mList, far);
    EXPECT_EQ(drawn, Paint(mWalking, far));

    // The rows drawn, plus the first row, that searches for points above start from.
    const HierarchyEntryBase* first = GetParam() ? mRoot->GetChildren().front().get() : mRoot.get();
    EXPECT_EQ(*mList.FindEntryInCache(FloatPoint(0.0f, 19.0f * 100.0f)), first);
    const float drawnRow = far.y + 20.0f;
    EXPECT_EQ(*mList.FindEntryInCache(FloatPoint(0.0f, drawnRow)), *mWalking.FindEntryInCache(FloatPoint(0.0f, drawnRow)));

    // Once painted, the same rows again, and after a sort the rows now there.
    EXPECT_EQ(Paint(mList, far), drawn);
    mList.SetSortColumn(0);
    mWalking.SetSortColumn(0);
    EXPECT_EQ(Paint(mList, far), Paint(mWalking, far));
}

TEST_P(RowsByPositionFixture, GotoLastScrollsToTheLastRowOfTheTree)
{
    for (int i = 0; i < 120; ++i)
        AddSelectable(*AddSelectable(*mRoot, "f" + std::to_string(i)), "g" + std::to_string(i));
    Build();
    mList.GotoLast();
    mWalking.GotoLast();
    EXPECT_EQ(Text(mViews.mView.mPos), Text(mWalkingViews.mView.mPos));
    EXPECT_GT(mViews.mView.mPos.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(HiddenRootOrNot, RowsByPositionFixture, ::testing::Bool());

// The default compare sorts by texts fetched once per entry; the order must be the one the
// same compare gives when asked pair by pair.
TEST(DefaultSortTest, SortingByCellTextKeepsThePairwiseOrder)
{
    const auto build = [] {
        const HierarchyEntryPtr root(new NamedEntry("root", nullptr));
        const char* names[] = {"b", "a", "c", "a", "b", "d", "a"};
        int made = 0;
        for (const char* name : names)
        {
            NamedEntry* child = AddNamed(*root, name);
            // Each child is told apart by its children, which sort too.
            for (const char* inner : {"z", "x", "y", "x"})
                AddNamed(*child, std::string(inner) + std::to_string(++made));
        }
        // A lone child, whose own children sort too.
        NamedEntry* only = AddNamed(*AddNamed(*root, "e"), "only");
        AddNamed(*only, "k");
        AddNamed(*only, "j");
        auto* plain = new PlainEntry("c", root.get());
        root->AddChild(HierarchyEntryPtr(plain), false);
        AddNamed(*plain, "q");
        AddNamed(*plain, "p");
        return root;
    };
    std::function<std::string(const HierarchyEntryBase&)> dump = [&](const HierarchyEntryBase& inEntry) {
        std::string text = NameOf(&inEntry) + (inEntry.HasSortAxis() ? "+" : "");
        for (const HierarchyEntryPtr& child : inEntry.GetChildren())
            text += " (" + dump(*child) + ")";
        return text;
    };
    const CompareFxnPtr byDefault = boost::make_shared<CompareFxn>(&DefaultCompareByCellText);
    // The same compare behind another function type, which the sort asks pair by pair.
    const CompareFxnPtr pairwise = boost::make_shared<CompareFxn>(
        [](std::uint32_t inAttribute, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs) {
            return DefaultCompareByCellText(inAttribute, inLhs, inRhs);
        });
    for (bool ascending : {true, false})
    {
        const HierarchyEntryPtr keyed = build();
        const HierarchyEntryPtr asked = build();
        keyed->SortChildren(kNameAttribute, ascending, byDefault);
        asked->SortChildren(kNameAttribute, ascending, pairwise);
        EXPECT_EQ(dump(*keyed), dump(*asked)) << ascending;
        EXPECT_EQ(CountMismatch(*keyed), "");
    }
    // A long list of few texts: equal ones keep their order in either direction.
    const auto many = [] {
        const HierarchyEntryPtr root(new NamedEntry("root", nullptr));
        for (int i = 0; i < 200; ++i)
            AddNamed(*AddNamed(*root, std::string(1, static_cast<char>('a' + (i * 7) % 5))), std::to_string(i));
        return root;
    };
    for (bool ascending : {true, false})
    {
        const HierarchyEntryPtr keyed = many();
        const HierarchyEntryPtr asked = many();
        keyed->SortChildren(kNameAttribute, ascending, byDefault);
        asked->SortChildren(kNameAttribute, ascending, pairwise);
        EXPECT_EQ(dump(*keyed), dump(*asked)) << ascending;
    }
    const HierarchyEntryPtr sorted = build();
    sorted->SortChildren(kNameAttribute, true, byDefault);
    EXPECT_EQ(ChildNames(*sorted), "e d c c b b a a a");
}

} // namespace
