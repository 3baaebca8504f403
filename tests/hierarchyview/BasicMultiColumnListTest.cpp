/*
 * Tests BasicMultiColumnList<int>, which turns plain items into rows and asks settable functions
 * for their text, icon, font, order and actions. Most tests add items, run one operation and read
 * the visible rows back as a string such as "r1 r2". Item 0 means the root when given as a parent,
 * and no row when it comes back from a point. The default text function has to be set before a row
 * is added, since the row keeps the one it was added with. Column changes reach a listener that
 * logs them as "type,column".
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/BasicMultiColumnList.h"
#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/selection/Manager.h"

#include "rynui/ui/UI_Node.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace hierarchytest;
using trackviewtest::Log;
using zyl::selection::Node;

constexpr std::uint32_t kOtherAttribute = 7;

class ColumnMessages : public ColumnStateListener
{
public:
    void ListenToMessage(const ColumnStateChangeMessage inMessage) override
    {
        mLog.push_back(std::to_string(inMessage.GetChangeType()) + "," + std::to_string(inMessage.GetAffectedColumn()));
    }

    Log mLog;
};

// The tests tell images apart by address, so this one needs no content.
class TestImage : public rynui::pictor::ImageInterface
{
public:
    std::int32_t GetWidth() const override { return 16; }
    std::int32_t GetHeight() const override { return 16; }
};

using Image = boost::intrusive_ptr<rynui::pictor::ImageInterface>;

// A typed list of int items (0 is no item) whose function objects the tests set.
class IntList : public BasicMultiColumnList<int>
{
public:
    explicit IntList(zyl::trackview::TrackView* inView, bool inFlat = false)
        : BasicMultiColumnList<int>(inView, true, nullptr, 0, false, true, true, inFlat)
    {
    }

    using BasicMultiColumnList<int>::DoContextMenu;
    using BasicMultiColumnList<int>::DoDoubleClick;
    using BasicMultiColumnList<int>::DoProcessOnOpenSelected;
    using BasicMultiColumnList<int>::DoServeDropTracker;
    using BasicMultiColumnList<int>::DoStartDragOut;
    using BasicMultiColumnList<int>::SetContextMenuFxn;
    using BasicMultiColumnList<int>::SetDefaultCellTextFxn;
    using BasicMultiColumnList<int>::SetDoubleClickFxn;
    using BasicMultiColumnList<int>::SetDragOutFxn;
    using BasicMultiColumnList<int>::SetDropTrackerFxn;
    using BasicMultiColumnList<int>::SetFontFxn;
    using BasicMultiColumnList<int>::SetIconFxn;
    using BasicMultiColumnList<int>::SetItemCompareFxn;
    using BasicMultiColumnList<int>::SetOpenSelectedFxn;
    using BasicMultiColumnList<int>::SetSelectionNodeFxn;
    using BasicMultiColumnList<int>::ClearRootEntry;
};

// "<prefix><item>" for the name attribute; other attributes are left alone.
IntList::CellTextFxn Named(const std::string& inPrefix)
{
    // The prefix is captured by value because the function outlives this call. For other
    // attributes ioText keeps what the caller put in.
    return [inPrefix](int inItem, std::uint32_t inAttribute, ryncore::UTF16String& ioText) {
        if (inAttribute != kNameAttribute)
            return;
        const std::string text = inPrefix + std::to_string(inItem);
        // Widens char by char, which is right for the ASCII text used here, such as "r21".
        ioText.assign(text.begin(), text.end());
    };
}

// A list over two columns (the name attribute, 100 wide, then kOtherAttribute), after Init.
class TypedListFixture : public ::testing::Test
{
protected:
    TypedListFixture()
    {
        mList.InsertColumn(kNameAttribute, 100.0f, 15.0f, u"Name", CompareFxnPtr());
        mList.InsertColumn(kOtherAttribute, 50.0f, 15.0f, u"Other", CompareFxnPtr());
        mList.SetDefaultCellTextFxn(Named("r"));
        mList.Init();
        // Added after Init, so the log holds nothing from the set-up.
        mList.GetColumnStateChangedNoter()->AddListener(&mMessages);
    }

    // The two null arguments make the row take the list's default text function and icon.
    void Add(int inItem, int inParent = 0) { mList.AddItem(inItem, inParent, nullptr, nullptr); }

    // The visible rows' names.
    std::string Rows() const { return ShallowNames(); }
    // This walk leaves out the children of collapsed rows. The root is part of the geometry and
    // has to be skipped by hand.
    std::string ShallowNames() const
    {
        std::string names;
        for (auto row = mList.GetGeometry()->begin(); row != mList.GetGeometry()->end(); ++row)
        {
            if (*row != mList.GetRootEntry())
                names += (names.empty() ? "" : " ") + NameOf(*row);
        }
        return names;
    }
    // The deep walk also reaches rows under collapsed parents, so a child is found without opening
    // its parent. Returns the first match in row order, or null if the item has no row.
    IntList::Row* RowOf(int inItem) const
    {
        for (auto row = mList.GetGeometry()->beginDeep(); row != mList.GetGeometry()->endDeep(); ++row)
        {
            auto* node = dynamic_cast<IntList::Row*>(*row);
            if (node != nullptr && node->GetItem() == inItem)
                return node;
        }
        return nullptr;
    }

    TreeViewPair mViews;
    IntList mList{mViews.mTrack};
    ColumnMessages mMessages;
};

TEST_F(TypedListFixture, AddsItemsUnderTheRootOrTheirParentsRow)
{
    Add(1);
    Add(2);
    Add(21, 2);
    // Item 5 is not in the list, so 99 is dropped and not put under the root.
    Add(99, 5);

    EXPECT_EQ("r1 r2", Rows());
    IntList::Row* child = RowOf(21);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(RowOf(2), child->GetParent());
    // A row starts collapsed, which is why r21 is missing from the visible names and has to be
    // looked up with RowOf.
    EXPECT_EQ(kCollapsed, RowOf(2)->GetNodeState());
    EXPECT_EQ(nullptr, RowOf(99));
    EXPECT_TRUE(RowOf(2)->CanExpand() && RowOf(2)->CanCollapse());
    EXPECT_FALSE(RowOf(1)->CanExpand() || RowOf(1)->CanCollapse());
    EXPECT_EQ(&mList, child->GetList());
}

TEST_F(TypedListFixture, FindsTheItemUnderAPointAndNoneBelowTheRows)
{
    Add(1);
    Add(2);
    Add(21, 2);
    // Rows are 19 high, so y 5 falls in the first row and 25 in the second (19 to 38), while 45 is
    // below both. Item 21 takes no room, as its parent is collapsed.
    EXPECT_EQ(1, mList.GetItemAtPoint(FloatPoint(40.0f, 5.0f)));
    EXPECT_EQ(2, mList.GetItemAtPoint(FloatPoint(40.0f, 25.0f)));
    EXPECT_EQ(0, mList.GetItemAtPoint(FloatPoint(40.0f, 45.0f)));
}

TEST_F(TypedListFixture, RowsKeepTheDefaultsOfTheMomentTheyWereAdded)
{
    const Image first(new TestImage);
    const Image second(new TestImage);
    const Image own(new TestImage);
    mList.SetDefaultIcon(first);
    Add(1);
    mList.SetDefaultCellTextFxn(Named("s"));
    mList.SetDefaultIcon(second);
    Add(2);
    // Its own text function and icon go before the defaults, which at this moment are "s" and
    // second.
    mList.AddItem(3, 0, boost::make_shared<IntList::CellTextFxn>(Named("own")), own);

    EXPECT_EQ("r1 s2 own3", Rows());
    EXPECT_EQ(first, RowOf(1)->GetNodeIcon());
    EXPECT_EQ(second, RowOf(2)->GetNodeIcon());
    EXPECT_EQ(own, RowOf(3)->GetNodeIcon());
    // Named ignores this attribute, so the text must come back as it went in.
    ryncore::UTF16String text = u"kept";
    RowOf(1)->GetCellText(kOtherAttribute, text);
    EXPECT_EQ(u"kept", text);
}

TEST_F(TypedListFixture, ARowWithoutAnIconAsksTheIconFunctionElseTheCurrentDefault)
{
    // No default icon exists yet, so the row has none to keep and looks for one each time it is
    // asked.
    Add(1);
    const Image later(new TestImage);
    mList.SetDefaultIcon(later);
    EXPECT_EQ(later, RowOf(1)->GetNodeIcon());

    const Image made(new TestImage);
    // Once set, the function goes before the default: row 1 now shows made and no longer later.
    mList.SetIconFxn([&made](int inItem) { return inItem == 1 ? made : Image(); });
    EXPECT_EQ(made, RowOf(1)->GetNodeIcon());
}

TEST_F(TypedListFixture, SelectionNodeAndFontComeFromTheFunctionsWhenTheyAnswer)
{
    Add(1);
    Add(2);
    Node* ownNode = RowOf(1)->GetDataAsSelNode();
    ASSERT_NE(nullptr, ownNode);
    EXPECT_NE(ownNode, RowOf(2)->GetDataAsSelNode());
    // Without a font function there is no font of the row's own to report.
    EXPECT_EQ(nullptr, RowOf(1)->GetNodeFont(nullptr).Get());

    Node hostNode;
    // Answers for item 2 only. For item 1 it gives null, and the row falls back to the node it had
    // before.
    mList.SetSelectionNodeFxn([&hostNode](int inItem) { return inItem == 2 ? &hostNode : nullptr; });
    rynui::pictor::RecordingSupplier supplier;
    const rynui::pictor::FontP font(supplier, u"Mono", 0, 9.0f);
    mList.SetFontFxn([&font](int, rynui::pictor::Pictor*) { return font; });

    EXPECT_EQ(ownNode, RowOf(1)->GetDataAsSelNode());
    EXPECT_EQ(&hostNode, RowOf(2)->GetDataAsSelNode());
    EXPECT_EQ(font.Get(), RowOf(1)->GetNodeFont(nullptr).Get());
}

// Orders items by their value, in reverse for kOtherAttribute.
bool ByValue(std::uint32_t inAttribute, int inFirst, int inSecond)
{
    // Strict in both directions: equal items give false, as a sort predicate must.
    return inAttribute == kOtherAttribute ? inFirst > inSecond : inFirst < inSecond;
}

TEST_F(TypedListFixture, WithoutAnItemCompareTheColumnsSortAsTreeListsDo)
{
    for (int item : {2, 3, 1})
        Add(item);
    // The default predicate orders the greater text first.
    mList.SortIsAscending(true);
    EXPECT_EQ("r3 r2 r1", Rows());
    // No sort column was ever set, yet the message names column 0, so the direction applies to the
    // first column.
    EXPECT_EQ(Log{"4,0"}, mMessages.mLog);
}

TEST_F(TypedListFixture, TheItemCompareSortsInPlaceOfTheColumnsOwn)
{
    mList.SetItemCompareFxn(&ByValue);
    for (int item : {2, 3, 1})
        Add(item);
    // Nothing sorted yet: rows in the order they came.
    EXPECT_EQ("r2 r3 r1", Rows());

    // Column 0 carries the name attribute, for which ByValue puts the smaller item first.
    mList.SetSortColumn(0);
    EXPECT_EQ("r1 r2 r3", Rows());
    // Column 1 carries kOtherAttribute, for which ByValue puts the greater item first.
    mList.SetSortColumn(1);
    EXPECT_EQ("r3 r2 r1", Rows());
    // With a sort in force a new row goes straight to its place, here the top, without another
    // sort call.
    Add(4);
    EXPECT_EQ("r4 r3 r2 r1", Rows());
    // Turns round the order of column 1, which was itself the reverse of the values.
    mList.SortIsAscending(false);
    EXPECT_EQ("r1 r2 r3 r4", Rows());
    // There are only two columns, so 9 names none and the sort column has to stay 1.
    mList.SetSortColumn(9);

    EXPECT_EQ((Log{"4,0", "4,1", "4,65535"}), mMessages.mLog);
    EXPECT_EQ(1, mList.GetSortColumn());
}

TEST(BasicMultiColumnListTest, WithoutARootSortIsAscendingOnlyStoresTheDirection)
{
    TreeViewPair views;
    IntList list(views.mTrack);
    list.InsertColumn(kNameAttribute, 100.0f, 15.0f, u"Name", CompareFxnPtr());
    ColumnMessages messages;
    list.GetColumnStateChangedNoter()->AddListener(&messages);
    list.SetItemCompareFxn(&ByValue);
    // Forgets what the set-up logged, so an Invalidate found below could only come from the sort
    // call.
    views.mView.mLog.clear();

    // Init was not run, so there is no root and there are no rows to put in order.
    list.SortIsAscending(false);

    EXPECT_FALSE(list.GetSortIsAscending());
    EXPECT_TRUE(messages.mLog.empty());
    EXPECT_TRUE(Calls(views.mView.mLog, "Invalidate").empty());
}

TEST_F(TypedListFixture, ADoubleClickOnATwistyTogglesTheRowAndIsConsumed)
{
    Add(1);
    Add(2);
    Add(21, 2);
    const float height = mViews.mTrack->DataSize().y;

    // y 27 is 8 into the second row (19 + 8) and x 8 lies in its twisty. Opening r2 shows r21, and
    // the data grows by one row of 19.
    EXPECT_TRUE(mList.DoDoubleClick(0, FloatPoint(8.0f, 27.0f)));
    EXPECT_EQ("r1 r2 r21", Rows());
    EXPECT_EQ(height + 19.0f, mViews.mTrack->DataSize().y);
    // A row without children has a twisty area too, but nothing to show.
    EXPECT_TRUE(mList.DoDoubleClick(0, FloatPoint(8.0f, 8.0f)));
    EXPECT_TRUE(mList.DoDoubleClick(0, FloatPoint(8.0f, 27.0f)));
    EXPECT_EQ("r1 r2", Rows());
    // x 60 is off the twisty and no double click function is set, so nothing consumes the click.
    EXPECT_FALSE(mList.DoDoubleClick(0, FloatPoint(60.0f, 8.0f)));
}

TEST_F(TypedListFixture, ADoubleClickElsewhereHandsTheSelectedItemsInRowOrder)
{
    for (int item : {1, 2, 3})
        Add(item);
    // The rows are passed as 3, 1 on purpose: the function must still receive 1, 3.
    mList.GetSelectionManager()->Select({RowOf(3)->GetDataAsSelNode(), RowOf(1)->GetDataAsSelNode()},
        zyl::selection::kDeselectOthers, zyl::selection::kSuppressMessages);
    std::vector<int> selected;
    int clicked = -1;
    mList.SetDoubleClickFxn([&](const std::vector<int>& inSelected, int inClicked) {
        selected = inSelected;
        clicked = inClicked;
        return true;
    });

    // y 25 is in the second row, so the clicked item is 2 although it is not selected.
    EXPECT_TRUE(mList.DoDoubleClick(0, FloatPoint(60.0f, 25.0f)));
    EXPECT_EQ((std::vector<int>{1, 3}), selected);
    EXPECT_EQ(2, clicked);
    // Three rows end at 57, so y 90 hits none. The function is called all the same, with item 0.
    EXPECT_TRUE(mList.DoDoubleClick(0, FloatPoint(60.0f, 90.0f)));
    EXPECT_EQ(0, clicked);
}

// A typed list whose factory serves no geometry for the row "r2".
class HoleyIntList : public IntList
{
public:
    using IntList::IntList;

protected:
    // Wraps the usual factory, so r1 and r3 keep their geometry and only r2 has none.
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<HoleFactory>(IntList::CreateRowGeometryFactory(), "r2");
    }
};

TEST(BasicMultiColumnListTest, ADoubleClickOnARowWithoutGeometryIsAClickOnNoTwisty)
{
    TreeViewPair views;
    HoleyIntList list(views.mTrack);
    list.InsertColumn(kNameAttribute, 100.0f, 15.0f, u"Name", CompareFxnPtr());
    list.SetDefaultCellTextFxn(Named("r"));
    list.Init();
    for (int item : {1, 2, 3})
        list.AddItem(item, 0, nullptr, nullptr);
    int clicked = -1;
    list.SetDoubleClickFxn([&clicked](const std::vector<int>&, int inClicked) {
        clicked = inClicked;
        return true;
    });

    // Where r2's twisty would be.
    EXPECT_TRUE(list.DoDoubleClick(0, FloatPoint(8.0f, 27.0f)));
    // Without geometry there is no twisty to hit, so the click goes on to the function with the
    // row's item and toggles nothing.
    EXPECT_EQ(2, clicked);
}

// The items of all rows, collapsed or not, in row order.
std::vector<int> DeepItems(const IntList& inList)
{
    std::vector<int> items;
    for (auto row = inList.GetGeometry()->beginDeep(); row != inList.GetGeometry()->endDeep(); ++row)
    {
        if (const auto* node = dynamic_cast<const IntList::Row*>(*row))
            items.push_back(node->GetItem());
    }
    return items;
}

TEST(BasicMultiColumnListTest, ItemsAddedAtOnceEndAsTheyWouldOneAtATime)
{
    // (item, parent item); names are the tens, so that ties show the order of additions.
    const std::vector<std::pair<int, int>> additions = {{10, 0}, {11, 0}, {20, 0}, {12, 10}, {13, 10}, {21, 10},
        {22, 11}, {14, 12}, {15, 12}, {23, 0}, {16, 99}};
    // The additions cover children (12 under 10), grandchildren (14 under 12) and 16, whose parent
    // 99 does not exist.
    for (const bool sorted : {false, true})
    {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        TreeViewPair singleViews;
        TreeViewPair atOnceViews;
        IntList single(singleViews.mTrack);
        IntList atOnce(atOnceViews.mTrack);
        for (IntList* list : {&single, &atOnce})
        {
            list->InsertColumn(kNameAttribute, 100.0f, 15.0f, u"Name", CompareFxnPtr());
            // Items 10 to 16 all read "1" and 20 to 23 all read "2", so the sorted lists can only
            // agree if ties are settled the same way in both.
            list->SetDefaultCellTextFxn([](int inItem, std::uint32_t, ryncore::UTF16String& ioText) {
                ioText = ryncore::utility::UTF8to16(std::to_string(inItem / 10));
            });
            list->Init();
            // The sort column is set while the list is empty, so sorting is already in force for
            // the first addition.
            if (sorted)
                list->SetSortColumn(0);
        }
        for (const auto& addition : additions)
            single.AddItem(addition.first, addition.second, nullptr, nullptr);
        // The size with no items in the list, which must not change until the callback has
        // returned.
        const std::string empty = Text(atOnceViews.mTrack->DataSize());
        atOnce.AddItemsAtOnce([&] {
            for (const auto& addition : additions)
                atOnce.AddItem(addition.first, addition.second, nullptr, nullptr);
            // Nothing is laid out meanwhile.
            EXPECT_EQ(empty, Text(atOnceViews.mTrack->DataSize()));
        });

        EXPECT_EQ(DeepItems(single), DeepItems(atOnce));
        // Once the callback is over the layout must have caught up, to the same size as adding one
        // by one gives.
        EXPECT_EQ(Text(singleViews.mTrack->DataSize()), Text(atOnceViews.mTrack->DataSize()));
    }
}

// Does nothing of its own; the drop function just needs a tracker to return.
class FixedTracker : public zyl::trackview::Tracker
{
public:
    explicit FixedTracker(zyl::trackview::TrackView* inView) : Tracker(inView, false, false) {}
};

TEST_F(TypedListFixture, TheOtherHooksCallTheirFunctionsWhenSet)
{
    Add(1);
    boost::intrusive_ptr<rynui::ui::UI_Node> node(new rynui::ui::UI_Node);
    // No functions are set yet, so the hooks must answer false or null, and the drag must simply
    // do nothing, without calling an empty function.
    EXPECT_FALSE(mList.DoContextMenu(FloatPoint(5.0f, 5.0f), *node));
    EXPECT_EQ(nullptr, mList.DoServeDropTracker(FloatPoint(), false, nullptr));
    EXPECT_FALSE(mList.DoProcessOnOpenSelected());
    mList.DoStartDragOut(FloatPoint());

    Log calls;
    // Comparing addresses shows that the very node given to DoContextMenu arrives here, not a
    // copy. The item comes from the point: 5,5 lies in the row of item 1.
    mList.SetContextMenuFxn([&](int inItem, const FloatPoint& inPoint, rynui::ui::UI_Node& inNode) {
        calls.push_back("menu " + std::to_string(inItem) + " " + trackviewtest::Text(inPoint)
            + (&inNode == node.get() ? " node" : ""));
    });
    mList.SetDropTrackerFxn([&](const FloatPoint&, bool inHover, zyl::trackview::TrackerDragAndDropInterface*) {
        calls.push_back(std::string("drop ") + (inHover ? "hover" : "press"));
        return std::unique_ptr<zyl::trackview::Tracker>(new FixedTracker(mViews.mTrack));
    });
    mList.SetDragOutFxn([&](const FloatPoint& inPoint) { calls.push_back("drag " + trackviewtest::Text(inPoint)); });
    mList.SetOpenSelectedFxn([&] {
        calls.push_back("open");
        return true;
    });

    EXPECT_TRUE(mList.DoContextMenu(FloatPoint(5.0f, 5.0f), *node));
    EXPECT_NE(nullptr, mList.DoServeDropTracker(FloatPoint(), true, nullptr));
    mList.DoStartDragOut(FloatPoint(3.0f, 4.0f));
    EXPECT_TRUE(mList.DoProcessOnOpenSelected());
    EXPECT_EQ((Log{"menu 1 5,5 node", "drop hover", "drag 3,4", "open"}), calls);
}

TEST_F(TypedListFixture, ClearedRowsUnregisterSoTheirItemsMayComeBack)
{
    Add(1);
    Add(11, 1);
    mList.ClearRootEntry();
    mList.ResizeHierarchy();
    // Item 1 is no longer known, so 11 finds no parent and is dropped. A registration left over
    // would have led to a row that was cleared away.
    Add(11, 1);
    EXPECT_EQ("", Rows());
    Add(1);
    Add(11, 1);
    ASSERT_NE(nullptr, RowOf(11));
    EXPECT_EQ(RowOf(1), RowOf(11)->GetParent());
}

TEST_F(TypedListFixture, AnItemAddedTwiceIsFoundAtItsNewestRowUntilThatGoes)
{
    Add(1);
    // Keeps the first row alive after RemoveEntry, so that its end comes at the reset below.
    HierarchyEntryPtr older(RowOf(1));
    Add(1);
    Add(11, 1);
    ASSERT_EQ(2u, mList.GetRootEntry()->GetChildren().size());
    // Of the two rows for item 1, the one added last took the child.
    EXPECT_NE(older.get(), RowOf(11)->GetParent());

    // Dropping the older row leaves the newer one registered.
    mList.RemoveEntry(older.get());
    // When the older row ends it must not take the registration of the newer one with it. If it
    // did, 12 would find no parent and the newer row would keep one child, not two.
    older.reset();
    Add(12, 1);
    EXPECT_EQ(2u, RowOf(11)->GetParent()->GetChildren().size());
}

TEST(BasicMultiColumnListTest, ARowHeldPastItsListNoLongerReachesIt)
{
    HierarchyEntryPtr kept;
    // Outlives the list, whose icon function captures it by reference.
    const Image icon(new TestImage);
    {
        TreeViewPair views;
        IntList list(views.mTrack);
        list.InsertColumn(kNameAttribute, 100.0f, 15.0f, u"Name", CompareFxnPtr());
        list.Init();
        list.SetIconFxn([&icon](int) { return icon; });
        list.AddItem(1, 0, nullptr, nullptr);
        // This pointer keeps the row alive when the list ends at the closing brace.
        kept = list.GetRootEntry()->GetChildren().front();
    }
    auto* row = dynamic_cast<IntList::Row*>(kept.get());
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(nullptr, row->GetList());
    // The icon function belonged to the list, so the row has to answer null now and must not try
    // to call it. Its selection node comes from the row itself and remains available.
    EXPECT_EQ(nullptr, row->GetNodeIcon());
    EXPECT_NE(nullptr, row->GetDataAsSelNode());
}

} // namespace
