/*
 * Checks the adapter that creates multi-column tree lists and carries their settings between a
 * property list and the live view. Most tests make a list with NewList(), pass a section through
 * ReadSection or WriteSection, and compare the columns, header height and flags that result. A new
 * list starts with three sample columns, and reading a section replaces them even when the section
 * is empty. Title translation depends on a process-wide localiser, so tests that rely on it set it
 * themselves. One test builds the list through a whole layout and selects a row in it.
 */
#include "rynui/LayoutTestSupport.h"
#include "sharedui/UIMultiTreeListTestSupport.h"

#include "zyl/selection/Manager.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/proplist/PropList.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using mtltest::NodeP;
using ryncore::proplist::PropList;
using zyl::UIMultiTreeList;
using zyl::UIMultiTreeListNode;
using zyl::UIMultiTreeListView;

// Looks the adapter up by the name layouts use. A missing registration throws and so fails the
// calling test, where following a null pointer would end the whole run.
const rynui::ui::UI_NodeAdapterBase& Adapter()
{
    const rynui::ui::UI_NodeAdapterBase* adapter = rynui::ui::UI_NodeAdapterBase::Find("zyl::UIMultiTreeList");
    if (adapter == nullptr)
        throw std::runtime_error("no adapter");
    return *adapter;
}

// The new pointer takes its own count on the node while the reference from CreateNode still lives,
// so the node is not freed in between. A node of another class gives null.
boost::intrusive_ptr<UIMultiTreeList> NewList()
{
    return boost::intrusive_ptr<UIMultiTreeList>(dynamic_cast<UIMultiTreeList*>(Adapter().CreateNode().get()));
}

// A copy of one column's settings, so that whole sets can be compared at once and kept from before
// a change.
struct Column
{
    std::u16string title;
    // The number by which a row is asked for its text in this column; it is separate from the
    // column's position.
    std::uint32_t attribute;
    float width;
    float minimum;

    // Widths are compared exactly, which works because the tests expect values that were set as
    // they stand and not computed.
    friend bool operator==(const Column& inA, const Column& inB)
    {
        return inA.title == inB.title && inA.attribute == inB.attribute && inA.width == inB.width
            && inA.minimum == inB.minimum;
    }
};

std::vector<Column> Columns(const UIMultiTreeListView& inView)
{
    std::vector<Column> columns;
    for (std::uint16_t i = 0; i < inView.GetNumberOfColumns(); ++i)
    {
        Column column{u"", inView.GetColumnAttr(i), inView.GetColumnWidth(i), inView.GetMinColumnWidth(i)};
        // The title comes back through an output argument, so it is filled in after the other
        // three values.
        inView.GetColumnDescriptor(i, column.title);
        columns.push_back(column);
    }
    return columns;
}

// Sets the process-wide localiser for one test: the base class answers a key's default text.
struct ScopedLocalizer
{
    // The member is already built when this body runs, so the address handed over is that of a
    // finished object.
    ScopedLocalizer() { ryncore::config::Localizer::Set(&localizer); }
    // Leaves no localiser set, whatever was there before, so these scopes must not be nested.
    ~ScopedLocalizer() { ryncore::config::Localizer::Set(nullptr); }
    ryncore::config::Localizer localizer;
};

TEST(UIMultiTreeListAdapter, IsRegisteredOverTheSubViewAdapterWithItsSevenKeys)
{
    const rynui::ui::UI_NodeAdapterBase& adapter = Adapter();
    EXPECT_EQ(adapter.GetBaseAdapter(), rynui::ui::GetUI_SubViewAdapter());
    EXPECT_TRUE(adapter.IsPublic());
    EXPECT_FALSE(adapter.IsAbstract());
    EXPECT_FALSE(adapter.LaysOutChildren());
    EXPECT_EQ(adapter.GetDefaultSize(), ryncore::geom::PointT<float>(200.0f, 200.0f));
    // Compared as a sequence, so the order of the keys matters as well as their names.
    EXPECT_EQ(adapter.ListSectionKeys(), (std::vector<ryncore::UTF8String>{"columns", "headerHeight", "showHeader",
                                             "hasIcons", "fullRowSelect", "wantsDropFudge", "isFlatList"}));
}

