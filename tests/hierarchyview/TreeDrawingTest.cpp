/*
 * Paints small trees through a recording drawing surface and compares the recorded calls, as text
 * and in order, with the expected ones. The fixture builds one entry hierarchy and hands its root
 * to a tree; a test typically sets options, builds the tree and calls Paint, which renders one
 * repaint rectangle and returns the calls. DrawnRows and Only reduce that list to row texts or to
 * the calls of interest, while Brush, Color and Pen write expected values in the surface's own
 * notation. Row geometry factories and twisty images can be replaced, so that missing ones are
 * covered too.
 */
#include "hierarchyview/TreeTestSupport.h"

#include "zyl/utility/ResourceAccess.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/Theme.h"
#include "rynui/utility/PictorImageResourceCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace hierarchytest;
using Calls = std::vector<std::string>;

// A selectable entry that may be a leaf, which has no twisty.
class TwistyEntry : public SelectableEntry
{
public:
    TwistyEntry(std::string inName, HierarchyEntryBase* inParent, bool inExpandable)
        : SelectableEntry(std::move(inName), inParent), mExpandable(inExpandable)
    {
    }
    bool CanExpand() const override { return mExpandable; }
    bool CanCollapse() const override { return mExpandable; }

private:
    bool mExpandable;
};

TwistyEntry* AddEntry(HierarchyEntryBase& ioParent, const std::string& inName, ENodeState inState, bool inExpandable)
{
    // The parent keeps the entry through the pointer passed to AddChild; the raw pointer returned
    // is valid only as long as the parent holds the child.
    auto* child = new TwistyEntry(inName, &ioParent, inExpandable);
    child->SetNodeState(inState);
    ioParent.AddChild(HierarchyEntryPtr(child), false);
    return child;
}

// An image known only by its size, so that a test can tell twisties apart.
class SizedImage : public rynui::pictor::ImageInterface
{
public:
    SizedImage(std::int32_t inWidth, std::int32_t inHeight) : mWidth(inWidth), mHeight(inHeight) {}
    std::int32_t GetWidth() const override { return mWidth; }
    std::int32_t GetHeight() const override { return mHeight; }

private:
    std::int32_t mWidth;
    std::int32_t mHeight;
};

// The framework's tree rows, except for the entry named mMissing, which gets none.
class GappedFactory : public BasicTreeRowGeoFactory
{
public:
    using BasicTreeRowGeoFactory::BasicTreeRowGeoFactory;

    std::unique_ptr<TreeRowGeometry> ServeRowGeometry(
        const HierarchyEntryBase* inEntry, const FloatPoint& inOrigin) override
    {
        // Null stands for a row without geometry; the base factory still answers for the other
        // entries.
        return NameOf(inEntry) == mMissing ? nullptr : BasicTreeRowGeoFactory::ServeRowGeometry(inEntry, inOrigin);
    }

    std::string mMissing;
};

// A plain tree whose twisties a test may replace, and which may serve no row geometries.
class DrawnTree : public TestTree
{
public:
    using TestTree::TestTree;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetExpandedTwisty() const override
    {
        // With mUseOwnTwisties set, a null member is returned as it is, so a test can take away
        // one image and leave the other.
        return mUseOwnTwisties ? mExpanded : TestTree::GetExpandedTwisty();
    }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetUnExpandedTwisty() const override
    {
        return mUseOwnTwisties ? mCollapsed : TestTree::GetUnExpandedTwisty();
    }

    boost::intrusive_ptr<rynui::pictor::ImageInterface> mExpanded;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> mCollapsed;
    bool mUseOwnTwisties = false;
    bool mHasFactory = true;
    std::string mRowWithoutGeometry;

protected:
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        if (!mHasFactory)
            return nullptr;
        auto factory = std::make_unique<GappedFactory>(this, GetTrackView(), true);
        // The name is copied at creation, so mRowWithoutGeometry has to be set before the tree
        // asks for its factory; a later change does not reach an existing one.
        factory->mMissing = mRowWithoutGeometry;
        return factory;
    }
};

