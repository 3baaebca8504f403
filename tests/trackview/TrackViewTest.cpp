/*
 * Exercises TrackView with GoogleTest: its coordinate mapping, its scrolling, the routing of
 * events to overlays, and the lifetimes of overlays, timers and trackers. Tests drive the track
 * view of a ViewPair and compare two text logs, one written by the overlays and one by the
 * platform view. An entry shows that a call happened, in what order and with which values, while
 * an empty log shows that nothing was passed on. The track view owns an installed overlay, so
 * tests keep raw pointers and learn of a deletion from its "~" entry.
 */
#include "trackview/TrackViewTestSupport.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/UI_Node.h"

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using namespace trackviewtest;
using zyl::trackview::Overlay;
using zyl::trackview::Tracker;
using zyl::trackview::TrackView;

// As a zoom centre, this exact pair means "do not scroll". Both parts must be -1: in the zoom test
// {-1, 3} still moves the view.
const FloatPoint kNoCentre(-1.0f, -1.0f);

// A track view over a platform view, with helpers to install logging overlays.
class TrackViewTest : public ::testing::Test
{
protected:
    // Returns a raw pointer to an overlay that the track view now owns, so it is valid only until
    // the track view deletes the overlay. By default the overlay goes behind the others of its
    // layer.
    LoggingOverlay* Install(const std::string& inName, std::int32_t inLayer, bool inFront = false,
        Overlay::State inState = Overlay::kShownEnabled)
    {
        std::unique_ptr<Overlay> overlay = std::make_unique<LoggingOverlay>(inName, inLayer, mLog, inState);
        auto* logging = static_cast<LoggingOverlay*>(overlay.get());
        logging->mTrackView = Track();
        Track()->InstallOverlay(overlay, inFront);
        EXPECT_EQ(overlay, nullptr);
        return logging;
    }

    TrackView* Track() { return mPair.mTrack; }
    Log& ViewLog() { return mPair.mView.mLog; }

    // Declared before mPair and so destroyed after it: overlays still installed when a test ends
    // write their "~" entry here while the pair is torn down.
    Log mLog;
    ViewPair mPair;
};

// ---------------------------------------------------------------------------------------------
// Mapping

TEST_F(TrackViewTest, ConvertsWithFactorScaleAndOffset)
{
    TrackView& t = *Track();
    FloatPoint p(10.0f, 20.0f);
    t.DataToLocal(p);
    EXPECT_EQ(p, FloatPoint(10.0f, 20.0f)) << "the defaults map data to local unchanged";

    // The spare room to centre in is (300 - 100) / 2 = 100 across and (200 - 50) / 2 = 75 down,
    // before scale and factor enlarge it.
    mPair.mView.mVisibleSize = FloatPoint(300.0f, 200.0f);
    t.ResizeDataSize(FloatPoint(100.0f, 50.0f), false);
    t.SetCentering(true);
    t.SetCoordFactor(FloatPoint(2.0f, 1.0f), false, kNoCentre);
    t.SetCoordScale(1.5f, false, kNoCentre);
    // Offset (100 × 1.5 × 2, 75 × 1.5 × 1); k = (3, 1.5).
    ASSERT_EQ(t.GetCoordOffset(), FloatPoint(300.0f, 112.5f));

    p = FloatPoint(10.0f, 20.0f);
    t.DataToLocal(p);
    EXPECT_EQ(p, FloatPoint(330.0f, 142.5f));
    t.LocalToData(p);
    EXPECT_EQ(p, FloatPoint(10.0f, 20.0f));

    FloatRect r(10.0f, 20.0f, 4.0f, 8.0f);
    t.DataToLocal(r);
    EXPECT_EQ(Text(r), "330,142.5,12,12") << "the size is scaled without the offset";
    t.LocalToData(r);
    EXPECT_EQ(Text(r), "10,20,4,8");

    p = FloatPoint(10.0f, 20.0f);
    t.DataToGlobal(p);
    EXPECT_EQ(p, FloatPoint(1330.0f, 2142.5f));
    // LocalSize is offset plus scaled data: 300 + 100 × 3 = 600 and 112.5 + 50 × 1.5 = 187.5.
    // LocalArea starts at the offset and spans the scaled visible size, 300 × 3 by 200 × 1.5.
    EXPECT_EQ(t.LocalSize(), FloatPoint(600.0f, 187.5f)) << "far corner, offset included";
    EXPECT_EQ(Text(t.LocalArea()), "300,112.5,900,300");
}