TEST(UIMultiTreeListAdapter, ANewNodeIsAShownReadyListOfThreeColumnsShowingPlaceholderTexts)
{
    const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->UI_IsShown());
    UIMultiTreeListView& view = *list->GetTreeControl();
    // These sample widths and the minimum of 15 belong to a new node; columns read from a section
    // get width 100 and minimum 20 instead.
    EXPECT_EQ(Columns(view), (std::vector<Column>{{u"Column 1", 0, 200.0f, 15.0f}, {u"Column 2", 1, 100.0f, 15.0f},
                                 {u"Column 3", 2, 160.0f, 15.0f}}));
    ASSERT_NE(view.GetRootEntry(), nullptr);
    ASSERT_NE(view.GetSelectionManager(), nullptr);
    ASSERT_NE(view.GetController(), nullptr);

    // The 7 given here reappears in the placeholder text, Lala7, for the first and the third
    // column alike.
    const NodeP row(new UIMultiTreeListNode(&view, 7, false, nullptr));
    view.InsertItem(row);
    for (std::uint32_t attribute : {0u, 2u})
    {
        std::u16string text;
        row->GetCellText(attribute, text);
        EXPECT_EQ(text, u"Lala7");
    }
}

TEST(UIMultiTreeListAdapter, AnEmptySectionLeavesOneUntitledColumnAndTheDefaults)
{
    const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
    UIMultiTreeListView& view = *list->GetTreeControl();
    // Both settings are moved away from their defaults first. Finding them true afterwards shows
    // that a missing key restores the default and does not leave the old value.
    view.SetHasIcons(false);
    list->SetShowHeader(false);
    Adapter().ReadSection(list, PropList());
    EXPECT_EQ(Columns(view), (std::vector<Column>{{u"", 0, 100.0f, 20.0f}}));
    EXPECT_EQ(view.GetSortColumn(), 0u);
    EXPECT_EQ(list->GetHeaderHeight(), 20.0f);
    EXPECT_TRUE(list->GetShowHeader());
    EXPECT_TRUE(view.GetHasIcons());
    EXPECT_TRUE(view.GetFullRowSelect());
    EXPECT_TRUE(view.GetWantsDropFudge());
    EXPECT_FALSE(view.GetIsFlatList());

    // A title list that is present but empty must act like a missing one: the list still ends up
    // with a single untitled column.
    PropList emptyColumns;
    emptyColumns.SetValue("columns", std::vector<std::u16string>());
    Adapter().ReadSection(list, emptyColumns);
    EXPECT_EQ(Columns(view), (std::vector<Column>{{u"", 0, 100.0f, 20.0f}}));
}

