/*
 * Tests a platform scroll view together with the platform view it holds, first built by hand and
 * then through the adapter registered for layouts. The fixture gives the pair a frame and a larger
 * data space, so moving a bar changes the data position and runs the registered callbacks. The
 * adapter tests create their own nodes, by CreateNode or from a layout, and reach the track view
 * through the scroll view's content. Raw pointers to views and tracks are borrowed throughout, and
 * the intrusive pointers beside them keep the objects alive.
 */
#include "rynui/LayoutTestSupport.h"

#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/InputCapture.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::proplist::PropList;
using rynui::ui::MouseEvent;
using zyl::trackview::PlatformScrollView;
using zyl::trackview::PlatformView;
using zyl::trackview::RYNPlatformView;
using zyl::trackview::TrackView;

// The data positions each callback run saw, with the view it was given.
struct PositionLog
{
    // Filled in step with views, so the same index in both belongs to the same call.
    std::vector<FloatPoint> positions;
    std::vector<PlatformView*> views;

    zyl::trackview::DataPosChangedCallback Callback()
    {
        // The lambda captures this, so the log must neither move nor die while the view can still
        // change its position.
        return boost::make_shared<boost::function<void(PlatformView*)>>([this](PlatformView* inView) {
            views.push_back(inView);
            positions.push_back(inView->DataPos());
        });
    }
};

// A 300 × 200 platform scroll view over a 600 × 500 data space.
class PlatformScrollViewTest : public ::testing::Test
{
protected:
    // The track's address is taken before SetTrackView, which empties the pointer it is given.
    // Data of 600 by 500 in a frame of 300 by 200 leaves both bars room to move.
    PlatformScrollViewTest()
    {
        std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*mView, false, 1.0f, 1.0f);
        mTrack = track.get();
        mView->SetTrackView(track);
        mScroll->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
        mTrack->ResizeDataSize(FloatPoint(600.0f, 500.0f), false);
    }

    // Declared before mScroll, whose initialiser takes it as content. mTrack is only borrowed,
    // since the view owns the track.
    boost::intrusive_ptr<RYNPlatformView> mView{new RYNPlatformView};
    boost::intrusive_ptr<PlatformScrollView> mScroll{new PlatformScrollView(0x5u, mView)};
    TrackView* mTrack = nullptr;
};

TEST_F(PlatformScrollViewTest, HoldsThePlatformViewAsItsContentUnderTheSameId)
{
    EXPECT_EQ(mScroll->UI_GetNodeID(), "PlatformScrollView");
    EXPECT_EQ(mView->UI_GetNodeID(), "PlatformScrollView");
    EXPECT_EQ(mScroll->GetContentView(), mView.get());
    // The options given to the constructor come back unchanged.
    EXPECT_EQ(mScroll->GetOptions().Get(), 0x5u);
    EXPECT_EQ(mView->UI_GetParentNode(), mScroll.get());
}

// The flag picks the bar: false moves x and true moves y. The second move keeps the 120 reached by
// the first, so the callbacks see (120, 0) and then (120, 90).
TEST_F(PlatformScrollViewTest, MovingEitherBarTellsEachCallbackOnceWithTheNewPosition)
{
    PositionLog first;
    PositionLog second;
    mView->NotifyWhenDataPosChanged(first.Callback());
    mView->NotifyWhenDataPosChanged(second.Callback());
    rynui::testing::MoveScrollBar(*mScroll, false, 120.0f);
    rynui::testing::MoveScrollBar(*mScroll, true, 90.0f);
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(first.positions.size(), 2u);
    EXPECT_EQ(first.positions[0], FloatPoint(120.0f, 0.0f));
    EXPECT_EQ(first.positions[1], FloatPoint(120.0f, 90.0f));
    EXPECT_EQ(first.views, (std::vector<PlatformView*>{mView.get(), mView.get()}));
    EXPECT_EQ(second.positions, first.positions);
}

// A header strip follows the main view on x alone. Its data is as wide as the leader's, 600 over a
// frame of 300, so the 75 asked for lies within its range, and y stays at 0.
TEST_F(PlatformScrollViewTest, AViewFollowingTheScrolledOneMovesWithItsBar)
{
    boost::intrusive_ptr<RYNPlatformView> header(new RYNPlatformView);
    boost::intrusive_ptr<PlatformScrollView> headerScroll(new PlatformScrollView(0u, header));
    std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*header, false, 1.0f, 1.0f);
    TrackView* headerTrack = track.get();
    header->SetTrackView(track);
    headerScroll->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 300.0f, 20.0f));
    headerTrack->ResizeDataSize(FloatPoint(600.0f, 20.0f), false);
    // The callback stays registered with the leader and holds only this plain pointer, so the
    // header must live as long as the leader can still scroll.
    PlatformView* follower = header.get();
    mView->NotifyWhenDataPosChanged(boost::make_shared<boost::function<void(PlatformView*)>>(
        [follower](PlatformView* inLeader) { follower->DependantDataPosChanged(inLeader, true, false); }));
    rynui::testing::MoveScrollBar(*mScroll, false, 75.0f);
    EXPECT_EQ(header->DataPos(), FloatPoint(75.0f, 0.0f));
}

TEST_F(PlatformScrollViewTest, AdvancingTheFocusIntoItFocusesTheScrollViewNotTheContent)
{
    // The focus arrives at the scroll view and must stay there; the content view reports that it
    // does not have it.
    mScroll->UI_GainKeyboardFocusFromAdvance();
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), mScroll.get());
    EXPECT_FALSE(mView->UI_HasKeyboardFocus(true));
}