TEST_F(TrackViewTest, CentresDataSmallerThanTheVisibleArea)
{
    struct Case
    {
        FloatPoint dataSize;
        FloatPoint factor;
        float scale;
        bool centering;
        FloatPoint offset;
    };
    // Each axis is centred on its own, as half the spare room times scale and factor: (300 - 100)
    // / 2 × 2 = 200 in the second row. Data 400 wide would give -50, which is held at 0, while y
    // is still centred at 75.
    const Case cases[] = {
        {{100, 50}, {1, 1}, 1, true, {100, 75}},
        {{100, 50}, {2, 1}, 1, true, {200, 75}},
        {{100, 50}, {1, 1}, 2, true, {200, 150}},
        {{100, 50}, {1, 1}, 1, false, {0, 0}},
        {{400, 50}, {1, 1}, 1, true, {0, 75}},
        {{300, 200}, {1, 1}, 1, true, {0, 0}},
    };
    for (const Case& c : cases)
    {
        ViewPair pair(c.centering);
        pair.mView.mVisibleSize = FloatPoint(300.0f, 200.0f);
        pair.mTrack->SetCoordFactor(c.factor, false, kNoCentre);
        pair.mTrack->SetCoordScale(c.scale, false, kNoCentre);
        pair.mTrack->ResizeDataSize(c.dataSize, true);
        EXPECT_EQ(pair.mTrack->GetCoordOffset(), c.offset) << Text(c.dataSize) << " factor "
            << Text(c.factor) << " scale " << c.scale << " centring " << c.centering;
        EXPECT_EQ(pair.mView.mLog.back(), "DisplayResized 1");
    }
}

// The minimum has the last word, which matters when the range is reversed: 2.5 in [3, 2] is cut to
// 2 and then raised to 3.
TEST_F(TrackViewTest, ClampsTheScaleAndIgnoresAnUnchangedOne)
{
    struct Case
    {
        float min;
        float max;
        float requested;
        float stored;
    };
    const Case cases[] = {
        {0.1f, 4.0f, 5.0f, 4.0f},
        {0.1f, 4.0f, 0.0f, 0.1f},
        {0.1f, 4.0f, 2.5f, 2.5f},
        {3.0f, 2.0f, 1.0f, 3.0f},
        {3.0f, 2.0f, 2.5f, 3.0f},
    };
    for (const Case& c : cases)
    {
        ViewPair pair(false, c.min, c.max);
        pair.mTrack->SetCoordScale(c.requested, false, kNoCentre);
        EXPECT_EQ(pair.mTrack->GetCoordScale(), c.stored) << c.requested << " in [" << c.min << ", " << c.max << "]";
        // The repeat is compared after clamping, so asking for 5 again with a maximum of 4 matches
        // the stored 4 and is silent, even with a real centre.
        pair.mView.mLog.clear();
        pair.mTrack->SetCoordScale(c.requested, true, FloatPoint(5.0f, 5.0f));
        EXPECT_TRUE(pair.mView.mLog.empty()) << "the same clamped scale again does nothing at all";
    }
}

// A zoom reports the resize first, then scrolls the centre to the middle of the view, then
// invalidates the area now visible. Scale and factor must behave alike here.
TEST_F(TrackViewTest, ZoomCentresOnTheGivenPointAndRepaints)
{
    struct Case
    {
        FloatPoint centre;
        Log expected;
    };
    // With 100 by 100 visible, the new position is the centre minus 50 on each axis: (50, 60)
    // gives (0, 10) and (-1, 3) gives (-51, -47).
    const Case cases[] = {
        {{50, 60}, {"DisplayResized 0", "DataPos 0,10 0", "Invalidate 0,10,100,100"}},
        {{-1, 3}, {"DisplayResized 0", "DataPos -51,-47 0", "Invalidate -51,-47,100,100"}},
        {{-1, -1}, {"DisplayResized 0"}},
    };
    for (const Case& c : cases)
    {
        ViewPair scaled;
        scaled.mTrack->SetCoordScale(2.0f, false, c.centre);
        EXPECT_EQ(scaled.mView.mLog, c.expected) << "scale, centre " << Text(c.centre);
        ViewPair factored;
        factored.mTrack->SetCoordFactor(FloatPoint(1.0f, 2.0f), false, c.centre);
        EXPECT_EQ(factored.mView.mLog, c.expected) << "factor, centre " << Text(c.centre);
    }
}

