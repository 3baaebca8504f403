/*
 * Lays out the demo session's clips, draws them in a track view, and lets the user select and
 * delete them. Clip positions are kept in data units and converted to local ones just for drawing.
 * The controller first makes the track view while the layout is built, then ConnectControls
 * installs the overlays on it, and ChooseTool decides which of them takes the mouse. The session's
 * selection manager is the shared state: the marquee tracker writes it, and the clip drawing and
 * the delete deed read it. Deleting flips a flag on the clips, so that undo can bring the same
 * objects back.
 */
#include "Tracks.h"

#include "zyl/sharedui/MarqeeOverlay.h"
#include "zyl/sharedui/PanOverlay.h"
#include "zyl/sharedui/ZoomOverlay.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/trackview/Tracker.h"
#include "zyl/undo/Deed.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RoundedRectPath.h"

#include <utility>

namespace sample {

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using rynui::pictor::BrushP;
using rynui::pictor::ColorRGBA;
using zyl::trackview::Overlay;

// In data units, as are the session length and the clips' places: four tracks of 60 make the data
// area 1000 by 240.
constexpr float kTrackHeight = 60.0f;
constexpr int kTracks = 4;
constexpr float kSessionLength = 1000.0f;

// Stacking order: the tools in front, the marquee over the clips.
constexpr auto kToolLayer = static_cast<Overlay::LayerType>(0);
constexpr auto kMarqueeLayer = static_cast<Overlay::LayerType>(1);
constexpr auto kClipsLayer = static_cast<Overlay::LayerType>(2);

// A marquee drag: the clips the marquee touches are selected as it goes.
class MarqueeTracker : public zyl::trackview::Tracker
{
public:
    // Holds references to the marquee overlay and the session, so both must outlive the drag.
    MarqueeTracker(zyl::trackview::TrackView* inView, zyl::sharedui::MarqeeOverlay& ioMarquee, Session& ioSession)
        : Tracker(inView, true, false), mMarquee(ioMarquee), mSession(ioSession)
    {
    }
    // The press point stays one corner of the rectangle for the whole drag; nothing is selected
    // yet.
    void BeginTracking(ryncore::utility::ModifierFlags, const FloatPoint& inPoint, bool) override { mStart = inPoint; }
    void ContinueTracking(ryncore::utility::ModifierFlags inModifiers, const FloatPoint& inPoint) override
    {
        Tracker::ContinueTracking(inModifiers, inPoint);
        const FloatRect area = ryncore::geom::MakeRectFromPoints(mStart, inPoint);
        mMarquee.SetMarqueeRect(area);
        const std::vector<Clip*> touched = mSession.ClipsIn(area);
        // Selecting with kDeselectOthers at each move replaces the earlier result, so a clip that
        // the shrinking marquee has left is dropped again.
        mSession.Selection().Select(zyl::selection::NodeList(touched.begin(), touched.end()),
            zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    }
    void EndTracking(ryncore::utility::ModifierFlags, const FloatPoint&, bool) override
    {
        // An empty rectangle takes the marquee off the view. The selection stays as the last move
        // left it.
        mMarquee.SetMarqueeRect(FloatRect());
    }

private:
    zyl::sharedui::MarqeeOverlay& mMarquee;
    Session& mSession;
    FloatPoint mStart;
};

// Draws the tracks and their clips, the selected ones highlighted, and starts marquee drags.
class ClipsOverlay : public Overlay
{
public:
    ClipsOverlay(zyl::trackview::TrackView& inView, Session& ioSession, zyl::sharedui::MarqeeOverlay& ioMarquee)
        : Overlay(kClipsLayer, kShownEnabled), mView(inView), mSession(ioSession), mMarquee(ioMarquee)
    {
    }