TEST(RYNPlatformViewAdapter, IsRegisteredOverTheScrollViewAdapterWithNoSectionOfItsOwn)
{
    const rynui::ui::UI_NodeAdapterBase* adapter = rynui::ui::UI_NodeAdapterBase::Find("zyl::RYNPlatformView");
    // The adapter is looked up by name, and a failed lookup gives null, which the lines below
    // would dereference.
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetBaseAdapter(), rynui::ui::GetUI_ScrollViewAdapter());
    EXPECT_TRUE(adapter->IsPublic());
    EXPECT_FALSE(adapter->IsAbstract());
    EXPECT_FALSE(adapter->LaysOutChildren());
    EXPECT_TRUE(adapter->ListSectionKeys().empty());
    const rynui::ui::UI_NodeP node = adapter->CreateNode();
    PropList section;
    adapter->WriteSection(node, section);
    // The section is compared as XML text with that of an empty list, which shows that the adapter
    // writes nothing for a node just created.
    std::string xml;
    ryncore::proplist::utils::WritePropListToBuffer(section, xml);
    PropList empty;
    std::string emptyXML;
    ryncore::proplist::utils::WritePropListToBuffer(empty, emptyXML);
    EXPECT_EQ(xml, emptyXML);
}

TEST(RYNPlatformViewAdapter, MakesAShownScrollViewAroundAShownViewWithAFixedScaleAndNoOverlays)
{
    // This pointer owns the whole tree. The scroll view, view and track taken from it below are
    // borrowed and end with it.
    const rynui::ui::UI_NodeP node = rynui::ui::UI_NodeAdapterBase::Find("zyl::RYNPlatformView")->CreateNode();
    auto* scroll = dynamic_cast<PlatformScrollView*>(node.get());
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<RYNPlatformView*>(scroll->GetContentView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(scroll->UI_IsShown());
    EXPECT_TRUE(view->UI_IsShown());
    EXPECT_EQ(scroll->GetOptions().Get(), 0u);
    TrackView* track = view->GetTrackView();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->GetOverlays().empty());
    EXPECT_EQ(track->CoordinateScaleMin(), 1.0f);
    EXPECT_EQ(track->CoordinateScaleMax(), 1.0f);
    // The range is 1 to 1, so the 2 is clamped back to 1. Once the range is widened to 4 the same
    // call takes effect, so an owner must set the range before the scale.
    track->SetCoordScale(2.0f, false, FloatPoint(-1.0f, -1.0f));
    EXPECT_EQ(track->GetCoordScale(), 1.0f);
    track->SetCoordScaleRange(1.0f, 4.0f);
    track->SetCoordScale(2.0f, false, FloatPoint(-1.0f, -1.0f));
    EXPECT_EQ(track->GetCoordScale(), 2.0f);
}

// A layout whose root holds a platform view under the id "tracks".
std::string TracksLayout()
{
    // The frame starts at the origin and measures 300 by 200, so the press at (50, 50) further
    // down lands in it.
    return layouttest::OneNodeLayout("zyl::RYNPlatformView", PropList(), "tracks", {0.0f, 0.0f, 300.0f, 200.0f});
}

// The overlay its owner installs once the view is built: it counts the presses it is asked about.
class PressCounter : public zyl::trackview::Overlay
{
public:
    explicit PressCounter(int& ioPresses) : Overlay(LayerType(1), kShownEnabled), mPresses(ioPresses) {}
    // Gives no tracker in any case and just counts, leaving out the requests that come from
    // hovering.
    std::unique_ptr<zyl::trackview::Tracker> DoAcquireTracker(const FloatPoint&, bool inHover,
        zyl::trackview::TrackerDragAndDropInterface*) override
    {
        if (!inHover)
            ++mPresses;
        return nullptr;
    }

private:
    int& mPresses;
};

TEST(RYNPlatformViewAdapter, ALayoutBuildsTheViewThatItsOwnerThenFillsWithOverlays)
{
    // The counter and the supplier are declared before root and so outlive the view and overlay
    // that refer to them.
    int presses = 0;
    rynui::pictor::RecordingSupplier supplier;
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> ids;
    const rynui::ui::UI_NodeP root = rynui::ui::UI_NodeBuilder(TracksLayout()).Build(&supplier, ids);
    // Checked first because the lookup by ids["tracks"] would insert a null entry for a missing
    // id. The id leads to the scroll view, and the platform view is its content.
    ASSERT_EQ(ids.count("tracks"), 1u);
    auto* scroll = dynamic_cast<PlatformScrollView*>(ids["tracks"]);
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<RYNPlatformView*>(scroll->GetContentView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDrawSupplier(), &supplier);
    std::unique_ptr<zyl::trackview::Overlay> overlay = std::make_unique<PressCounter>(presses);
    view->GetTrackView()->InstallOverlay(overlay, true);
    // The press is reported as handled although the overlay gave no tracker.
    EXPECT_TRUE(rynui::testing::DeliverMouseEvent(dynamic_cast<rynui::ui::UI_SubView*>(root.get()),
        MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, FloatPoint(50.0f, 50.0f))));
    // The press captured the input in the shared node manager, and without this the capture would
    // reach into the next test.
    rynui::ui::UI_NodeManager::Get()->EndInputCapture(false);
    EXPECT_EQ(presses, 1);
}

} // namespace