// One bad axis is enough to reject the whole factor. NaN needs care because every ordered
// comparison with it is false, so a check that only rejects values <= 0 would let it through.
TEST_F(TrackViewTest, IgnoresFactorsAndScalesThatAreNotAboveZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FloatPoint factors[] = {{0, 1}, {1, 0}, {-2, 1}, {1, -0.5f}, {nan, 1}};
    for (const FloatPoint& factor : factors)
    {
        Track()->SetCoordFactor(factor, true, FloatPoint(5.0f, 5.0f));
        EXPECT_EQ(Track()->GetCoordFactor(), FloatPoint(1.0f, 1.0f)) << Text(factor);
    }
    // The clamped value is what counts, not the request: 1 in [-2, -1] becomes -1 and is refused.
    // Setting a range does not by itself rescale or log anything.
    const float ranges[][3] = {{0.0f, 4.0f, 0.0f}, {-2.0f, -1.0f, 1.0f}, {0.1f, 4.0f, nan}};
    for (const auto& range : ranges)
    {
        Track()->SetCoordScaleRange(range[0], range[1]);
        Track()->SetCoordScale(range[2], true, FloatPoint(5.0f, 5.0f));
        EXPECT_EQ(Track()->GetCoordScale(), 1.0f) << range[2] << " in [" << range[0] << ", " << range[1] << "]";
    }
    EXPECT_TRUE(ViewLog().empty());
    FloatPoint p(10.0f, 10.0f);
    Track()->LocalToData(p);
    EXPECT_EQ(p, FloatPoint(10.0f, 10.0f));
}

// The view hears of a resize only if the offset changed, here from 100 to (200 - 100) / 2 = 50.
// Enabled overlays hear of both ViewPortResized calls, even the one that moved nothing.
TEST_F(TrackViewTest, CentringAndViewPortChangesResizeOnlyWhenTheMappingMoved)
{
    Install("A", 1);
    Install("off", 1, false, Overlay::kShownDisabled);
    mPair.mView.mVisibleSize = FloatPoint(300.0f, 200.0f);
    Track()->ResizeDataSize(FloatPoint(100.0f, 50.0f), false);
    Track()->SetCentering(false);
    EXPECT_EQ(ViewLog(), Log({"DisplayResized 0"})) << "an unchanged centring does nothing";

    Track()->SetCentering(true);
    EXPECT_EQ(ViewLog().back(), "DisplayResized 1");

    ViewLog().clear();
    Track()->ViewPortResized();
    EXPECT_TRUE(ViewLog().empty()) << "the offset stayed";
    mPair.mView.mVisibleSize = FloatPoint(200.0f, 200.0f);
    Track()->ViewPortResized();
    EXPECT_EQ(ViewLog(), Log({"DisplayResized 1"}));
    EXPECT_EQ(Track()->GetCoordOffset(), FloatPoint(50.0f, 75.0f));
    EXPECT_EQ(mLog, Log({"A:ViewPortResized", "A:ViewPortResized"}));
}

// ---------------------------------------------------------------------------------------------
// Scrolling

TEST_F(TrackViewTest, RevealsAPointByTheLeastDistance)
{
    struct Case
    {
        FloatPoint point;
        bool moved;
        std::string pos;
    };
    // The view shows 100 by 100 from the origin, and each axis moves separately. Before the start,
    // the position becomes the point itself; at or past the end, the point minus 100. So (-10,
    // 120) gives x = -10 and y = 20.
    const Case cases[] = {
        {{50, 50}, false, ""},
        {{0, 0}, false, ""},
        {{150, 50}, true, "DataPos 50,0 1"},
        {{-10, 120}, true, "DataPos -10,20 1"},
        {{100, 50}, true, "DataPos 0,0 1"},  // on the right edge: outside, yet nothing to move
        {{50, 100}, true, "DataPos 0,0 1"},
    };
    for (const Case& c : cases)
    {
        ViewLog().clear();
        mPair.mView.mPos = FloatPoint();
        EXPECT_EQ(Track()->RevealPointIfNotInView(c.point, true), c.moved) << Text(c.point);
        EXPECT_EQ(ViewLog(), c.moved ? Log({c.pos}) : Log()) << Text(c.point);
    }
}