// A shown root with a (a leaf), b (expanded, with the leaf b1) and c (collapsed, with the
// leaf c1): rows root, a, b, b1, c at y 0, 19, 38, 57 and 76; the view shows 100 by 100.
class TreeDrawingFixture : public ::testing::Test
{
protected:
    TreeDrawingFixture()
    {
        mRoot = new TwistyEntry("root", nullptr, true);
        mTree.mNextRoot = mRoot;
        mA = AddEntry(*mRoot, "a", kExpanded, false);
        mB = AddEntry(*mRoot, "b", kExpanded, true);
        mB1 = AddEntry(*mB, "b1", kExpanded, false);
        // c is collapsed, so c1 exists in the hierarchy but takes no row, and the five rows end at
        // 5 * 19 = 95.
        mC = AddEntry(*mRoot, "c", kCollapsed, true);
        AddEntry(*mC, "c1", kExpanded, false);
        mTree.SetDrawShadowBox(false);
    }

    // Each call makes a new Pictor, so the result holds the calls of this repaint alone.
    Calls Paint(const FloatRect& inRect)
    {
        rynui::pictor::Pictor pictor({}, &mSupplier);
        mTree.DoImageRect(inRect, pictor);
        return pictor.GetRecordedCalls();
    }

    // The texts of the rows drawn, in order.
    static std::string DrawnRows(const Calls& inCalls)
    {
        std::string rows;
        for (const std::string& call : inCalls)
        {
            // rfind at position 0 can match only at the start, so this is a prefix test. The
            // prefix is 12 characters long, quote included, and the text runs up to the next
            // quote: DrawString("b1", ... gives b1. A quote inside a name would cut it short.
            if (call.rfind("DrawString(\"", 0) == 0)
                rows += (rows.empty() ? "" : " ") + call.substr(12, call.find('"', 12) - 12);
        }
        return rows;
    }

    // Gives text such as brush(0.52,0.52,0.52,0.5). Color relies on the word before the bracket
    // being five letters long and puts its own in that place.
    std::string Brush(const rynui::pictor::ColorRGBA& inColor)
    {
        return rynui::pictor::BrushP(mSupplier, inColor).Get()->Describe();
    }
    // A colour as the surface writes it: "color(r,g,b,a)".
    std::string Color(const rynui::pictor::ColorRGBA& inColor) { return "color" + Brush(inColor).substr(5); }
    std::string Pen(const rynui::pictor::ColorRGBA& inColor, float inWidth)
    {
        return rynui::pictor::PenP(mSupplier, inColor, inWidth).Get()->Describe();
    }
    static rynui::pictor::ColorRGBA Theme(std::int32_t inIndex) { return rynui::ui::GetColor(inIndex); }

    // mViews is declared before mTree because the tree's initialiser reads mViews.mTrack;
    // destruction runs in reverse, so the tree goes while its view still exists.
    TreeViewPair mViews;
    DrawnTree mTree{mViews.mTrack};
    rynui::pictor::RecordingSupplier mSupplier;
    TwistyEntry* mRoot;
    TwistyEntry* mA;
    TwistyEntry* mB;
    TwistyEntry* mB1;
    TwistyEntry* mC;
};

// Only the drawing calls whose text holds one of inParts.
Calls Only(const Calls& inCalls, std::initializer_list<const char*> inParts)
{
    Calls kept;
    for (const std::string& call : inCalls)
    {
        // A call holding several of the parts is kept once, and the kept calls stay in drawing
        // order.
        if (std::any_of(inParts.begin(), inParts.end(),
                [&call](const char* inPart) { return call.find(inPart) != std::string::npos; }))
            kept.push_back(call);
    }
    return kept;
}