TEST(UIMultiTreeListAdapter, WritingAndReadingBackKeepsTitlesHeaderAndFlagsButRenumbersColumns)
{
    const ScopedLocalizer localizer;
    const boost::intrusive_ptr<UIMultiTreeList> source = NewList();
    // Every value differs from its default, such as 17 against 20 for the header, so a key lost on
    // the way out or back would show in the copy.
    PropList section;
    section.SetValue("columns", std::vector<std::u16string>{u"Name", u"$$$/zyl/test/Size=Size in bytes"});
    section.SetValue("headerHeight", 17.0f);
    section.SetValue("showHeader", false);
    section.SetValue("hasIcons", false);
    section.SetValue("fullRowSelect", false);
    section.SetValue("wantsDropFudge", false);
    section.SetValue("isFlatList", true);
    Adapter().ReadSection(source, section);
    // Only titles are kept for columns. This width of 250 is not written, and the copy has 100
    // again.
    source->GetTreeControl()->SetColumnWidth(0, 250.0f);

    PropList written;
    Adapter().WriteSection(source, written);
    std::vector<std::u16string> titles;
    ASSERT_TRUE(written.GetValue("columns", titles));
    // The title is written as it was shown: the part before the equals sign is gone, so the
    // written section no longer holds the translation key.
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Name", u"Size in bytes"}));

    const boost::intrusive_ptr<UIMultiTreeList> copy = NewList();
    Adapter().ReadSection(copy, written);
    UIMultiTreeListView& view = *copy->GetTreeControl();
    // Attributes are given by position on reading, 0 for the first title and 1 for the second.
    EXPECT_EQ(Columns(view), (std::vector<Column>{{u"Name", 0, 100.0f, 20.0f}, {u"Size in bytes", 1, 100.0f, 20.0f}}));
    EXPECT_EQ(copy->GetHeaderHeight(), 17.0f);
    EXPECT_FALSE(copy->GetShowHeader());
    EXPECT_FALSE(view.GetHasIcons());
    EXPECT_FALSE(view.GetFullRowSelect());
    EXPECT_FALSE(view.GetWantsDropFudge());
    EXPECT_TRUE(view.GetIsFlatList());
}

TEST(UIMultiTreeListAdapter, WithoutALocaliserTitlesStayAsWritten)
{
    // Set explicitly, so the result does not depend on which test ran before.
    ryncore::config::Localizer::Set(nullptr);
    const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
    PropList section;
    section.SetValue("columns", std::vector<std::u16string>{u"$$$/zyl/test/Size=Size"});
    Adapter().ReadSection(list, section);
    std::u16string title;
    list->GetTreeControl()->GetColumnDescriptor(0, title);
    EXPECT_EQ(title, u"$$$/zyl/test/Size=Size");
}

TEST(UIMultiTreeListAdapter, AListWithoutColumnsWritesAnEmptyTitleList)
{
    const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
    // Removes the first column again and again, as the rest move down to index 0.
    while (list->GetTreeControl()->GetNumberOfColumns() > 0)
        list->GetTreeControl()->RemoveColumn(0);
    PropList written;
    Adapter().WriteSection(list, written);
    // Starts with a value so that an empty result proves the key was written and read. Reading
    // such a section back gives one untitled column, not none.
    std::vector<std::u16string> titles{u"stale"};
    ASSERT_TRUE(written.GetValue("columns", titles));
    EXPECT_TRUE(titles.empty());
}

TEST(UIMultiTreeListAdapter, ANodeOfAnotherClassIsAnInvalidTypeConversion)
{
    // A plain sub view is the kind of node the base adapter serves, so it is close to a list but
    // still not one.
    const rynui::ui::UI_NodeP other(new rynui::ui::UI_SubView);
    PropList section;
    // Wraps both directions as functions so that they share the same error checks; each must
    // refuse the node.
    for (const auto& call : {std::function<void()>([&] { Adapter().ReadSection(other, section); }),
             std::function<void()>([&] { Adapter().WriteSection(other, section); })})
    {
        try
        {
            call();
            ADD_FAILURE() << "no error";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), 105);
            EXPECT_EQ(error.GetNumber2(), 21);
        }
    }
    // The refused write must not leave a partly filled section behind.
    EXPECT_EQ(section.Size(), 0u);
}

// A layout holding one list under the id "FilesList", in a plain view.
std::string FilesLayout()
{
    // Sets just two of the seven keys; the others take their defaults when the layout is read.
    PropList own;
    own.SetValue("columns", std::vector<std::u16string>{u"Name", u"Size", u"Type", u"Date Modified"});
    own.SetValue("headerHeight", 17.0f);
    return layouttest::OneNodeLayout("zyl::UIMultiTreeList", own, "FilesList", {0.0f, 0.0f, 300.0f, 200.0f});
}