TEST_F(TrackViewTest, RevealsARectangle)
{
    struct Case
    {
        FloatRect rect;
        bool moved;
        std::string pos;
    };
    // On each axis the near edge comes first: {-10, -10, 300, 300} cannot fit, so its top left
    // corner is shown. If the near edge is already inside, the far edge is brought to the end of
    // the view: {10, 10, 300, 300} moves to 310 - 100 = 210, and its start scrolls out of sight.
    const Case cases[] = {
        {{10, 10, 20, 20}, false, ""},
        {{0, 0, 100, 100}, true, "DataPos 0,0 0"},  // its right edge equals the view's
        {{-20, 50, 10, 10}, true, "DataPos -20,0 0"},
        {{150, 160, 10, 10}, true, "DataPos 60,70 0"},
        {{-10, -10, 300, 300}, true, "DataPos -10,-10 0"},
        {{10, 10, 300, 300}, true, "DataPos 210,210 0"},
    };
    for (const Case& c : cases)
    {
        ViewLog().clear();
        mPair.mView.mPos = FloatPoint();
        EXPECT_EQ(Track()->RevealRectIfNotInView(c.rect, false), c.moved) << Text(c.rect);
        EXPECT_EQ(ViewLog(), c.moved ? Log({c.pos}) : Log()) << Text(c.rect);
    }
}

// ---------------------------------------------------------------------------------------------
// Overlays

TEST_F(TrackViewTest, KeepsOverlaysInLayerOrderAndDrawsTheFrontLast)
{
    struct Install
    {
        std::string name;
        std::int32_t layer;
        bool inFront;
    };
    struct Case
    {
        std::vector<Install> installs;
        Log asked;
    };
    // Lower layers come first, and inFront only picks the place within a layer: before the others
    // or after them. The third row grows as A, then B A, B A C, B A C D, and E goes first because
    // of its layer 0.
    const Case cases[] = {
        {{{"A", 1, false}, {"B", 1, false}, {"C", 0, false}}, {"C", "A", "B"}},
        {{{"A", 1, true}, {"B", 1, true}}, {"B", "A"}},
        {{{"A", 1, false}, {"B", 1, true}, {"C", 1, false}, {"D", 2, true}, {"E", 0, true}},
            {"E", "B", "A", "C", "D"}},
        {{{"D", 2, false}, {"A", -5, false}, {"B", 7, true}}, {"A", "D", "B"}},
    };
    for (const Case& c : cases)
    {
        Log log;
        ViewPair pair;
        for (const Install& install : c.installs)
        {
            std::unique_ptr<Overlay> overlay = std::make_unique<LoggingOverlay>(install.name, install.layer, log);
            pair.mTrack->InstallOverlay(overlay, install.inFront);
        }
        rynui::ui::KeyboardEvent key(rynui::ui::KeyboardEvent::kKeyDown, rynui::ui::KeyboardCode(), {}, false);
        EXPECT_FALSE(pair.mTrack->KeyEvent(key));
        Log expected;
        for (const std::string& name : c.asked)
            expected.push_back(name + ":KeyEvent");
        EXPECT_EQ(log, expected);

        log.clear();
        rynui::pictor::Pictor pictor;
        // Drawing walks the list backwards, so the overlay asked first about events is painted on
        // top.
        pair.mTrack->ImageRect(FloatRect(0, 0, 10, 10), pictor);
        expected.clear();
        for (auto it = c.asked.rbegin(); it != c.asked.rend(); ++it)
            expected.push_back(*it + ":Image");
        EXPECT_EQ(log, expected);

        std::vector<Overlay*> listed = pair.mTrack->GetOverlays();
        EXPECT_EQ(listed.size(), c.asked.size());
    }
}

