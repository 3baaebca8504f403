// A tree list with three text columns at 100,000 and 1,000,000 rows (1,000 parents of 100
// or 1,000 children) and in a nested shape (folders that each hold one open folder), stage
// by stage: build, expand all, a full row walk, a sort with the control's default compare
// (beside the same sort over stored strings), GotoLast and paints at the bottom, in the
// middle and at the top after a sort. Each stage reports the process's peak memory
// (VmHWM) and what the stage left resident (VmRSS) as counters.
//
// The stages of one shape share one list and run in the order registered; a new shape
// frees the last one first.

#include "zyl/hierarchyview/BasicTreeListRowGeoFactory.h"
#include "zyl/hierarchyview/HierarchyEntry.h"
#include "zyl/hierarchyview/TreeListControlBase.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/ui/OS_SendDataBase.h"

#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zyl::hierarchyview;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

constexpr int kColumns = 3;

// Mebibytes of one /proc/self/status field, or 0 where there is none.
double StatusMiB(const char* inField)
{
    const std::int64_t bytes = benchsupport::StatusBytes(std::string(inField) + ":");
    return bytes < 0 ? 0.0 : static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void ReportMemory(benchmark::State& ioState)
{
    ioState.counters["peak_MiB"] = StatusMiB("VmHWM");
    ioState.counters["rss_MiB"] = StatusMiB("VmRSS");
}

// A row holding its three cell texts, as a host's entries do.
class Row : public HierarchyEntry
{
public:
    Row(HierarchyEntryBase* inParent, ENodeState inState, std::uint32_t inSeed) : HierarchyEntry(inState, inParent)
    {
        for (int column = 0; column < kColumns; ++column)
        {
            // Scattered keys, so that every column sorts the rows differently.
            inSeed = inSeed * 1103515245u + 12345u + static_cast<std::uint32_t>(column);
            const std::string text = "Item " + std::to_string((inSeed >> 8) % 1000000u);
            mTexts[column].assign(text.begin(), text.end());
        }
    }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override
    {
        if (inAttribute >= 1 && inAttribute <= kColumns)
            outText = mTexts[inAttribute - 1];
        else
            outText.clear();
    }
    bool CanExpand() const override { return !GetChildren().empty(); }
    bool CanCollapse() const override { return !GetChildren().empty(); }

    const ryncore::UTF16String& Text(std::uint32_t inAttribute) const { return mTexts[inAttribute - 1]; }

private:
    std::array<ryncore::UTF16String, kColumns> mTexts;
};

// The shape of a tree: inParents folders under a hidden root, each with inChildren rows;
// nested folders hold one open folder instead.
struct Shape
{
    int parents;
    int children;
    bool nested;
};

class ScaleList : public TreeListControlBase
{
public:
    ScaleList(zyl::trackview::TrackView* inView, Shape inShape)
        : TreeListControlBase(inView, true, 0, false, false), mShape(inShape)
    {
    }

    std::int32_t NumSelectedEntries() override { return 0; }
    zyl::selection::Manager* GetSelectionManager() override { return nullptr; }
    using TreeListControlBase::InvalidateNodeCache;

protected:
    void DoBuildHierarchy() override
    {
        HierarchyEntryPtr root(new Row(nullptr, kExpanded, 0));
        std::uint32_t seed = 1;
        for (int parent = 0; parent < mShape.parents; ++parent)
        {
            HierarchyEntryPtr folder(new Row(root.get(), kCollapsed, ++seed));
            const int children = mShape.nested ? 1 : mShape.children;
            for (int child = 0; child < children; ++child)
                folder->AddChild(HierarchyEntryPtr(new Row(folder.get(), kExpanded, ++seed)), false);
            root->AddChild(folder, false);
        }
        SetRootEntry(root);
    }
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<BasicTreeListRowGeoFactory>(this, GetTrackView(), false, false);
    }
    void DoDeselectAll() override {}
    void DoSelectEntry(HierarchyEntryBase*, bool) override {}
    void DoToggleEntrySelectionState(HierarchyEntryVector&) override {}

private:
    Shape mShape;
};

// A 600 × 400 window that draws through the recording supplier and scrolls where asked.
class ScalePlatformView : public zyl::trackview::PlatformView
{
public:
    using PlatformView::DataPos;

    void GlobalToLocal(FloatPoint&) const override {}
    void LocalToGlobal(FloatPoint&) const override {}
    void InvalidateDataRect(const FloatRect&) override {}
    void ValidateDataRect(const FloatRect&) override {}
    FloatPoint DataSize() const override { return FloatPoint(600.0f, 400.0f); }
    FloatPoint DataPos() const override { return mPos; }
    unsigned char GetClickCount() override { return 1; }
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &mSupplier; }
    void DisplayResized(bool) override {}
    void StartTimer(std::uint32_t, float) override {}
    void StopTimer(std::uint32_t) override {}
    std::unique_ptr<rynui::ui::OS_SendDataBase> GetSendData() override { return nullptr; }
    bool IsTracking() const override { return false; }