// A host that never calls Init again selects rows in the hierarchy the layout left.
TEST(UIMultiTreeListAdapter, AListBuiltFromALayoutSelectsItsRowsWithoutAnotherInit)
{
    // Declared before the tree and so destroyed after it, because the built nodes were given its
    // address.
    rynui::pictor::RecordingSupplier supplier;
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> ids;
    const rynui::ui::UI_NodeP root = rynui::ui::UI_NodeBuilder(FilesLayout()).Build(&supplier, ids);
    auto* list = dynamic_cast<UIMultiTreeList*>(ids["FilesList"]);
    ASSERT_NE(list, nullptr);
    UIMultiTreeListView& view = *list->GetTreeControl();
    EXPECT_EQ(view.GetNumberOfColumns(), 4u);
    EXPECT_EQ(list->GetHeaderHeight(), 17.0f);
    // The scroll view gets what the header leaves: it starts at y 17 and is 200 - 17 = 183 high.
    EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF(), ryncore::geom::FloatRect(0.0f, 17.0f, 300.0f, 183.0f));

    const NodeP first(new UIMultiTreeListNode(&view, 1, false, nullptr));
    const NodeP second(new UIMultiTreeListNode(&view, 2, false, nullptr));
    view.InsertItems({first, second});
    view.SelectEntry(second.get(), false);
    // The view and its selection manager must agree on the one selected row, which shows that the
    // two are already connected.
    EXPECT_EQ(view.GetSelected(), UIMultiTreeListView::NodeList{second});
    EXPECT_EQ(view.GetSelectionManager()->SelectedSelectables().size(), 1u);
}

} // namespace

namespace {

// A height that is no size gives the default; any size is kept.
TEST(UIMultiTreeListAdapter, AHeaderHeightThatIsNoSizeGivesTheDefault)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInfinity = std::numeric_limits<float>::infinity();
    // Each case pairs the stored height with the one expected after reading. Zero is a valid size
    // and stays 0, while -50 becomes 20; 1000 is kept although the list is only 200 high.
    const struct
    {
        float stored;
        float read;
    } kCases[] = {{kNaN, 20.0f}, {kInfinity, 20.0f}, {-kInfinity, 20.0f}, {-50.0f, 20.0f}, {0.0f, 0.0f},
        {17.5f, 17.5f}, {1000.0f, 1000.0f}};
    for (const auto& entry : kCases)
    {
        SCOPED_TRACE(entry.stored);
        // A new list for each case, so no height carries over from the one before.
        const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
        list->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
        PropList section;
        section.SetValue("headerHeight", entry.stored);
        Adapter().ReadSection(list, section);
        EXPECT_EQ(list->GetHeaderHeight(), entry.read);
        // The height must also reach the geometry: the scroll view begins where the header ends.
        EXPECT_EQ(list->GetListScrollView()->UI_GetLocalRectF().y, entry.read);
    }
}

// Columns are numbered in 16 bits: a longer title list would wrap the count and be written
// back short, so it is refused before the list changes.
TEST(UIMultiTreeListAdapter, MoreColumnsThanAListCanNumberAreABadSection)
{
    const boost::intrusive_ptr<UIMultiTreeList> list = NewList();
    const std::vector<Column> before = Columns(*list->GetTreeControl());
    PropList section;
    // One more than the 65535 that 16 bits can hold; counted in 16 bits, 65536 would come out as
    // 0.
    section.SetValue("columns", std::vector<std::u16string>(65536, u"Title"));
    // A valid height next to the bad title list. It must not be applied either, so the titles have
    // to be checked before any setting is changed.
    section.SetValue("headerHeight", 30.0f);
    try
    {
        Adapter().ReadSection(list, section);
        ADD_FAILURE() << "no error";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), rynui::ui::kLayoutErrorNumber);
        EXPECT_EQ(error.GetNumber2(), rynui::ui::kLayoutBadSection);
    }
    EXPECT_EQ(Columns(*list->GetTreeControl()), before);
    // Still the height of a new list, not the 30 from the refused section.
    EXPECT_EQ(list->GetHeaderHeight(), 20.0f);
}

} // namespace
