// The cost of walking the rows of a tree control: a full walk of a flat list should grow
// linearly with its rows, as every sizing (Area) does it; finding the last row by its
// position should not grow with them.

#include "zyl/hierarchyview/HierarchyEntry.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zyl::hierarchyview;

class Row : public HierarchyEntry
{
public:
    explicit Row(HierarchyEntryBase* inParent) : HierarchyEntry(kExpanded, inParent) {}
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override { outText = u"row"; }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }
};

// A list without a track view: rows are 19 high and measure no text.
class FlatList : public TreeControlBase
{
public:
    explicit FlatList(int inRows) : TreeControlBase(nullptr, true, 10, false, false), mRows(inRows) {}
    std::int32_t NumSelectedEntries() override { return 0; }
    zyl::selection::Manager* GetSelectionManager() override { return nullptr; }

protected:
    void DoBuildHierarchy() override
    {
        HierarchyEntryPtr root(new Row(nullptr));
        for (int i = 0; i < mRows; ++i)
            root->AddChild(HierarchyEntryPtr(new Row(root.get())), false);
        SetRootEntry(root);
    }
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override { return nullptr; }
    void DoDeselectAll() override {}
    void DoSelectEntry(HierarchyEntryBase*, bool) override {}
    void DoToggleEntrySelectionState(HierarchyEntryVector&) override {}

private:
    int mRows;
};

void BM_WalkAllRows(benchmark::State& ioState)
{
    FlatList list(static_cast<int>(ioState.range(0)));
    list.BuildHierarchy();
    const HierarchyGeometry& geometry = *list.GetGeometry();
    for (auto _ : ioState)
        benchmark::DoNotOptimize(geometry.Area());
    ioState.SetComplexityN(ioState.range(0));
}
BENCHMARK(BM_WalkAllRows)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

void BM_FindLastRow(benchmark::State& ioState)
{
    FlatList list(static_cast<int>(ioState.range(0)));
    list.BuildHierarchy();
    const HierarchyGeometry& geometry = *list.GetGeometry();
    const ryncore::geom::FloatPoint lastRow(0.0f, 19.0f * static_cast<float>(ioState.range(0)) - 1.0f);
    for (auto _ : ioState)
        benchmark::DoNotOptimize(*geometry.FindEntry(lastRow));
    ioState.SetComplexityN(ioState.range(0));
}
BENCHMARK(BM_FindLastRow)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

} // namespace