// The row has its own SaveState and RestoreState inside the outer pair, so its clip is gone before
// the shadow and border are drawn. The background fills just the repaint strip, y 20 to 30, while
// the border spans the whole view and the view feedback is that view less 4 on each side:
// 4,4,92,92.
TEST_F(TreeDrawingFixture, LayersGoBackgroundRowsThenShadowBorderMarqueeAndViewFeedback)
{
    mTree.BuildHierarchy();
    mTree.SetFocusItem(mA, false);
    mTree.SetDrawShadowBox(true);
    mTree.SetDrawBorder(true);
    mTree.SetMarqueeRect(FloatRect(5.0f, 6.0f, 30.0f, 40.0f));
    mTree.SetDragFeedback(mA, true);

    // The repaint ends inside row a: the root's row above it is passed, a is drawn across
    // the whole view (clip from the repaint's left edge) and the walk stops.
    const Calls expected = {
        "SaveState()",
        "SetMode(1)",
        "FillRect(0,20,100,10, " + Color(Theme(233)) + ")",
        "SaveState()",
        "ClipRect(0,19,100,19)",
        "DrawString(\"a\", 48,32.3, 0, 2, 6.6, " + Brush(Theme(305)) + ")",
        "StrokePath(path(line(10,38,110,38)), " + Pen(Theme(236), 1.0f) + ")",
        "StrokePath(path(rect(47,20,8.6,18)), pen(0.25,0.25,0.25,0.8,2))",
        "FillPath(path(roundedrect(4,21,92,16,5)), " + Brush(Theme(238)) + ")",
        "StrokePath(path(roundedrect(4,21,92,16,5)), " + Pen(Theme(239), 3.0f) + ")",
        "RestoreState()",
        "DrawListBoxShadow(0,0,100,100)",
        "ClipRect(0,0,100,100)",
        "StrokePath(path(rect(0,0,100,100)), " + Pen(Theme(232), 1.0f) + ")",
        "FillPath(path(roundedrect(5,6,30,40,5)), brush(0.52,0.52,0.52,0.5))",
        "StrokePath(path(roundedrect(5,6,30,40,5)), pen(0.84,0.84,0.84,0.5,3))",
        "StrokePath(path(roundedrect(4,4,92,92,5)), " + Pen(Theme(238), 10.0f) + ")",
        "StrokePath(path(roundedrect(4,4,92,92,5)), " + Pen(Theme(239), 3.0f) + ")",
        "RestoreState()",
    };
    EXPECT_EQ(Paint(FloatRect(0.0f, 20.0f, 100.0f, 10.0f)), expected);
}

TEST_F(TreeDrawingFixture, PaintingRefillsTheRowCacheThatHitTestsStartFrom)
{
    mTree.BuildHierarchy();
    // The lookup gives a row even when y lies past the last cached one, which the checks at 500
    // use to learn where the last paint stopped.
    const auto startRow = [this](float inY) { return NameOf(*mTree.FindEntryInCache(FloatPoint(0.0f, inY))); };

    // A repaint of no height records nothing, not even a saved state, and leaves the cache
    // unfilled, so the lookup answers with the first row.
    EXPECT_TRUE(Paint(FloatRect(0.0f, 40.0f, 100.0f, 0.0f)).empty());
    EXPECT_EQ(startRow(40.0f), "root");

    // From the first row: root lies above the repaint and is passed; b reaches below it.
    EXPECT_EQ(DrawnRows(Paint(FloatRect(0.0f, 25.0f, 100.0f, 20.0f))), "a b");
    EXPECT_EQ(startRow(5.0f), "root");
    EXPECT_EQ(startRow(20.0f), "a");
    EXPECT_EQ(startRow(40.0f), "b");
    EXPECT_EQ(startRow(500.0f), "b");

    // A cached start: only b is passed on the way to b1.
    EXPECT_EQ(DrawnRows(Paint(FloatRect(0.0f, 60.0f, 100.0f, 10.0f))), "b1");
    EXPECT_EQ(startRow(500.0f), "b1");

    // A new layout empties the cache; the next paint fills it with the rows as they are now.
    mTree.CollapseNode(mB, true);
    // The rows are now root, a, b and c, with c moved up to 57. After the paint of y 40 to 50, y
    // 60 finds b, because that walk stopped before c.
    EXPECT_EQ(startRow(60.0f), "root");
    EXPECT_EQ(DrawnRows(Paint(FloatRect(0.0f, 40.0f, 100.0f, 10.0f))), "b");
    EXPECT_EQ(startRow(60.0f), "b");
}

TEST_F(TreeDrawingFixture, AHiddenRootDrawsFromItsFirstChild)
{
    // A second tree over the same view and entries; the fixture's own tree is not built here.
    // Without the root's row, a lies at 0 and b at 19, so a repaint down to y 30 ends before b1 at
    // 38.
    DrawnTree hidden(mViews.mTrack, true);
    hidden.mNextRoot = mRoot;
    hidden.BuildHierarchy();
    rynui::pictor::Pictor pictor({}, &mSupplier);
    hidden.DoImageRect(FloatRect(0.0f, 0.0f, 100.0f, 30.0f), pictor);

    EXPECT_EQ(DrawnRows(pictor.GetRecordedCalls()), "a b");
}