// Events depend on the enabled half of the state and drawing on the shown half: hiddenOn hears of
// the mouse but is not drawn, shownOff the reverse. Timers look at neither.
TEST_F(TrackViewTest, FiltersByStateButTimersReachEveryState)
{
    Install("shownOn", 1, false, Overlay::kShownEnabled);
    Install("hiddenOn", 1, false, Overlay::kHiddenEnabled);
    Install("shownOff", 1, false, Overlay::kShownDisabled);
    LoggingOverlay* hiddenOff = Install("hiddenOff", 1, false, Overlay::kHiddenDisabled);

    Track()->MouseExitEvent();
    EXPECT_FALSE(Track()->WantsDragDropEvents());
    rynui::pictor::Pictor pictor;
    Track()->ImageRect(FloatRect(0, 0, 10, 10), pictor);
    EXPECT_EQ(mLog, Log({"shownOn:MouseExit", "hiddenOn:MouseExit", "shownOn:WantsDragDrop",
                        "hiddenOn:WantsDragDrop", "shownOff:Image", "shownOn:Image"}));

    mLog.clear();
    const std::uint32_t id = Track()->StartTimerForOverlay(hiddenOff, 0.95f);
    EXPECT_TRUE(Track()->TimerEvent(id));
    EXPECT_TRUE(Track()->TimerEvent(id)) << "the timer keeps firing until stopped";
    EXPECT_EQ(mLog, Log(2, "hiddenOff:Timer " + std::to_string(id)));
    EXPECT_EQ(ViewLog(), Log({"StartTimer " + std::to_string(id) + " 0.95"}));
}

// The first true or non-null answer ends the search. A is asked and declines, "off" would answer
// but is disabled, B answers, and C is not reached.
TEST_F(TrackViewTest, RoutesToTheFirstOverlayThatAnswers)
{
    boost::intrusive_ptr<rynui::ui::UI_Node> node(new rynui::ui::UI_Node());
    const rynui::ui::KeyboardEvent key(rynui::ui::KeyboardEvent::kKeyDown, rynui::ui::KeyboardCode(), {}, false);
    struct Route
    {
        std::string op;
        std::function<bool(TrackView&)> call;
    };
    const Route routes[] = {
        {"DoubleClick", [](TrackView& t) { return t.DoubleClick({}, FloatPoint()); }},
        {"ContextMenu", [&](TrackView& t) { return t.ContextMenu(FloatPoint(), *node); }},
        {"KeyEvent", [&](TrackView& t) { return t.KeyEvent(key); }},
        {"AcquireTracker", [](TrackView& t) { return t.AcquireTracker(FloatPoint(), false, nullptr) != nullptr; }},
        {"WantsDragDrop", [](TrackView& t) { return t.WantsDragDropEvents(); }},
    };
    Install("A", 0);
    Install("off", 0, false, Overlay::kHiddenDisabled)->mAnswer = true;
    Install("B", 1)->mAnswer = true;
    Install("C", 2)->mAnswer = true;
    for (const Route& route : routes)
    {
        mLog.clear();
        EXPECT_TRUE(route.call(*Track())) << route.op;
        Log expected = {"A:" + route.op, "B:" + route.op};
        // The lambda only compares the returned tracker with null, so the temporary is destroyed,
        // and logged, before the call returns.
        if (route.op == "AcquireTracker")
            expected.push_back("B:~tracker");
        EXPECT_EQ(mLog, expected);
    }
}

TEST_F(TrackViewTest, AHandlerThatThrowsStopsTheRouting)
{
    LoggingOverlay* a = Install("A", 0);
    Install("B", 1);
    a->mAction = [] { throw std::runtime_error("overlay failed"); };
    EXPECT_THROW(Track()->DoubleClick({}, FloatPoint()), std::runtime_error);
    EXPECT_EQ(mLog, Log({"A:DoubleClick"}));

    a->mAction = nullptr;
    mLog.clear();
    // A removal during routing is put off until the routing ends. An immediate "A:~" therefore
    // proves that the routing state was restored while the exception unwound; otherwise the
    // overlay would linger.
    Track()->RemoveOverlay(a);
    EXPECT_EQ(mLog, Log({"A:~"})) << "routing ended with the exception";
}

// Disabling affects new requests only. The second AcquireTracker returns null without asking A, so
// the log holds one such entry, while the running tracker carries on to its normal end.
TEST_F(TrackViewTest, ADisabledOverlayKeepsItsRunningTracker)
{
    LoggingOverlay* a = Install("A", 1);
    a->mAnswer = true;
    std::unique_ptr<Tracker> tracker = Track()->AcquireTracker(FloatPoint(1, 1), false, nullptr);
    ASSERT_NE(tracker, nullptr);
    a->SetState(Overlay::kShownDisabled);
    tracker->ContinueTracking({}, FloatPoint(2, 2));
    EXPECT_EQ(Track()->AcquireTracker(FloatPoint(1, 1), false, nullptr), nullptr);
    tracker.reset();
    EXPECT_EQ(mLog, Log({"A:AcquireTracker", "A:~tracker"}));
}