    // Draws the full lanes and the clips still in the session whatever part is asked for;
    // inDataRect serves just to skip an empty request.
    void DoImageRect(const FloatRect& inDataRect, rynui::pictor::Pictor& ioPictor) const override
    {
        // The font, brushes, pens and paths below are made from the supplier, so without one
        // nothing is drawn.
        rynui::pictor::SupplierInterface* supplier = ioPictor.GetSupplier();
        if (supplier == nullptr || inDataRect.IsEmpty())
            return;
        for (int track = 0; track < kTracks; ++track)
        {
            FloatRect lane(0.0f, track * kTrackHeight, kSessionLength, kTrackHeight);
            mView.DataToLocal(lane);
            ioPictor.FillRect(lane, track % 2 == 0 ? ColorRGBA(0.93f, 1.0f) : ColorRGBA(0.88f, 1.0f));
        }
        const rynui::pictor::FontP font(*supplier, u"Tahoma", 0, 11.0f);
        // The area covers all four tracks from end to end, so this loop leaves out clips that were
        // deleted, not clips by place.
        for (Clip* clip : mSession.ClipsIn(FloatRect(0.0f, 0.0f, kSessionLength, kTracks * kTrackHeight)))
        {
            // DataToLocal changes the rectangle it is given, so a copy is converted and the clip
            // keeps its data units.
            FloatRect local = clip->place;
            mView.DataToLocal(local);
            const bool selected = mSession.Selection().Selected(clip);
            const rynui::pictor::PathP shape = rynui::GetRoundedRectPath(*supplier, local, 4.0f);
            ioPictor.FillPath(shape, BrushP(*supplier, selected ? ColorRGBA(0.98f, 0.74f, 0.25f, 1.0f)
                                                                 : ColorRGBA(0.42f, 0.62f, 0.86f, 1.0f)));
            ioPictor.StrokePath(shape, rynui::pictor::PenP(*supplier, ColorRGBA(0.15f, 1.0f), selected ? 2.0f : 1.0f));
            // The text starts 6 in from the left and is given 12 less than the clip's width, which
            // leaves 6 on the right as well: a clip 100 wide on screen has 88 for its name. These
            // are local units, so the margin does not grow with the zoom.
            ioPictor.DrawString(clip->name, font, BrushP(*supplier, ColorRGBA(0.05f, 1.0f)), local.x + 6.0f,
                local.y + 16.0f, 0, 3, local.width - 12.0f);
        }
    }

    std::unique_ptr<zyl::trackview::Tracker> DoAcquireTracker(const FloatPoint&, bool inHover,
        zyl::trackview::TrackerDragAndDropInterface* inDrag) override
    {
        // A hover or a drag-and-drop gets no tracker from this overlay; a plain press starts the
        // marquee.
        if (inHover || inDrag != nullptr)
            return nullptr;
        return std::make_unique<MarqueeTracker>(&mView, mMarquee, mSession);
    }

private:
    zyl::trackview::TrackView& mView;
    Session& mSession;
    zyl::sharedui::MarqeeOverlay& mMarquee;
};

// Hands an overlay to the view and returns a pointer of its own type, for later calls such as
// SetState. The pointer owns nothing and is good for as long as the view keeps the overlay. It is
// read before the move, because inOverlay is null afterwards.
template <class O>
O* Install(zyl::trackview::TrackView& ioView, std::unique_ptr<O> inOverlay)
{
    O* overlay = inOverlay.get();
    std::unique_ptr<Overlay> owned = std::move(inOverlay);
    ioView.InstallOverlay(owned, false);
    return overlay;
}

// Puts the clips back in the session selected, or takes them out, as the deed goes.
class DeleteClipsDeed : public zyl::undo::Deed
{
public:
    // Keeps plain pointers to the clips. They stay good because the session holds on to deleted
    // clips and just clears their inSession flag; freeing them there would leave an undo with
    // dangling pointers.
    DeleteClipsDeed(Session& ioSession, std::vector<Clip*> inClips)
        : Deed(true, false, u"Delete Clips"), mSession(ioSession), mClips(std::move(inClips))
    {
    }

private:
    void RedoSelf() override { SetInSession(false); }
    void UndoSelf() override { SetInSession(true); }
    void SetInSession(bool inIn)
    {
        for (Clip* clip : mClips)
            clip->inSession = inIn;
    }

