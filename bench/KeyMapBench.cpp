// Reading and writing the generated 5,000-shortcut key map, with expat's bare parse of the
// same bytes as the floor that the reader builds on. The commands the map names are
// registered first, outside the timing.

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "XmlBenchInputs.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommandManager;

const std::string& KeyMapInput()
{
    return benchsupport::GeneratedInput("keymap");
}

// The key map names its commands by registry name: they must be known before it is read.
void RegisterCommands()
{
    static const bool sRegistered = [] {
        CommandRegistry::Get().LoadFromBuffer(benchsupport::GeneratedInput("commands"));
        return true;
    }();
    (void)sRegistered;
}

const bool sInputReported = benchsupport::ReportInput("keymap");

// The generated map is laid out as the writer lays it out.
bool WritesBackTheInput()
{
    std::string written;
    KeyCommandManager::Get().SaveKeyMappingsToBuffer(written);
    return written == KeyMapInput();
}

void BM_LoadKeyMapFromBuffer(benchmark::State& state)
{
    RegisterCommands();
    const std::string& input = KeyMapInput();
    KeyCommandManager& manager = KeyCommandManager::Get();
    for (auto _ : state)
    {
        manager.LoadKeyMappingsFromBuffer(input);
        benchmark::ClobberMemory();
    }
    if (!WritesBackTheInput())
        state.SkipWithError("the key map did not read every shortcut");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_LoadKeyMapFromBuffer)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParse(benchmark::State& state)
{
    benchsupport::RawExpatParse(state, KeyMapInput());
}
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond);

// A read and expat's raw parse of the same bytes in turn, and the median of their ratios.
void BM_LoadKeyMapOverRawParse(benchmark::State& state)
{
    RegisterCommands();
    const std::string& input = KeyMapInput();
    benchsupport::ReadOverRawParse(state, input, [&] { KeyCommandManager::Get().LoadKeyMappingsFromBuffer(input); });
}
BENCHMARK(BM_LoadKeyMapOverRawParse)->Unit(benchmark::kMillisecond);

void BM_SaveKeyMapToBuffer(benchmark::State& state)
{
    RegisterCommands();
    KeyCommandManager& manager = KeyCommandManager::Get();
    manager.LoadKeyMappingsFromBuffer(KeyMapInput());
    std::string written;
    for (auto _ : state)
    {
        manager.SaveKeyMappingsToBuffer(written);
        benchmark::DoNotOptimize(written.data());
    }
    if (written != KeyMapInput())
        state.SkipWithError("the writer did not write the input's bytes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written.size()));
}
BENCHMARK(BM_SaveKeyMapToBuffer)->Unit(benchmark::kMillisecond);

} // namespace