TEST_F(TreeDrawingFixture, TwistiesShowTheStateOfExpandableEntriesOnly)
{
    // The two sizes tell the images apart in the calls. The root's twisty centre is 9,9, so an 8x6
    // image lands at 9 - 4, 9 - 3 = 5,6; c's is 19,85, so a 6x8 image lands at 16,81.
    mTree.mUseOwnTwisties = true;
    mTree.mExpanded = new SizedImage(8, 6);
    mTree.mCollapsed = new SizedImage(6, 8);
    mTree.BuildHierarchy();

    // Centred in the twisty areas of root, b (expanded) and c (collapsed); leaves get none.
    const Calls expected = {"DrawImage(image(8x6), 5,6, 1)", "DrawImage(image(8x6), 15,44, 1)", "DrawImage(image(6x8), 16,81, 1)"};
    EXPECT_EQ(Only(Paint(FloatRect(0.0f, 0.0f, 100.0f, 100.0f)), {"DrawImage"}), expected);

    mTree.mExpanded = nullptr;
    EXPECT_EQ(Only(Paint(FloatRect(0.0f, 0.0f, 100.0f, 100.0f)), {"DrawImage"}), Calls{"DrawImage(image(6x8), 16,81, 1)"});
}

TEST_F(TreeDrawingFixture, TheTwistiesAreTheLibrarysOwnImages)
{
    // Fetches the image from the shared cache with the view's own supplier; equal pointers below
    // prove that the tree hands out that very object and not a copy.
    const auto libraryImage = [this](const char* inName) {
        return zyl::utility::GetPictorImageCache()->GetImage(zyl::utility::GetResourceManager(),
            mViews.mView.GetDrawSupplier(), inName, rynui::utility::kImageFilePNG);
    };
    const boost::intrusive_ptr<rynui::pictor::ImageInterface> expanded = mTree.GetExpandedTwisty();
    const boost::intrusive_ptr<rynui::pictor::ImageInterface> collapsed = mTree.GetUnExpandedTwisty();

    ASSERT_NE(expanded, nullptr);
    ASSERT_NE(collapsed, nullptr);
    EXPECT_EQ(expanded, libraryImage("P_DISCLOSURETRIANGLE_SM_S"));
    EXPECT_EQ(collapsed, libraryImage("P_DISCLOSURETRIANGLE_SM_N"));
    EXPECT_NE(expanded, collapsed);

    // Expanded root and b, collapsed c: 9 by 9 images centred in the twisty areas.
    mTree.BuildHierarchy();
    // Half of 9 is 4.5, so the centres 9,9, 19,47 and 19,85 give positions ending in .5, which are
    // not rounded.
    const Calls drawn = {"DrawImage(image(P_DisclosureTriangle_Sm_S,9x9), 4.5,4.5, 1)",
        "DrawImage(image(P_DisclosureTriangle_Sm_S,9x9), 14.5,42.5, 1)",
        "DrawImage(image(P_DisclosureTriangle_Sm_N,9x9), 14.5,80.5, 1)"};
    EXPECT_EQ(Only(Paint(FloatRect(0.0f, 0.0f, 100.0f, 100.0f)), {"DrawImage"}), drawn);

    mViews.mView.mHasSupplier = false;
    EXPECT_EQ(mTree.GetExpandedTwisty(), nullptr);
}

TEST_F(TreeDrawingFixture, DropFeedbackTakesTheShapeOfItsTypeForTheRowAndTheView)
{
    const std::string targetFill = Brush(Theme(238));
    const std::string outline = Pen(Theme(239), 3.0f);
    const std::string marker = Brush(Theme(237));
    struct Case
    {
        EDragFeedbackType type;
        bool onItem;
        bool onView;
        Calls expected;
    };
    // On-target feedback fills and outlines a row but draws two outlines for the view.
    // Insert-before uses one marker for both: from the row to the view its bar moves from 19 to
    // 93, and each y of the polygon grows by the same 74. Type 7 draws nothing.
    const Case cases[] = {
        {kDropOnTarget, true, false,
            {"FillPath(path(roundedrect(4,21,92,16,5)), " + targetFill + ")",
                "StrokePath(path(roundedrect(4,21,92,16,5)), " + outline + ")"}},
        {kDropOnTarget, false, true,
            {"StrokePath(path(roundedrect(4,4,92,92,5)), " + Pen(Theme(238), 10.0f) + ")",
                "StrokePath(path(roundedrect(4,4,92,92,5)), " + outline + ")"}},
        // Above a's label (top 21), then at the foot of the last row (bottom 95).
        {kDropInsertBefore, true, true,
            {"FillPath(path(polygon(0,15,0,24,4,21,4,19) rect(5,19,100,2)), " + marker + ")",
                "FillPath(path(polygon(0,89,0,98,4,95,4,93) rect(5,93,100,2)), " + marker + ")"}},
        {EDragFeedbackType(7), true, true, {}},
    };
    mTree.BuildHierarchy();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + (c.onItem ? " item" : "") + (c.onView ? " view" : ""));
        mTree.SetDragFeedbackType(c.type);
        mTree.SetDragFeedback(c.onItem ? mA : nullptr, c.onView);
        EXPECT_EQ(Only(Paint(FloatRect(0.0f, 0.0f, 100.0f, 100.0f)), {"polygon(", "roundedrect("}), c.expected);
    }
}