    Session& mSession;
    std::vector<Clip*> mClips;
};

// Selects the clips it was made with, or none.
class ClipsRestorer : public zyl::selection::Restorer
{
public:
    // An empty list is allowed and stands for "nothing selected", since the other nodes are
    // deselected in the same call.
    ClipsRestorer(Session& ioSession, std::vector<Clip*> inClips) : mSession(ioSession), mClips(std::move(inClips)) {}
    void Restore() override
    {
        mSession.Selection().Select(zyl::selection::NodeList(mClips.begin(), mClips.end()),
            zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    }

private:
    Session& mSession;
    std::vector<Clip*> mClips;
};

} // namespace

// Each clip leaves 8 units free above and below in its lane. "Bass" on track 1, from 60 and 400
// long, gets the place x 60, y 1 * 60 + 8 = 68, width 400, height 60 - 16 = 44.
Session::Session() : mSelection(new zyl::selection::Manager(this))
{
    const struct
    {
        const char16_t* name;
        int track;
        float from;
        float length;
    } clips[] = {
        {u"Drums, verse", 0, 20, 220}, {u"Drums, chorus", 0, 280, 260}, {u"Bass", 1, 60, 400},
        {u"Keys <intro>", 2, 20, 160}, {u"Keys & pads", 2, 240, 300}, {u"Vocal \"take 3\"", 3, 300, 420},
    };
    for (const auto& clip : clips)
        mClips.push_back(std::make_unique<Clip>(
            clip.name, FloatRect(clip.from, clip.track * kTrackHeight + 8.0f, clip.length, kTrackHeight - 16.0f)));
}

// Goes through ClipsIn with the whole data area, so a deleted clip cannot be offered for
// selection.
zyl::selection::NodeList Session::AllSelectables() const
{
    const std::vector<Clip*> clips = ClipsIn(FloatRect(0.0f, 0.0f, kSessionLength, kTracks * kTrackHeight));
    return zyl::selection::NodeList(clips.begin(), clips.end());
}

// Returns clips in session order; the pointers belong to the session. An area from (200, 30) to
// (320, 100) finds three: "Drums, verse" (x 20 to 240, y 8 to 52), "Drums, chorus" (x 280 to 540,
// same y) and "Bass" (x 60 to 460, y 68 to 112). The clips on track 2 begin at y 128 and are left
// out.
std::vector<Clip*> Session::ClipsIn(const FloatRect& inArea) const
{
    std::vector<Clip*> found;
    for (const auto& clip : mClips)
    {
        if (clip->inSession && !clip->place.GetIntersection(inArea).IsEmpty())
            found.push_back(clip.get());
    }
    return found;
}

std::size_t Session::CountInSession() const
{
    return AllSelectables().size();
}

// Walks the session's clips rather than the selection's own list, which gives the names a fixed
// order whatever order they were selected in.
std::string Session::SelectedNames() const
{
    std::string names;
    for (const auto& clip : mClips)
    {
        if (mSelection->Selected(clip.get()))
            names += (names.empty() ? "" : ", ") + ryncore::utility::UTF16to8(clip->name);
    }
    return names.empty() ? "none" : names;
}

TracksController::TracksController(zyl::workspace::GenericPanel* inPanel, Session& ioSession)
    : GenericPanelController(inPanel), mSession(ioSession)
{
}

// The layout's "Sample::Tracks" node: a platform view with its track view, in a scroll view.
rynui::ui::UI_NodeP TracksController::CreateCustomNode(const ryncore::UTF16String& inName) const
{
    // Any other node name gets null, as this controller knows how to make just this one.
    if (inName != u"Sample::Tracks")
        return nullptr;
    const boost::intrusive_ptr<zyl::trackview::RYNPlatformView> view(new zyl::trackview::RYNPlatformView);
    auto track = std::make_unique<zyl::trackview::TrackView>(*view, false, 0.25f, 8.0f);
    // The plain pointers are taken before ownership goes to the view. This method is const, so the
    // two fields it fills are mutable.
    mTrackView = track.get();
    view->SetTrackView(track);
    mPlatformView = view.get();
    return new zyl::trackview::PlatformScrollView(ryncore::utility::OptionFlags(0), view);
}

// Runs after the layout has been built, because CreateCustomNode sets mTrackView; without a track
// view it does nothing.
void TracksController::ConnectControls()
{
    if (mTrackView == nullptr)
        return;
    // The marquee overlay comes first, since the clips overlay keeps a reference to it for the
    // trackers it starts.
    auto* marquee = Install(*mTrackView,
        std::make_unique<zyl::sharedui::MarqeeOverlay>(mTrackView, kMarqueeLayer, Overlay::kShownEnabled));
    mClips = Install(*mTrackView, std::make_unique<ClipsOverlay>(*mTrackView, mSession, *marquee));
    mPan = Install(*mTrackView, std::make_unique<zyl::sharedui::PanOverlay>(mTrackView, kToolLayer, Overlay::kShownEnabled));
    mZoom = Install(*mTrackView, std::make_unique<zyl::sharedui::ZoomOverlay>(mTrackView, kToolLayer, Overlay::kShownEnabled));
    mTrackView->ResizeDataSize(FloatPoint(kSessionLength, kTracks * kTrackHeight), false);
    // The overlays above are all installed enabled, so this call is what leaves Select as the
    // starting tool.
    ChooseTool(Tool::kSelect);
}

// Only the chosen tool is offered the mouse; everything stays drawn.
void TracksController::ChooseTool(Tool inTool)
{
    // One of the three gets kShownEnabled and the other two kShownDisabled. The overlays must be
    // installed by then, as the pointers are used without a test.
    const auto state = [inTool](Tool inFor) { return inFor == inTool ? Overlay::kShownEnabled : Overlay::kShownDisabled; };
    mClips->SetState(state(Tool::kSelect));
    mPan->SetState(state(Tool::kPan));
    mZoom->SetState(state(Tool::kZoom));
}

TracksPanelCreator::TracksPanelCreator(std::int32_t inCommandID, Session& ioSession)
    : GenericPanelCreatorBase("Sample.Tracks", "$$$/zylsample/panel/Tracks=Tracks", inCommandID, "SAMPLE_TRACKS"),
      mSession(ioSession)
{
}

// A new panel, not yet counted, with its controller; the host builds its controls.
rynworkspace::workspace::TabPanel* TracksPanelCreator::CreatePanel(rynworkspace::workspace::Workspace* inWorkspace,
    rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle, void*) const
{
    auto* panel = new zyl::workspace::GenericPanel(inWorkspace, inFrame, inTitle, GetTabType(), nullptr);
    panel->SetController(new TracksController(panel, mSession));
    return panel;
}

// Makes the deed without carrying it out. The clips are those selected at this moment; a later
// change of selection does not alter the deed.
std::unique_ptr<zyl::undo::Deed> MakeDeleteClipsDeed(Session& ioSession)
{
    std::vector<Clip*> selected;
    // The cast holds because the nodes selected in this session are its clips.
    for (zyl::selection::Node* node : ioSession.Selection().SelectedSelectables())
        selected.push_back(static_cast<Clip*>(node));
    auto deed = std::make_unique<DeleteClipsDeed>(ioSession, selected);
    // The two restorers give the selection on either side of the deed. With "Bass" selected, the
    // state before has "Bass" selected, and the state after has nothing selected, since its clip
    // is gone.
    deed->SetBeforeRestorer(new ClipsRestorer(ioSession, selected));
    deed->SetAfterRestorer(new ClipsRestorer(ioSession, {}));
    return deed;
}

} // namespace sample
