#include "zyl/sharedui/UIShellTrackView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/ui/UI_NodeAdapterBase.h"

#include <memory>
#include <vector>

namespace zyl::sharedui {

namespace {

constexpr char kFileTypes[] = "filetypes";
constexpr char kFilesAtLeafNodes[] = "filesAtLeafNodes";

// The tree of a node this adapter made: the first overlay of the track view of the
// platform view that the scroll view shows; null for any other node.
UIShellTrackView* TreeOf(const rynui::ui::UI_NodeP& inNode)
{
    const auto* scroll = dynamic_cast<const rynui::controls::UI_ScrollView*>(inNode.get());
    const auto* view = scroll != nullptr ? dynamic_cast<const trackview::RYNPlatformView*>(scroll->GetContentView()) : nullptr;
    const trackview::TrackView* track = view != nullptr ? view->GetTrackView() : nullptr;
    if (track == nullptr || track->GetOverlays().empty())
        return nullptr;
    return dynamic_cast<UIShellTrackView*>(track->GetOverlays().front());
}

// Lets layouts hold a file-system tree: a scroll view around a platform view whose track
// view shows the tree. The section holds the file types and whether files are shown.
class UIShellTrackViewAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    UIShellTrackViewAdapter()
        : UI_NodeAdapterBase("zyl::UIShellTrackView", rynui::ui::GetUI_ScrollViewAdapter(), true, false)
    {
    }

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return {kFileTypes, kFilesAtLeafNodes}; }

    void WriteSection(const rynui::ui::UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const override
    {
        const UIShellTrackView* tree = TreeOf(inNode);
        if (tree == nullptr)
            return;
        ioSection.SetValue(kFileTypes, tree->GetFileTypes());
        ioSection.SetValue(kFilesAtLeafNodes, tree->CanAddFilesAsLeafNodes());
    }

    void ReadSection(const rynui::ui::UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const override
    {
        UIShellTrackView* tree = TreeOf(inNode);
        if (tree == nullptr)
            return;
        std::vector<ryncore::UTF16String> types;
        inSection.GetValue(kFileTypes, types);
        tree->SetFileTypes(types);
        bool filesAtLeafNodes = true;
        inSection.GetValue(kFilesAtLeafNodes, filesAtLeafNodes);
        tree->SetAddFilesAsLeafNodes(filesAtLeafNodes);
        tree->BuildHierarchy();
    }

    bool LaysOutChildren() const override { return false; }

    rynui::ui::UI_NodeP CreateNode() const override
    {
        const boost::intrusive_ptr<trackview::RYNPlatformView> view(new trackview::RYNPlatformView);
        std::unique_ptr<trackview::TrackView> ownedTrack = std::make_unique<trackview::TrackView>(*view, false, 1.0f, 1.0f);
        trackview::TrackView* track = ownedTrack.get();
        view->SetTrackView(ownedTrack);
        view->UI_Show(true);
        const boost::intrusive_ptr<rynui::controls::UI_ScrollView> scroll(
            new rynui::controls::UI_ScrollView(ryncore::utility::OptionFlags(0), view));
        scroll->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 100.0f, 100.0f));
        scroll->UI_Show(true);
        auto tree = std::make_unique<UIShellTrackView>(track, nullptr, true);
        UIShellTrackView* treeOnView = tree.get();
        std::unique_ptr<trackview::Overlay> overlay = std::move(tree);
        track->InstallOverlay(overlay, false);
        treeOnView->BuildHierarchy();
        return scroll;
    }
};

const UIShellTrackViewAdapter sAdapter;

} // namespace

} // namespace zyl::sharedui
