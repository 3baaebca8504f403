// The view debugger tab's Refresh lists a snapshot of the workspace's node tree: it should grow
// linearly with the nodes, as building the same node tree does (the baseline). Both run over
// the same shapes: "flat" (0), every node a child of the workspace, and "panels" (1), the
// workspace holding containers of nine nodes each; shape 2 is the panels listed while the
// list is sorted by its first column, as after a click on its title.

#include "zyl/sharedui/NodeSpyColList.h"
#include "zyl/sharedui/ViewDebuggerTab.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/ui/UI_Container.h"
#include "rynworkspace/workspace/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

// A workspace that draws, as a host's does, so that the list lays its rows out.
class DrawingWorkspace : public rynworkspace::workspace::Workspace
{
public:
    DrawingWorkspace() : Workspace(false) {}
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &mSupplier; }

private:
    rynui::pictor::RecordingSupplier mSupplier;
};

enum Shape : std::int64_t
{
    kFlat = 0,
    kPanels = 1,
    kSortedPanels = 2
};

// inNodes nodes below ioRoot in the given shape.
void AddNodes(rynui::ui::UI_Container& ioRoot, std::int64_t inNodes, std::int64_t inShape)
{
    rynui::ui::UI_Container* panel = nullptr;
    for (std::int64_t node = 0; node < inNodes; ++node)
    {
        if (inShape != kFlat && node % 10 == 0)
        {
            const boost::intrusive_ptr<rynui::ui::UI_Container> container(new rynui::ui::UI_Container);
            ioRoot.ChildPushBack(container);
            panel = container.get();
            continue;
        }
        rynui::ui::UI_Container& parent = inShape != kFlat ? *panel : ioRoot;
        parent.ChildPushBack(rynui::ui::UI_NodeP(new rynui::ui::UI_Node));
    }
}

zyl::sharedui::NodeSpyColList& ListOf(zyl::sharedui::ViewDebuggerTab& inTab)
{
    auto* scroll = static_cast<zyl::trackview::PlatformScrollView*>(inTab.ChildGet(0).get());
    auto* view = static_cast<zyl::trackview::RYNPlatformView*>(scroll->GetContentView());
    return *static_cast<zyl::sharedui::NodeSpyColList*>(view->GetTrackView()->GetOverlays().at(0));
}

void BM_BuildNodeTree(benchmark::State& ioState)
{
    for (auto _ : ioState)
    {
        const boost::intrusive_ptr<rynui::ui::UI_Container> root(new rynui::ui::UI_Container);
        AddNodes(*root, ioState.range(0), ioState.range(1));
        benchmark::DoNotOptimize(root->ChildSize());
    }
    ioState.SetComplexityN(ioState.range(0));
}

void BM_ViewDebuggerRefresh(benchmark::State& ioState)
{
    const boost::intrusive_ptr<DrawingWorkspace> workspace(new DrawingWorkspace);
    // The tab lists the nodes it is given, not itself: it stays out of the workspace.
    const boost::intrusive_ptr<zyl::sharedui::ViewDebuggerTab> tab(
        new zyl::sharedui::ViewDebuggerTab(workspace.get(), nullptr, u"Spy"));
    tab->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 1000.0f, 600.0f));
    AddNodes(*workspace, ioState.range(0), ioState.range(1));
    zyl::sharedui::NodeSpyColList& list = ListOf(*tab);
    if (ioState.range(1) == kSortedPanels)
        list.SetSortColumn(0);
    for (auto _ : ioState)
        list.Refresh();
    ioState.SetComplexityN(ioState.range(0));
}

void Sizes(benchmark::internal::Benchmark* ioBenchmark)
{
    for (std::int64_t shape : {kFlat, kPanels, kSortedPanels})
    {
        for (std::int64_t nodes : {1000, 4000, 16000})
            ioBenchmark->Args({nodes, shape});
    }
    ioBenchmark->ArgNames({"nodes", "shape"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BuildNodeTree)->Apply(Sizes);
BENCHMARK(BM_ViewDebuggerRefresh)->Apply(Sizes);

} // namespace