// ---------------------------------------------------------------------------------------------
// Removal and destruction

TEST_F(TrackViewTest, RemovingStopsTimersAndDeletesOnlyInstalledOverlays)
{
    LoggingOverlay* a = Install("A", 1);
    // It lives on the stack and is not installed, so the track view must not delete it. It can
    // still own a timer, which the last step stops before the object goes out of scope.
    LoggingOverlay foreign("foreign", 1, mLog);
    const std::uint32_t first = Track()->StartTimerForOverlay(a, 1.0f);
    const std::uint32_t second = Track()->StartTimerForOverlay(a, 2.0f);
    const std::uint32_t third = Track()->StartTimerForOverlay(&foreign, 3.0f);
    EXPECT_LT(first, second);
    ViewLog().clear();

    Track()->StopTimerForOverlay(&foreign, first);
    Track()->RemoveOverlay(&foreign);
    EXPECT_TRUE(ViewLog().empty()) << "neither a mismatched stop nor a foreign removal stops a timer";
    EXPECT_TRUE(mLog.empty());

    Track()->RemoveOverlay(a);
    EXPECT_EQ(ViewLog(), Log({"StopTimer " + std::to_string(first), "StopTimer " + std::to_string(second)}));
    EXPECT_EQ(mLog, Log({"A:~"}));
    EXPECT_FALSE(Track()->TimerEvent(first));
    EXPECT_TRUE(Track()->GetOverlays().empty());
    Track()->StopAllTimersForOverlay(&foreign);
    EXPECT_EQ(ViewLog().back(), "StopTimer " + std::to_string(third));
}

// Track views draw ids from one rising sequence, so a tick for one view cannot match a timer of
// another. Zero stands for "no timer".
TEST_F(TrackViewTest, TimerIdsAreUniqueAcrossTrackViews)
{
    LoggingOverlay* a = Install("A", 1);
    ViewPair other;
    LoggingOverlay b("B", 1, mLog);
    // Braced initialisers are evaluated left to right, so the starts happen in the order that the
    // comparisons below rely on.
    const std::uint32_t ids[] = {Track()->StartTimerForOverlay(a, 1.0f), other.mTrack->StartTimerForOverlay(&b, 1.0f),
        Track()->StartTimerForOverlay(a, 1.0f)};
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);
    EXPECT_FALSE(Track()->TimerEvent(ids[1])) << "another view's timer";
    EXPECT_FALSE(Track()->TimerEvent(0));
    other.mTrack->StopAllTimersForOverlay(&b);

    ViewLog().clear();
    EXPECT_EQ(Track()->StartTimerForOverlay(nullptr, 1.0f), 0u) << "no timer for no overlay";
    EXPECT_TRUE(ViewLog().empty());
}

// Deleting an overlay in the middle of routing could destroy the object whose handler is running.
// A removal therefore hides it from routing at once, but deletion waits.
TEST_F(TrackViewTest, OverlaysRemovedWhileRoutingAreDeletedWhenItEnds)
{
    LoggingOverlay* a = Install("A", 0);
    LoggingOverlay* b = Install("B", 1);
    Install("C", 2);
    a->mAction = [&] {
        Track()->RemoveOverlay(a);
        Track()->RemoveOverlay(b);
        a->mAction = nullptr;
    };
    Track()->ViewActivation();
    // B is skipped although it still exists at that moment, C keeps its turn, and both deletions
    // follow the last call.
    EXPECT_EQ(mLog, Log({"A:ViewActivation", "C:ViewActivation", "A:~", "B:~"}));
    EXPECT_EQ(Track()->GetOverlays().size(), 1u);

    LoggingOverlay* d = Install("D", 0);
    const std::uint32_t id = Track()->StartTimerForOverlay(d, 1.0f);
    // A timer tick counts as routing too, so an overlay may remove itself in its own timer
    // handler.
    d->mAction = [&] { Track()->RemoveOverlay(d); };
    mLog.clear();
    EXPECT_TRUE(Track()->TimerEvent(id));
    EXPECT_EQ(mLog, Log({"D:Timer " + std::to_string(id), "D:~"}));
    EXPECT_FALSE(Track()->TimerEvent(id));
}

// A tracker that scrolls and checks for exits, and shows whether it still has its view.
class ScrollingTracker : public Tracker
{
public:
    explicit ScrollingTracker(TrackView* inView) : Tracker(inView, true, false) { mExitCheck = true; }
    bool HasView() const { return mTrackView != nullptr; }
    bool Exited() const { return mExited; }
};

