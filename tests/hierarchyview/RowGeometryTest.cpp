/*
 * Checks where the parts of a single row sit, which points select it and what it draws, for a
 * plain tree and for a tree list with columns. Each fixture builds a one-child hierarchy, and its
 * Row asks a row factory for that child's geometry at a chosen origin. Draw runs the same geometry
 * through a pictor on a recording supplier, so drawing is compared as text, call by call and in
 * order. Expected numbers follow from the origin plus fixed offsets and a text width of 6.6 per
 * character, so "abc" is 19.8 wide and "abcdef" 39.6.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/hierarchyview/BasicTreeListRowGeometry.h"
#include "zyl/hierarchyview/BasicTreeRowGeometry.h"
#include "zyl/selection/ActiveManager.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/Theme.h"

#include <gtest/gtest.h>

namespace {

using namespace hierarchytest;
using trackviewtest::Log;

// Smaller than the 16x16 icon area and not square, so centring shifts it by a different amount on
// each axis: (16-10)/2 = 3 across and (16-12)/2 = 2 down.
class TestImage : public rynui::pictor::ImageInterface
{
public:
    std::int32_t GetWidth() const override { return 10; }
    std::int32_t GetHeight() const override { return 12; }
};

// A selectable entry with an icon, or with none when mIcon is null.
class IconEntry : public SelectableEntry
{
public:
    using SelectableEntry::SelectableEntry;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return mIcon; }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> mIcon{new TestImage};
};

// How the recording surface writes a brush of inColor.
std::string BrushText(const rynui::pictor::ColorRGBA& inColor)
{
    // Going through the supplier's own description keeps expected strings in step with how
    // recorded calls spell a brush, without writing theme colour values into the tests.
    rynui::pictor::RecordingSupplier supplier;
    return rynui::pictor::BrushP(supplier, inColor).Get()->Describe();
}

// A shown root with the entry "abc" under it, in a tree with icons.
class TreeRowFixture : public ::testing::Test
{
protected:
    TreeRowFixture()
    {
        auto* root = new SelectableEntry("root", nullptr);
        mEntry = new IconEntry("abc", root);
        root->AddChild(HierarchyEntryPtr(mEntry), false);
        mTree.mNextRoot = root;
        mTree.BuildHierarchy();
    }

    std::unique_ptr<TreeRowGeometry> Row(const FloatPoint& inOrigin = FloatPoint(20.0f, 57.0f))
    {
        // The factory is a temporary, so the geometry it serves has to work after the factory is
        // gone.
        return BasicTreeRowGeoFactory(&mTree, mViews.mTrack, true).ServeRowGeometry(mEntry, inOrigin);
    }

    Log Draw()
    {
        rynui::pictor::Pictor pictor({}, &mSupplier);
        Row()->ImageNode(*mTree.GetGeometry(), pictor, FloatRect(20.0f, 57.0f, 200.0f, 19.0f), true);
        return pictor.GetRecordedCalls();
    }

    // mTree is constructed from mViews.mTrack, so mViews must stay declared before it.
    TreeViewPair mViews;
    TestTree mTree{mViews.mTrack};
    // Borrowed: the HierarchyEntryPtr handed to the root in the constructor does the owning.
    IconEntry* mEntry;
    rynui::pictor::RecordingSupplier mSupplier;
};

TEST_F(TreeRowFixture, PartsOfATreeRowSitAtTheirOffsetsFromTheOrigin)
{
    const std::unique_ptr<TreeRowGeometry> row = Row();

    // From origin (20, 57) the twisty is 2 in and 2 down, the icon 17 in and the label 38 in. The
    // highlight is the label grown by 1 on each side: 58-1 = 57 and 19.8+2 = 21.8.
    EXPECT_EQ(Text(row->GetNodeExpansionArea()), "22,59,14,14");
    EXPECT_EQ(Text(row->GetIconRect()), "37,59,16,16");
    EXPECT_EQ(Text(row->GetRowRect()), "58,59,19.8,16");
    EXPECT_EQ(Text(row->GetHighlightRect()), "57,58,21.8,18");
    EXPECT_TRUE(row->DrawFocusMarquee());
}

TEST_F(TreeRowFixture, TheSelectAreaIsTheIconAndTheHighlightButNotTheTwisty)
{
    const std::unique_ptr<TreeRowGeometry> row = Row();

    // The twisty spans 22 to 36, so x 25 falls on it. The point (78, 75) lies past the label's
    // right edge, 77.8, yet inside the highlight, which ends at 78.8.
    EXPECT_FALSE(row->PointInSelectArea(FloatPoint(25.0f, 62.0f)));
    EXPECT_TRUE(row->PointInSelectArea(FloatPoint(40.0f, 60.0f)));
    EXPECT_TRUE(row->PointInSelectArea(FloatPoint(78.0f, 75.0f)));
    EXPECT_FALSE(row->PointInSelectArea(FloatPoint(79.0f, 60.0f)));
    // Touching the highlight's right edge is no overlap.
    EXPECT_FALSE(row->RectOverlapsSelectArea(FloatRect(78.8f, 60.0f, 5.0f, 5.0f)));
    EXPECT_TRUE(row->RectOverlapsSelectArea(FloatRect(78.0f, 60.0f, 5.0f, 5.0f)));
}

TEST_F(TreeRowFixture, DrawsTheIconCentredThenTheLabelInThemeColours)
{
    // The label's baseline centres ascent 8.8 and descent 2.2 in 16.
    EXPECT_EQ(Draw(),
        (Log{"DrawImage(image(10x12), 40,61, 1)",
            "DrawString(\"abc\", 58,70.3, 0, 2, 19.8, " + BrushText(rynui::ui::GetColor(305)) + ")"}));
}

TEST_F(TreeRowFixture, ASelectedRowIsFilledInTheCustomColours)
{
    mTree.SelectEntry(mEntry, false);
    mTree.SetCustomTextColor(rynui::pictor::ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
    mTree.SetCustomSelectionColor(rynui::pictor::ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));

    const Log calls = Draw();

    // The icon is still the first call; the fill must come before the text or it would cover it.
    // The fill takes the label's rectangle, not the larger highlight.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], "FillRect(58,59,19.8,16, brush(0,0,1,1))");
    EXPECT_EQ(calls[2], "DrawString(\"abc\", 58,70.3, 0, 2, 19.8, brush(1,0,0,1))");
}

TEST_F(TreeRowFixture, AnEntryWithoutAnImageKeepsTheIconsRoom)
{
    // Draw and Row build a new geometry on each call, so a change made after BuildHierarchy is
    // still picked up.
    mEntry->mIcon = nullptr;

    const Log calls = Draw();

    ASSERT_EQ(calls.size(), 1u);
    // rfind with position 0 can match at the start alone, which makes this a prefix test: the
    // label still begins at 58.
    EXPECT_EQ(calls[0].rfind("DrawString(\"abc\", 58,", 0), 0u) << calls[0];
    EXPECT_EQ(Text(Row()->GetRowRect()), "58,59,19.8,16");
}

// A hidden root with "abcdef" under it in a list of columns 100 (attribute 5) and 50 (6).
class TreeListRowFixture : public ::testing::Test
{
protected:
    TreeListRowFixture()
    {
        auto* root = new SelectableEntry("root", nullptr);
        mEntry = new IconEntry("abcdef", root);
        root->AddChild(HierarchyEntryPtr(mEntry), false);
        mList.SetColumns({{5, 100.0f}, {6, 50.0f}});
        mList.mNextRoot = root;
        mList.BuildHierarchy();
    }

    // The active manager is set outside the fixture and would carry over into later tests. A
    // destructor body runs before the members are destroyed, so it is reset while mList still
    // exists.
    ~TreeListRowFixture() override { zyl::selection::SetActiveManager(nullptr); }

    std::unique_ptr<TreeRowGeometry> Row(bool inHasIcon, bool inFlat, const FloatPoint& inOrigin)
    {
        return BasicTreeListRowGeoFactory(&mList, mViews.mTrack, inHasIcon, inFlat).ServeRowGeometry(mEntry, inOrigin);
    }

    Log Draw()
    {
        rynui::pictor::Pictor pictor({}, &mSupplier);
        // The rectangle starts at x 10 while the row's origin is 0, so the expected calls show
        // which positions come from the origin.
        Row(false, true, FloatPoint(0.0f, 0.0f))
            ->ImageNode(*mList.GetGeometry(), pictor, FloatRect(10.0f, 0.0f, 150.0f, 19.0f), true);
        return pictor.GetRecordedCalls();
    }

    TreeViewPair mViews;
    TestTreeList mList{mViews.mTrack, true};
    IconEntry* mEntry;
    rynui::pictor::RecordingSupplier mSupplier;
};

TEST_F(TreeListRowFixture, TheLabelStartsAfterTheTwistyAndIconItHas)
{
    struct Case
    {
        bool hasIcon;
        bool flat;
        const char* expansion;
        const char* icon;
        const char* label;
    };
    // A part the row lacks reports an all-zero rectangle rather than an empty one at the origin.
    // The label closes up over missing parts: 5 with neither, 4+16+5 = 25 after an icon, and
    // 17+16+5 = 38 when a twisty comes first.
    for (const Case& c : {Case{false, true, "0,0,0,0", "0,0,0,0", "5,21,39.6,16"},
             Case{true, true, "0,0,0,0", "4,21,16,16", "25,21,39.6,16"},
             Case{true, false, "2,21,14,14", "17,21,16,16", "38,21,39.6,16"}})
    {
        const std::unique_ptr<TreeRowGeometry> row = Row(c.hasIcon, c.flat, FloatPoint(0.0f, 19.0f));
        EXPECT_EQ(Text(row->GetNodeExpansionArea()), c.expansion);
        EXPECT_EQ(Text(row->GetIconRect()), c.icon);
        EXPECT_EQ(Text(row->GetRowRect()), c.label);
        EXPECT_FALSE(row->DrawFocusMarquee());
    }
}

TEST_F(TreeListRowFixture, TheHighlightIsCutAtTheFirstColumnsEdge)
{
    // The label's 5 to 44.6 widened by 2 on each side gives 3 to 46.6, well within the column of
    // 100. At width 30 the highlight stops 3 short of the edge, at 27, leaving 24.
    EXPECT_EQ(Text(Row(false, true, FloatPoint(0.0f, 19.0f))->GetHighlightRect()), "3,19,43.6,16");

    mList.SetColumnWidth(0, 30.0f);
    EXPECT_EQ(Text(Row(false, true, FloatPoint(0.0f, 19.0f))->GetHighlightRect()), "3,19,24,16");
}

TEST_F(TreeListRowFixture, ClicksSelectNearTheLabelOrOnAnotherColumnsText)
{
    const std::unique_ptr<TreeRowGeometry> row = Row(false, true, FloatPoint(0.0f, 19.0f));

    // The highlight (3, 19, 43.6, 16) reaches 5 further sideways and 3 further up.
    EXPECT_TRUE(row->PointInSelectArea(FloatPoint(-1.0f, 17.0f)));
    // The widened area ends at 46.6+5 = 51.6, so 51 is in and 60 is out.
    EXPECT_TRUE(row->PointInSelectArea(FloatPoint(51.0f, 30.0f)));
    EXPECT_FALSE(row->PointInSelectArea(FloatPoint(60.0f, 30.0f)));
    // Column 1's text spans 98 to 141.6.
    EXPECT_TRUE(row->PointInSelectArea(FloatPoint(120.0f, 25.0f)));
    // Still inside column 1, which ends at 150, but past its text; 200 is beyond both columns.
    EXPECT_FALSE(row->PointInSelectArea(FloatPoint(145.0f, 25.0f)));
    EXPECT_FALSE(row->PointInSelectArea(FloatPoint(200.0f, 25.0f)));
    EXPECT_TRUE(row->RectOverlapsSelectArea(FloatRect(130.0f, 30.0f, 5.0f, 5.0f)));
    // Spans 60 to 90, in the gap between the label's area and column 1's text.
    EXPECT_FALSE(row->RectOverlapsSelectArea(FloatRect(60.0f, 30.0f, 30.0f, 5.0f)));
}

TEST_F(TreeListRowFixture, DrawsOneCellPerColumnFromTheLabelOn)
{
    const std::string brush = BrushText(rynui::ui::GetColor(305));

    // Cell 0 runs from the label to column 0's edge, cell 1 from 6 into column 1; each
    // text is 3 narrower than its cell.
    EXPECT_EQ(Draw(), (Log{"DrawString(\"abcdef\", 5,13.3, 0, 3, 92, " + brush + ")",
                          "DrawString(\"abcdef\", 106,13.3, 0, 3, 41, " + brush + ")"}));
}

TEST_F(TreeListRowFixture, ASelectionUnderAnInactiveManagerIsDimmedOnlyWhenAsked)
{
    mList.SelectEntry(mEntry, false);
    // Held for the whole test, so the manager made active on the next line stays alive while the
    // rows are drawn.
    const boost::intrusive_ptr<zyl::selection::Manager> other(new zyl::selection::Manager(nullptr));
    zyl::selection::SetActiveManager(other.get());
    const rynui::pictor::ColorRGBA fill = rynui::ui::GetColor(234);
    const rynui::pictor::ColorRGBA dimmed(fill.GetRed(), fill.GetGreen(), fill.GetBlue(), 0.45f);

    // With no icon in these rows the selection fill is the first call. It covers both columns from
    // x 0, not just the label as in the plain tree.
    EXPECT_EQ(Draw().front(), "FillRect(0,0,150,19, " + BrushText(fill) + ")");

    mList.SetShowIfInactiveSelMgr(true);
    EXPECT_EQ(Draw().front(), "FillPath(path(rect(0,0,150,19)), " + BrushText(dimmed) + ")");

    // The flag is still on here: once the list's own manager is active, the fill is back to full
    // strength.
    zyl::selection::SetActiveManager(mList.GetSelectionManager());
    EXPECT_EQ(Draw().front(), "FillRect(0,0,150,19, " + BrushText(fill) + ")");
}

} // namespace
