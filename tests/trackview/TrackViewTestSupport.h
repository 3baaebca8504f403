/*
 * Gives track view tests doubles that turn calls into strings, so a test can compare a whole
 * sequence of calls with one expected log. ViewPair joins a TestPlatformView to a real TrackView;
 * that platform view keeps its own log and remembers the last position it was scrolled to.
 * Overlays and trackers instead write into a log passed in by reference, which must outlive them
 * because their destructors write to it too. An overlay that agrees to track hands out a
 * LoggingTracker under its own name.
 */
#pragma once

#include "zyl/trackview/Overlay.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/trackview/Tracker.h"

#include "rynui/ui/OS_SendDataBase.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trackviewtest {

using Log = std::vector<std::string>;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

inline std::string Text(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
    return text;
}

inline std::string Text(const FloatPoint& inPoint)
{
    return Text(inPoint.x) + "," + Text(inPoint.y);
}

inline std::string Text(const FloatRect& inRect)
{
    return Text(inRect.x) + "," + Text(inRect.y) + "," + Text(inRect.width) + "," + Text(inRect.height);
}

// A platform view with a visible extent and position the test sets, which logs the calls the
// track view makes of it. Local coordinates are window coordinates moved by (1000, 2000).
class TestPlatformView : public zyl::trackview::PlatformView
{
public:
    using PlatformView::DataPos;

    // Exact inverse of LocalToGlobal: window point (1010, 2020) becomes local (10, 20) and goes
    // back unchanged.
    void GlobalToLocal(FloatPoint& ioPoint) const override { ioPoint.Offset(-1000.0f, -2000.0f); }
    void LocalToGlobal(FloatPoint& ioPoint) const override { ioPoint.Offset(1000.0f, 2000.0f); }
    void InvalidateDataRect(const FloatRect& inRect) override { mLog.push_back("Invalidate " + Text(inRect)); }
    void ValidateDataRect(const FloatRect&) override {}
    FloatPoint DataSize() const override { return mVisibleSize; }
    // Declaring this name hides any base overload of DataPos, hence the using-declaration at the
    // top of the class.
    FloatPoint DataPos() const override { return mPos; }
    unsigned char GetClickCount() override { return 1; }
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return nullptr; }
    void DisplayResized(bool inOption) override
    {
        mLog.push_back(std::string("DisplayResized ") + (inOption ? "1" : "0"));
    }
    void StartTimer(std::uint32_t inId, float inInterval) override
    {
        mLog.push_back("StartTimer " + std::to_string(inId) + " " + Text(inInterval));
    }
    void StopTimer(std::uint32_t inId) override { mLog.push_back("StopTimer " + std::to_string(inId)); }
    std::unique_ptr<rynui::ui::OS_SendDataBase> GetSendData() override { return nullptr; }
    bool IsTracking() const override { return false; }

    FloatPoint mVisibleSize{100.0f, 100.0f};
    FloatPoint mPos;
    Log mLog;

private:
    // Keeps the position as well as logging it, so later DataPos queries see the scroll. Scrolling
    // to (50, 0) with the option set logs "DataPos 50,0 1".
    void DoDataPos(const FloatPoint& inPos, bool inOption) override
    {
        mPos = inPos;
        mLog.push_back("DataPos " + Text(inPos) + (inOption ? " 1" : " 0"));
    }
};

// A platform view that owns a fresh track view (centring off, scale range [0.1, 4]).
struct ViewPair
{
    explicit ViewPair(bool inCentering = false, float inScaleMin = 0.1f, float inScaleMax = 4.0f)
    {
        std::unique_ptr<zyl::trackview::TrackView> track =
            std::make_unique<zyl::trackview::TrackView>(mView, inCentering, inScaleMin, inScaleMax);
        // Taken before the hand-over, because SetTrackView gets the unique_ptr itself by reference
        // and may empty it.
        mTrack = track.get();
        mView.SetTrackView(track);
    }

    TestPlatformView mView;
    // Borrowed from mView, so it must not be deleted or used after the pair is gone.
    zyl::trackview::TrackView* mTrack;
};

// A tracker that logs its calls under its overlay's name, and its deletion.
class LoggingTracker : public zyl::trackview::Tracker
{
public:
    LoggingTracker(zyl::trackview::TrackView* inView, std::string inName, Log& ioLog)
        : Tracker(inView, false, false), mName(std::move(inName)), mLog(ioLog)
    {
    }
    ~LoggingTracker() override { mLog.push_back(mName + ":~tracker"); }

private:
    std::string mName;
    Log& mLog;
};

// An overlay that logs each call as "name:Operation", answers as the test says, and can run
// a test's action inside its handlers.
class LoggingOverlay : public zyl::trackview::Overlay
{
public:
    // The layer is given as a plain number and cast, so a test can place overlays on whatever
    // layers it needs.
    LoggingOverlay(std::string inName, std::int32_t inLayer, Log& ioLog,
        State inState = kShownEnabled)
        : Overlay(LayerType(inLayer), inState), mName(std::move(inName)), mLog(ioLog)
    {
    }
    ~LoggingOverlay() override { mLog.push_back(mName + ":~"); }

    void DoImageRect(const FloatRect&, rynui::pictor::Pictor&) const override { Note("Image"); }
    bool DoDoubleClick(ryncore::utility::ModifierFlags, const FloatPoint&) override
    {
        return Answer("DoubleClick");
    }
    bool DoContextMenu(const FloatPoint&, rynui::ui::UI_Node&) override { return Answer("ContextMenu"); }
    // Refusal gives null. On agreement the tracker is made for mTrackView, which stays null until
    // the test sets it.
    std::unique_ptr<zyl::trackview::Tracker> DoAcquireTracker(const FloatPoint&, bool,
        zyl::trackview::TrackerDragAndDropInterface*) override
    {
        if (!Answer("AcquireTracker"))
            return nullptr;
        return std::make_unique<LoggingTracker>(mTrackView, mName, mLog);
    }
    bool DoKeyEvent(const rynui::ui::KeyboardEvent&) override { return Answer("KeyEvent"); }
    // The answer has nowhere to go in the void hooks; Answer is called for its log entry and for
    // the test's action.
    void DoTimerEvent(std::uint32_t inId) override { Answer("Timer " + std::to_string(inId)); }
    void DoGainedKeyFocus() override { Answer("GainedKeyFocus"); }
    void DoLostKeyFocus() override { Answer("LostKeyFocus"); }
    void DoViewActivation() override { Answer("ViewActivation"); }
    void DoViewPortResized() override { Answer("ViewPortResized"); }
    void MouseExitEvent() override { Answer("MouseExit"); }
    bool DoWantsDragDropEvents() const override
    {
        // Answer is not const, so this const hook only logs and returns mAnswer; mAction does not
        // run here.
        Note("WantsDragDrop");
        return mAnswer;
    }

    // What the answering hooks return, and the view the trackers are made for.
    bool mAnswer = false;
    zyl::trackview::TrackView* mTrackView = nullptr;
    // Run inside every answering hook, after it was logged.
    std::function<void()> mAction;

private:
    // Can be const because mLog is a reference, and constness of the overlay does not reach the
    // vector it refers to.
    void Note(const std::string& inWhat) const { mLog.push_back(mName + ":" + inWhat); }
    bool Answer(const std::string& inWhat)
    {
        Note(inWhat);
        if (mAction)
            mAction();
        // Read after the action, so an action may change the answer of the very call it runs in,
        // but it must leave this overlay alive.
        return mAnswer;
    }

    std::string mName;
    Log& mLog;
};

} // namespace trackviewtest