// The removed overlay is no longer listed or asked about keys, but it must outlive the tracker it
// handed out. Its "~" therefore comes after the tracker's.
TEST_F(TrackViewTest, AnOverlayRemovedWhileItsTrackerRunsLivesUntilTheTrackerEnds)
{
    LoggingOverlay* a = Install("A", 1);
    a->mAnswer = true;
    std::unique_ptr<Tracker> tracker = Track()->AcquireTracker(FloatPoint(), false, nullptr);
    Track()->RemoveOverlay(a);
    EXPECT_EQ(mLog, Log({"A:AcquireTracker"}));
    EXPECT_TRUE(Track()->GetOverlays().empty());
    EXPECT_FALSE(Track()->KeyEvent(rynui::ui::KeyboardEvent(rynui::ui::KeyboardEvent::kKeyDown,
        rynui::ui::KeyboardCode(), {}, false)));

    // This tracker runs on the same view but did not come from A. It is still alive when A is
    // deleted, so it does not hold up the deletion.
    ScrollingTracker unrelated(Track());
    tracker.reset();
    EXPECT_EQ(mLog, Log({"A:AcquireTracker", "A:~tracker", "A:~"}));
}

// RemoveOverlay can stop only the timers that exist when it is called. One started later, while a
// tracker keeps the overlay alive, must be stopped at deletion, or a tick could reach a deleted
// object.
TEST_F(TrackViewTest, TimersStartedByARetiredOverlayStopWhenItIsDeleted)
{
    LoggingOverlay* a = Install("A", 1);
    a->mAnswer = true;
    std::unique_ptr<Tracker> tracker = Track()->AcquireTracker(FloatPoint(), false, nullptr);
    Track()->RemoveOverlay(a);
    const std::uint32_t id = Track()->StartTimerForOverlay(a, 1.0f);
    EXPECT_TRUE(Track()->TimerEvent(id)) << "the retired overlay still lives";
    ViewLog().clear();
    tracker.reset();
    EXPECT_EQ(ViewLog(), Log({"StopTimer " + std::to_string(id)}));
    EXPECT_FALSE(Track()->TimerEvent(id)) << "the next tick finds no overlay";
    EXPECT_EQ(mLog.back(), "A:~");
}

// Others own the trackers, so a dying track view cannot delete them. It clears their view pointer
// instead, while its overlays go with it.
TEST_F(TrackViewTest, TrackersOutlivingTheirViewAreDetached)
{
    Install("A", 1);
    ScrollingTracker tracker(Track());
    std::unique_ptr<TrackView> replacement = std::make_unique<TrackView>(mPair.mView, false, 1.0f, 1.0f);
    mPair.mView.SetTrackView(replacement);
    EXPECT_EQ(mLog, Log({"A:~"}));
    EXPECT_FALSE(tracker.HasView());

    ViewLog().clear();
    // The point lies far outside the 100 by 100 visible area, where a tracker that scrolls and
    // checks for exits would have reason to act.
    tracker.ContinueTracking({}, FloatPoint(500.0f, 500.0f));
    EXPECT_TRUE(ViewLog().empty()) << "a detached tracker scrolls nothing";
    EXPECT_FALSE(tracker.Exited());
}

// Deletion follows list order, not install order: B is installed first, but A has layer 0 and goes
// first. Both overlays have a timer running, and the view gets no StopTimer for either.
TEST_F(TrackViewTest, DestructionDeletesOverlaysFrontToBackAndStopsNoTimer)
{
    Log log;
    {
        ViewPair pair;
        for (const char* name : {"B", "A"})
        {
            std::unique_ptr<Overlay> overlay = std::make_unique<LoggingOverlay>(name, name[0] == 'A' ? 0 : 1, log);
            Overlay* raw = overlay.get();
            pair.mTrack->InstallOverlay(overlay, true);
            pair.mTrack->StartTimerForOverlay(raw, 1.0f);
        }
        pair.mView.mLog.clear();
        std::unique_ptr<TrackView> none;
        pair.mView.SetTrackView(none);
        EXPECT_TRUE(pair.mView.mLog.empty());
    }
    // Checked once the pair is gone too, so a second deletion during its teardown would show up as
    // an extra entry.
    EXPECT_EQ(log, Log({"A:~", "B:~"}));
}

} // namespace