private:
    void DoDataPos(const FloatPoint& inPos, bool) override { mPos = inPos; }

    FloatPoint mPos;
    mutable rynui::pictor::RecordingSupplier mSupplier;
};

// One shape's list in its window.
struct Scenario
{
    explicit Scenario(Shape inShape) : shape(inShape)
    {
        auto track = std::make_unique<zyl::trackview::TrackView>(view, false, 1.0f, 1.0f);
        trackView = track.get();
        view.SetTrackView(track);
        auto made = std::make_unique<ScaleList>(trackView, shape);
        list = made.get();
        for (std::uint32_t attribute = 1; attribute <= kColumns; ++attribute)
            list->InsertColumn(attribute, 150.0f, 20.0f, u"Column", CompareFxnPtr());
        std::unique_ptr<zyl::trackview::Overlay> overlay = std::move(made);
        trackView->InstallOverlay(overlay, true);
    }

    // Draws the visible area as the window would; the calls recorded are dropped.
    std::size_t Paint() const
    {
        rynui::pictor::RecordingSupplier supplier;
        rynui::pictor::Pictor recording({}, &supplier);
        trackView->ImageRect(trackView->DataArea(), recording);
        return recording.GetRecordedCalls().size();
    }

    Shape shape;
    ScalePlatformView view;
    zyl::trackview::TrackView* trackView = nullptr;
    ScaleList* list = nullptr;
};

std::unique_ptr<Scenario> gScenario;

Shape ShapeOf(const benchmark::State& inState)
{
    return Shape{static_cast<int>(inState.range(0)), static_cast<int>(inState.range(1)), inState.range(2) != 0};
}

// The list of the shape, built and expanded when it is new.
Scenario& Current(const benchmark::State& inState)
{
    const Shape shape = ShapeOf(inState);
    if (gScenario == nullptr || gScenario->shape.parents != shape.parents
        || gScenario->shape.children != shape.children || gScenario->shape.nested != shape.nested)
    {
        gScenario.reset();
        gScenario = std::make_unique<Scenario>(shape);
        gScenario->list->BuildHierarchy();
        gScenario->list->ExpandAll();
    }
    return *gScenario;
}

std::size_t RowCount(const HierarchyGeometry& inGeometry)
{
    std::size_t rows = 0;
    const HierarchyGeometry::iterator last = inGeometry.end();
    for (HierarchyGeometry::iterator row = inGeometry.begin(); row != last; ++row)
        ++rows;
    return rows;
}

void BM_Build(benchmark::State& ioState)
{
    gScenario.reset();
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        auto scenario = std::make_unique<Scenario>(ShapeOf(ioState));
        ioState.ResumeTiming();
        scenario->list->BuildHierarchy();
        ioState.PauseTiming();
        scenario.reset();
        ioState.ResumeTiming();
    }
    ReportMemory(ioState);
}

void BM_ExpandAll(benchmark::State& ioState)
{
    gScenario.reset();
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        gScenario.reset();
        gScenario = std::make_unique<Scenario>(ShapeOf(ioState));
        gScenario->list->BuildHierarchy();
        ioState.ResumeTiming();
        gScenario->list->ExpandAll();
    }
    ioState.counters["rows"] = static_cast<double>(RowCount(*gScenario->list->GetGeometry()));
    ReportMemory(ioState);
}

void BM_WalkAllRows(benchmark::State& ioState)
{
    const Scenario& scenario = Current(ioState);
    for (auto _ : ioState)
        benchmark::DoNotOptimize(RowCount(*scenario.list->GetGeometry()));
    ReportMemory(ioState);
}

// Sorts by the second or the third column in turn, so that each sort starts from an order
// it does not keep.
void BM_SortDefaultCompare(benchmark::State& ioState)
{
    Scenario& scenario = Current(ioState);
    for (auto _ : ioState)
    {
        const std::uint16_t column = scenario.list->GetSortColumn() == 1 ? 2 : 1;
        scenario.list->SetSortColumn(column);
    }
    ReportMemory(ioState);
}

