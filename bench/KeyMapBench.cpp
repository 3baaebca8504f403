// Reading and writing the generated 5,000-shortcut key map, with expat's bare parse of the
// same bytes as the floor that the reader builds on. The commands the map names are
// registered first, outside the timing.

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "xmlgen.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

namespace xmlgen = benchinputs::xmlgen;

using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommandManager;

struct Inputs
{
    std::string commands;
    std::string keymap;
};

const Inputs& GeneratedInputs()
{
    static const Inputs inputs = [] {
        xmlgen::Input generated[3];
        xmlgen::make_inputs(generated);
        Inputs found;
        for (const xmlgen::Input& input : generated)
        {
            if (std::strcmp(input.name, "commands") == 0)
                found.commands = input.text;
            if (std::strcmp(input.name, "keymap") == 0)
                found.keymap = input.text;
        }
        return found;
    }();
    return inputs;
}

const std::string& KeyMapInput()
{
    return GeneratedInputs().keymap;
}

// The key map names its commands by registry name: they must be known before it is read.
void RegisterCommands()
{
    static const bool sRegistered = [] {
        CommandRegistry::Get().LoadFromBuffer(GeneratedInputs().commands);
        return true;
    }();
    (void)sRegistered;
}

// The input's size and hash head the report, so that results compare across readers.
const bool sContextAdded = [] {
    benchmark::AddCustomContext("input.keymap.bytes", std::to_string(KeyMapInput().size()) + " bytes");
    benchmark::AddCustomContext("input.keymap.fnv1a64", xmlgen::fnv1a64_hex(KeyMapInput()) + " hex");
    return true;
}();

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
    const std::string& input = KeyMapInput();
    for (auto _ : state)
    {
        XML_Parser parser = XML_ParserCreate(nullptr);
        const XML_Status status = XML_Parse(parser, input.data(), static_cast<int>(input.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK)
            state.SkipWithError("expat refused the input");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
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
