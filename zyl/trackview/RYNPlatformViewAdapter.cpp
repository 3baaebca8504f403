#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/ui/UI_NodeAdapterBase.h"

#include <memory>

namespace zyl::trackview {

namespace {

// Lets layouts hold a platform view: the node it makes is the scroll view around a new
// platform view and its track view, which has no overlays yet and a fixed scale of 1. The
// class has no section of its own.
class RYNPlatformViewAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    RYNPlatformViewAdapter()
        : UI_NodeAdapterBase("zyl::RYNPlatformView", rynui::ui::GetUI_ScrollViewAdapter(), true, false)
    {
    }

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return {}; }
    void WriteSection(const rynui::ui::UI_NodeP&, ryncore::proplist::PropList&) const override {}
    void ReadSection(const rynui::ui::UI_NodeP&, const ryncore::proplist::PropList&) const override {}
    bool LaysOutChildren() const override { return false; }

    rynui::ui::UI_NodeP CreateNode() const override
    {
        const boost::intrusive_ptr<RYNPlatformView> view(new RYNPlatformView);
        std::unique_ptr<TrackView> track = std::make_unique<TrackView>(*view, false, 1.0f, 1.0f);
        view->SetTrackView(track);
        view->UI_Show(true);
        const boost::intrusive_ptr<PlatformScrollView> scroll(new PlatformScrollView(ryncore::utility::OptionFlags(0), view));
        scroll->UI_Show(true);
        return scroll;
    }
};

const RYNPlatformViewAdapter sAdapter;

} // namespace

} // namespace zyl::trackview
