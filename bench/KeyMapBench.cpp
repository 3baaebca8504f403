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

// What the writer writes for the generated map: the same bytes, but for '>', which the
// generator leaves as it is and the writer escapes.
const std::string& WrittenForm()
{
    static const std::string written = [] {
        const std::string plain = "<uchar>></uchar>";
        std::string text = KeyMapInput();
        for (std::size_t at = text.find(plain); at != std::string::npos; at = text.find(plain, at))
            text.replace(at, plain.size(), "<uchar>&gt;</uchar>");
        return text;
    }();
    return written;
}

bool WritesBackTheInput()
{
    std::string written;
    KeyCommandManager::Get().SaveKeyMappingsToBuffer(written);
    return written == WrittenForm();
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
    if (written != WrittenForm())
        state.SkipWithError("the writer did not write the input's bytes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written.size()));
}
BENCHMARK(BM_SaveKeyMapToBuffer)->Unit(benchmark::kMillisecond);

} // namespace
