// Reading and writing property-list XML, measured on the generated property list, with
// expat's bare parse of the same bytes as the floor that the reader builds on.

#include "ryncore/proplist/PropListXML.h"

#include "XmlBenchInputs.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

const std::string& PlistInput()
{
    return benchsupport::GeneratedInput("plist");
}

const bool sInputReported = benchsupport::ReportInput("plist");

void BM_ReadPropList(benchmark::State& state)
{
    const std::string& input = PlistInput();
    for (auto _ : state)
    {
        ryncore::proplist::PropList list;
        ryncore::proplist::utils::ReadPropListFromBuffer(input, list);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_ReadPropList)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParse(benchmark::State& state)
{
    benchsupport::RawExpatParse(state, PlistInput());
}
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond);

// A read and expat's raw parse of the same bytes in turn, and the median of their ratios.
void BM_ReadOverRawParse(benchmark::State& state)
{
    const std::string& input = PlistInput();
    benchsupport::ReadOverRawParse(state, input, [&] {
        ryncore::proplist::PropList list;
        ryncore::proplist::utils::ReadPropListFromBuffer(input, list);
        benchmark::DoNotOptimize(list);
    });
}
BENCHMARK(BM_ReadOverRawParse)->Unit(benchmark::kMillisecond);

void BM_WritePropList(benchmark::State& state)
{
    ryncore::proplist::PropList list;
    ryncore::proplist::utils::ReadPropListFromBuffer(PlistInput(), list);
    std::string output;
    for (auto _ : state)
    {
        ryncore::proplist::utils::WritePropListToBuffer(list, output);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * output.size()));
}
BENCHMARK(BM_WritePropList)->Unit(benchmark::kMillisecond);

} // namespace