TEST_F(TreeDrawingFixture, ATreeListDrawsNoFocusMarqueeAndFlatRowsNoTwisty)
{
    TestTreeList list(mViews.mTrack, true);
    list.SetColumns({{0, 60.0f}});
    list.mNextRoot = mRoot;
    list.BuildHierarchy();
    // b has the focus, and the pen searched for below is the one that frames a focused row in the
    // plain tree, so its absence means something.
    list.SetFocusItem(mB, false);
    rynui::pictor::Pictor pictor({}, &mSupplier);
    list.DoImageRect(FloatRect(0.0f, 0.0f, 100.0f, 100.0f), pictor);

    EXPECT_EQ(DrawnRows(pictor.GetRecordedCalls()), "a b b1 c");
    EXPECT_EQ(Only(pictor.GetRecordedCalls(), {"DrawImage", "pen(0.25,0.25,0.25,0.8,2)"}), Calls{});
}

TEST_F(TreeDrawingFixture, ARowWithoutAGeometryIsLeftEmptyAndTheWalkGoesOn)
{
    // Set before the build, as the factory copies the name when it is created. The rows below b
    // are still drawn, while drop feedback on b has no rectangle to work with and is left out.
    mTree.mRowWithoutGeometry = "b";
    mTree.SetDragFeedback(mB, false);
    mTree.BuildHierarchy();
    const Calls calls = Paint(FloatRect(0.0f, 0.0f, 100.0f, 100.0f));

    EXPECT_EQ(DrawnRows(calls), "root a b1 c");
    EXPECT_EQ(Only(calls, {"roundedrect("}), Calls{});
}

TEST_F(TreeDrawingFixture, WithoutAFactoryOnlyTheBackgroundIsDrawn)
{
    // Even the shadow box, switched on next, is not drawn: painting ends after the fill, and the
    // saved state is still restored.
    mTree.mHasFactory = false;
    mTree.SetDrawShadowBox(true);
    mTree.BuildHierarchy();

    const Calls expected = {
        "SaveState()", "SetMode(1)", "FillRect(0,0,50,50, " + Color(Theme(233)) + ")", "RestoreState()"};
    EXPECT_EQ(Paint(FloatRect(0.0f, 0.0f, 50.0f, 50.0f)), expected);
}

TEST_F(TreeDrawingFixture, ABackgroundColourFillsAndWhitensTheSeparators)
{
    // The set colour replaces the theme's in the fill, and the separator at the foot of row a, 19
    // + 19 = 38, turns from its theme colour to white.
    mTree.SetBackgroundColor(rynui::pictor::ColorRGBA(0.1f, 0.2f, 0.3f, 1.0f));
    mTree.SetWantsLine(true);
    mTree.BuildHierarchy();
    const Calls calls = Paint(FloatRect(0.0f, 20.0f, 100.0f, 10.0f));

    EXPECT_EQ(Only(calls, {"FillRect", "line("}),
        (Calls{"FillRect(0,20,100,10, color(0.1,0.2,0.3,1))", "StrokePath(path(line(10,38,110,38)), pen(1,1,1,1,1))"}));

    mTree.SetWantsLine(false);
    EXPECT_EQ(Only(Paint(FloatRect(0.0f, 20.0f, 100.0f, 10.0f)), {"line("}), Calls{});
}

} // namespace
