#pragma once

// The sample's Tracks panel: a generic panel whose layout holds a track view of clips on
// four tracks, with a marquee that selects clips, and pan and zoom tools; and the deed that
// deletes the selected clips.

#include "zyl/selection/Junction.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"
#include "zyl/trackview/Overlay.h"
#include "zyl/workspace/GenericPanel.h"
#include "zyl/workspace/GenericPanelCreatorBase.h"

#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zyl::sharedui { class MarqeeOverlay; class PanOverlay; class ZoomOverlay; }
namespace zyl::trackview { class RYNPlatformView; class TrackView; }
namespace zyl::undo { class Deed; }

namespace sample {

// A clip on a track, in data units: time across, tracks down.
struct Clip : zyl::selection::Node
{
    Clip(ryncore::UTF16String inName, const ryncore::geom::FloatRect& inPlace) : name(std::move(inName)), place(inPlace) {}
    ryncore::UTF16String name;
    ryncore::geom::FloatRect place;
    bool inSession = true;
};

// The clips of the session; those still in it can be selected.
class Session : public zyl::selection::Junction
{
public:
    Session();
    zyl::selection::NodeList AllSelectables() const override;
    std::vector<Clip*> ClipsIn(const ryncore::geom::FloatRect& inArea) const;
    std::size_t CountInSession() const;
    zyl::selection::Manager& Selection() const { return *mSelection; }
    // The selected clips' names, in session order ("none" for none).
    std::string SelectedNames() const;

private:
    std::vector<std::unique_ptr<Clip>> mClips;
    boost::intrusive_ptr<zyl::selection::Manager> mSelection;
};

// What the tools of the panel are.
enum class Tool
{
    kSelect,
    kPan,
    kZoom
};

// The panel's behaviour: makes the track view its layout names, wires the overlays and
// switches between the tools.
class TracksController : public zyl::workspace::GenericPanelController
{
public:
    TracksController(zyl::workspace::GenericPanel* inPanel, Session& ioSession);
    void ConnectControls() override;
    void ChooseTool(Tool inTool);
    zyl::trackview::TrackView* GetTrackView() const { return mTrackView; }
    zyl::trackview::RYNPlatformView* GetPlatformView() const { return mPlatformView; }

private:
    rynui::ui::UI_NodeP CreateCustomNode(const ryncore::UTF16String& inName) const override;

    Session& mSession;
    mutable zyl::trackview::RYNPlatformView* mPlatformView = nullptr;
    mutable zyl::trackview::TrackView* mTrackView = nullptr;
    zyl::trackview::Overlay* mClips = nullptr;
    zyl::sharedui::PanOverlay* mPan = nullptr;
    zyl::sharedui::ZoomOverlay* mZoom = nullptr;
};

// The kind of panel, registered for its command.
class TracksPanelCreator : public zyl::workspace::GenericPanelCreatorBase
{
public:
    TracksPanelCreator(std::int32_t inCommandID, Session& ioSession);
    rynworkspace::workspace::TabPanel* CreatePanel(rynworkspace::workspace::Workspace* inWorkspace,
        rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle,
        void* inReserved) const override;

private:
    Session& mSession;
};

// Deletes the selected clips; undoing brings them back selected.
std::unique_ptr<zyl::undo::Deed> MakeDeleteClipsDeed(Session& ioSession);

} // namespace sample
