// Reading and writing property-list XML, measured on the generated property list, with
// expat's bare parse of the same bytes as the floor that the reader builds on.

#include "ryncore/proplist/PropListXML.h"

#include "XmlBenchInputs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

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

// A read and expat's raw parse of the same bytes in turn in each iteration, and the median
// of their ratios: it holds while the machine's speed drifts, as each pair meets the same
// moment.
void BM_ReadOverRawParse(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& input = PlistInput();
    std::vector<double> ratios;
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        {
            ryncore::proplist::PropList list;
            ryncore::proplist::utils::ReadPropListFromBuffer(input, list);
            benchmark::DoNotOptimize(list);
        }
        const Clock::time_point read = Clock::now();
        if (!benchsupport::ExpatParse(input))
            state.SkipWithError("expat refused the input");
        const std::chrono::duration<double> readTime = read - start;
        const std::chrono::duration<double> rawTime = Clock::now() - read;
        ratios.push_back(readTime / rawTime);
    }
    if (ratios.empty())
        return;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["read_over_raw"] = ratios[ratios.size() / 2];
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
