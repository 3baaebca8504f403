// Reading the generated 10,000-command registry, with expat's bare parse of the same
// bytes as the floor that the reader builds on.

#include "zyl/uisupport/CommandRegistry.h"

#include "XmlBenchInputs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using zyl::uisupport::CommandRegistry;

const std::string& CommandsInput()
{
    return benchsupport::GeneratedInput("commands");
}

const bool sInputReported = benchsupport::ReportInput("commands");

// Reads the registry once per iteration; with inEmptyFirst the previous registry is
// emptied first, outside the timing, as at start-up.
void LoadRegistry(benchmark::State& ioState, bool inEmptyFirst)
{
    const std::string& input = CommandsInput();
    CommandRegistry& registry = CommandRegistry::Get();
    for (auto _ : ioState)
    {
        if (inEmptyFirst)
        {
            ioState.PauseTiming();
            registry.LoadFromBuffer(std::string());
            ioState.ResumeTiming();
        }
        registry.LoadFromBuffer(input);
        benchmark::DoNotOptimize(registry.RegistryBegin());
    }
    if (std::distance(registry.RegistryBegin(), registry.RegistryEnd()) != 10000)
        ioState.SkipWithError("the registry did not read every command");
    ioState.SetBytesProcessed(static_cast<std::int64_t>(ioState.iterations() * input.size()));
}

void BM_LoadRegistryFromBuffer(benchmark::State& state)
{
    LoadRegistry(state, false);
}
BENCHMARK(BM_LoadRegistryFromBuffer)->Unit(benchmark::kMillisecond);

void BM_LoadRegistryIntoEmpty(benchmark::State& state)
{
    LoadRegistry(state, true);
}
BENCHMARK(BM_LoadRegistryIntoEmpty)->Unit(benchmark::kMillisecond);

// A read (replacing the registry read before) and expat's raw parse of the same bytes in
// turn, and the median of their ratios.
void BM_LoadRegistryOverRawParse(benchmark::State& state)
{
    const std::string& input = CommandsInput();
    benchsupport::ReadOverRawParse(state, input, [&] { CommandRegistry::Get().LoadFromBuffer(input); });
}
BENCHMARK(BM_LoadRegistryOverRawParse)->Unit(benchmark::kMillisecond);

// The same with the previous registry emptied before the timing of each pair.
void BM_LoadRegistryIntoEmptyOverRawParse(benchmark::State& state)
{
    const std::string& input = CommandsInput();
    benchsupport::ReadOverRaw(
        state, [] { CommandRegistry::Get().LoadFromBuffer(std::string()); },
        [&] { CommandRegistry::Get().LoadFromBuffer(input); }, [&] { return benchsupport::ExpatParse(input); });
}
BENCHMARK(BM_LoadRegistryIntoEmptyOverRawParse)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParse(benchmark::State& state)
{
    benchsupport::RawExpatParse(state, CommandsInput());
}
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond);

} // namespace