// The same sort over the rows' stored strings: each child list read into a vector and
// sorted by the column the list is not sorted by, greatest first as the default compare
// orders; nothing is written back.
void BM_SortStoredStringsBaseline(benchmark::State& ioState)
{
    Scenario& scenario = Current(ioState);
    std::vector<const HierarchyEntryBase*> parents{scenario.list->GetRootEntry()};
    for (const HierarchyEntryPtr& folder : scenario.list->GetRootEntry()->GetChildren())
        parents.push_back(folder.get());
    std::vector<const Row*> rows;
    for (auto _ : ioState)
    {
        const std::uint32_t attribute = scenario.list->GetSortColumn() == 1 ? 2u : 3u;
        for (const HierarchyEntryBase* parent : parents)
        {
            rows.clear();
            for (const HierarchyEntryPtr& child : parent->GetChildren())
                rows.push_back(static_cast<const Row*>(child.get()));
            std::sort(rows.begin(), rows.end(), [attribute](const Row* inLhs, const Row* inRhs) {
                return inLhs->Text(attribute).compare(inRhs->Text(attribute)) > 0;
            });
            benchmark::DoNotOptimize(rows.data());
        }
    }
    ReportMemory(ioState);
}

void BM_GotoLast(benchmark::State& ioState)
{
    Scenario& scenario = Current(ioState);
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        scenario.list->GotoFirst();
        ioState.ResumeTiming();
        scenario.list->GotoLast();
    }
    ReportMemory(ioState);
}

// The first paint after a jump: the rows cached by earlier paints are stale.
void PaintAfterJump(benchmark::State& ioState, double inFraction)
{
    Scenario& scenario = Current(ioState);
    const FloatPoint size = scenario.trackView->DataSize();
    const FloatPoint pos(0.0f, static_cast<float>(inFraction * (size.y - 400.0f)));
    double added = 0.0;
    std::size_t calls = 0;
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        scenario.view.DataPos(pos, false);
        scenario.list->InvalidateNodeCache();
        const double before = StatusMiB("VmRSS");
        ioState.ResumeTiming();
        calls = scenario.Paint();
        ioState.PauseTiming();
        added = std::max(added, StatusMiB("VmRSS") - before);
        ioState.ResumeTiming();
    }
    ioState.counters["paint_added_MiB"] = added;
    // The drawing calls of one paint: the same for every shape when the same rows show.
    ioState.counters["calls"] = static_cast<double>(calls);
    ReportMemory(ioState);
}

void BM_FirstPaintAtBottom(benchmark::State& ioState)
{
    Scenario& scenario = Current(ioState);
    scenario.list->GotoLast();
    PaintAfterJump(ioState, 1.0);
}

void BM_PaintInMiddle(benchmark::State& ioState)
{
    PaintAfterJump(ioState, 0.5);
}

// The first paint at the top after each sort; the sort itself is not timed.
void BM_PaintAtTopAfterSort(benchmark::State& ioState)
{
    Scenario& scenario = Current(ioState);
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        scenario.list->SetSortColumn(scenario.list->GetSortColumn() == 1 ? 2 : 1);
        scenario.list->GotoFirst();
        ioState.ResumeTiming();
        benchmark::DoNotOptimize(scenario.Paint());
    }
    ReportMemory(ioState);
}

// The stages of one shape, in order; the heavy ones run a fixed few times.
void RegisterShape(const char* inName, Shape inShape)
{
    const std::vector<std::int64_t> args{inShape.parents, inShape.children, inShape.nested ? 1 : 0};
    const auto add = [&](const char* inStage, void (*inRun)(benchmark::State&), int inIterations) {
        auto* bench = benchmark::RegisterBenchmark((std::string(inName) + "/" + inStage).c_str(), inRun);
        bench->Args(args)->Unit(benchmark::kMillisecond);
        if (inIterations > 0)
            bench->Iterations(inIterations);
    };
    add("Build", BM_Build, 3);
    add("ExpandAll", BM_ExpandAll, inShape.nested ? 1 : 3);
    add("WalkAllRows", BM_WalkAllRows, inShape.nested ? 1 : 0);
    add("SortDefaultCompare", BM_SortDefaultCompare, 4);
    add("SortStoredStringsBaseline", BM_SortStoredStringsBaseline, 4);
    add("GotoLast", BM_GotoLast, 0);
    add("FirstPaintAtBottom", BM_FirstPaintAtBottom, 0);
    add("PaintInMiddle", BM_PaintInMiddle, 0);
    add("PaintAtTopAfterSort", BM_PaintAtTopAfterSort, 3);
}

const bool gRegistered = [] {
    RegisterShape("Rows100k", Shape{1000, 100, false});
    RegisterShape("Nested32k", Shape{16000, 0, true});
    RegisterShape("Nested80k", Shape{40000, 0, true});
    RegisterShape("Rows1M", Shape{1000, 1000, false});
    return true;
}();

} // namespace
